#pragma once
// The report engine's sheet calls of the printed checks (columns and rows from 1); each does
// nothing without an open report form, so that a check can also run only to decide.

#include <QString>

namespace waste {

void CheckSheetText(int col, int row, const QString& text);
// Times New Roman of the size; style 0 regular, 4 underlined.
void CheckSheetFont(int col, int row, int size, int style);
void CheckSheetHeight(int row, int height);
// Inserts a row at the position with its formats; answers the row.
int CheckSheetInsertRow(int at);

}   // namespace waste
