/*
 * Hands the shared module view a function that reads the current DM when called.
 */
#include "modules/journal/ui/TattlerModuleData.h"

#include "modules/journal/core/DM.h"

#include "shared/report/ModuleDataView.h"

namespace tattler {

void InstallTattlerModuleData()
{
    InstallModuleDataView(ModuleDataHooks, [] { return DM; });
}

}   // namespace tattler
