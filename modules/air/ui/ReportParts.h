#pragma once
// A report printed from several templates of the templates folder, one after the other in one
// report window: each part may bring a data set of the window (its table 1), and the templates'
// own queries are answered from the module's context. "Подождите, идет обработка данных..."
// stands while the report is built.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TDataSet;

struct TReportPart
{
    QString templateName;
    TDataSet* data = nullptr;   // opened by the caller; none for a template with its own queries
};

// How a failure ends the print: in the error box "Ошибка", or silently.
enum class TReportFailure { ShowError, Silent };

// The frame of every such print: WaitText stands while a new report gets the standard variables
// and Variables ("name=value") and Build loads it with the templates' queries answered; then the
// report is shown maximised and modal. The report form and the wait window go in every case; a
// failure is shown in the box "Ошибка" or dropped.
void BuildReport(const QString& waitText, const QStringList& variables, const std::function<void()>& build,
                 TReportFailure failure);

// The standard variables and Variables ("name=value") go to the report before the first part.
void PrintReportParts(const std::vector<TReportPart>& parts, const QStringList& variables, TReportFailure failure);
