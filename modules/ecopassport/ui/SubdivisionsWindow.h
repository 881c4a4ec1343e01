#pragma once
// A table task of an enterprise with subdivisions is shown inside the subdivisions window: the list
// of the enterprise and its subdivisions beside the table, whose rows follow the chosen one, and
// "Сумма" switching the table to the sum over them where the table offers it.

class QWidget;

namespace naturecard {

// The window Show shows for the table window: the table itself for an enterprise without
// subdivisions, else a subdivisions window holding it (with "Сумма" bound to the table's summary
// mode unless BindSum is false, as for table 3.1).
QWidget* WrapInSubdivisionsWindow(QWidget* tableWindow, bool bindSum = true);

}   // namespace naturecard
