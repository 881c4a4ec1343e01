#pragma once
// The summary prints of the older methods that the calculation list's "Печать" runs: a method
// registers its print, and the usual print of the enterprise's marked calculations (their result
// rows of every source, then the totals per pollutant over them) is built from a description.

#include <QString>
#include <functional>

namespace methodbook {

// sourceNumber: NIZ of the list's current calculation (only machining passes it on).
using TSummaryPrint = std::function<void(int sourceNumber)>;
void RegisterSummaryPrint(int method, TSummaryPrint print);
// The method's print, or null when it has none.
const TSummaryPrint* FindSummaryPrint(int method);

// The marked calculations of a method: the LISTMETODICS rows of the enterprise with MARK 1
// joined with the rows of the method's result table, then the totals of that table's marked rows.
struct TMarkedSummary
{
    int Method = 0;
    QString ResultTable;     // a fixed table name: TABMEX3, TABDER3, ...
    QString ResultColumns;   // the result columns the rows template prints after the code KDZV, as "b.NAMEZV,b.MOS,..."
    QString RowsTemplate;
    QString TotalsTemplate;
};
// Prints through the report engine; an error is shown in the library's error box.
void PrintMarkedSummary(const TMarkedSummary& summary);

// The SQL text of a pollutant code held as a number (Column) as the classifier writes it: at least
// four digits, with leading zeros (150 is "0150").
QString PollutantCodeSql(const QString& column);

}   // namespace methodbook
