#include "shared/report/ModuleDataView.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ChangeListener.h"   // TModuleDM owns one
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/Vubor.h"
#include "shared/report/ReportBinding.h"

#include <memory>

namespace {

std::unique_ptr<TModuleDM> view;

}   // namespace

TModuleDM* ModuleDataView()
{
    return view.get();
}

void InstallModuleDataView(TModuleDataHooks& hooks, std::function<TModuleData*()> dataModule, TModuleDataHooks extra)
{
    if (hooks.Opened)
        return;
    InstallErrorMessageBox();
    hooks.Opened = [dataModule = std::move(dataModule), opened = std::move(extra.Opened)] {
        if (!ReportLibraryHandle)
            LoadReportLibrary(ProgramPath);
        TModuleData* dm = dataModule();
        view = std::make_unique<TModuleDM>();
        view->MainDB = &dm->MainDB;
        view->MainTR = &dm->MainTR;
        SetModuleDM(view.get());
        if (opened)
            opened();
    };
    hooks.Releasing = [releasing = std::move(extra.Releasing)] {
        if (releasing)
            releasing();
        UnloadReportLibrary();
        delete ListForm();   // its data set stands on the connection that goes
        view.reset();        // and with it the shared windows' view
    };
}
