#pragma once
// The report engine's sheet calls of the printed checks (columns and rows from 1); each does
// nothing without an open report form, so that a check can also run only to decide. And the walk
// of a check over a form's waste lines.

#include <QString>

#include <functional>

class TDataSet;

namespace waste {

void CheckSheetText(int col, int row, const QString& text);
// Times New Roman of the size; style 0 regular, 4 underlined.
void CheckSheetFont(int col, int row, int size, int style);
void CheckSheetHeight(int row, int height);
// Inserts a row at the position with its formats; answers the row.
int CheckSheetInsertRow(int at);

// Visits every row of Lines from the first with the grids still and Loading raised; the lines stand
// on their former row again at the end.
void WalkCheckedLines(TDataSet* lines, bool& loading, const std::function<void()>& visit);

}   // namespace waste
