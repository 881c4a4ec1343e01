#pragma once
// A report printed from several templates of the templates folder, one after the other in one
// report window: each part may bring a data set of the window (its table 1), and the templates'
// own queries are answered from the module's context. "Подождите, идет обработка данных..."
// stands while the report is built.

#include <QString>
#include <QStringList>
#include <vector>

class TDataSet;

struct TReportPart
{
    QString templateName;
    TDataSet* data = nullptr;   // opened by the caller; none for a template with its own queries
};

// How a failure ends the print: in the error box "Ошибка", or silently.
enum class TReportFailure { ShowError, Silent };

// The standard variables and Variables ("name=value") go to the report before the first part.
void PrintReportParts(const std::vector<TReportPart>& parts, const QStringList& variables, TReportFailure failure);
