#pragma once
// The status bar of the list windows: "Наименование графы:", the long caption of the focused
// column (the stretching panel), the count caption and the number of rows.

class QLabel;
class QStatusBar;
class QString;
class QWidget;

namespace waste {

QStatusBar* CreateListStatusBar(QWidget* window, QLabel* (&panels)[4], const QString& countCaption);
// The focused control of the window: a grid shows its current column's long caption and its rows,
// any other control its hint.
void ShowListStatus(QWidget* window, QLabel* (&panels)[4]);

}   // namespace waste
