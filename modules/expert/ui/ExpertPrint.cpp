#include "modules/expert/ui/ExpertPrint.h"

#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"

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

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

}   // namespace

QStringList ReportVariables()
{
    QStringList lines;
    if (!CurRegion.isEmpty()) {
        try {
            const QDate start = Expert.PeriodStart;
            lines << QStringLiteral("_Регион=") + CurRegion
                  << QStringLiteral("_РегионРайон=") + (DM ? DM->GetRegionFullName(CurRegion) : QString())
                  << QStringLiteral("Day=") + start.toString(QStringLiteral("dd"))
                  << QStringLiteral("Month=") + GetMonthName(start.month())
                  << QStringLiteral("YEAR=") + start.toString(QStringLiteral("yyyy")) + QStringLiteral(" г");
        } catch (...) {
            lines.clear();   // the region's group is left out
        }
    }
    lines << QStringLiteral("_Период=") +
                 DescribePeriodInWords(DateFromQt(Expert.PeriodStart), DateFromQt(Expert.PeriodEnd))
          << QStringLiteral("_Дата1=") + DateText(Expert.PeriodStart)
          << QStringLiteral("_Дата2=") + DateText(Expert.PeriodEnd) << QStringLiteral("_Предприятие=") + PredprName
          << QStringLiteral("_Год=%1").arg(CurYear) << QStringLiteral("_ТипОтчета=%1").arg(Expert.ReportType);
    return lines;
}

void ShowEngineReport(const QString& templateName)
{
    PrintReportTemplate(
        templateName, QueryTemplateDataSet, [] { AddReportVariables(ReportVariables()); },
        QStringLiteral("Ошибка печати"));
}

}   // namespace expert
