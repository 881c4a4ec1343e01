#pragma once
// The frame of the passport's list tables of section 4: the child window with its own tool bar
// above the lists and a status bar below them, both shown only while the window is not docked,
// "Выход", a main data set of the module's enterprise, region and year whose new rows get their
// keys and whose changes are committed, and closing that posts what is pending in its data sets.

#include "shared/forms/ChildForm.h"

#include <QList>
#include <QPointer>
#include <initializer_list>

class QStatusBar;
class TKVGrid;

namespace naturecard {

class TPassportListForm : public TChildForm
{
    Q_OBJECT

public:
    explicit TPassportListForm(QWidget* parent = nullptr);

    QToolBar* ToolBar1;
    QStatusBar* StatusBar;
    QAction* CloseAct;

protected:
    // Places the widget between the tool bar and the status bar.
    void AddContent(QWidget* content, int stretch = 0);
    // Posts the pending edits of the window's data sets (the main one's by default).
    virtual void PostPendingRows();
    // While the window is idle the status bar shows the long name of the current column of the one
    // of these grids that has the focus, else the hint of the focused control.
    void ShowColumnNames(std::initializer_list<TKVGrid*> grids);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showStatusText();

    QList<QPointer<TKVGrid>> namedGrids_;
};

}   // namespace naturecard
