#pragma once
// Pieces the hazard module's windows build alike: grid columns from a table, and push buttons that
// run an action.

#include <initializer_list>

class QAction;
class QPushButton;
class QWidget;
class TKVGrid;

namespace heldra {

struct TGridColumnSpec
{
    const char* Field;
    const char* Title;
    const char* LongTitle;
    int Width;
};

// Replaces the grid's columns by these.
void SetGridColumns(TKVGrid* grid, std::initializer_list<TGridColumnSpec> columns);
// A button that triggers the action and follows its caption and enabled state.
QPushButton* ActionButton(QAction* action, QWidget* parent);

}   // namespace heldra
