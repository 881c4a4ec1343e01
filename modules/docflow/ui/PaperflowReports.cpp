/*
 * Feeds the shared report engine from the module's current state. PrintPaperflowTemplate hands
 * over two callbacks, one that adds a template's queries and one that adds the variables and the
 * caller's own data sets. They read CurKODP, CurRegion and the report period when they run, so
 * these must be set before printing starts.
 */
#include "modules/docflow/ui/PaperflowReports.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/PaperflowState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include <QFileInfo>
#include <QMessageBox>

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

// Without DM the engine gets null connections instead of a dereferenced null pointer.
// FillParameter goes along as the callback that supplies parameter values.
void QueryTemplateDataSet(const char* sqlText, std::int32_t linkId, std::int32_t crossTab)
{
    AddTemplateQuery(sqlText, linkId, crossTab, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr, FillParameter);
}

QStringList ReportVariables(const QString& enterprise)
{
    return StandardReportVariables(
        CurRegion, [] { return DM ? DM->GetRegionFullName(CurRegion) : QString(); }, Paperflow.ReportPeriodStart,
        Paperflow.ReportPeriodEnd, enterprise, CurYear, Paperflow.ReportType);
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

bool TemplateMissing(QWidget* parent, const QString& templateName)
{
    // The folder and the name are joined without a separator, so the folder must already end with
    // one.
    const QString path = GetTemplatesFolder() + templateName;
    if (QFileInfo::exists(path))
        return false;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path, QMessageBox::Ok,
                    parent);
    box.exec();
    return true;
}

}   // namespace paperflow
