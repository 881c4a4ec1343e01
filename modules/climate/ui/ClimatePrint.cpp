#include "modules/climate/ui/ClimatePrint.h"

#include "modules/climate/core/ClimateState.h"
#include "modules/climate/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

namespace climate {

namespace {

void FillParameter(TParam& param)
{
    TReportQueryValues values;
    values.Year = CurYear;
    values.Kodp = CurKODP;
    values.MainKodp = Climate.MainKodp;
    values.Region = CurRegion;
    values.ReportYear = Climate.ReportYear;
    values.ReportType = Climate.ReportType;
    values.Pid = Climate.Pid;
    values.Pidm = Climate.Pidm;
    values.PeriodStart = Climate.PeriodStart.date();
    values.PeriodEnd = Climate.PeriodEnd.date();
    FillReportQueryParameter(param, values);
}

}   // namespace

void QueryTemplateDataSet(const char* sqlText, std::int32_t linkId, std::int32_t crossTab)
{
    AddTemplateQuery(sqlText, linkId, crossTab, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillParameter);
}

QStringList ReportVariables()
{
    return StandardReportVariables(
        CurRegion, [] { return DM ? DM->GetRegionFullName(CurRegion) : QString(); }, Climate.PeriodStart.date(),
        Climate.PeriodEnd.date(), PredprName, CurYear, Climate.ReportType);
}

void ShowEngineReport(const QString& templateName, const std::function<void()>& addDataSets)
{
    PrintReportTemplate(
        templateName, QueryTemplateDataSet,
        [&] {
            AddReportVariables(ReportVariables());
            if (addDataSets)
                addDataSets();
        },
        QStringLiteral("Ошибка печати"));
}

}   // namespace climate
