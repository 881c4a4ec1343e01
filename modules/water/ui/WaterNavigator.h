#pragma once
// The enterprise navigator a window of the module works docked in, its tree shown; the window opens
// every enterprise chosen there.

#include "shared/data/MDM.h"
#include "shared/nav/DockingNavigator.h"
#include "shared/nav/RFormObj.h"

#include "platform/ui/MessageBoxes.h"

#include <QMenu>
#include <QPointer>

namespace hydrouse {

// The navigator belongs to the window; Window has OpenEnterprise(kodp, region).
template <class Window>
TRFormObj& DockingNavigator(Window* window)
{
    QPointer<Window> docked = window;
    TRFormObj& navigator = NewDockingNavigator(window, &mdm::DM->MainTR);
    navigator.ShowTree = true;
    navigator.OnOpenBase = [docked, &navigator] {
        if (docked)
            docked->OpenEnterprise(navigator.Factory, navigator.Region);
    };
    return navigator;
}

// Runs the window docked in its navigator, the navigator's menu "Сервис" holding "Перенос" (the
// window's Transfer), and frees the window when the navigator closes.
template <class Window>
void RunDockedWithTransfer(Window* window, bool showFactory = false)
{
    QPointer<Window> docked = window;
    TRFormObj& navigator = DockingNavigator(window);
    navigator.ShowFactory = showFactory;
    auto* service = new QMenu(QStringLiteral("Сервис"), window);
    QAction* transfer = service->addAction(QStringLiteral("Перенос"));
    transfer->setToolTip(QStringLiteral("Перенос данных прошлого года"));
    QObject::connect(transfer, &QAction::triggered, window, ShowingErrors(window, [docked] {
                         if (docked)
                             docked->Transfer();
                     }));
    navigator.DropDownMenu = service;
    navigator.Execute();
    delete docked.data();
}

}   // namespace hydrouse
