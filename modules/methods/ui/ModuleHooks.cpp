#include "modules/methods/ui/ModuleHooks.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/ReferenceMenus.h"

#include "shared/forms/ModuleDM.h"
#include "shared/report/ModuleDataView.h"

namespace methodbook {

void InstallModuleHooks()
{
    InstallModuleDataView(ModuleDataHooks, [] { return DM; }, {CreateReferenceMenus, FreeReferenceMenus});
}

bool CheckConnection()
{
    TModuleDM* view = ModuleDataView();
    return view && view->CheckConnection();
}

}   // namespace methodbook
