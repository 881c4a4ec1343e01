#pragma once
// The brigade number window of tasks 1830 and 1831: the enterprise's scenarios of its task (1815 or
// 1816), the situational plan's objects in a tree of the types of task 1819 beside the docked scheme
// and parameter table, and for an object of type 0 its fire-prevention staffing with the
// recalculation of its parameters.

#include "modules/brigades/core/DockingBands.h"
#include "modules/brigades/core/StaffingParams.h"
#include "modules/brigades/ui/FireObjNode.h"

#include "shared/forms/VestraForm.h"
#include "shared/maps/MapTypes.h"

#include "platform/text/FormatSettings.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TDataSource;
class TKVGrid;
class TMapForm;
class TObjParTab;
class TkvIBDataSet;

namespace brigadeplan {

class TEnterpriseStaffingPage;

class TDepoCalcWnd : public TVestraForm
{
    Q_OBJECT

public:
    // The window of task 1830 or 1831.
    explicit TDepoCalcWnd(int windowTask, QObject* caller = nullptr);
    ~TDepoCalcWnd() override;

    // The scenarios' task: the window's task minus 15.
    QString Task() const { return task_; }
    void SchemaSync() override;
    void RestoreSelection();
    void SaveSelection();
    void DocFormState(TVestraForm* form, int state) override;

    QString CurrentScenarioID() const { return scenarioId_; }
    QString CurrentVariant() const { return variant_; }
    QString CurrentObjectID() const;   // "0" with none
    int CurrentObjectType() const;     // -1 with none
    TFireObjNode* FindNode(const QString& id) const;

    // ---- scenarios ----
    void NewScenario();
    void DeleteScenario();
    void CopyScenario();
    void ToggleScenarioList();
    // Folds the object panel to its strip with the vertical title, or brings it back.
    void ShowObjectPanel(bool show);

    // ---- the tree ----
    void FillObjectTree(const QString& selectId);
    void SelectNode(TFireObjNode* node);
    // The insert menu for the current object: its types, then "Копировать объект" below other than the plan.
    void BuildInsertMenu();
    void InsertObject(int typ);
    void CopyObject();
    void DeleteObject();
    void RenameNode(TFireObjNode* node, const QString& text);
    // Moves the dragged object under the target when its type may stand there (and stores the parent).
    bool DropNode(TFireObjNode* dragged, TFireObjNode* target);
    void SetCheckMode(bool on);
    void NodeCheckChanged(TFireObjNode* node);
    // "Привязать схему"; ApplyNewReference is what follows a confirmed reference.
    void ReferenceScheme();
    void ApplyNewReference();
    void UpdateSchemeMenu();
    void UpdateActions();

    // ---- staffing ----
    void Recalculate(TParamRecalc mode);

    // ---- docking ----
    TDockArea DockArea() const;
    // Docks the scheme window or the parameter table where the point of the client panel says.
    void DockAt(TVestraForm* form, QPoint at);

    // ---- components ----
    QLabel* CaptionPanel;
    TKVGrid* CalcGrid;
    TkvIBDataSet* CalcList;
    TkvIBDataSet* OBJ_Var;
    QAction* actInsCalc;
    QAction* actDelCalc;
    QAction* actCopyCalc;
    QWidget* ScenarioPanel;
    QToolButton* InsertButton;
    QMenu* InsertMenu;
    QAction* actCopyObj = nullptr;
    QAction* actDelete;
    QToolButton* SchemeButton;
    QMenu* SchemeMenu;
    QAction* actLoadFile;
    QAction* actLoadInternet;
    QAction* actReference;
    QAction* actClearScheme;
    QAction* actSaveScheme;
    QAction* actCheckMode;
    QAction* actParamsShown;
    QAction* actSchemeShown;
    TCBTreeView* ObjTree;
    QPushButton* CalcButton;
    QMenu* CalcMenu;
    QAction* actCalcAll;
    QAction* actCalcKeepTyped;
    QWidget* ClientPanel;
    QWidget* ObjectPanel;
    QWidget* ObjectStrip;   // stands for the object panel while it is folded
    QWidget* DockPanels[4];   // left, top, right, bottom
    QTabWidget* PageControl;
    QStackedWidget* CalcPages;
    TEnterpriseStaffingPage* StaffingPage;
    QWidget* EmptyPage;
    TMapForm* Scheme;
    TObjParTab* Params;
    TMapTypes Types;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool released_ = false;   // the scheme and parameter windows went with the first close
    void buildLayout();
    void scenarioChanged();
    void openVariants();
    void variantChanged();
    void reopenList(const QString& id);
    QString planId() const;
    void showOnScheme(bool force);
    void openParameters();
    void setSubtreeChecked(QTreeWidgetItem* item, bool checked);
    void dockInto(TVestraForm* form, QWidget* panel);
    void toggleDocked(TVestraForm* form, QAction* tick);

    QString task_;
    QString scenarioId_;
    QString variant_ = QStringLiteral("0");
    int updateLock_ = 0;
    bool checking_ = false;   // ticks set by the window, not the user
    bool checkMode_ = false;
    QTreeWidgetItem* tickedRoot_ = nullptr;   // the plan or storey whose contents are ticked
    QPoint pressAt_;
    TFireObjNode* dragNode_ = nullptr;
    int scenarioHeight_ = 140;
    std::unique_ptr<TFormatSettingsScope> separator_;   // "." while the window is open
    TDataSource* calcSource_ = nullptr;
};

// Opens the window of the task (1830 or 1831) for the enterprise, modally, on the scenario last used.
void ShowDepoCalcWindow(const QString& kodp, const QString& region, int year, int windowTask);

}   // namespace brigadeplan
