#pragma once
// Small reads the hazard module's list windows share: the current row's field text, the row count
// of a list that may be closed, and which of a window's two grids an action is meant for.

#include <QString>

class QWidget;
class TDataSet;

namespace heldra {

// The field of the current row as text; empty for a closed or empty list.
QString CurrentFieldText(TDataSet* list, const QString& field);
// The rows of the list; 0 while it is closed.
int OpenRecordCount(const TDataSet* list);
// True when Second has the focus in Window, false when First has it, else Fallback.
bool SecondGridFocused(const QWidget* window, const QWidget* first, const QWidget* second, bool fallback);

}   // namespace heldra
