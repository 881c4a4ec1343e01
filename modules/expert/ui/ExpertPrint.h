#pragma once
// Printing of the expertise module: templates of the module folder's "шаблоны" through the report
// engine, with the module's report variables and its answers to the engine's template queries.

#include <QStringList>

namespace expert {

// "_Регион", "_РегионРайон", "Day", "Month", "YEAR" (only with a region; left out whole when they
// fail), then "_Период", "_Дата1", "_Дата2", "_Предприятие", "_Год" and "_ТипОтчета".
QStringList ReportVariables();
// The template with the module's report period and values, shown modally and maximised; an error is
// shown in a box "Ошибка печати".
void ShowEngineReport(const QString& templateName);

}   // namespace expert
