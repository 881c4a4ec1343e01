#pragma once
// Printing of the fee module: templates of the templates folder through the report engine, with the
// print context's values as report variables and template query parameters, and Java report
// templates through the Java bridge.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;
class TParam;

namespace feecalc {

// The standard variables, "name=value", in the order the engine receives them.
QStringList ReportVariables();
void SetReportVariables();
// The print context's value for a template query parameter of that name; others stay unset.
void FillReportParameter(TParam& param);
// The report binding's data-set callback: the engine's data set for a query of the template (none
// for an empty or failing query).
void AnswerReportQuery(const char* queryText, std::int32_t linkId, std::int32_t crossTab);
// A drill-down of the engine: "_WASTEID" sets the waste id, "_WASTEREP" 1 or 2 prints the details.
void ReportDrillDownCallback(std::int32_t, std::int32_t, const char* text);
// Builds and shows the template's report modally; nothing for an empty name or without the engine.
// AddReportData adds the caller's variables and data sets after the standard variables; AfterLoad
// works on the report built from the template before it is shown. Errors are shown in a box
// "Ошибка печати".
void PrintReportTemplate(const QString& templateName, const std::function<void()>& addReportData = {},
                         const std::function<void()>& afterLoad = {});
// "~name=value" of the region, enterprise and year and the extra lines, without empty values.
QString JavaReportParams(const QStringList* variables);
// True when the bridge printed the template.
bool JavaPrintTemplate(const QString& templateName, const QStringList* variables, bool restoreFocus);
// True when the template lies in the templates folder; else the wait window is hidden and
// "Отсутствует шаблон " with its path is told under "Ошибка...".
bool TemplatePresentOrSay(QWidget* parent, const QString& templateName);
// The template of the templates folder printed with the caller's variables and data sets, the wait
// window shown meanwhile; a missing template or a failing print is told under "Ошибка...".
void PrintTemplateOrSay(QWidget* parent, const QString& templateName, const std::function<void()>& addReportData);
// The Java template of the templates folder ("Prepaid.jdbr") printed with the variables, the wait
// window shown meanwhile; a missing template or a failing print is told under "Ошибка...".
void PrintJavaTemplateOrSay(QWidget* parent, const QString& templateName, const QStringList& variables);

}   // namespace feecalc
