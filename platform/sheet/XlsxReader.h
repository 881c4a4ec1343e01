#pragma once
// Reading .xlsx workbooks (Office Open XML): the package's parts are read from the zip archive and
// parsed with Qt's stream reader.

#include "platform/sheet/Workbook.h"

// Adds the workbook's worksheets (chart sheets aside) to Book and sets its active sheet; ESheetError
// naming the file when the package or one of its parts is damaged.
void ReadXlsx(const QString& fileName, TWorkbook& book);
