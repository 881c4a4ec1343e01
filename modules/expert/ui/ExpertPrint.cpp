#include "modules/expert/ui/ExpertPrint.h"

#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

namespace expert {

namespace {

void FillParameter(TParam& param)
{
    TReportQueryValues values;
    values.Year = CurYear;
    values.Kodp = CurKODP;
    values.MainKodp = Expert.MainKodp;
    values.Region = CurRegion;
    values.ReportType = Expert.ReportType;
    values.Pid = Expert.ReportCaseId;
    values.PeriodStart = Expert.PeriodStart;
    values.PeriodEnd = Expert.PeriodEnd;
    FillReportQueryParameter(param, values);
}

void QueryTemplateDataSet(const char* sqlText, std::int32_t linkId, std::int32_t crossTab)
{
    AddTemplateQuery(sqlText, linkId, crossTab, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillParameter);
}

}   // namespace

QStringList ReportVariables()
{
    return StandardReportVariables(
        CurRegion, [] { return DM ? DM->GetRegionFullName(CurRegion) : QString(); }, Expert.PeriodStart, Expert.PeriodEnd,
        PredprName, CurYear, Expert.ReportType);
}

void ShowEngineReport(const QString& templateName)
{
    PrintReportTemplate(
        templateName, QueryTemplateDataSet, [] { AddReportVariables(ReportVariables()); },
        QStringLiteral("Ошибка печати"));
}

}   // namespace expert
