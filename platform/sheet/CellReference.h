#pragma once
// Cell references in the A1 form ("B7", "AA12", "A1:C3"), as the workbook files write them.

#include "platform/sheet/Workbook.h"

#include <QString>
#include <QStringView>

#include <optional>

struct TCellPosition
{
    int row = 0;
    int column = 0;
};

// Columns up to XFD (16384); a row of at least 1. No value for anything else ("$" marks aside).
std::optional<TCellPosition> ParseCellReference(QStringView reference);
// "A1:C3", or a single cell as a range of one.
std::optional<TCellRange> ParseRangeReference(QStringView reference);
// "C5" for row 5, column 3.
QString CellReferenceName(int row, int column);
// A formula (without "=") copied Rows down and Columns right: its relative references move with it,
// "$" parts, texts in quotes, sheet and function names stay; a reference moved off the sheet
// becomes "#REF!".
QString MoveFormulaReferences(QStringView formula, int rows, int columns);
