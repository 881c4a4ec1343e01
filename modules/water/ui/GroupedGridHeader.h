#pragma once
// The header of panels the water-use grids carry in place of their own titles: each column's title,
// the groups' captions across their columns, laid out again whenever the grid changes size.

#include "shared/grids/HeaderPanels.h"

#include <vector>

class QWidget;
class TKVGrid;

namespace hydrouse {

// A grouped header over the grid's columns, its titles the columns' own (the grid's titles are
// hidden); the stretched column (none when negative) takes the free width first, at least
// MinWidth. The header stands in the grid's parent, its rows RowHeight high. An outer group spans
// whole groups and single columns with a caption of its own above theirs.
QWidget* NewGroupedHeaderOver(TKVGrid* grid, const std::vector<THeaderGroup>& groups, int stretched = -1,
                              int minWidth = 100, int rowHeight = 22, const std::vector<THeaderGroup>& outer = {});

// After the grid's columns changed their titles or visibility: each column's title shows its text
// while the column is shown and takes no room while it is hidden, a group's caption shows while one
// of its columns does; then the header is laid out again.
void RefreshHeaderColumns(QWidget* header, TKVGrid* grid);

}   // namespace hydrouse
