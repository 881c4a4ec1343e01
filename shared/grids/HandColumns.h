#pragma once
// The hand over the columns of a grid that open a picker or a menu, the arrow elsewhere.

#include <functional>
#include <initializer_list>

class QPoint;
class TDBGrid;

// Columns are data column indexes; with When, the hand shows only while it holds. The grid's own
// mouse handler stays the window's: the mouse is watched on the viewport.
void ShowHandOverColumns(TDBGrid* grid, std::initializer_list<int> columns, std::function<bool()> when = {});
// The hand wherever Hand answers true for the data column and the viewport position under the mouse
// (a cell that picks only on some rows).
void ShowHandWhere(TDBGrid* grid, std::function<bool(int dataColumn, const QPoint& position)> hand);
