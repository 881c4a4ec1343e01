#pragma once
// What the status bar of a window says of its focused control: the long name of a grid's selected
// column, the text of a tree's current node, otherwise the control's hint; empty when the focus is
// in no control of the window.

#include <QString>

class QWidget;

QString FocusedControlHint(const QWidget* window);

