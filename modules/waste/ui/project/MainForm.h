#pragma once
// The main window of a project of waste-generation standards and disposal limits: the enterprise,
// region and project on top, the project's section tree on the left and the chosen section's window
// docked on the right (or shown over the main window when it does not fit). Section windows plug in
// through the module's window factories by class name.

#include "shared/forms/VestraForm.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TDBEdit;
class TkvIBDataSet;

namespace waste {

class TMainForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMainForm(QObject* owner = nullptr);
    ~TMainForm() override;

    QWidget* TopPanel;
    QLineEdit *FactoryEdit, *SubjectEdit;
    QToolButton *DropDownFactoryBtn, *DropDownProjectsBtn;
    TDBEdit *YearEdit, *GodEndEdit, *NoteEdit;
    QTreeWidget* TreeView;
    QWidget* DockPanel;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    TkvIBDataSet* LIM_TIT;
    TDataSource* DataSource;
    QMenu *FileMenu, *HelpMenu, *FactoryList, *ProjectsList;
    QAction *CloseAct, *AboutAct, *HelpAct, *DropDownFactoryAct, *DropDownProjects, *TreeGenerateAct, *CopyDataAct,
            *MotivationAct, *NMDAct, *LoadOldAct, *SetSubdAct;

    QString ProjectId;                // the current project
    QStringList SubdivisionCodes;     // behind FactoryList
    QStringList ProjectIds;           // behind ProjectsList
    QPointer<TVestraForm> DockedWindow;

    // What ShowMainForm does before it shows the window: mode 2 works under the 2014 guidelines.
    void Prepare(int mode, const QString& projectId);
    void SetCaption();
    void SetTaskTree(const QString& kodp);
    void PrepareTable();
    void CreateLimitList();
    void FreeDockPanel();
    void Showorginfo();
    void ShowViewPol(const QString& task);
    // Opens the selected section's window or runs its action.
    void TreeViewChange();
    void MenuPodrClick(int index);
    void MenuProjectClick(int index);
    // Docks the window when it fits the dock panel; otherwise shows it modally and frees it.
    void DockOrShow(TVestraForm* window);
    // The current LIM_TIT row's ID.
    QString CurrentProject() const;
    // The section code of the selected node; 0 without one.
    int SelectedSection() const;
    QTreeWidgetItem* FindSection(int code) const;
    void UpdateStatusBar();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void treeGenerate();
    void runClassifierViewer(int section);
    void connectTree(bool connected);

    bool treeConnected_ = false;
};

// The module's main window while it is open.
TMainForm* MainForm();
// Shows the main window modally for the project (mode 2: under the 2014 guidelines); 0.
int ShowMainForm(int mode, const QString& projectId);

}   // namespace waste
