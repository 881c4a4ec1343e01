#include "modules/landuse/ui/Landuse2tpPrint.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/Reclamation2tpReport.h"
#include "modules/landuse/ui/LandReportPrint.h"
#include "modules/landuse/ui/Landuse2tp.h"

namespace landuse {

T2tpFigures ComputeReclamation2tpFigures(TDM& dm, const T2tpScope& scope)
{
    if (const TFLanduse2tp* window = TFLanduse2tp::Opened())
        if (const std::optional<T2tpFigures> typed = window->WholeEnterpriseFigures())
            return *typed;
    return Compute2tpOfScope(dm, scope);
}

void PrintReclamation2tp(QWidget& parent, const T2tpScope& scope)
{
    PrintLandReport(&parent, QStringLiteral("2TP_REC.dbr"), [&scope] {
        return Reclamation2tpReport(*DM, scope.Kodp, scope.Year, ComputeReclamation2tpFigures(*DM, scope));
    });
}

}   // namespace landuse
