#pragma once
// The parts the list windows of enterprises share: the status bar ("Наименование графы:", the long
// caption of the focused column in the stretching panel, the count caption and the number of rows),
// the pane of a row's errors under the grid and the grid of enterprises to tick.

#include <QStringList>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QString;
class QVBoxLayout;
class QWidget;
class TDataSource;
class TKVGrid;

namespace waste {

QStatusBar* CreateListStatusBar(QWidget* window, QLabel* (&panels)[4], const QString& countCaption);
// CreateListStatusBar added at the foot of the column, with Update run on every change of focus
// while the bar lives (a window going down takes its panels first).
QStatusBar* AddListStatusBar(QWidget* window, QVBoxLayout* column, QLabel* (&panels)[4], const QString& countCaption,
                             const std::function<void()>& update);
// The focused control of the window: a grid shows its current column's long caption and its rows,
// any other control its hint.
void ShowListStatus(QWidget* window, QLabel* (&panels)[4]);
// The grid above a read-only "Ошибки:" memo in the splitter, three parts to one; the memo.
QPlainTextEdit* AddErrorsPane(QSplitter* splitter, QWidget* grid);

// The enterprises of a list window (KODP, SNAZ, OKPO, INN, OKOH1, OKOH) in a read-only grid in the
// splitter: the first column shows a tick for the codes ticked (and a cross for the others where
// crossUnticked), the rows of the codes invalid are red; current answers the code of the row.
struct TTickedEnterprises
{
    const QStringList& Ticked;
    const QStringList& Invalid;
    std::function<QString()> Current;
    bool CrossUnticked = false;
};
TKVGrid* AddTickedEnterpriseGrid(QSplitter* splitter, TDataSource* source, const TTickedEnterprises& ticks);

}   // namespace waste
