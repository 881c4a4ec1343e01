#pragma once
// A workbook of text cells in the format its name asks for (".xls", else .xlsx), for tests that
// read workbooks of both formats.

#include "platform/sheet/testing/XlsTestWriter.h"

// False when the file cannot be written. One sheet, "Лист1":
bool WriteTestWorkbook(const QString& fileName, const TXlsSheetRows& rows);
// The sheets in order, the first active.
bool WriteTestWorkbook(const QString& fileName, const std::vector<std::pair<QString, TXlsSheetRows>>& sheets);
