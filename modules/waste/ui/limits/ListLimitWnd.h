#pragma once
// The register of issued disposal limits of a region or an enterprise group: the region and
// enterprise trees, the enterprises with their limits and letters, the wastes of the selected limit
// by kind of placement with their yearly amounts, the marks and group limits, and the actions that
// open, create, copy and delete limits. Other windows use it as a picker of a limit.

#include "shared/forms/VestraForm.h"

#include "modules/waste/core/limits/LimitRegister.h"

#include <QDate>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;
class TDataSource;
class TDataTree;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TListLimitWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TListLimitWnd(QWidget* owner, int treeMode);
    ~TListLimitWnd() override;

    const int TreeMode;
    QDate PeriodStart;
    QDate PeriodEnd;
    TRegisterSelection Selection = TRegisterSelection::All;
    QString StartId;
    QString ChosenId;
    QString DrillKey;
    bool CanGoUp = false;
    QStringList Marks;
    QStringList CheckedEnterprises;
    QStringList RegionKeys;
    QStringList EnterpriseKeys;
    bool ShowSubUnits = false;
    bool ShowFeeLimits = false;
    int WasteKind = 1;
    QString InnFilter;              // the INN filter's tax number; set, it narrows the list instead of the drill key
    QString OrderField = QStringLiteral("LIMN");
    bool OrderDescending = false;

    TkvIBDataSet* List = nullptr;     // enterprises with their limits
    TkvIBDataSet* Wastes = nullptr;   // WASTE_LIMIT_QV of the selected limit
    TDataSource* ListSource = nullptr;
    TDataSource* WasteSource = nullptr;
    TKVGrid* ListGrid = nullptr;
    TKVGrid* WasteGrid = nullptr;
    TDataTree* SubjView = nullptr;
    TDataTree* FactoryTree = nullptr;
    QWidget* LeftPanel = nullptr;
    QLabel* CaptionLabel = nullptr;
    QWidget* Legend = nullptr;
    QWidget* DocPanel = nullptr;       // the document fields of the row, read-only
    QList<QLineEdit*> DocFields;
    QLabel* FilterLabel = nullptr;
    QLineEdit* FilterName = nullptr;
    QToolButton* FilterButton = nullptr;
    QToolButton* ClearFilterButton = nullptr;
    QLabel* StatusPanels[4] = {};
    QList<QToolButton*> KindButtons;
    QList<QAction*> SelectionActs;

    QAction* SubUnitsAct = nullptr;
    QAction* UpAct = nullptr;
    QAction* SelectAct = nullptr;
    QAction* AddAct = nullptr;
    QAction* LimitAct = nullptr;
    QAction* CopyAct = nullptr;
    QAction* DelAct = nullptr;
    QAction* ClearMarcAct = nullptr;
    QAction* ShowSubUnitsAct = nullptr;
    QAction* FeeLimitsAct = nullptr;
    QAction* PeriodAct = nullptr;
    QAction* CloseAct = nullptr;
    QAction* TreePanelAct = nullptr;
    QAction* FindAct = nullptr;
    QAction* DocumentAct = nullptr;
    QAction* ShowTOAct = nullptr;
    QAction* AddInfoAct = nullptr;
    QAction* ExcelLoadAct = nullptr;
    QAction* FilterEnterpriseAct = nullptr;
    QAction* FilterInnAct = nullptr;
    QAction* HelpAct = nullptr;
    QAction* NormativeDocsAct = nullptr;
    QMenu* PrintMenu = nullptr;
    QAction* NoLimitPrintAct = nullptr;   // wastes placed without limits: a region's print only
    QToolButton* PrintButton = nullptr;

    // Arms the trees: from now on a change of their selected node reloads the list.
    void ArmTrees();
    void UpdateSpisok(const QString& orderBy = QStringLiteral("LIMN"));
    void ShowWastes();
    void ShowCaptions();
    QString GetNameCaption() const;
    void ChooseSelection(TRegisterSelection selection);
    void RegionChanged();
    void EnterpriseChanged();

    // The row's limit joins or leaves the marks; a limit of an unrelated enterprise only after Yes.
    void ToggleMark();
    bool CheckForList(const QString& kodp, const QString& parent);
    // Лимит (open) and Ввод (new): kind 0 new, 1 open; group 0 or 1.
    void ShowLimit(int kind, int group);
    void LimitAction(bool open);
    void CopyLimit();
    void DeleteLimit();
    // A missing template is told ("Отсутствует шаблон ...") and nothing prints.
    void Print(const QString& templateName, bool fromJanuary);
    // Moves the list to the limit.
    void Locate(const QString& limitId);
    // The enterprise filter of the row (by its INN when byInn), after the question.
    void FilterByRow(bool byInn);
    void ClearFilter();
    void ChooseDocument();
    void LoadExcelProposals();
    // Enables the actions for the focus, the row and the read-only state.
    void UpdateActions();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void buildFilterPanel(QToolBar* bar);
    void buildDocPanel(QWidget* parent);
    void rowMoved();
    void fitColumns();
    // The enterprise tree as high as the wastes grid with the placement-kind buttons above it.
    void fitEnterpriseTree();
    void fillEnterpriseTree();
    QString field(const QString& name) const;
    bool armed_ = false;
    bool refilling_ = false;
    bool panelWanted_ = true;           // the tree panel switch
    QWidget* lastFocus_ = nullptr;      // the last focused control of this window
};

// The register, modal; the trees are armed before it shows.
void ShowListLimitWnd(int treeMode);
// The picker of a limit: answers the chosen id, empty when closed without Выбор.
QString SelectIssuedLimit(const QString& currentId, bool editAllowed, bool selectAllowed);

void RegisterListLimitWindows();

}   // namespace waste
