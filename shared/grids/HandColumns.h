#pragma once
// The hand over the columns of a grid that open a picker or a menu, the arrow elsewhere.

#include <initializer_list>

class TDBGrid;

// Columns are data column indexes; the grid's mouse-move event is taken for it.
void ShowHandOverColumns(TDBGrid* grid, std::initializer_list<int> columns);
