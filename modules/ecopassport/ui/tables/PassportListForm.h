#pragma once
// The frame of the passport's list tables of section 4: the child window with its own tool bar
// above the lists and a status bar below them, both shown only while the window is not docked,
// "Выход", a main data set of the module's enterprise, region and year whose new rows get their
// keys and whose changes are committed, and closing that posts what is pending in its data sets.

#include "shared/forms/ChildForm.h"

#include <initializer_list>

namespace naturecard {

class TTableStatusBar;

class TPassportListForm : public TChildForm
{
    Q_OBJECT

public:
    explicit TPassportListForm(QWidget* parent = nullptr);

    QToolBar* ToolBar1;
    TTableStatusBar* StatusBar;
    QAction* CloseAct;

protected:
    // Places the widget between the tool bar and the status bar.
    void AddContent(QWidget* content, int stretch = 0);
    // Posts the pending edits of the window's data sets (the main one's by default).
    virtual void PostPendingRows();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}   // namespace naturecard
