#pragma once
// The columns of a water-use grid whose value is picked from a classifier or a system list: an
// ellipsis on their cell editor, and the hand cursor over them.

#include <vector>

class TKVGrid;

namespace hydrouse {

void MarkPickerColumns(TKVGrid* grid, const std::vector<int>& columns);
// Whether the grid's current column is a picker column.
bool CurrentColumnPicks(const TKVGrid* grid);

}   // namespace hydrouse
