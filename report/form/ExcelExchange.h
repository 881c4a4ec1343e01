#pragma once
// The report form's exchange with the desktop's spreadsheet program: the report goes out as an XML
// spreadsheet workbook that the program opens, and cells copied in the program come in from the
// clipboard's tab-separated text at the current cell.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TCustomRepForm;
class TCustomReportGrid;

// Opens a file with the desktop's program for it; true when the program was started. Tests replace it.
extern std::function<bool(const QString& fileName)> OpenSpreadsheetFile;

// "Экспорт в Excel": all shown sheets (the active one only when the host's settings [DEFPARAMS]
// EXCELEXPORT is not 0) into a new temporary workbook "rep*.xml", opened by the spreadsheet program.
// The file stays, as the program reads it after the call. Failures are shown in a box.
void ExportToExcel(TCustomRepForm& form);

// "Вставить из Excel...": the clipboard's cells into the grid from its current cell on; the grid
// grows to take them. Without text on the clipboard: "Таблица Excel не найдена!".
void PasteFromExcel(TCustomReportGrid& grid);

// Rows of tab-separated cells as spreadsheet programs copy them: a cell in double quotes may hold
// tabs, line breaks and doubled quotes; the line break after the last row is no row.
std::vector<QStringList> SpreadsheetClipboardRows(const QString& text);
