#include "modules/air/ui/AirModuleData.h"

#include "modules/air/core/DM.h"

#include "shared/report/ModuleDataView.h"

void InstallAirModuleData()
{
    InstallModuleDataView(ModuleDataHooks, [] { return DM; });
}
