#pragma once
// Printing a report template that carries its own queries: the module names the template, passes
// the standard variables and answers the engine's query for every data set of the template with a
// data set on its own connection, its parameters filled from the module's context.

#include <QString>
#include <QStringList>

#include <cstdint>

// Prints TemplateName of the templates folder and shows the report modally; errors are shown in a
// box, not raised. Variables and the lines of VariablesText are Name=Value report variables.
void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& variablesText);
// The engine's query for a data set of the template being loaded.
void TemplateQueryCallback(const char* queryText, std::int32_t dataSetId, std::int32_t kind);
// "_Предприятие", "_Год", "KODP", "YEAR_" and "REG" of the module's context, then Variables.
void AddStandardReportVariables(const QStringList* variables);
