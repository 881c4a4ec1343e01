#pragma once
// The status bar of the climate module's grid windows: "Наименование графы:", the long name of the
// grid's current column, "  Всего записей:" and the number of rows.

class QLabel;
class QWidget;

namespace climate {

struct TColumnStatusBar
{
    QWidget* Bar = nullptr;
    QLabel* Column = nullptr;   // the current column's long name, or the focused control's hint
    QLabel* Count = nullptr;    // the number of rows
};
TColumnStatusBar NewColumnStatusBar(QWidget* parent);

}   // namespace climate
