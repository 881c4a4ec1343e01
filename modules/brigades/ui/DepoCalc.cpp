/*
 * Runs the planning window: a scenario list at the top, the tree of the scenario's objects at the
 * side, and a parameter table and map scheme that can be dragged between dock panels and pages. A
 * change of scenario rebuilds the tree and reopens the variants; a change of node goes through
 * SelectNode, which refreshes the scheme, the parameters and the enabled actions. Inserting,
 * copying, deleting and moving objects write to the database first and then refill the tree from
 * it. Two guards quiet the tree's handlers while code changes it: updateLock_, a counter that can
 * nest, and checking_, which covers ticks.
 */
#include "modules/brigades/ui/DepoCalc.h"

#include "modules/brigades/core/PlanKinds.h"
#include "modules/brigades/core/PlanTreeRules.h"
#include "modules/brigades/core/ScenarioStore.h"
#include "modules/brigades/ui/AskDeletion.h"
#include "modules/brigades/ui/EnterpriseStaffingPage.h"
#include "modules/brigades/ui/PlanWindowParts.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DockDrag.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/VerticalTitleStrip.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/MapLayer.h"
#include "shared/maps/ui/NMapUnit.h"
#include "shared/objpar/ObjParTab.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace brigadeplan {

namespace {

// Becomes null by itself when the window is destroyed, so ShowDepoCalcWindow does not have to
// reset it.
QPointer<TDepoCalcWnd> OpenDepoCalcWindow;

// The scheme, the type list and the tree query all use this one task, so that icons, insertable
// types and tree nodes come from the same set of object types.
const QString ObjectTypesTask = QStringLiteral("1819");

// Types whose contents the automatic ticking leaves out (and does not enter).
bool OutsideTicking(int typ)
{
    return typ == FloorKind || typ == PossibleZoneKind || typ == BuildingZoneKind || typ == DepotZoneKind;
}

// The panel starts hidden and takes no room in the layout until dockInto puts a window there and
// shows it.
QWidget* DockPanel(QWidget* parent, const char* name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    (new QVBoxLayout(panel))->setContentsMargins(0, 0, 0, 0);
    panel->hide();
    return panel;
}

}   // namespace

// The scenarios are kept under the window's task less 15, so window task 40 would work on task 25.
// The layout has to be built before the two inner windows, because docking them needs the dock
// panels and the page control.
TDepoCalcWnd::TDepoCalcWnd(int windowTask, QObject* caller)
    : TVestraForm(caller), task_(QString::number(windowTask - 15))
{
    setObjectName(QStringLiteral("DepoCalcWnd"));
    setWindowTitle(QStringLiteral("Определение числа и месторасположения подразделений пожарной охраны"));
    // The scope object is created before the separator is changed and is held until closeEvent
    // resets it.
    separator_ = std::make_unique<TFormatSettingsScope>();
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    buildLayout();

    Params = new TObjParTab(this);
    Params->setWindowTitle(QStringLiteral("Параметры"));
    Params->SetKODP(KODP());
    Params->SetRegion(Reg());
    Params->SetMainTask(task_);
    Params->SetAutoDocing(true);
    dockInto(Params, DockPanels[int(TDockSide::Bottom)]);

    Scheme = new TMapForm(this);
    Scheme->SetPickFromMenu(true);
    Scheme->SetTask(ObjectTypesTask);
    Scheme->SetEmbedded(true);
    Scheme->SetAutoDocing(true);
    dockInto(Scheme, nullptr);
    FollowScheme(Scheme, ObjTree, [this] { return variant_.toInt(); });
    // Both windows are dragged by a grip on top of their content; the client panel places them by
    // the band the cursor is in.
    for (TVestraForm* form : {static_cast<TVestraForm*>(Params), static_cast<TVestraForm*>(Scheme)})
        if (auto* box = qobject_cast<QBoxLayout*>(form->DocPanel->layout()))
            box->insertWidget(0, new TDockGrip(form, form->DocPanel));
    SetDockSite(ClientPanel);
    // Both handlers receive screen coordinates and turn them into ClientPanel's own. The first
    // returns the outline to draw while dragging, mapped back to the screen; the second docks the
    // window where it was dropped. Both rely on DockArea, so the outline and the final place
    // follow the same bands.
    SetDockSiteHandler(ClientPanel, {[this](const QPoint& screen) {
                                         const TDockArea area = DockArea();
                                         const QPoint at = ClientPanel->mapFromGlobal(screen);
                                         const QRect outline = DockingOutline(area, ComputeDockingSide(area, at));
                                         return QRect(ClientPanel->mapToGlobal(outline.topLeft()), outline.size());
                                     },
                                     [this](TVestraForm* form, const QPoint& screen) {
                                         DockAt(form, ClientPanel->mapFromGlobal(screen));
                                     }});
    Types.LoadTask(ObjectTypesTask);

    CalcList = CreateDataSet();
    calcSource_ = SetUpScenarioList(CalcList, CalcGrid);
    // the developer takes a third of what the scenario number leaves, the description the rest
    RefitOnResize(CalcGrid, [this] { FitGridColumns(CalcGrid, {0, 1, 2}); });
    // Leaving the grid stores a row still being typed, whether it is a new one or a change.
    CalcGrid->OnExit = [this](QObject*) {
        if (CalcList->State() == dsEdit || CalcList->State() == dsInsert)
            CalcList->Post();
    };

    OBJ_Var = CreateDataSet();
    OBJ_Var->Name = QStringLiteral("OBJ_Var");
    OBJ_Var->SetTablename(QStringLiteral("FIRE_DEPO_CALC_VAR"));
    OBJ_Var->CanInsert = false;
    // Stores an edited variant row before the data set moves away from it.
    OBJ_Var->BeforeScroll = [this](TDataSet*) {
        if (OBJ_Var->State() == dsEdit)
            OBJ_Var->Post();
    };
}

TDepoCalcWnd::~TDepoCalcWnd()
{
    delete DocPanel.data();   // the grid goes before its data source
    delete calcSource_;
}

// Creates the widgets and connects them, but loads no data. Several of the lambdas use Params and
// Scheme, which the constructor creates only after this returns, so none of them may run from
// here.
void TDepoCalcWnd::buildLayout()
{
    QVBoxLayout* layout = CreateDocPanel();
    auto* top = new QToolBar(DocPanel);
    top->setObjectName(QStringLiteral("ToolBar1"));
    AddBarButton(top, "ServiceButton", QStringLiteral("Сервис"))->setEnabled(false);
    AddBrigadeHelpButton(top, this, QString(), QString());
    QToolButton* windows = AddBarButton(top, "WindowsButton", QStringLiteral("Окна"));
    auto* windowsMenu = new QMenu(windows);
    actParamsShown = windowsMenu->addAction(QStringLiteral("Праметры"), this, [this] { toggleDocked(Params, actParamsShown); });
    actSchemeShown = windowsMenu->addAction(QStringLiteral("Карта-схема"), this, [this] { toggleDocked(Scheme, actSchemeShown); });
    for (QAction* tick : {actParamsShown, actSchemeShown}) {
        tick->setCheckable(true);
        // Both ticks start on because the constructor docks both windows straight away.
        tick->setChecked(true);
    }
    windows->setMenu(windowsMenu);
    windows->setPopupMode(QToolButton::InstantPopup);
    AddBarButton(top, "PrintButton", QStringLiteral("Печать"));   // no command in this window
    connect(AddBarButton(top, "ExitButton", QStringLiteral("Выход")), &QToolButton::clicked, this, [this] { close(); });
    layout->addWidget(top);

    ClientPanel = new QWidget(DocPanel);
    ClientPanel->setObjectName(QStringLiteral("ClientPanel"));
    layout->addWidget(ClientPanel, 1);
    auto* client = new QVBoxLayout(ClientPanel);
    client->setContentsMargins(0, 0, 0, 0);
    CaptionPanel = new QLabel(ClientPanel);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    client->addWidget(CaptionPanel);

    ScenarioPanel = new QWidget(ClientPanel);
    ScenarioPanel->setObjectName(QStringLiteral("ScenarioPanel"));
    // ToggleScenarioList puts these same limits back when it unfolds the list, so the two places
    // have to agree.
    ScenarioPanel->setMinimumHeight(140);
    ScenarioPanel->setMaximumHeight(400);
    auto* scenarios = new QVBoxLayout(ScenarioPanel);
    scenarios->setContentsMargins(0, 0, 0, 0);
    auto* scenarioBar = new QToolBar(ScenarioPanel);
    scenarioBar->addWidget(new QLabel(QStringLiteral("Перечень сценариев"), ScenarioPanel));
    actInsCalc = scenarioBar->addAction(QStringLiteral("Ввод"), this, [this] { NewScenario(); });
    actDelCalc = scenarioBar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteScenario(); });
    actDelCalc->setToolTip(QStringLiteral("Удалить сценарий"));
    actCopyCalc = scenarioBar->addAction(QStringLiteral("Копировать"), this, [this] { CopyScenario(); });
    actCopyCalc->setToolTip(QStringLiteral("Копировать сценарий"));
    scenarioBar->addAction(QStringLiteral("▲"), this, [this] { ToggleScenarioList(); });
    scenarios->addWidget(scenarioBar);
    CalcGrid = new TKVGrid(ScenarioPanel);
    CalcGrid->setObjectName(QStringLiteral("CalcGrid"));
    scenarios->addWidget(CalcGrid, 1);
    client->addWidget(ScenarioPanel);

    auto* body = new QHBoxLayout;
    client->addLayout(body, 1);
    ObjectPanel = new QWidget(ClientPanel);
    ObjectPanel->setObjectName(QStringLiteral("ObjectPanel"));
    ObjectPanel->setMinimumWidth(200);
    ObjectPanel->setMaximumWidth(320);
    auto* objects = new QVBoxLayout(ObjectPanel);
    objects->setContentsMargins(0, 0, 0, 0);
    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel(QStringLiteral("Объекты ситуационного плана"), ObjectPanel), 1);
    auto* hide = new QToolButton(ObjectPanel);
    hide->setObjectName(QStringLiteral("HideObjectsButton"));
    hide->setText(QStringLiteral("◄"));
    connect(hide, &QToolButton::clicked, this, [this] { ShowObjectPanel(false); });
    title->addWidget(hide);
    objects->addLayout(title);
    auto* objectBar = new QToolBar(ObjectPanel);
    objectBar->setObjectName(QStringLiteral("ObjectBar"));
    InsertButton = AddBarButton(objectBar, "InsertButton", QStringLiteral("Ввод"));
    InsertButton->setToolTip(QStringLiteral("Ввод объекта "));
    InsertMenu = new QMenu(InsertButton);
    InsertButton->setMenu(InsertMenu);
    InsertButton->setPopupMode(QToolButton::InstantPopup);
    // The entries depend on the kind of the current node, so the menu is built anew each time it
    // opens.
    connect(InsertMenu, &QMenu::aboutToShow, this, [this] { BuildInsertMenu(); });
    actDelete = objectBar->addAction(QStringLiteral("Удаление"), this, [this] { DeleteObject(); });
    SchemeButton = AddBarButton(objectBar, "SchemeButton", QStringLiteral("Работа со схемой"));
    SchemeMenu = new QMenu(SchemeButton);
    QMenu* load = SchemeMenu->addMenu(QStringLiteral("Загрузить схему"));
    actLoadFile = load->addAction(QStringLiteral("Из файла"), this, [this] {
        Scheme->SetNewObjectType(CurrentObjectType());
        Scheme->actLoadMapExecute();
        showOnScheme(false);
    });
    actLoadInternet = load->addAction(QStringLiteral("Из интернета (OpenStreetMap)"), this, [this] {
        Scheme->actLoadInetMapExecute();
        showOnScheme(false);
    });
    actReference = SchemeMenu->addAction(QStringLiteral("Привязать схему"), this, [this] { ReferenceScheme(); });
    actClearScheme = SchemeMenu->addAction(QStringLiteral("Удалить схему"), this, [this] {
        Scheme->actClearExecute();
        showOnScheme(false);
    });
    actSaveScheme = SchemeMenu->addAction(QStringLiteral("Сохранить в файле"), this, [this] { Scheme->SaveSchemeImageAs(); });
    SchemeButton->setMenu(SchemeMenu);
    SchemeButton->setPopupMode(QToolButton::InstantPopup);
    connect(SchemeMenu, &QMenu::aboutToShow, this, [this] { UpdateSchemeMenu(); });
    ObjTree = new TCBTreeView(ObjectPanel);
    // The tree has to exist by now because the fold actions take it, although it joins the layout
    // only below the bar.
    AddTreeFoldActions(objectBar, ObjTree, updateLock_);
    actCheckMode = objectBar->addAction(QStringLiteral("☑"), this, [this](bool on) { SetCheckMode(on); });
    actCheckMode->setCheckable(true);
    objects->addWidget(objectBar);
    ObjTree->setObjectName(QStringLiteral("ObjTree"));
    ObjTree->setHeaderHidden(true);
    ObjTree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    auto* names = new TFireObjNameDelegate(ObjTree, [this](TFireObjNode* node, const QString& text) { RenameNode(node, text); });
    names->TextColor = [this](const TFireObj& obj) { return ZoneLayerColor(Scheme, obj); };
    ObjTree->setItemDelegate(names);
    KeepSelectionVisible(ObjTree);
    ObjTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // A tree view receives its mouse events on the viewport, so the filter that detects dragging
    // has to sit there and not on the tree.
    ObjTree->viewport()->installEventFilter(this);
    objects->addWidget(ObjTree, 1);
    CalcButton = new QPushButton(QStringLiteral("Расчет"), ObjectPanel);
    CalcButton->setObjectName(QStringLiteral("CalcButton"));
    CalcMenu = new QMenu(CalcButton);
    actCalcAll = CalcMenu->addAction(QStringLiteral("Расчет всех параметров"), this, [this] { Recalculate(RecalcAll); });
    actCalcKeepTyped = CalcMenu->addAction(QStringLiteral("Расчет параметров, исключая введенных вручную"), this,
                                           [this] { Recalculate(RecalcKeepTyped); });
    // Opens the menu at the button's right edge, level with its top.
    connect(CalcButton, &QPushButton::clicked, this,
            [this] { CalcMenu->popup(CalcButton->mapToGlobal(QPoint(CalcButton->width(), 0))); });
    objects->addWidget(CalcButton);
    body->addWidget(ObjectPanel);
    ObjectStrip = new QWidget(ClientPanel);
    ObjectStrip->setObjectName(QStringLiteral("ObjectStrip"));
    auto* strip = new QVBoxLayout(ObjectStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    auto* show = new QToolButton(ObjectStrip);
    show->setObjectName(QStringLiteral("ShowObjectsButton"));
    show->setText(QStringLiteral("►"));
    connect(show, &QToolButton::clicked, this, [this] { ShowObjectPanel(true); });
    strip->addWidget(show);
    strip->addWidget(new TVerticalTitleStrip(ObjectStrip, QStringLiteral("Объекты ситуационного плана"),
                                             [this] { ShowObjectPanel(true); }),
                     1);
    ObjectStrip->hide();
    // Goes in at index 0, so the strip takes the same edge as the object panel it stands in for.
    body->insertWidget(0, ObjectStrip);

    // DockPanels is indexed by TDockSide, so the names have to stand in the order of that enum.
    const char* dockNames[4] = {"LeftDockPanel", "TopDockPanel", "RightDockPanel", "BottomDockPanel"};
    for (int i = 0; i < 4; ++i)
        DockPanels[i] = DockPanel(ClientPanel, dockNames[i]);
    body->addWidget(DockPanels[int(TDockSide::Left)]);
    auto* middle = new QVBoxLayout;
    body->addLayout(middle, 1);
    body->addWidget(DockPanels[int(TDockSide::Right)]);
    middle->addWidget(DockPanels[int(TDockSide::Top)]);
    PageControl = new QTabWidget(ClientPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    middle->addWidget(PageControl, 3);
    middle->addWidget(DockPanels[int(TDockSide::Bottom)], 2);   // the parameter table's two fifths

    CalcPages = new QStackedWidget(PageControl);
    CalcPages->setObjectName(QStringLiteral("CalcPages"));
    StaffingPage = new TEnterpriseStaffingPage(CalcPages);
    EmptyPage = new QLabel(QStringLiteral("Для просмотра расчетов выберите предприятие"), CalcPages);
    EmptyPage->setObjectName(QStringLiteral("EmptyPage"));
    static_cast<QLabel*>(EmptyPage)->setAlignment(Qt::AlignCenter);
    CalcPages->addWidget(StaffingPage);
    CalcPages->addWidget(EmptyPage);
    CalcPages->setCurrentWidget(EmptyPage);
    PageControl->addTab(CalcPages, QStringLiteral("Расчет"));

    connect(ObjTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // While the lock is up the change of current node comes from code, which calls SelectNode
        // itself once the tree is ready.
        if (updateLock_ == 0)
            SelectNode(static_cast<TFireObjNode*>(current));
    });
    connect(ObjTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        BuildInsertMenu();
        InsertMenu->popup(ObjTree->viewport()->mapToGlobal(at));
    });
    ObjTree->OnNodeCheckedChange = [this](QObject*, TCBTreeNode* node) {
        // Ticks set by code are ignored here; without this each tick put on a subtree would start
        // another pass over the scheme.
        if (updateLock_ == 0 && !checking_)
            NodeCheckChanged(static_cast<TFireObjNode*>(node));
    };
}

// ---- scenarios ----

void TDepoCalcWnd::SchemaSync()
{
    scenarioId_.clear();
    CalcList->Close();
    CalcList->SelectSQL().SetText(QStringLiteral("select * from FIRE_DEPO_CALCLIST where KODP = :KODP and TASK = :TASK order by ID"));
    CalcList->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    CalcList->Params().ParamByName(QStringLiteral("TASK")).SetAsString(task_);
    // The handler is taken off while the list opens, so that opening cannot start a scenario
    // change of its own. The explicit call below then does it once, and also covers a list with no
    // scenarios.
    CalcList->AfterScroll = nullptr;
    CalcList->Open();
    CalcList->AfterScroll = [this](TDataSet*) { scenarioChanged(); };
    scenarioChanged();
    CaptionPanel->setText(KODP() + QStringLiteral("  ") +
                          mdm::DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = ?"), {KODP()}) + QLatin1Char(' ') +
                          mdm::DM->GetRegionFullName(Reg()));
    Params->SetKODP(KODP());
    Params->SetRegion(Reg());
}

// The scenario has to be found first, because changing it reopens the variants; only then is there
// a data set in which to look for the saved variant. If that one is not found, the variant chosen
// on opening stays.
void TDepoCalcWnd::RestoreSelection()
{
    const QString calcId = mdm::ReadBrigadeplanSetting(QStringLiteral("CalcID"));
    const QString varId = mdm::ReadBrigadeplanSetting(QStringLiteral("VarID"));
    LocateScenario(CalcList, calcId, false, [this] { scenarioChanged(); });
    if (OBJ_Var->Active() && !varId.isEmpty() && OBJ_Var->Locate(QStringLiteral("VARIANT"), varId, {}))
        variantChanged();
}

// ShowDepoCalcWindow calls this after the window has closed its data sets, so it writes the ids
// held in the members and does not read the sets.
void TDepoCalcWnd::SaveSelection()
{
    mdm::WriteBrigadeplanSetting(QStringLiteral("VarID"), variant_);
    mdm::WriteBrigadeplanSetting(QStringLiteral("CalcID"), scenarioId_);
}

// Drops everything that belongs to the former scenario and builds it again for the current one.
// With an empty list the tree stays empty, the variant stays 0 and UpdateActions switches the
// scenario commands off.
void TDepoCalcWnd::scenarioChanged()
{
    const int wait = ShowWaitWindow(QStringLiteral("Подготовка данных..."));
    variant_ = QStringLiteral("0");
    scenarioId_ = CalcList->Active() && !CalcList->IsEmpty() ? CalcList->FieldByName(QStringLiteral("ID"))->AsString() : QString();
    OBJ_Var->Close();
    ++updateLock_;
    ObjTree->clear();
    // The ticked root pointed at an item that clear has just deleted, so it must not survive.
    tickedRoot_ = nullptr;
    --updateLock_;
    if (!scenarioId_.isEmpty()) {
        // A scenario without a single object gets its plan and depot here, before the tree is
        // read, so they appear in the first fill.
        if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from OBJSTR where CALCID = ?"), 0, {scenarioId_}) == 0)
            InsertPlanAndDepot(*mdm::DM, scenarioId_, KODP());
        // The outer lock keeps FillObjectTree from calling SelectNode. The variants are not open
        // yet, and the parameters would be loaded for variant 0.
        ++updateLock_;
        FillObjectTree(QString());
        --updateLock_;
        Scheme->ClearMap();
        openVariants();
        if (ObjTree->topLevelItemCount() > 0) {
            ++updateLock_;
            ObjTree->setCurrentItem(ObjTree->topLevelItem(0));
            ObjTree->topLevelItem(0)->setExpanded(true);
            --updateLock_;
            // The change of current item went unnoticed under the lock, so the node is selected
            // explicitly, now with the right variant.
            SelectNode(static_cast<TFireObjNode*>(ObjTree->topLevelItem(0)));
        }
    }
    FreeWaitWindow(wait);
    UpdateActions();
}

void TDepoCalcWnd::openVariants()
{
    OpenScenarioVariants(OBJ_Var, scenarioId_, [this] { variantChanged(); });
}

// SelectNode, openParameters and Recalculate pass variant_ on, so they work with the new variant
// from their next call.
void TDepoCalcWnd::variantChanged()
{
    variant_ = CurrentVariantOf(OBJ_Var);
    ObjTree->viewport()->update();
}

void TDepoCalcWnd::reopenList(const QString& id)
{
    LocateScenario(CalcList, id, true, [this] { scenarioChanged(); });
}

void TDepoCalcWnd::NewScenario()
{
    reopenList(InsertScenario(*mdm::DM, KODP(), task_));
    // The row stays in edit mode and is stored when the grid loses focus or the window closes.
    CalcList->Edit();   // the user types its number, developer and description in the grid
}

void TDepoCalcWnd::DeleteScenario()
{
    if (DeleteAskedScenario(this, CalcList, scenarioId_, [this] { scenarioChanged(); }))
        Scheme->RedrawPlan();
}

void TDepoCalcWnd::CopyScenario()
{
    CopyScenarioWaiting(CalcList, scenarioId_, variant_.toInt(), [this] { scenarioChanged(); });
}

// A height of 100 separates the folded list (25) from the open one (at least 140). Each branch
// sets the limits in the order that never leaves the minimum above the maximum: folding lowers the
// minimum first, unfolding raises the maximum first. A list that was 220 high folds to 25 and is
// asked to return to 220.
void TDepoCalcWnd::ToggleScenarioList()
{
    if (ScenarioPanel->height() >= 100) {
        scenarioHeight_ = ScenarioPanel->height();
        ScenarioPanel->setMinimumHeight(25);
        ScenarioPanel->setMaximumHeight(25);
    } else {
        ScenarioPanel->setMaximumHeight(400);
        ScenarioPanel->setMinimumHeight(140);
        ScenarioPanel->resize(ScenarioPanel->width(), scenarioHeight_);
    }
}

void TDepoCalcWnd::ShowObjectPanel(bool show)
{
    // the panel lives in a layout between its minimum (200) and maximum width, so it comes back as wide as it went
    ObjectPanel->setVisible(show);
    ObjectStrip->setVisible(!show);
}

// ---- the tree ----

QString TDepoCalcWnd::planId() const
{
    // The text "0" stands for no object here and in CurrentObjectID. It goes into the tree query
    // as a plan id when there is no scenario or no plan row.
    if (scenarioId_.isEmpty())
        return QStringLiteral("0");
    const QString id = mdm::DM->GetSQL(QStringLiteral("select first 1 ID from OBJSTR where TYP = ? and CALCID = ?"), {PlanKind, scenarioId_});
    return id.isEmpty() ? QStringLiteral("0") : id;
}

QString TDepoCalcWnd::CurrentObjectID() const
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    return node ? node->Obj.ID : QStringLiteral("0");
}

// Gives -1 when no node is current; the menus test for a negative kind before offering anything.
int TDepoCalcWnd::CurrentObjectType() const
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    return node ? node->Obj.Kind : -1;
}

TFireObjNode* TDepoCalcWnd::FindNode(const QString& id) const
{
    return FindFireObjNode(ObjTree, id);
}

// Brings the tree in line with the database. Nodes already present are found by id and updated in
// place, so they stay expanded; new rows become new nodes. With an id given, nodes the query no
// longer returns are removed and that object becomes current. With an empty id nothing is removed
// and the first top-level node becomes current.
void TDepoCalcWnd::FillObjectTree(const QString& selectId)
{
    ++updateLock_;
    QSet<QTreeWidgetItem*> seen;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select ID, PARENTID, NAME, TYP, TYPEOBJ, DOTCOUNT from GET_OBJ_LAYERS(?, ?, 11, 0)"),
             {ObjectTypesTask, planId()})) {
        TFireObj obj;
        obj.ID = row[0].toString();
        obj.ParentID = row[1].toString();
        obj.Name = row[2].toString();
        obj.Kind = row[3].toInt();
        obj.TypeObj = row[4].toInt();
        obj.PointCount = row[5].toInt();
        TFireObjNode* node = FindNode(obj.ID);
        if (!node) {
            // The parent has to be in the tree already, so rows must come with parents before
            // children. A row whose parent is not found becomes a top-level node.
            TFireObjNode* parent = FindNode(obj.ParentID);
            node = parent ? new TFireObjNode(parent) : new TFireObjNode(ObjTree);
        }
        node->Obj = obj;
        const int icon = Scheme->GetTypeIconIndex(obj.Kind);
        node->SetImageIndex(icon);
        node->SetSelectedIndex(icon);
        node->setText(0, PlanNodeText(obj.Name, obj.Kind, obj.PointCount,
                                      obj.Kind == DepotKind && !IsExistingDepot(*mdm::DM, obj.ID, variant_.toInt())));
        node->setFlags(node->flags() | Qt::ItemIsEditable);
        seen.insert(node);
    }
    if (!selectId.isEmpty()) {
        // The items are gathered first because deleting them would upset a running iterator. The
        // iterator visits parents before their contents, so the reverse walk deletes children
        // first; the other way round, deleting a parent would take its children along and leave
        // dead pointers in the list.
        QList<QTreeWidgetItem*> all;
        for (QTreeWidgetItemIterator it(ObjTree); *it; ++it)
            all << *it;
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!seen.contains(*it)) {
                // Cleared so that showOnScheme never compares against a deleted item.
                if (*it == tickedRoot_)
                    tickedRoot_ = nullptr;
                delete *it;
            }
    }
    --updateLock_;
    if (ObjTree->topLevelItemCount() == 0)
        return;
    TFireObjNode* node = selectId.isEmpty() ? nullptr : FindNode(selectId);
    ++updateLock_;
    if (node) {
        ObjTree->setCurrentItem(node);
        node->setExpanded(true);
        Scheme->ScrollToObject(selectId);
    } else {
        ObjTree->setCurrentItem(ObjTree->topLevelItem(0));
    }
    --updateLock_;
    // Only the outermost call selects. A caller that holds the lock, such as scenarioChanged,
    // selects the node itself when it is ready.
    if (updateLock_ == 0)
        SelectNode(static_cast<TFireObjNode*>(ObjTree->currentItem()));
}

// The common end of a change of current node, whether the user clicked or code refilled the tree.
// A null node is accepted: the empty page is shown, the calculation button goes off and the
// parameter table is opened for object 0.
void TDepoCalcWnd::SelectNode(TFireObjNode* node)
{
    if (node && node->Obj.Kind == EnterpriseKind) {
        PageControl->setCurrentWidget(CalcPages);
        StaffingPage->Load(node->Obj.ID, variant_.toInt());
    }
    // Without force the automatic ticks are redone only when the node lies under another root.
    showOnScheme(false);
    openParameters();
    CalcButton->setEnabled(node != nullptr);
    CalcPages->setCurrentWidget(node ? static_cast<QWidget*>(StaffingPage) : EmptyPage);
    UpdateActions();
}

// The object, type, variant, year and enterprise code are all handed over before OpenParamTab,
// which opens the table for them. Recalculate relies on these settings still being in place.
void TDepoCalcWnd::openParameters()
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    Params->SetObjectID(node ? node->Obj.ID : QStringLiteral("0"));
    Params->SetObjType(node ? node->Obj.Kind : -1);
    Params->SetVariant(variant_);
    Params->SetYearText(YearS());
    Params->SetKODP(KODP());
    TraceLog(QStringLiteral("  ObjPar.OpenParamTab; before"));
    Params->OpenParamTab();
    TraceLog(QStringLiteral("  ObjPar.OpenParamTab; after"));
    Params->ResizeColumns();
    Params->SetCaptionText(QStringLiteral("Параметрические показатели объекта ") + (node ? node->Obj.Name : QString()));
}

void TDepoCalcWnd::BuildInsertMenu()
{
    InsertMenu->clear();
    // Clearing the menu deletes the actions it owns, so the old pointer would lead nowhere.
    actCopyObj = nullptr;
    const int current = CurrentObjectType();
    if (current < 0)
        return;
    const QString currentText = QString::number(current);
    for (int i = 0; i < Types.GetCount(); ++i) {
        // A type is offered when its list of allowed parents contains the kind of the current
        // node. Whole entries are compared, so kind 7 does not match an entry 17.
        const QStringList* parents = Types.GetParentObj(i);
        if (!parents || !parents->contains(currentText))
            continue;
        const int typ = Types.GetIDAt(i);
        InsertMenu->addAction(Types.GetName(i), this, [this, typ] { InsertObject(typ); })->setData(typ);
    }
    // The plan itself cannot be copied. The separator is added only when there are type entries
    // above it to separate from.
    if (current != PlanKind) {
        if (!InsertMenu->isEmpty())
            InsertMenu->addSeparator();
        actCopyObj = InsertMenu->addAction(QStringLiteral("Копировать объект"), this, [this] { CopyObject(); });
    }
}

void TDepoCalcWnd::InsertObject(int typ)
{
    // An open editor is a child widget of the tree and holds the focus. Taking the focus away
    // finishes the edit first, before the refill below changes the nodes.
    if (QWidget* editor = ObjTree->focusWidget(); editor && editor != ObjTree)
        ObjTree->setFocus();   // ends the in-place edit
    const QString parent = CurrentObjectID();
    if (parent == QLatin1String("0") || scenarioId_.isEmpty())
        return;
    const QString id = InsertTypedObject(*mdm::DM, scenarioId_, parent, typ, Types.GetNameByID(typ),
                                         Types.GetKindByID(typ), KODP());
    // Passing the new id makes the inserted object current and scrolls the scheme to it.
    FillObjectTree(id);
}

void TDepoCalcWnd::CopyObject()
{
    const QString id = CurrentObjectID();
    if (id == QLatin1String("0"))
        return;
    mdm::DM->ExecSQL(QStringLiteral("execute procedure OBJSTR_COPYOBJ(?, null, '010', ?, null, 0)"), {id, task_});
    // No id of the copy is read back, so there is none to select; the copy's nodes are added and
    // the first top-level node becomes current.
    FillObjectTree(QString());
}

// The plan cannot be deleted, as everything else in the scenario hangs under it. The user has to
// confirm any other object by name.
void TDepoCalcWnd::DeleteObject()
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    if (!node || node->Obj.Kind == PlanKind)
        return;
    if (!AskDeletion(this, QStringLiteral("Вы уверены в удалении из перечня объектов расчета объекта \"%1\" ?").arg(node->Obj.Name)))
        return;
    // Read before the refill, which destroys the node. Passing the parent's id also matters
    // because FillObjectTree removes vanished nodes only when it gets an id.
    const QString parent = node->Obj.ParentID;
    DeletePlanObjectRow(*mdm::DM, node->Obj.ID, node->Obj.Kind);
    FillObjectTree(parent);
}

// The node shows more than the bare name, so the name is first taken out of the edited text. When
// the rename is refused, Obj.Name is unchanged and the last statement puts the former text back.
void TDepoCalcWnd::RenameNode(TFireObjNode* node, const QString& text)
{
    const QString name = NameFromNodeText(text);
    if (RenamePlanObject(*mdm::DM, node->Obj.ID, name)) {
        node->Obj.Name = name;
        if (tMapLayer* layer = Scheme->CurrentLayer())
            layer->Name = name;
        Scheme->RedrawPlan();
    }
    node->setText(0, PlanNodeText(node->Obj.Name, node->Obj.Kind, node->Obj.PointCount,
                                  node->Obj.Kind == DepotKind && !IsExistingDepot(*mdm::DM, node->Obj.ID, variant_.toInt())));
}

// Moves an object under another one and returns whether it did. Kinds that do not fit together are
// refused, as are empty places and a drop on the object itself.
bool TDepoCalcWnd::DropNode(TFireObjNode* dragged, TFireObjNode* target)
{
    dragNode_ = nullptr;
    if (!dragged || !target || dragged == target || !CanDropOn(dragged->Obj.Kind, target->Obj.Kind))
        return false;
    // An object must not go under its own contents, or the whole branch would be cut off from the
    // plan. With A > B > C, dropping A on C climbs from C through B to A and stops there.
    for (QTreeWidgetItem* up = target; up; up = up->parent())
        if (up == dragged)
            return false;
    mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set ID1 = ? where ID = ?"), {target->Obj.ID, dragged->Obj.ID});
    // Copied before the tree is cleared, which deletes the node.
    const QString id = dragged->Obj.ID;
    ++updateLock_;
    // FillObjectTree updates known nodes where they stand and does not move them to another
    // parent, so the tree has to be emptied for the new place to show.
    ObjTree->clear();
    tickedRoot_ = nullptr;
    --updateLock_;
    FillObjectTree(id);
    return true;
}

// Dragging is followed by hand. A press notes the place, a move of more than 3 pixels along either
// axis with the left button held starts the drag, and the release hands the node to DropNode.
bool TDepoCalcWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ObjTree->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            dragNode_ = nullptr;
        } else if (event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            // The node is looked up where the button went down, because by now the cursor may be
            // over its neighbour. A drag that began on an empty place finds none, and its release
            // goes on to the tree as usual.
            if ((mouse->buttons() & Qt::LeftButton) && !dragNode_ &&
                (std::abs(at.x() - pressAt_.x()) > 3 || std::abs(at.y() - pressAt_.y()) > 3))
                dragNode_ = static_cast<TFireObjNode*>(ObjTree->itemAt(pressAt_));
        } else if (event->type() == QEvent::MouseButtonRelease && dragNode_) {
            DropNode(dragNode_, static_cast<TFireObjNode*>(ObjTree->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint())));
            // The release ends here even when the drop was refused, so the tree does not handle it
            // as well.
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

// Works on the contents only; the item's own tick is the caller's business. Excluded kinds are
// passed over together with everything beneath them.
void TDepoCalcWnd::setSubtreeChecked(QTreeWidgetItem* item, bool checked)
{
    for (int i = 0; i < item->childCount(); ++i) {
        auto* child = static_cast<TFireObjNode*>(item->child(i));
        if (OutsideTicking(child->Obj.Kind) || child->Obj.Kind == PossibleZoneKind)
            continue;
        child->SetChecked(checked);
        setSubtreeChecked(child, checked);
    }
}

// Collects the ticked objects and passes them to the scheme as its layers. Outside check mode the
// ticks are first set automatically for the part of the plan around the current node; in check
// mode they are the user's and stay as they are unless force is given.
void TDepoCalcWnd::showOnScheme(bool force)
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    QTreeWidgetItem* start = node ? node : ObjTree->topLevelItem(0);
    if (!start)
        return;
    if (!checkMode_ || force) {
        QTreeWidgetItem* root = start;
        // Climbs to the nearest plan or floor, or to the top of the tree if there is neither. With
        // plan > A > floor > B, node B gives the floor while A gives the plan.
        while (root->parent() && static_cast<TFireObjNode*>(root)->Obj.Kind != PlanKind &&
               static_cast<TFireObjNode*>(root)->Obj.Kind != FloorKind)
            root = root->parent();
        // Moving about under the same root leaves the ticks alone; they are rebuilt for another
        // root or on force.
        if (root != tickedRoot_ || force) {
            checking_ = true;
            for (QTreeWidgetItemIterator it(ObjTree); *it; ++it)
                static_cast<TCBTreeNode*>(*it)->SetChecked(false);
            tickedRoot_ = root;
            static_cast<TFireObjNode*>(root)->SetChecked(true);
            setSubtreeChecked(root, true);
            checking_ = false;
        }
    }
    QString layers;
    for (QTreeWidgetItemIterator it(ObjTree); *it; ++it)
        if (static_cast<TCBTreeNode*>(*it)->IsChecked())
            layers += static_cast<TFireObjNode*>(*it)->Obj.ID + QLatin1Char(';');
    const QString id = CurrentObjectID();
    // Separators are put round both sides so that only whole ids match: in "12;15;" a plain search
    // for 5 would succeed, while ";5;" is not found in ";12;15;". The current object is added even
    // when its kind is left out of the ticking, so that it is among the layers.
    if (!checkMode_ && !(QLatin1Char(';') + layers).contains(QLatin1Char(';') + id + QLatin1Char(';')))
        layers += id + QLatin1Char(';');
    Scheme->ShowLayers(id, layers);
}

// Turns manual ticking on or off. Without a scenario it stays off, and since the button has
// already flipped itself, its state is set back to match.
void TDepoCalcWnd::SetCheckMode(bool on)
{
    if (scenarioId_.isEmpty())
        on = false;
    checkMode_ = on;
    actCheckMode->setChecked(on);
    checking_ = true;
    for (QTreeWidgetItemIterator it(ObjTree); *it; ++it)
        static_cast<TCBTreeNode*>(*it)->SetCheckType(on ? 1 : 0);
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    // Automatic ticking leaves these zones out, and in check mode showOnScheme no longer adds the
    // current object. The tick keeps the zone on the scheme when the mode is entered.
    if (on && node && (node->Obj.Kind == BuildingZoneKind || node->Obj.Kind == DepotZoneKind))
        node->SetChecked(true);
    checking_ = false;
    // Leaving the mode forces the automatic ticks back and drops the user's choice. Entering it
    // keeps the present ticks as the starting point.
    showOnScheme(!on);
}

void TDepoCalcWnd::NodeCheckChanged(TFireObjNode* node)
{
    // The state goes down to the contents, stopping at storeys, zones and their companions.
    const int typ = node->Obj.Kind;
    if (!(OutsideTicking(typ) || typ == PossibleZoneKind)) {
        checking_ = true;
        setSubtreeChecked(node, node->IsChecked());
        checking_ = false;
    }
    showOnScheme(false);
}

void TDepoCalcWnd::ReferenceScheme()
{
    if (Scheme->SetReferencePoints())
        ApplyNewReference();
    // The map is emptied and shown afresh whether or not new reference points were set.
    Scheme->ClearMap();
    showOnScheme(true);
}

void TDepoCalcWnd::ApplyNewReference()
{
    DeleteScaledObjects(*mdm::DM, scenarioId_);
    QString current = CurrentObjectID();
    // The tree still holds the deleted objects at this point, so the table is asked whether the
    // current one is left. If not, the id is emptied and the first top-level node becomes current.
    if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from OBJSTR where ID = ?"), 0, {current}) == 0)
        current.clear();
    FillObjectTree(current);
    showOnScheme(true);
    Scheme->OpenObject(CurrentObjectID(), 0);
}

void TDepoCalcWnd::UpdateSchemeMenu()
{
    const int typ = CurrentObjectType();
    const bool holds = typ >= 0 && HoldsScheme(typ);
    // This sets a common state for the whole menu, so it has to come before the finer conditions
    // below, which it would otherwise overwrite.
    for (QAction* action : SchemeMenu->actions())
        action->setEnabled(typ >= 0);
    actLoadFile->setEnabled(holds);
    actLoadInternet->setEnabled(holds);
    // The first entry is the loading submenu, so it has to stay first in the menu.
    SchemeMenu->actions().first()->setEnabled(holds);
    actReference->setEnabled(holds && Scheme->IsBaseReferenced());
    actClearScheme->setEnabled(holds && Scheme->IsBaseReferenced());
    // Saving needs a current object and a referenced base, but not an object of a kind that holds
    // a scheme.
    actSaveScheme->setEnabled(typ >= 0 && Scheme->IsBaseReferenced());
}

// Run after each selected node and at the end of each scenario change. The ban on deleting the
// plan repeats the test in DeleteObject, so the two should stay alike.
void TDepoCalcWnd::UpdateActions()
{
    const bool scenarios = !scenarioId_.isEmpty();
    actDelete->setEnabled(scenarios && CurrentObjectType() >= 0 && CurrentObjectType() != PlanKind);
    InsertButton->setEnabled(scenarios);
    actDelCalc->setEnabled(scenarios);
    actCopyCalc->setEnabled(scenarios);
    SchemeButton->setEnabled(ObjTree->topLevelItemCount() > 0);
    actCheckMode->setEnabled(scenarios);
}

// ---- staffing ----

void TDepoCalcWnd::Recalculate(TParamRecalc mode)
{
    const QString id = CurrentObjectID();
    if (id == QLatin1String("0"))
        return;
    RecalcStaffingParams(*mdm::DM, id, variant_.toInt(), mode);
    // The open table is read again to show the recalculated values; object and variant are still
    // those set by openParameters.
    Params->OpenParamTab();
}

// ---- docking ----

TDockArea TDepoCalcWnd::DockArea() const
{
    // The folded strip takes the panel's place on the left. QRect::right is the last pixel inside,
    // so one is added: a panel at 0 with width 250 has right 249 and takes up 250.
    const QWidget* left = ObjectPanel->isVisible() ? ObjectPanel : ObjectStrip;
    return {ClientPanel->width(), ClientPanel->height(), left->isVisible() ? left->geometry().right() + 1 : 0};
}

void TDepoCalcWnd::DockAt(TVestraForm* form, QPoint at)
{
    const TDockArea area = DockArea();
    const TDockSide side = ComputeDockingSide(area, at);
    TraceLog(QStringLiteral("ComputeDockingRect  DX=%1 DY=%2 W=%3 H=%4 L=%5 side=%6")
                 .arg(at.x()).arg(at.y()).arg(area.Width).arg(area.Height).arg(area.ObjectPanelWidth).arg(int(side)));
    // The centre has no dock panel of its own; a window dropped there becomes a page.
    if (side == TDockSide::Centre) {
        dockInto(form, nullptr);
        return;
    }
    QWidget* panel = DockPanels[int(side)];
    // The panel gets its size from the same function that draws the outline during the drag. Only
    // the dimension across the edge is fixed; the layout stretches the other.
    const QRect strip = DockingOutline(area, side);
    if (side == TDockSide::Left || side == TDockSide::Right)
        panel->setFixedWidth(strip.width());
    else
        panel->setFixedHeight(strip.height());
    dockInto(form, panel);
}

// Puts a window's content into the given dock panel, or into a new page when the panel is null,
// and then clears up the place it came from.
void TDepoCalcWnd::dockInto(TVestraForm* form, QWidget* panel)
{
    if (!panel) {
        // A page of the page control.
        auto* page = new QWidget(PageControl);
        page->setObjectName(form->objectName() + QStringLiteral("Page"));
        (new QVBoxLayout(page))->setContentsMargins(0, 0, 0, 0);
        PageControl->addTab(page, form->windowTitle());
        panel = page;
    }
    // Noted before docking, which gives the content a new parent. It may be null, and then there
    // is nothing to clear up.
    QWidget* before = form->DocPanel ? form->DocPanel->parentWidget() : nullptr;
    form->ManualDock(panel);
    panel->show();
    // The panel or page the window left.
    if (before && before != panel) {
        // A page is made for one window and goes away with it; deleteLater leaves its destruction
        // to the event loop. A dock panel is kept for later use and hidden only when no widget is
        // left in it, as the other window may be docked there too.
        if (const int tab = PageControl->indexOf(before); tab >= 0) {
            PageControl->removeTab(tab);
            before->deleteLater();
        } else if (before->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty()) {
            before->hide();
        }
    }
}

void TDepoCalcWnd::toggleDocked(TVestraForm* form, QAction* tick)
{
    QWidget* content = form->DocPanel;
    if (!content)
        return;
    QWidget* holder = content->parentWidget();
    const bool shown = holder && holder->isVisible() && content->isVisible();
    content->setVisible(!shown);
    // A dock panel is shown or hidden along with its content so that it gives up its room. A page
    // keeps its tab, and only the content inside it changes.
    if (holder && PageControl->indexOf(holder) < 0)
        holder->setVisible(!shown);
    // The action has already flipped its own tick on the click; this sets it to what was really
    // done.
    tick->setChecked(!shown);
}

// The state number is not looked at: a call for either window takes the tick off its menu line.
void TDepoCalcWnd::DocFormState(TVestraForm* form, int)
{
    if (form == Scheme)
        actSchemeShown->setChecked(false);
    else if (form == Params)
        actParamsShown->setChecked(false);
}

void TDepoCalcWnd::closeEvent(QCloseEvent* event)
{
    // Rows still being edited are stored first, while the data sets are open.
    for (TkvIBDataSet* set : {CalcList, OBJ_Var})
        if (set->State() == dsEdit || set->State() == dsInsert)
            set->Post();
    // A window can receive more than one close event, and the inner windows must be released only
    // once.
    if (!released_) {
        released_ = true;
        Params->hide();
        FreeDockedWindow(Params);
        OBJ_Var->Close();
        CalcList->Close();
        Scheme->ClearMap();
        FreeDockedWindow(Scheme);
    }
    separator_.reset();
    TVestraForm::closeEvent(event);
}

// Shows the window modally and returns when it is closed; a second call while it is open does
// nothing. The work context has to be set before SchemaSync, which queries by it, and
// RestoreSelection needs the scenario list that SchemaSync opens.
void ShowDepoCalcWindow(const QString& kodp, const QString& region, int year, int windowTask)
{
    if (OpenDepoCalcWindow)
        return;
    TDepoCalcWnd window(windowTask);
    OpenDepoCalcWindow = &window;
    window.SetWorkContext(kodp, region, year);
    window.SchemaSync();
    window.RestoreSelection();
    window.ShowModal();
    window.SaveSelection();
}

}   // namespace brigadeplan
