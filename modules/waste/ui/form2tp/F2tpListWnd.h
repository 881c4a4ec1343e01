#pragma once
// The regional authority's lists of 2-TP (waste) reports: the year, the region tree (several regions
// may be selected for region groups) and the enterprise tree of the chosen region with its ticks on
// the left; on the right the output form of the list kind, refreshed whenever the region, the
// enterprise, the ticks, the year, the conditions or the basis change.

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QStatusBar;
class TDataTree;

namespace waste {

class TOutputForm;
class TTreeFindMenu;

class Tf2tplistWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit Tf2tplistWnd(int kind);
    ~Tf2tplistWnd() override;

    const int Kind;
    QStringList RegionKeys;
    QStringList EnterpriseKeys;
    QStringList CheckedEnterprises;

    QWidget* LeftPanel;
    QWidget* DockPanel;
    QLineEdit* YearEdit;
    TDataTree* SubjView;
    TDataTree* FactoryTree;
    TTreeFindMenu* RegionFind;
    TTreeFindMenu* FactoryFind;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction* BasisTechAct;
    QAction* Basis2tpAct;
    QAction* FeeAct;
    QAction* TechReportAct;
    QAction* SelectAct;
    QAction* UnselectAct;
    QAction* Open2tpAct;
    QAction* InfoAct;
    QAction* PrintAct;
    QAction* FindAct;
    QAction* HelpAct;
    QAction* NormAct;
    QAction* CloseAct;
    QAction* SaveGroupAct;
    QAction* ChooseGroupAct;
    QAction* CheckAllAct;
    QAction* UncheckAllAct;
    QPointer<TVestraForm> Docked;

    // Stores the region row and refreshes the docked form.
    void CheCkSelectionNodes();
    void RegionChanged();
    void EnterpriseChanged();
    // A double click on an enterprise node ticks or unticks it.
    void ToggleTick(class QTreeWidgetItem* node);
    // The year box left after a change; false (after the message) for a text that is no year.
    bool ApplyYear();
    void ChooseBasis(bool technicalReport);
    void SelectConditions();
    void DropConditions();
    void SaveGroup();
    // Selects the regions of the group chosen in the classifier (or of the identifier given).
    void ChooseGroup(const QString& groupId = QString());
    void OpenReport();
    void ShowInfo();
    void Print();
    TOutputForm* Form() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void dock();
    void refreshDocked(bool showWait);
    QString selectedSingleRegion() const;
    QString currentFactory() const;
    void updateStatus();
    bool fillingTrees_ = false;
};

void ShowF2tpListWnd(int kind);

void RegisterF2tpListWindows();

}   // namespace waste
