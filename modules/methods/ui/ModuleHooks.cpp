/*
 * Connects the windows' layer to the library: reference books, the windows of the method groups,
 * the external methods, the import window and the hooks of the data module. InstallModuleHooks
 * only installs; the reference menus are built later, when the opened hook runs, and are released
 * through its counterpart.
 */
#include "modules/methods/ui/ModuleHooks.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/CarParkWindows.h"
#include "modules/methods/ui/CombustionWindows.h"
#include "modules/methods/ui/ExternalForm.h"
#include "modules/methods/ui/FlareWindows.h"
#include "modules/methods/ui/GalvanicWindows.h"
#include "modules/methods/ui/ImpV.h"
#include "modules/methods/ui/KlSprDM.h"
#include "modules/methods/ui/MachiningWindows.h"
#include "modules/methods/ui/MaintenanceWindows.h"
#include "modules/methods/ui/OlderMethodWindows.h"
#include "modules/methods/ui/PlantWindows.h"
#include "modules/methods/ui/ReferenceMenus.h"
#include "modules/methods/ui/TankWindows.h"

#include "shared/forms/ModuleDM.h"
#include "shared/report/ModuleDataView.h"

#include <memory>

namespace methodbook {

namespace {

void opened()
{
    ModuleDataView()->NoticePort = 0;   // the library takes no part in the suite's change notices
    CreateReferenceMenus();
}

}   // namespace

void InstallModuleHooks()
{
    InstallReferenceBooks();
    RegisterCombustionWindows();
    RegisterOlderMethodWindows();
    RegisterFlareWindows();
    RegisterMachiningWindows();
    RegisterTankWindows();
    RegisterCarParkWindows();
    RegisterGalvanicWindows();
    RegisterPlantWindows();
    RegisterMaintenanceWindows();
    RegisterExternalMethods();
    InstallImportWindow();
    // The lambda reads DM at each call, so the view gets the module that is current then, not the
    // pointer held at installation.
    InstallModuleDataView(ModuleDataHooks, [] { return DM; }, {opened, FreeReferenceMenus});
}

bool CheckConnection()
{
    TModuleDM* view = ModuleDataView();
    // A missing view gives false at once, with no connection check.
    return view && view->CheckConnection();
}

}   // namespace methodbook
