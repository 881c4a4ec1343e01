#pragma once
// The window of task 1811: the enterprise's fire-depot scenarios with their variants, the plan's
// objects in a tree beside the docked scheme, and the calculation stages run over them.

#include "modules/brigades/core/DepotCalcContext.h"

#include "modules/brigades/ui/FireObjNode.h"

#include "shared/forms/CBTreeView.h"
#include "shared/forms/VestraForm.h"

#include "platform/text/FormatSettings.h"

#include <QPointer>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDataSource;
class TKVGrid;
class TMapForm;
class TkvIBDataSet;

namespace brigadeplan {

class TDepotParamPanel;
class TDepotResultPages;
struct TPrintRows;

class TBrigadeplanCalcWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TBrigadeplanCalcWnd(QObject* caller = nullptr);
    ~TBrigadeplanCalcWnd() override;

    void SchemaSync() override;
    void RestoreSelection();
    void SaveSelection();

    // ---- the state the calculations and tests read ----
    QString CurrentScenarioID() const { return scenarioId_; }
    QString CurrentVariant() const { return variant_; }
    QString PlanRootID() const { return planRootId_; }
    QString CurrentTaskID() const;
    QString CurrentObjectID() const;
    int CurrentObjectType() const;
    int Stage() const { return stage_; }
    bool ResultsReady() const { return resultsReady_; }
    TFireObjNode* FindNode(const QString& id) const;

    // ---- scenario and variant commands ----
    void NewScenario();
    void DeleteScenario();
    void CopyScenario();
    void NewVariant();
    void CopyVariant();
    void DeleteVariant();

    // ---- the tree ----
    void FillObjectTree(const QString& selectId);
    void SelectNode(TFireObjNode* node);
    // Enables the insert menu's items for the selection; the right click's popup also shows the
    // unbinding items that fit the selection.
    void UpdateInsertMenu(bool rightClick = false);
    // An insert menu item by its tag (100 + kind, 145 an existing depot).
    void InsertObject(int tag);
    void CopyObject();
    void DeleteObject();
    void RenameNode(TFireObjNode* node, const QString& text);
    // Moves the dragged object under the target when the kinds allow; false when refused.
    bool DropNode(TFireObjNode* dragged, TFireObjNode* target);
    // Check-box mode: the scheme shows the checked objects.
    void SetCheckBoxMode(bool on);
    bool CheckBoxMode() const { return checkBoxMode_; }
    // "Включить зоны зданий для пожарного депо": the building zones of the depot checked, the others not.
    void CheckDepotZones(const QString& depot);
    // A check box the user changed: carried to the descendants, floors and zones not crossed.
    void NodeCheckChanged(TFireObjNode* node);

    // ---- calculations ----
    void UpdateActions();
    void RunStage(int stage);

    // ---- results ----
    // Positions the result rows: the depot by its name in the depot choice, then the building,
    // room and fire source (empty: the building's deciding room and fire source), the work place
    // and the gas (empty: the first).
    void LocateResultRows(const QString& depotName, const QString& building, const QString& room, const QString& fire,
                          const QString& work, const QString& gas);
    // The depots with a result for the building, the first chosen.
    void FillDepotChoice(const QString& building);
    void ShowCalcPanels();
    // Expands the object's node and the nodes above it.
    void ExpandToObject(const QString& id);
    // Makes the building's deciding room (or fire source) the current object.
    void GoToDecidingObject(bool fire);

    // ---- prints ----
    void UpdatePrintMenu();
    void PrintRoom();
    void PrintDistance();
    void PrintZoneMap();

    // ---- panels ----
    void ToggleScenarioPanel();
    void ToggleParamPanel();
    void SetLeftPanelHidden(bool hidden);

    // ---- components ----
    QToolButton* ServiceButton;
    QToolButton* PrintButton;
    QLabel* CaptionPanel;
    TKVGrid* CalcGrid;
    TKVGrid* KVGrid3;
    TkvIBDataSet* CalcList;
    TkvIBDataSet* OBJ_Var;
    QAction* actInsCalc;
    QAction* actDelete1;
    QAction* actCopy;
    QAction* actInsVar;
    QAction* actDelVar;
    QAction* actCopy1;
    QToolButton* InsertButton;
    QMenu* InsertMenu;
    QAction* actCopyObj;
    QAction* actUnbindObjects;   // "Отменить привязку объектов", of a depot
    QAction* actUnbindObject;    // "Отменить привязку объекта", of a bound building or installation
    QAction* actDelete;
    QAction* actCheckBoxes;
    TCBTreeView* ObjTree;
    QPushButton* CalcButton;
    QAction* actCalc;
    QMenu* CalcMenu;
    QAction* actStage1;
    QAction* actStage2;
    QLabel* BuildingLabel;
    QLabel* RoomLabel;
    QLabel* TminLabel;
    QTabWidget* PageControl;
    QWidget* MapPage;
    QWidget* CalcPage;
    QWidget* EmptyPage;
    QLabel* ParamHeader;
    TMapForm* Scheme;
    TDepotParamPanel* Params;
    TDepotResultPages* Results;
    QComboBox* DepotChoice;
    QMenu* PrintMenu;
    QAction* actPrintRoom;
    QAction* actPrintDistance;
    QAction* actPrintMap;
    QAction* actStage3;
    QAction* actChooseZone;   // "Выбор зоны для расположения депо"
    QToolButton* SchemeButton;
    QMenu* SchemeMenu;
    QAction* actLoadFile;
    QAction* actLoadInternet;
    QAction* actReference;
    QAction* actClearScheme;
    QAction* actSaveScheme;
    QAction* actGoRoom;
    QAction* actGoFire;
    QAction* actCalcListShow;
    QAction* actCalcViewShow;
    QAction* actLeftHide;
    QAction* actLeftShow;
    QWidget* ScenarioPanel;
    QWidget* ParamArea;
    QWidget* LeftPanel;
    QWidget* LeftStrip;
    TkvIBDataSet* Depo;
    TkvIBDataSet* Build;
    TkvIBDataSet* Room;
    TkvIBDataSet* Fire;
    TkvIBDataSet* Work;      // the fire source's work place
    TkvIBDataSet* GazData;   // the work place's gas indicators

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildInsertMenu();
    void fitListColumns();
    void scenarioChanged();
    void variantChanged();
    void openVariants();
    void objectRowChanged();
    void addChildren(QTreeWidgetItem* parentNode, const QString& parentId);
    // The objects drawn on the scheme with the object: from the nearest plan, floor or installation
    // scheme above it down, floors and building zones not entered, zones only under buildings,
    // installations and depots.
    QList<TFireObjNode*> sceneGroup(const QString& objectId) const;
    void showSceneLayers(const QString& objectId);
    bool locateObject(const QString& id);
    void reopenObjects(const QString& id);
    void postPending();
    void chooseResultPage(TFireObjNode* node);
    void updateSummary();
    // The object of the kind the node is or lies in; empty when none.
    QString objectAbove(TFireObjNode* node, int kind) const;
    void openResultRow(TkvIBDataSet* set, const QString& table, const QString& parentRow, const QString& object);
    void PrintLines(const QString& templateName, const QStringList& lines, const TPrintRows& rows);
    TkvIBDataSet* printRows_ = nullptr;   // the rows of the last print, made at the first
    // The results page in place of the placeholder, once a calculation ran for the variant.
    void setResultsShown(bool shown);
    void showSchemeAction(QAction* action);
    void referenceScheme();
    // The calculations' context over the current scenario and variant; the street sections of the
    // last stage 1 stay for stage 2.
    TDepotCalcContext& calcContext();

    QString scenarioId_;
    QString variant_ = QStringLiteral("0");
    QString planObjectId_;
    QString planRootId_ = QStringLiteral("0");
    int stage_ = 0;
    int updateLock_ = 0;
    bool resultsReady_ = false;
    bool checkBoxMode_ = false;
    bool layersShown_ = false;
    bool rightClickMenu_ = false;   // the insert menu pops up at a right click
    double scaleX_ = 0;
    double scaleY_ = 0;
    TDepotCalcContext calc_;
    std::unique_ptr<TFormatSettingsScope> separator_;   // "." while the window is open
    TDataSource* calcSource_ = nullptr;
    TDataSource* varSource_ = nullptr;
    int scenarioHeight_ = 140;
    int paramHeight_ = 140;
    int leftWidth_ = 250;
};

// Opens the window of the enterprise (one at a time), modally, on the scenario and variant last used.
void ShowBrigadeplanCalcWindow(const QString& kodp, const QString& region, int year);

}   // namespace brigadeplan
