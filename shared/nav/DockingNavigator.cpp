/*
 * Copies the module's global context into a new navigator and leaves the docking to a handler that
 * runs before the navigator shows.
 */
#include "shared/nav/DockingNavigator.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/VestraForm.h"
#include "shared/nav/RForm.h"
#include "shared/nav/RFormObj.h"

#include <QPointer>

TRFormObj& NewDockingNavigator(TVestraForm* window, TIBTransaction* transaction)
{
    // Turns null when the window is destroyed, so the handler below then docks nothing.
    QPointer<TVestraForm> docked = window;
    auto& navigator = *new TRFormObj(window);
    navigator.Transaction = transaction;
    navigator.Factory = CurKODP;
    navigator.Region = CurRegion;
    navigator.RegionFilterStr = RegionFilter;
    navigator.Year = QString::number(CurYear);
    navigator.VILLAGE = Village;
    navigator.MaxFetch = MaxFetch;
    navigator.OnBeforeShow = [docked](TRFormObj* sender) {
        if (docked && sender->Window())
            docked->ManualDock(sender->Window()->Panel70);
    };
    return navigator;
}
