#pragma once
// A small .xls workbook (BIFF8 in a compound document) of text cells, written by tests that read
// workbooks in both formats: the sheets in order, each a table of rows (row 1 first, empty texts
// left out), the first sheet active.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

using TXlsSheetRows = std::vector<QStringList>;

// False when the file cannot be written.
bool WriteXlsWorkbook(const QString& fileName, const std::vector<std::pair<QString, TXlsSheetRows>>& sheets);
