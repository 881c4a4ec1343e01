#pragma once
// Printing of the climate module: templates of the module folder's "шаблоны" through the report
// engine, with the standard variables of the module's context and its answers to the engine's
// template queries.

#include <QStringList>
#include <cstdint>
#include <functional>

namespace climate {

// The engine's query for a data set of a template: a data set on the module's connection with
// YEAR_, KODP, MAINKODP, REG, GOD, TTYPE, ADTYPE, PID, PIDM, BDATE and EDATE bound where the
// statement has them; none when the text is empty or does not prepare (the report goes on).
void QueryTemplateDataSet(const char* sqlText, std::int32_t linkId, std::int32_t crossTab);
// The standard variables, "name=value": the region's group (left out whole when it fails), then
// "_Период", "_Дата1", "_Дата2", "_Предприятие", "_Год" and "_ТипОтчета".
QStringList ReportVariables();
// Nothing for an empty name; otherwise the template with the module's period, shown modally and
// maximised. AddDataSets registers the caller's own data sets before the template loads. An error
// is shown in a box "Ошибка печати".
void ShowEngineReport(const QString& templateName, const std::function<void()>& addDataSets = {});

}   // namespace climate
