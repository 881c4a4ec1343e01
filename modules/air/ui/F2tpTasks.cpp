// The dispatch entries of the 2-TP (air).

#include "modules/air/ui/F2tpForm.h"
#include "modules/air/ui/F2tpPrint.h"
#include "modules/air/ui/TaskDispatch.h"

namespace {

constexpr int AdverseWeatherTask = 3130;   // the regime of adverse weather shares the group

TTaskEntry Run(std::function<void()> run)
{
    return [run](int) {
        run();
        return true;
    };
}

}   // namespace

void AddF2tpTasks(TTaskTable& table)
{
    table[313] = [](int taskNumber) {
        if (taskNumber == AdverseWeatherTask)
            return false;
        ShowF2tpAirWindow();
        return true;
    };
    table[318] = Run(DeleteF2tpAirData);
    table[331] = Run([] { Print2tpAirForm(1); });
    table[332] = Run([] { Print2tpAirForm(0); });
    table[339] = Run(PrintF2tpAirControlReport);
}
