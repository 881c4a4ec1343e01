#pragma once
// Cell references in the A1 form ("B7", "AA12", "A1:C3"), as the workbook files write them.

#include "platform/sheet/Workbook.h"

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
