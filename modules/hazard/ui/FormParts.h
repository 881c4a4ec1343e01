#pragma once
// Pieces the hazard module's windows build alike: push buttons that run an action, dialog button
// rows, list status bars (grid columns from a table are in shared/grids/GridColumnSpecs).

#include "shared/grids/GridColumnSpecs.h"

#include <functional>
#include <initializer_list>

class QAction;
class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TKVGrid;

namespace heldra {

// Runs Body when the action is triggered; what it raises is shown in the error box and goes no
// further.
void OnTriggered(QAction* action, QWidget* window, std::function<void()> body);
// A button that triggers the action and follows its caption and enabled state.
QPushButton* ActionButton(QAction* action, QWidget* parent);

// The button row of a small dialog: "Помощь" (F1) on the left, the two actions on the right; makes
// the three actions.
QBoxLayout* DialogButtonRow(QWidget* window, QAction*& help, QAction*& first, const QString& firstCaption,
                            QAction*& second, const QString& secondCaption);

// The status bar of a list window: "Наименование графы:", the column panel, "  Всего записей:" and
// the count panel, added to the layout.
struct TGridStatusBar
{
    QLabel* ColumnPanel = nullptr;
    QLabel* CountPanel = nullptr;

    void Build(QBoxLayout* layout, QWidget* parent);
    // The long title of the grid's current column while the grid has the focus, else the hint of
    // the window's focused control; the grid's row count.
    void Show(const QWidget* window, const TKVGrid* grid, int count);
};

}   // namespace heldra
