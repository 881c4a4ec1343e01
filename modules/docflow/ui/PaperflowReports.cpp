#include "modules/docflow/ui/PaperflowReports.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/PaperflowState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"

namespace paperflow {

namespace {

void FillParameter(TParam& param)
{
    TReportQueryValues values;
    values.Year = CurYear;
    values.Kodp = CurKODP;
    values.MainKodp = Paperflow.MainKodp;
    values.Region = CurRegion;
    values.ReportType = Paperflow.ReportType;
    values.PeriodStart = Paperflow.ReportPeriodStart;
    values.PeriodEnd = Paperflow.ReportPeriodEnd;
    values.WindowsUser = Paperflow.WinUser;
    FillReportQueryParameter(param, values);
}

void QueryTemplateDataSet(const char* sqlText, std::int32_t linkId, std::int32_t crossTab)
{
    AddTemplateQuery(sqlText, linkId, crossTab, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr, FillParameter);
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// The engine's standard variables of the module: the region's group only with a region.
QStringList ReportVariables(const QString& enterprise)
{
    const QDate start = Paperflow.ReportPeriodStart;
    QStringList lines;
    if (!CurRegion.isEmpty()) {
        try {
            lines << QStringLiteral("_Регион=") + CurRegion
                  << QStringLiteral("_РегионРайон=") + (DM ? DM->GetRegionFullName(CurRegion) : QString())
                  << QStringLiteral("Day=") + start.toString(QStringLiteral("dd"))
                  << QStringLiteral("Month=") + GetMonthName(start.month())
                  << QStringLiteral("YEAR=") + start.toString(QStringLiteral("yyyy")) + QStringLiteral(" г");
        } catch (...) {
            lines.clear();   // the region's group is left out
        }
    }
    lines << QStringLiteral("_Период=") + DescribePeriodInWords(DateFromQt(start), DateFromQt(Paperflow.ReportPeriodEnd))
          << QStringLiteral("_Дата1=") + DateText(start) << QStringLiteral("_Дата2=") + DateText(Paperflow.ReportPeriodEnd)
          << QStringLiteral("_Предприятие=") + enterprise << QStringLiteral("_Год=%1").arg(CurYear)
          << QStringLiteral("_ТипОтчета=%1").arg(Paperflow.ReportType);
    return lines;
}

}   // namespace

void PrintPaperflowTemplate(const QString& templateName, const QString& enterprise,
                            const std::function<void()>& addDataSets)
{
    PrintReportTemplate(
        templateName, QueryTemplateDataSet,
        [&] {
            AddReportVariables(ReportVariables(enterprise));
            addDataSets();
        },
        QStringLiteral("Ошибка..."));
}

}   // namespace paperflow
