#include "modules/climate/ui/ClimatePrint.h"

#include "modules/climate/core/ClimateState.h"
#include "modules/climate/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"

namespace climate {

namespace {

QString DateText(const QDateTime& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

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
    QStringList lines;
    if (!CurRegion.isEmpty()) {
        try {
            const QDate start = Climate.PeriodStart.date();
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
                 DescribePeriodInWords(DateFromQt(Climate.PeriodStart.date()), DateFromQt(Climate.PeriodEnd.date()))
          << QStringLiteral("_Дата1=") + DateText(Climate.PeriodStart)
          << QStringLiteral("_Дата2=") + DateText(Climate.PeriodEnd) << QStringLiteral("_Предприятие=") + PredprName
          << QStringLiteral("_Год=%1").arg(CurYear) << QStringLiteral("_ТипОтчета=%1").arg(Climate.ReportType);
    return lines;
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
