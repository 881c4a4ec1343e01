/*
 * Builds the small wait window and frees it again; it has no parent, so whoever holds the pointer
 * must free it.
 */
#include "modules/hazard/ui/WaitWindow.h"

#include "shared/forms/MessageForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace heldra {

QWidget* BuildWaitWindow(const QString& text)
{
    auto* form = new TMessageForm;
    form->setObjectName(QStringLiteral("WaitForm"));
    form->setFixedSize(300, 80);
    form->setAutoFillBackground(true);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    form->setPalette(palette);
    form->SetText(text);
    // Centres the form: on a 1920 x 1080 screen at the origin, (959, 539) less (149, 39) gives
    // (810, 500).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form->move(screen->geometry().center() - form->rect().center());
    form->show();
    form->raise();
    // Paints at once, since the work that follows may keep the event loop from doing it.
    form->repaint();
    return form;
}

void CloseWaitWindow(QPointer<QWidget>& wait)
{
    // The pointer is null when the window was already deleted elsewhere, and deleting null does
    // nothing.
    delete wait.data();
    wait.clear();
}

}   // namespace heldra
