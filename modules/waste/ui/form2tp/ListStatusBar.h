#pragma once
// The parts the list windows of enterprises share: the status bar ("Наименование графы:", the long
// caption of the focused column in the stretching panel, the count caption and the number of rows)
// and the pane of a row's errors under the grid.

class QLabel;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QString;
class QWidget;

namespace waste {

QStatusBar* CreateListStatusBar(QWidget* window, QLabel* (&panels)[4], const QString& countCaption);
// The focused control of the window: a grid shows its current column's long caption and its rows,
// any other control its hint.
void ShowListStatus(QWidget* window, QLabel* (&panels)[4]);
// The grid above a read-only "Ошибки:" memo in the splitter, three parts to one; the memo.
QPlainTextEdit* AddErrorsPane(QSplitter* splitter, QWidget* grid);

}   // namespace waste
