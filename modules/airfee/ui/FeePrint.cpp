/*
 * Connects the shared report engine to this module's data: template queries get the module's
 * database and transaction, and the context variables are added when a template is printed.
 */
#include "modules/airfee/ui/FeePrint.h"

#include "modules/airfee/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ModuleDataView.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

namespace emissionfee {

namespace {

void TemplateQuery(const char* queryText, std::int32_t dataSetId, std::int32_t kind)
{
    // Without a data module the query is registered with null for both the database and the
    // transaction.
    AddTemplateQuery(queryText, dataSetId, kind, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillTemplateParameter);
}

}   // namespace

void InstallFeeModuleData()
{
    // The lambda reads DM at each call, so the hook may be installed before the data module
    // exists.
    InstallModuleDataView(ModuleDataHooks, [] { return DM; });
}

void PrintReportByName(const QString& templateName)
{
    PrintReportByNameText(templateName, QString());
}

void PrintReportByNameText(const QString& templateName, const QString& variablesText)
{
    PrintReportTemplate(templateName, TemplateQuery, [&] {
        const QStringList lines = ReportTextLines(variablesText);
        AddContextReportVariables(PredprName, &lines);
    });
}

}   // namespace emissionfee
