/*
 * Walks the chosen sheets in the order given and hands each row with a filled key cell to the
 * caller's function, reporting progress for blank rows too.
 */
#include "modules/journal/core/WorkbookReading.h"

#include "platform/sheet/Workbook.h"

namespace tattler {

void ReadWorkbookSheets(const TWorkbook& book, const TSheetReading& reading,
                        const std::function<void(const TWorksheet& sheet, int row)>& row,
                        const std::function<void(int sheet, int row, int lastRow)>& progress)
{
    for (int number : reading.Sheets) {
        const TWorksheet& sheet = book.Worksheets(number);
        const int lastRow = sheet.LastRow();
        int empty = 0;
        for (int r = reading.FirstRow; r <= lastRow; ++r) {
            if (progress)
                progress(number, r, lastRow);
            if (sheet.CellText(r, reading.KeyColumn).trimmed().isEmpty()) {
                // With a limit of 0 the counter is not even raised. The break leaves this sheet
                // only; the next one starts with a fresh count.
                if (reading.EmptyRowsThatEnd > 0 && ++empty == reading.EmptyRowsThatEnd)
                    break;
                continue;
            }
            empty = 0;
            row(sheet, r);
        }
    }
}

}   // namespace tattler
