#include "modules/air/ui/NoticeWindow.h"

#include "shared/forms/FindFileAnimation.h"

#include "platform/host/WindowHandle.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<QWidget> notice;
bool cursorSet = false;

}   // namespace

void CloseNoticeWindow()
{
    if (cursorSet) {
        QApplication::restoreOverrideCursor();
        cursorSet = false;
    }
    delete notice.data();
}

void ShowNoticeWindow(const QString& text)
{
    CloseNoticeWindow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorSet = true;
    notice = new QWidget(ApplicationWindow(), Qt::Tool | Qt::FramelessWindowHint);
    notice->setObjectName(QStringLiteral("NoticeWindow"));
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setCursor(Qt::WaitCursor);
    notice->setStyleSheet(QStringLiteral("background: silver;"));
    auto* layout = new QHBoxLayout(notice);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(notice);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    layout->addWidget(panel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(5, 0, 5, 0);
    auto* animation = new TFindFileAnimation(panel);
    animation->SetActive(true);
    row->addWidget(animation, 0, Qt::AlignVCenter);
    auto* label = new QLabel(text.isEmpty() ? QStringLiteral("Подождите, идет чтение данных...") : text, panel);
    label->setObjectName(QStringLiteral("NoticeText"));
    label->setAlignment(Qt::AlignCenter);
    row->addWidget(label, 1);
    notice->resize(300, 80);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        notice->move(screen->availableGeometry().center() - notice->rect().center());
    notice->show();
    notice->repaint();
}

QWidget* NoticeWindow()
{
    return notice.data();
}
