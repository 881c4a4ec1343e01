#pragma once
// Printing of the waste module: templates of the templates folder through the report engine, with
// the module's answers to the engine's template queries and the standard report variables, and Java
// report templates through the Java bridge.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

// Nothing happens for an empty name or without the engine (the binding says so); errors are shown.
// AddDataSets registers the caller's own data sets of the template before it loads.
void ShowEngineReport(const QString& templateName, const std::function<void()>& addDataSets = {});
// A form's check protocol: the template of the templates folder loaded, Check filling it while the
// engine holds it (its failure noted in WS.ReportCheckFailed), the report shown maximised. A missing
// template is told in a box over Parent naming it as ShownPath.
void ShowCheckProtocol(QWidget* parent, const QString& templateName, const QString& shownPath,
                       const std::function<bool()>& check);
// The engine's query for a data set of a template: a data set on the module's connection with the
// context's values in its parameters, or none when the text is empty or does not prepare.
void QueryTemplateDataSet(const char* sqlText, std::int32_t linkId, std::int32_t crossTab);
// The standard variables, "name=value", in the order the engine receives them.
QStringList ReportVariables();
void SetReportVariables();
// "~name=value" for the context's and the caller's entries, without those whose value is empty.
QString JavaReportParams(const QStringList* variables);
// True when the bridge printed the template.
bool PrintJavaReport(const QString& templateName, const QStringList* variables, bool restoreForeground);
