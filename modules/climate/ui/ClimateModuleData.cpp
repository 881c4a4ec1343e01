#include "modules/climate/ui/ClimateModuleData.h"

#include "modules/climate/core/DM.h"

#include "shared/report/ModuleDataView.h"

namespace climate {

void InstallClimateModuleData()
{
    InstallModuleDataView(ModuleDataHooks, [] { return DM; });
}

}   // namespace climate
