#include "shared/forms/MessageForm.h"

#include "shared/forms/FindFileAnimation.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace {

TMessageForm* messageWindow = nullptr;

}   // namespace

TMessageForm::TMessageForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("MessageForm"));
    setWindowTitle(QStringLiteral("MessageForm"));
    setFixedSize(292, 53);
    MessagePanel = new QLabel(this);
    MessagePanel->setObjectName(QStringLiteral("MessagePanel"));
    MessagePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    MessagePanel->setAlignment(Qt::AlignCenter);
    MessagePanel->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MessagePanel);
    Animation = new TFindFileAnimation(MessagePanel);
    Animation->setGeometry(5, (height() - 48) / 2, 48, 48);
    Animation->SetActive(true);
    MessagePanel->setIndent(58);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TMessageForm::~TMessageForm()
{
    if (cursorSet_)
        QApplication::restoreOverrideCursor();
    if (messageWindow == this)
        messageWindow = nullptr;
}

void TMessageForm::SetText(const QString& text)
{
    MessagePanel->setText(text);
}

void TMessageForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!cursorSet_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet_ = true;
    }
}

void TMessageForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
}

void ShowMessageWindow(const QString& text)
{
    if (!messageWindow)
        messageWindow = new TMessageForm();
    messageWindow->SetText(text);
    messageWindow->show();
    messageWindow->raise();
    messageWindow->repaint();
}

void FreeMessageWindow()
{
    delete messageWindow;
}

void HideMessageWindow()
{
    FreeMessageWindow();
}

TMessageForm* MessageWindow()
{
    return messageWindow;
}
