#pragma once
// The module's navigator over many enterprises: the region tree and the enterprise tree of the
// chosen region (or a list of enterprises with drill-down into subdivisions) on the left, and one
// section window of the module docked on the right that follows the enterprise chosen there.
// Choosing a region or an enterprise changes the module's current region and enterprise.

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QTreeWidgetItem;
class TDataSource;
class TDataTree;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TDockWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TDockWnd(int mode, int treeKind);
    ~TDockWnd() override;

    int Mode;
    int TreeKind;
    QString HomeEnterprise;
    QDate PeriodStart;
    QDate PeriodEnd;
    bool GroupFlag = false;
    QString ListOwner;
    QStringList RegionKeys;
    QStringList EnterpriseKeys;
    QStringList CheckedEnterprises;
    bool DataCheck = false;

    QToolBar* TopToolBar;
    QToolBar* ToolBar;            // docked windows put some of their tools here
    QToolBar* TreeControlPanel;
    QLabel* PanelName;
    QWidget* LeftPanel;
    QWidget* RightPanel;
    QWidget* TopPanel;
    QWidget* DockPanel;
    QWidget* ProgressPanel;
    QProgressBar* ProgressBar;    // in ProgressPanel, shown while a docked form reports its steps
    TDataTree* SubjView;
    TDataTree* FactoryTree;
    TKVGrid* KVGrid;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    TkvIBDataSet* spisok;
    TDataSource* DataSource;      // docked windows make it the master of their rows
    QMenu* FindMenu;
    QAction* FindAct;
    QAction* CloseAct;
    QAction* HelpAct;
    QAction* NMDAct;
    QAction* CloseTreeAct;
    QAction* TopExpandAct;
    QAction* TopCollapceAct;
    QAction* ExpandAct;
    QAction* CollapceAct;
    QAction* FindFromTreeAct;
    QAction* CheckForDataAct;
    QAction* CheckAllAct;
    QAction* UnCheckAllAct;
    QPointer<TVestraForm> DockedWindow;

    QString GetNameCaption() const;
    void UpdateSpisok(const QString& code, const QString& orderClause);
    void SetFormWorkMode();
    void GetDockedwnd();
    void FreeDockPanel();
    void ResizeColumns();
    void AfterScroll();
    // Connects the trees' change events once their first fill is over.
    void HookTrees();
    // What the window does when it is shown: docks its section and lists the current enterprise.
    void PrepareShow();
    // A change of the selected node of either tree.
    void TreeChange(TDataTree* tree);
    // The leaf's tick in WASTE_FACTORYLIST for this user, toggled.
    void ToggleEnterpriseMark(QTreeWidgetItem* node);
    // The number of rows the node's enterprise has for the section; negative without a check.
    int DataCount(const QString& code) const;
    // A docked form's long work: its step in the progress bar and the status bar's second panel.
    void ShowProgress(int minimum, int maximum, int position, const QString& status);
    void HideProgress();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void listTitleClicked(int column);
    void expandList();
    void collapseList();
    void updateStatus();
    void paintDataCheck();

    bool hookPending_ = false;
    bool treesHooked_ = false;
    bool fillingRegions_ = false;
    bool fillingEnterprises_ = false;
    int sortedColumn_ = 0;
    QString orderClause_ = QStringLiteral("order by INN");
};

// The window while one exists, and whether it is open: the section windows work differently
// inside it. The project main window clears the flag for the windows it docks.
extern TDockWnd* DockWnd;
extern bool DockWndOpen;

int ShowDockWnd(int mode, int treeKind);

// What a docked window's OpenTreeAct does: the host shows its tree panel and its hide action again,
// and the action hides itself.
void ShowHostTree(QAction* openTreeAct);

// The class name and caption of the section each mode docks; empty outside 1 to 18.
struct TDockSection
{
    QString ClassName;
    QString Caption;
};
TDockSection DockSectionOf(int mode);

void RegisterHostWindows();

}   // namespace waste
