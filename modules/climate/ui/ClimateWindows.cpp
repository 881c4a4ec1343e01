// The openers of the climate module's windows, registered before the first task runs.

#include "modules/climate/ui/ClimateFormWindows.h"
#include "modules/climate/ui/ClimateOpeners.h"
#include "modules/climate/ui/ClimateTableWindows.h"
#include "modules/climate/ui/MainForm.h"
#include "modules/climate/ui/ProcessMonitoringWnd.h"
#include "modules/climate/ui/TempMonitoringWnd.h"
#include "modules/climate/ui/WindSpeedWnd.h"

namespace climate {

void RegisterClimateWindows()
{
    RegisterClimateMainWindow();
    RegisterMonitoringJournal();
    RegisterBatchProcessing();
    RegisterClimateTableWindows();
    RegisterClimateFormWindows();
    RegisterWindSpeedWindow();
}

}   // namespace climate
