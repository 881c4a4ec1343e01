#pragma once
// A built report printed as plain text: one line per result row, the cells' texts joined without a
// separator, a form-feed line after a row that ends a page. The text goes to a file (FileName, or the
// file a report variable of that name holds) or to the system's print queue.

#include <QStringList>

class TRepcoreGrid;

// The lines of the report, escapes (\b, \n, \t) replaced; rows "\b" and empty rows of 5 pixels or
// less are left out.
QStringList ReportTextLines(TRepcoreGrid& grid);
// Prints by the grid's PrintTarget: 2 a file, else the print queue (to outputFile when one is given).
// Raises the file's error when it cannot be written.
void PrintReportAsText(TRepcoreGrid& grid, const QString& outputFile = QString());
