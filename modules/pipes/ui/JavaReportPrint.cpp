#include "modules/pipes/ui/JavaReportPrint.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/ui/SiblingLibraries.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace pipes {

QString PipesReportParams(const QStringList& variables)
{
    return JavaReportParams(CurRegion.isEmpty() || !DM ? QString() : DM->GetRegionFullName(CurRegion), variables);
}

bool PrintJavaReport(const QString& templatePath, const QStringList& variables, bool restoreForeground)
{
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
    const QPointer<QWidget> foreground = QApplication::activeWindow();
    bool printed = false;
    try {
        printed = PrintJavaTemplate(templatePath, PipesReportParams(variables), restoreForeground) == 1;
    } catch (...) {
        printed = false;
    }
    if (restoreForeground && foreground) {
        foreground->raise();
        foreground->activateWindow();
    }
    return printed;
}

}   // namespace pipes
