#pragma once
// How the spreadsheet loaders read a workbook: the member's sheets by number, from its first row to
// the sheet's last used row, a row whose key cell is blank counting as empty and a run of empty rows
// of the member's length ending the sheet.

#include <QList>
#include <functional>

class TWorkbook;
class TWorksheet;

namespace tattler {

struct TSheetReading
{
    QList<int> Sheets = {1};   // sheet numbers, from 1
    int FirstRow = 1;
    int KeyColumn = 1;
    int EmptyRowsThatEnd = 0;   // 0: every row up to the sheet's last one
};

// Row gets each non-empty row; Progress is told the sheet, the row and the sheet's last row before
// each row is read. ESheetError for a sheet the workbook lacks.
void ReadWorkbookSheets(const TWorkbook& book, const TSheetReading& reading,
                        const std::function<void(const TWorksheet& sheet, int row)>& row,
                        const std::function<void(int sheet, int row, int lastRow)>& progress = {});

}   // namespace tattler
