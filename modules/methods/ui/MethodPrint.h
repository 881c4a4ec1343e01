#pragma once
// Printing the library's report templates: the standard variables of the library's context and the
// answers to the templates' queries over the library's connection.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace methodbook {

// Prints TemplateName of the templates folder and shows the report; errors show in a box. With
// Variables the report names the enterprise by its name, without them by its code; the lines of
// VariablesText come last.
void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& variablesText);
// "_Предприятие" (the enterprise name), "_Год", "KODP", "YEAR_", "REG", then Variables.
void SetReportVariables(const QStringList& variables);
// The same five with the enterprise code as "_Предприятие"; then, for a text, SetReportVariables of
// its lines.
void SetReportVariablesText(const QString& text);
// The engine's query for a data set of the template being loaded.
void TemplateQueryCallback(const char* queryText, std::int32_t dataSetId, std::int32_t kind);

}   // namespace methodbook
