#pragma once
// The choice of the sections that make up a project of the current enterprise and region: one
// ticked line per section of its copy of the section tree, kept consistent with the sections'
// levels; saving writes every line back and has the main window rebuild its tree.

#include "shared/forms/VestraForm.h"

#include <QList>
#include <functional>

class QListWidget;
class TContentsCheckList;
class QListWidgetItem;
class QStatusBar;
class QToolBar;

namespace waste {

// The main window leaves a docked window of this tag in its place when its section changes.
inline constexpr int KeepDockedTag = 99;

class TTreeSetUpWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TTreeSetUpWnd(QObject* owner = nullptr);
    ~TTreeSetUpWnd() override;

    QToolBar* TopToolBar;
    QToolBar* ToolBar1;
    QStatusBar* StatusBar;
    QListWidget* CheckListBox;
    QAction *CancelAct, *SaveAct, *MarkAct, *UnMarkAct, *HelpAct;
    QList<int> Codes;   // the section code of each line
    QString ProjectId;  // of the main window, for the journal

    // Ticks the line as a click does, with the level rule.
    void ClickLine(int index, bool checked);
    void SetAllChecked(bool checked);
    void Save();
    // Asked for after saving; the main window rebuilds its tree.
    std::function<void()> OnSaved;

protected:
    void DockedModeChanged(bool docked) override;

private:

    QAction* cancelButton_ = nullptr;
    TContentsCheckList* checks_ = nullptr;   // owned by the list
};

}   // namespace waste
