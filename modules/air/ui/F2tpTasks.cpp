// The dispatch entries of the 2-TP (air).

#include "modules/air/core/DM2.h"
#include "modules/air/ui/F2tpForm.h"
#include "modules/air/ui/F2tpPSForm.h"
#include "modules/air/ui/F2tpPrint.h"
#include "modules/air/ui/Graph2tpForm.h"
#include "modules/air/ui/Sved2tp.h"
#include "modules/air/ui/TaskDispatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"

#include <memory>

namespace {

constexpr int AdverseWeatherTask = 3130;   // the regime of adverse weather shares the group

// Wraps an action that takes no task number as a table entry: the number is ignored and the entry
// reports the task as handled once the action returns.
TTaskEntry Run(std::function<void()> run)
{
    return [run](int) {
        run();
        return true;
    };
}

// The entry window of the current enterprise; without one, the subdivisions browser.
void Open2tpAirWindow()
{
    if (!CurKODP.isEmpty()) {
        ShowF2tpAirWindow();
        return;
    }
    // A TDM2 is made only when DM2 is null. It is declared before the browser, so it is destroyed
    // after it and outlives the modal loop.
    std::unique_ptr<TDM2> created(DM2 ? nullptr : new TDM2);
    TSved2tpForm browser;
    FreeMessageWindow();
    browser.raise();
    browser.activateWindow();
    browser.exec();
}

}   // namespace

void AddF2tpTasks(TTaskTable& table)
{
    // Task 3130 also arrives at this entry; returning false leaves it unhandled here, and no
    // window opens.
    table[313] = [](int taskNumber) {
        if (taskNumber == AdverseWeatherTask)
            return false;
        Open2tpAirWindow();
        return true;
    };
    table[318] = Run(DeleteF2tpAirData);
    table[331] = Run([] { Print2tpAirForm(1); });
    table[332] = Run([] { Print2tpAirForm(0); });
    table[339] = Run(PrintF2tpAirControlReport);
    table[328] = Run(PrintSourceListReport);
    table[338] = Run(ShowF2tpExplanatoryNote);
    // The window is kept in CurrentTaskWindow instead of being run modally here.
    table[376] = [](int) {
        CurrentTaskWindow = new TGraph2tpForm;
        return true;
    };
}
