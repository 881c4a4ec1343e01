#pragma once
// Reading .xls workbooks (Excel 5 to 2003): the cells through FreeXL, and what FreeXL leaves out
// (formula values, logical and error cells, merged cells, the active sheet) from a scan of our own.

#include "platform/sheet/Workbook.h"

// Adds the workbook's worksheets to Book and sets its active sheet; ESheetError naming the file
// when the file is damaged or protected by a password.
void ReadXls(const QString& fileName, TWorkbook& book);
