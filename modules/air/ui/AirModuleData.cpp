#include "modules/air/ui/AirModuleData.h"

#include "modules/air/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ChangeListener.h"   // TModuleDM owns one
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/ModuleDM.h"
#include "shared/report/ReportBinding.h"

#include <memory>

namespace {

std::unique_ptr<TModuleDM> SharedView;

void Opened()
{
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    SharedView = std::make_unique<TModuleDM>();
    SharedView->MainDB = &DM->MainDB;
    SharedView->MainTR = &DM->MainTR;
    SetModuleDM(SharedView.get());
}

void Releasing()
{
    UnloadReportLibrary();
    SharedView.reset();
}

}   // namespace

void InstallAirModuleData()
{
    if (ModuleDataHooks.Opened)
        return;
    InstallErrorMessageBox();
    ModuleDataHooks.Opened = Opened;
    ModuleDataHooks.Releasing = Releasing;
}
