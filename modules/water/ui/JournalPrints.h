#pragma once
// The prints of the water accounting journals: a journal of POD11 through the report engine with
// its rows and subtotals, and the quarterly forms 3.1 and 3.2 of both orders through the Java
// report path, the quarter chosen in the period dialog with its data check.

#include <QString>
#include <QStringList>
#include <functional>

class TDataSet;

namespace hydrouse {

class TFWPrJUW;

// How the module's prints reach their report: the template's name, the rows (none for a Java
// report) and the NAME=value lines. The engine and the Java bridge by default; tests record it.
using TReportPrint = std::function<void(const QString& templateName, TDataSet* rows, const QStringList& lines)>;
TReportPrint& ReportPrint();
void ResetReportPrint();

// The window's current journal from the record view's dates (from DATEJ to the last date for
// "Все записи"); nothing in variant 2 of the task string or without a journal.
void PrintJournal(TFWPrJUW& window);

// Forms 3.1 and 3.2 of order No. 205 (tasks 530, 531) and of order No. 903 (540, 541) for the
// enterprise and region, after the quarter dialog; Cancel prints nothing.
void PrintForm31(const QString& kodp, const QString& region);
void PrintForm32(const QString& kodp, const QString& region);
void PrintForm31Order903(const QString& kodp, const QString& region);
void PrintForm32Order903(const QString& kodp, const QString& region);

// The Java report lines of order No. 903: an empty line after each pair, as the bridge is handed them.
QStringList Order903ReportLines(const QStringList& pairs);

}   // namespace hydrouse
