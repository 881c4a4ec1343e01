/*
 * Passes the shared view a lambda, so DM is read when called, not now.
 */
#include "modules/docflow/ui/PaperflowModuleData.h"

#include "modules/docflow/core/DM.h"

#include "shared/report/ModuleDataView.h"

namespace paperflow {

void InstallPaperflowModuleData()
{
    InstallModuleDataView(ModuleDataHooks, [] { return DM; });
}

}   // namespace paperflow
