#pragma once
// The enterprise navigator a window of the module works docked in: the module's transaction,
// enterprise, region, region filter, year, village flag and fetch limit, its tree shown; the window
// is docked into the navigator's frame when it shows and opens every enterprise chosen there.

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/nav/RForm.h"
#include "shared/nav/RFormObj.h"

#include <QPointer>

namespace hydrouse {

// The navigator belongs to the window; Window has OpenEnterprise(kodp, region).
template <class Window>
TRFormObj& DockingNavigator(Window* window)
{
    QPointer<Window> docked = window;
    TRFormObj& navigator = *new TRFormObj(window);
    navigator.Transaction = &mdm::DM->MainTR;
    navigator.Factory = CurKODP;
    navigator.Region = CurRegion;
    navigator.RegionFilterStr = RegionFilter;
    navigator.Year = QString::number(CurYear);
    navigator.VILLAGE = Village;
    navigator.MaxFetch = MaxFetch;
    navigator.ShowTree = true;
    navigator.OnBeforeShow = [docked](TRFormObj* sender) {
        if (docked && sender->Window())
            docked->ManualDock(sender->Window()->Panel70);
    };
    navigator.OnOpenBase = [docked, &navigator] {
        if (docked)
            docked->OpenEnterprise(navigator.Factory, navigator.Region);
    };
    return navigator;
}

}   // namespace hydrouse
