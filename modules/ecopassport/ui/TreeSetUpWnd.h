#pragma once
// "Настройка содержания экопаспорта": one ticked line per section of the enterprise's passport
// contents, kept consistent with the sections' levels; saving writes every line's tick back and has
// the main window rebuild its tree.

#include "shared/forms/VestraForm.h"

class QListWidget;
class TContentsCheckList;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace naturecard {

class TTreeSetUpWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TTreeSetUpWnd(QObject* owner = nullptr);
    ~TTreeSetUpWnd() override;

    QToolBar* TopToolBar;
    QToolBar* ToolBar1;
    QToolButton* ToolButton5;
    QStatusBar* StatusBar;
    QListWidget* CheckListBox;
    QAction *CancelAct, *SaveAct, *MarkAct, *UnMarkAct, *HelpAct;

    // Ticks or unticks the line as a click does, with the level rule.
    void ClickLine(int index, bool checked);
    void SetAllChecked(bool checked);
    void SaveActExecute();

protected:
    void DockedModeChanged(bool docked) override;
    void showEvent(QShowEvent* event) override;

private:

    QAction* toolButton5Action_ = nullptr;
    TContentsCheckList* checks_ = nullptr;   // owned by the list
};

// Task 7999: shows the setup window modally and frees it.
void ShowContentsSetup();

}   // namespace naturecard
