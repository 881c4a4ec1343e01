#include "modules/pipes/ui/JavaReportPrint.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/ui/SiblingLibraries.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"


namespace pipes {

QString PipesReportParams(const QStringList& variables)
{
    return JavaReportParams(CurRegion.isEmpty() || !DM ? QString() : DM->GetRegionFullName(CurRegion), variables);
}

bool PrintJavaReport(const QString& templatePath, const QStringList& variables, bool restoreForeground)
{
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
    // reports nothing itself: a failed print answers false (the bridge brings the window back)
    try {
        return PrintJavaTemplate(templatePath, PipesReportParams(variables), restoreForeground) == 1;
    } catch (...) {
        return false;
    }
}

}   // namespace pipes
