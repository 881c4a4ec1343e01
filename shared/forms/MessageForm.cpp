#include "shared/forms/MessageForm.h"

#include "shared/forms/FindFileAnimation.h"
#include "shared/forms/WaitWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace {

constexpr int WaitFormWidth = 300;
constexpr int WaitFormHeight = 80;
constexpr int WaitAnimationSize = 48;
constexpr int WaitAnimationLeft = 5;

int messageSlot = 0;

}   // namespace

TMessageForm::TMessageForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("MessageForm"));
    setFixedSize(WaitFormWidth, WaitFormHeight);
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setCursor(Qt::WaitCursor);
    MessagePanel = new QLabel(this);
    MessagePanel->setObjectName(QStringLiteral("MessagePanel"));
    MessagePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    MessagePanel->setAlignment(Qt::AlignCenter);
    MessagePanel->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MessagePanel);
    Animation = new TFindFileAnimation(MessagePanel);
    Animation->setGeometry(WaitAnimationLeft, (WaitFormHeight - WaitAnimationSize) / 2, WaitAnimationSize, WaitAnimationSize);
    Animation->SetActive(true);
    MessagePanel->setIndent(WaitAnimationLeft + WaitAnimationSize + WaitAnimationLeft);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    qApp->installEventFilter(this);
}

TMessageForm::~TMessageForm()
{
    if (cursorSet_)
        QApplication::restoreOverrideCursor();
}

void TMessageForm::SetText(const QString& text)
{
    MessagePanel->setText(text);
    setWindowTitle(text);
}

bool TMessageForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched != this && isVisible()) {
        const auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->isWindow() && window->isModal())
            hide();
    }
    return false;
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
    TMessageForm* window = MessageWindow();
    if (!window) {
        messageSlot = ShowWaitWindow(text);
        return;
    }
    window->SetText(text);
    window->show();
    window->raise();
    window->repaint();
}

void FreeMessageWindow()
{
    FreeWaitWindow(messageSlot);
    messageSlot = 0;
}

void HideMessageWindow()
{
    FreeMessageWindow();
}

TMessageForm* MessageWindow()
{
    return WaitWindow(messageSlot);
}
