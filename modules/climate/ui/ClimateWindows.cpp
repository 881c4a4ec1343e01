// The openers of the climate module's windows, registered before the first task runs.

#include "modules/climate/ui/ClimateOpeners.h"
#include "modules/climate/ui/MainForm.h"
#include "modules/climate/ui/ProcessMonitoringWnd.h"
#include "modules/climate/ui/TempMonitoringWnd.h"

namespace climate {

void RegisterClimateWindows()
{
    RegisterClimateMainWindow();
    RegisterMonitoringJournal();
    RegisterBatchProcessing();
}

}   // namespace climate
