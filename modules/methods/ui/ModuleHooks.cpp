#include "modules/methods/ui/ModuleHooks.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/CombustionWindows.h"
#include "modules/methods/ui/KlSprDM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ChangeListener.h"   // TModuleDM owns one
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/Vubor.h"
#include "shared/report/ReportBinding.h"

#include <memory>

namespace methodbook {

namespace {

// The connection as the shared windows (pickers, text editor) reach it.
std::unique_ptr<TModuleDM> SharedView;

}   // namespace

void InstallModuleHooks()
{
    InstallErrorMessageBox();
    InstallReferenceBooks();
    RegisterCombustionWindows();
    ModuleDataHooks.Opened = [] {
        if (!ReportLibraryHandle)
            LoadReportLibrary(ProgramPath);
        SharedView = std::make_unique<TModuleDM>();
        SharedView->MainDB = &DM->MainDB;
        SharedView->MainTR = &DM->MainTR;
        SetModuleDM(SharedView.get());
        CreateReferenceMenus();
    };
    ModuleDataHooks.Releasing = [] {
        delete ListForm();   // the picker's data set is on this connection
        FreeReferenceMenus();
        UnloadReportLibrary();
        SetModuleDM(nullptr);
        SharedView.reset();
    };
}

}   // namespace methodbook
