#pragma once
// The columns of a water-use grid whose value is picked from a classifier or a system list: an
// ellipsis on their cell editor; a date picked over its cell.

#include <vector>

class QDateEdit;
class QString;
class TKVGrid;

namespace hydrouse {

void MarkPickerColumns(TKVGrid* grid, const std::vector<int>& columns);
// Whether the grid's current column is a picker column.
bool CurrentColumnPicks(const TKVGrid* grid);
// A date editor with its calendar, hidden, on the grid's cells, for a date column picked in place.
QDateEdit* NewCellDateEditor(TKVGrid* grid, const QString& name);

}   // namespace hydrouse
