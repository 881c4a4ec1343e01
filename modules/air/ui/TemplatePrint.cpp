#include "modules/air/ui/TemplatePrint.h"

#include "modules/air/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

void AddStandardReportVariables(const QStringList* variables)
{
    AddContextReportVariables(PredprName, variables);
}

void TemplateQueryCallback(const char* queryText, std::int32_t dataSetId, std::int32_t kind)
{
    AddTemplateQuery(queryText, dataSetId, kind, DM ? DM->ExecQuery.Database() : nullptr,
                     DM ? DM->ExecQuery.Transaction() : nullptr, FillTemplateParameter);
}

void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& variablesText)
{
    PrintReportTemplate(templateName, TemplateQueryCallback, [&] {
        AddStandardReportVariables(variables);
        if (!variablesText.isEmpty()) {
            const QStringList lines = ReportTextLines(variablesText);
            AddStandardReportVariables(&lines);
        }
    });
}
