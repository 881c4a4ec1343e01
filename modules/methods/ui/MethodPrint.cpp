/*
 * Gives the shared template printer two callbacks, one that answers a template's queries over the
 * connection of DM and one that adds the report variables.
 */
#include "modules/methods/ui/MethodPrint.h"

#include "modules/methods/core/MDM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

namespace methodbook {

void SetReportVariables(const QStringList& variables)
{
    AddContextReportVariables(PredprName, &variables);
}

void SetReportVariablesText(const QString& text)
{
    AddContextReportVariables(CurKODP, nullptr);
    if (!text.isEmpty())
        SetReportVariables(ReportTextLines(text));
}

void TemplateQueryCallback(const char* queryText, std::int32_t dataSetId, std::int32_t kind)
{
    // Without DM both the database and the transaction are passed as null.
    AddTemplateQuery(queryText, dataSetId, kind, DM ? DM->ExecQuery.Database() : nullptr,
                     DM ? DM->ExecQuery.Transaction() : nullptr, FillTemplateParameter);
}

void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& variablesText)
{
    PrintReportTemplate(templateName, TemplateQueryCallback, [&] {
        // A null pointer and an empty list differ: the empty list still names the enterprise by
        // PredprName, the null pointer by CurKODP.
        if (variables)
            SetReportVariables(*variables);
        else
            SetReportVariablesText(QString());
        if (!variablesText.isEmpty())
            SetReportVariables(ReportTextLines(variablesText));
    });
}

}   // namespace methodbook
