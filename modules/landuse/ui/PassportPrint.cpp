#include "modules/landuse/ui/PassportPrint.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/PassportTables.h"
#include "modules/landuse/ui/LandReportPrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/OpenerTable.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/data/Params.h"

#include <QScopeGuard>

namespace landuse {

namespace {

// What the table 7.4 template's statements are given while it prints.
TReportQueryValues Table74Values;

// The template's statements run on the module's connection with YEAR_, KODP and REG of the scope,
// any other parameter from the report variable of its name.
void Table74Query(const char* queryText, std::int32_t dataSetId, std::int32_t kind)
{
    AddTemplateQuery(queryText, dataSetId, kind, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr, [](TParam& param) {
        if (!FillReportQueryParameter(param, Table74Values))
            FillTemplateParameter(param);
    });
}

void PrintTable74(QWidget* parent, const TLandReportScope& scope)
{
    Table74Values = {};
    Table74Values.Year = scope.Year;
    Table74Values.Kodp = scope.Kodp;
    Table74Values.Region = RegionPrefix(scope.Reg);
    ReportQueryCallback = Table74Query;
    const auto unregister = qScopeGuard([] {
        ReportQueryCallback = nullptr;
        if (Repcore.AddSaveEvent)
            Repcore.AddSaveEvent(nullptr);
    });
    PrintLandReport(parent, QStringLiteral("Таблица 7.4.dbr"), [&scope] {
        TLandReport bare;
        bare.TemplateOnly = true;
        bare.Variables = {QStringLiteral("_Предприятие=") + scope.Kodp, QStringLiteral("_Год=%1").arg(scope.Year),
                          QStringLiteral("KODP=") + scope.Kodp, QStringLiteral("YEAR_=%1").arg(scope.Year),
                          QStringLiteral("REG=") + Table74Values.Region};
        return bare;
    });
}

}   // namespace

void PrintPassportTable(QWidget* parent, int table, const TLandReportScope& scope)
{
    const QString name = QStringLiteral("Таблица 7.%1.dbr").arg(table);
    switch (table) {
    case 1:
        if (const std::optional<TLandReport> report = PassportTable71(*DM, scope))
            PrintLandReport(parent, name, [&report] { return *report; });
        break;
    case 2:
        PrintLandReport(parent, name, [&scope] { return PassportTable72(*DM, scope); });
        break;
    case 3:
        PrintLandReport(parent, name, [&scope] { return PassportTable73(*DM, scope); });
        break;
    default:
        PrintTable74(parent, scope);
    }
}

void RegisterPassportOpeners(TOpenerTable& openers)
{
    for (int table = 1; table <= 4; ++table)
        openers.Register(QStringLiteral("PrintPassportTable7%1").arg(table), [table](const QVariantList&) -> QVariant {
            PrintPassportTable(nullptr, table, {CurKODP, CurRegion, CurYear});
            return {};
        });
}

}   // namespace landuse
