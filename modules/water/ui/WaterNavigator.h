#pragma once
// The enterprise navigator a window of the module works docked in, its tree shown; the window opens
// every enterprise chosen there.

#include "shared/data/MDM.h"
#include "shared/nav/DockingNavigator.h"
#include "shared/nav/RFormObj.h"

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

}   // namespace hydrouse
