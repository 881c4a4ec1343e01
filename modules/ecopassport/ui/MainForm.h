#pragma once
// The main window of the ecological passport: the enterprise's passport as a contents tree on the
// left, the chosen section's window docked on the right (or shown over the main window when it does
// not fit), and above them the region, the development year and the year of the data.

#include "shared/forms/VestraForm.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QStatusBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TDBEdit;
class TDataSource;
class TkvIBDataSet;

namespace naturecard {

class TMainForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMainForm(QObject* owner = nullptr);
    ~TMainForm() override;

    QToolBar* ToolBar2;
    QLabel* YearLabel;
    QComboBox* RnBox;
    TDBEdit* KVDBEdit1;
    QComboBox* YearBox;
    QToolBar* TreeToolBar;
    QTreeWidget* TreeView;
    QWidget* DockPanel;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QTimer* Timer;
    TkvIBDataSet* YearRazrDS;
    TDataSource* YearRazrSource;
    QAction *CloseAct, *AboutAct, *HelpAct, *ExpandAct, *SetUpTreeAct;
    QPointer<QWidget> DockedWindow;

    // Builds the tree from the enterprise's contents, making them on the first opening.
    void SetUpTree();
    // Opens the section's window, docked when it fits the dock panel, else modally.
    void OpenSection(int command);
    void FreeDockPanel();
    void FillYearBox();
    // The section command of a node; 0 for none.
    static int NodeCommand(const QTreeWidgetItem* node);

    void TreeViewChange();
    void TreeViewDblClick();
    void TimerTimer();
    void ExpandActExecute();
    void SetUpTreeActExecute();
    void RnBoxClick();
    void YearBoxClick();
    void CountRecActUpdate();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void readRegions();
    void dockOrShow(QWidget* window);

    bool ignoreNextChange_ = true;
};

// The main window while it is open.
TMainForm* MainWindow();
// Task 910: shows the main window modally and frees it.
void ShowMainWindow();

}   // namespace naturecard
