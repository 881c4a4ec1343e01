#include "modules/expert/ui/ExpertModuleData.h"

#include "modules/expert/core/DM.h"

#include "shared/report/ModuleDataView.h"

namespace expert {

void InstallExpertModuleData()
{
    InstallModuleDataView(ModuleDataHooks, [] { return DM; });
}

}   // namespace expert
