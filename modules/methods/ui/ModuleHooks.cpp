#include "modules/methods/ui/ModuleHooks.h"

#include "modules/methods/core/MDM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/report/ReportBinding.h"

namespace methodbook {

void InstallModuleHooks()
{
    InstallErrorMessageBox();
    ModuleDataHooks.Opened = [] {
        if (!ReportLibraryHandle)
            LoadReportLibrary(ProgramPath);
    };
    ModuleDataHooks.Releasing = [] { UnloadReportLibrary(); };
}

}   // namespace methodbook
