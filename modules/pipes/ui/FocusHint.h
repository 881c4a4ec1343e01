#pragma once
// What the status bar of a window says of its focused control: the long name of a grid's selected
// column, the text of a tree's current node, otherwise the control's hint; empty when the focus is
// in no control of the window.

#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

QString FocusedControlHint(const QWidget* window);

// The status line under Column: "Наименование графы:" and a label (StatusHint) that follows the
// focus about the window. The window's grids call ShowFocusHint as their column changes.
QLabel* AddFocusHintStatus(QWidget* window, QBoxLayout* column);
void ShowFocusHint(QLabel* status, const QWidget* window);
