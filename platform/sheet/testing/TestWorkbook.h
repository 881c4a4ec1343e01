#pragma once
// A workbook of one sheet of text cells in the format its name asks for (".xls", else .xlsx), for
// tests that read workbooks of both formats.

#include "platform/sheet/testing/XlsTestWriter.h"

// False when the file cannot be written.
bool WriteTestWorkbook(const QString& fileName, const TXlsSheetRows& rows);
