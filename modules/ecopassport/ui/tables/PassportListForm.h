#pragma once
// The frame of the passport's list tables of section 4: the child window with its own tool bar
// above the lists and a status bar below them, both shown only while the window is not docked,
// and closing that posts what is pending in its data sets.

#include "shared/forms/ChildForm.h"

class QStatusBar;

namespace naturecard {

class TPassportListForm : public TChildForm
{
    Q_OBJECT

public:
    explicit TPassportListForm(QWidget* parent = nullptr);

    QToolBar* ToolBar1;
    QStatusBar* StatusBar;

protected:
    // Places the widget between the tool bar and the status bar.
    void AddContent(QWidget* content, int stretch = 0);
    // Posts the pending edits of the window's data sets (the main one's by default).
    virtual void PostPendingRows();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}   // namespace naturecard
