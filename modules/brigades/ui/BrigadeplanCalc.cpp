/*
 * Runs the modal window for planning fire depots: the user picks a scenario and a variant, edits a
 * tree of plan objects, runs three calculation stages and reads or prints the results. Control
 * flows downwards: a move in CalcList reaches scenarioChanged, which rebuilds the tree and opens
 * OBJ_Var; its moves reach variantChanged, and the selected tree node decides the scheme's layers,
 * the result page and the rows of the six result sets. scenarioId_, variant_ and planObjectId_ are
 * the shared keys, which calcContext hands to the calculation functions. stage_ tells how far the
 * calculation has come and drops to 0 when the plan changes. updateLock_ and layersShown_ keep
 * handlers quiet while the code itself moves the selection or sets check marks.
 */
#include "modules/brigades/ui/BrigadeplanCalc.h"

#include "modules/brigades/core/DepotPrints.h"
#include "modules/brigades/core/DepotZones.h"
#include "modules/brigades/core/PlanKinds.h"
#include "modules/brigades/core/PlanTreeRules.h"
#include "modules/brigades/core/PossibleZones.h"
#include "modules/brigades/core/ScenarioStore.h"
#include "modules/brigades/ui/AskDeletion.h"
#include "modules/brigades/ui/CalcZoneResult.h"
#include "modules/brigades/ui/CheckExistsDepo.h"
#include "modules/brigades/ui/DepotParamPanel.h"
#include "modules/brigades/ui/DepotResultPages.h"
#include "modules/brigades/ui/PlanWindowParts.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DockDrag.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/MesFormUnit.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/MapLayer.h"
#include "shared/maps/ui/NMapUnit.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

namespace brigadeplan {

namespace {

// Set while the modal window is up. A second call then returns at once, and the QPointer clears
// itself when the window object is destroyed, so the next call can open a new one.
QPointer<TBrigadeplanCalcWnd> OpenWindow;

// addChildren reads these columns by position: 0 the object, 1 its parent, 2 the kind, 3 the name,
// 4 the number of its coordinate rows. The placeholders take the scenario first and the parent
// second. Changing the order here means changing it there too.
const QString ObjectColumns = QStringLiteral(
    "select ID, ID1, TYP, NAME, (select count(*) from OBJKOOR where ID = OBJSTR.ID) from OBJSTR "
    "where TYP >= 20 and TYP < 40 and CALCID = ? and ID1 = ? order by TYP, NUM");

// Zones are treated apart from the other objects: sceneGroup leaves them out below its root, and
// NodeCheckChanged neither passes a check down to them nor passes theirs on.
bool IsZoneKind(int kind)
{
    return kind == PossibleZoneKind || kind == BuildingZoneKind || kind == DepotZoneKind;
}

QToolBar* GridBar(QWidget* parent, const char* name)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    return bar;
}

}   // namespace

// The order matters. buildLayout comes first, as the scheme docks into MapPage and the data
// sources are attached to grids it creates. The datasets made afterwards hold no scenario yet;
// SchemaSync opens the lists once the work context is set.
TBrigadeplanCalcWnd::TBrigadeplanCalcWnd(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("BrigadeplanCalcWnd"));
    setWindowTitle(QStringLiteral("Определение числа и месторасположения подразделений пожарной охраны"));
    // The scope object is created before the separator is changed to a dot and let go in
    // closeEvent, so it brackets the change. Keep the two lines in this order.
    separator_ = std::make_unique<TFormatSettingsScope>();
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    buildLayout();

    Scheme = new TMapForm(this);
    Scheme->SetPickFromMenu(true);
    Scheme->SetTask(ScenarioTask);
    Scheme->SetEmbedded(true);
    Scheme->SetAutoDocing(false);
    // "Карта" is there only while the scheme sits in it; undocked, the scheme has a window of its own.
    Scheme->OnDockedChange = [this](bool docked) { PageControl->setTabVisible(PageControl->indexOf(MapPage), docked); };
    // OnDockedChange is set before docking, so a change reported during this call already finds
    // its handler and the tab's visibility stays in step.
    Scheme->ManualDock(MapPage);
    // The variant goes in as a function, not as a number, because variant_ changes with the list's
    // current row and has to be read at the time of use.
    FollowScheme(Scheme, ObjTree, [this] { return variant_.toInt(); });

    CalcList = CreateDataSet();
    calcSource_ = SetUpScenarioList(CalcList, CalcGrid);
    CalcGrid->Columns()[0]->SetWidth(66);
    // Leaving the grid posts the edit that NewScenario opens on a fresh row, along with a pending
    // edit in the variant list.
    CalcGrid->OnExit = [this](QObject*) { postPending(); };

    OBJ_Var = CreateDataSet();
    OBJ_Var->Name = QStringLiteral("OBJ_Var");
    OBJ_Var->SetTablename(QStringLiteral("FIRE_DEPO_CALC_VAR"));
    OBJ_Var->AutoGen = true;
    // Variants are added by NewVariant and CopyVariant, which write to the database and then
    // reopen this list, so the grid itself is not to append rows.
    OBJ_Var->CanInsert = false;
    // A post commits in either case. The parameter panel is refreshed only when the lock is down,
    // that is, when the post did not come from BeforeScroll below. CommitRetaining keeps the
    // transaction's context, so the open datasets go on working after the commit.
    OBJ_Var->AfterPost = [this](TDataSet*) {
        if (updateLock_ == 0)
            Params->ObjectChanged();
        mdm::DM->MainTR.CommitRetaining();
    };
    // An edited variant is posted before the cursor leaves its row. The raised lock tells
    // AfterPost to leave the panel alone, since the row is about to change and variantChanged
    // reloads the parameters for the new one.
    OBJ_Var->BeforeScroll = [this](TDataSet*) {
        ++updateLock_;
        if (OBJ_Var->State() == dsEdit || OBJ_Var->State() == dsInsert)
            OBJ_Var->Post();
        --updateLock_;
    };
    // The source has no owner to delete it; the destructor does so after the grid that uses it is
    // gone.
    varSource_ = new TDataSource(OBJ_Var);
    KVGrid3->SetDataSource(varSource_);
    AddGridColumn(KVGrid3, QStringLiteral("NAME"), QStringLiteral("Вариант"));
    AddGridColumn(KVGrid3, QStringLiteral("REM"), QStringLiteral("Описание"));
    KVGrid3->Columns()[0]->SetWidth(60);
    // The lists' last columns take what the others leave, whenever the grids change size.
    RefitOnResize(CalcGrid, [this] { FitGridColumns(CalcGrid, {0, 1, 2}); });
    RefitOnResize(KVGrid3, [this] { FitColumnToGrid(KVGrid3, 1, 20); });
    // A variant's name or description is kept on leaving the grid and on Enter.
    KVGrid3->OnExit = KVGrid3->OnEnterKey = [this](QObject*) {
        // Testing dsEdit is enough here, as CanInsert is off for this list. Leaving the grid and
        // pressing Enter share the one handler, so a second call after the post finds no edit
        // state and does nothing.
        if (OBJ_Var->State() == dsEdit)
            OBJ_Var->Post();
    };

    // The result rows of the current variant's task for the selected object.
    const std::pair<TkvIBDataSet**, const char*> results[] = {{&Depo, "Depo"}, {&Build, "Build"}, {&Room, "Room"},
                                                              {&Fire, "Fire"}, {&Work, "Work"}, {&GazData, "GazData"}};
    // One loop creates the six sets through pointers to the members. They get their statements
    // later, in LocateResultRows, which is why methods reading them test Active() before touching
    // a field.
    for (const auto& [set, name] : results) {
        *set = CreateDataSet();
        (*set)->Name = QLatin1String(name);
    }
    // This can't be done in buildLayout, where Results is made, because GazData does not exist
    // until the loop above has run.
    Results->SetGasData(GazData);
    // buildLayout adds these three without a handler. They share showSchemeAction, which tells
    // them apart by pointer and then refreshes the layers.
    for (QAction* action : {actLoadFile, actLoadInternet, actClearScheme})
        connect(action, &QAction::triggered, this, [this, action] { showSchemeAction(action); });
}

// The data sources are deleted by hand after the panel holding the grids, since a grid that
// outlived its source would be left with a dangling pointer.
TBrigadeplanCalcWnd::~TBrigadeplanCalcWnd()
{
    delete DocPanel.data();   // the grids go before their data sources
    delete calcSource_;
    delete varSource_;
}

// Scheme and the result sets do not exist yet while this runs. Code that needs them stands inside
// lambdas, which are called only after the constructor has finished; a direct use here would go
// through an unset pointer.
void TBrigadeplanCalcWnd::buildLayout()
{
    QVBoxLayout* layout = CreateDocPanel();
    auto* top = new QToolBar(DocPanel);
    top->setObjectName(QStringLiteral("ToolBar1"));
    ServiceButton = AddBarButton(top, "ServiceButton", QStringLiteral("Сервис"));
    ServiceButton->setEnabled(false);   // its mode "Режим расчета" stays "Полный"
    AddBrigadeHelpButton(top, this, QString(), QString());
    PrintButton = AddBarButton(top, "PrintButton", QStringLiteral("Печать"));
    // Stays off until UpdateActions finds Build open, which happens once a node has been selected
    // and its result rows were looked for.
    PrintButton->setEnabled(false);
    PrintMenu = new QMenu(PrintButton);
    actPrintRoom = PrintMenu->addAction(QStringLiteral("Приложение А. Интегральная методика определения времени эвакуации из помещения"),
                                        this, ShowingErrors(this, [this] { PrintRoom(); }));
    actPrintDistance = PrintMenu->addAction(
        QStringLiteral("Определение максимально допустимого расстояния от объекта защиты до пожарного депо"), this,
        ShowingErrors(this, [this] { PrintDistance(); }));
    actPrintMap = PrintMenu->addAction(QStringLiteral("План-схема сформированных зон расположения депо"), this,
                                       ShowingErrors(this, [this] { PrintZoneMap(); }));
    // Qt menus show no tool tips by default. UpdatePrintMenu puts the reason for a disabled print
    // into the tool tip, which would stay unseen without this.
    PrintMenu->setToolTipsVisible(true);
    PrintButton->setMenu(PrintMenu);
    PrintButton->setPopupMode(QToolButton::InstantPopup);
    // The selection and the row in Room may have changed since the last opening, so the items are
    // checked again just before they are shown.
    connect(PrintMenu, &QMenu::aboutToShow, this, [this] { UpdatePrintMenu(); });
    connect(AddBarButton(top, "ExitButton", QStringLiteral("Выход")), &QToolButton::clicked, this, [this] { close(); });
    layout->addWidget(top);
    CaptionPanel = new QLabel(DocPanel);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    layout->addWidget(CaptionPanel);

    // The order of this splitter's children is relied on elsewhere: 0 the scenario panel, 1 the
    // middle part, 2 the parameter area. ToggleScenarioPanel writes sizes[0] and ToggleParamPanel
    // sizes[2], so a panel added in between shifts both.
    auto* vertical = new QSplitter(Qt::Vertical, DocPanel);
    layout->addWidget(vertical, 1);

    // The scenario panel: scenarios on the left, the variants of the current one on the right.
    auto* scenarios = new QWidget(vertical);
    ScenarioPanel = scenarios;
    scenarios->setObjectName(QStringLiteral("CalcListPanel"));
    auto* scenarioLayout = new QVBoxLayout(scenarios);
    scenarioLayout->setContentsMargins(0, 0, 0, 0);
    auto* scenarioHeader = new QToolBar(scenarios);
    scenarioHeader->addWidget(new QLabel(QStringLiteral("Перечень сценариев"), scenarios));
    actCalcListShow = scenarioHeader->addAction(QStringLiteral("▲"), this, [this] { ToggleScenarioPanel(); });
    scenarioLayout->addWidget(scenarioHeader);
    auto* lists = new QSplitter(scenarios);
    scenarioLayout->addWidget(lists, 1);
    auto* left = new QWidget(lists);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    QToolBar* calcBar = GridBar(left, "CalcBar");
    actInsCalc = calcBar->addAction(QStringLiteral("Ввод"), this, [this] { NewScenario(); });
    actDelete1 = calcBar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteScenario(); });
    actDelete1->setToolTip(QStringLiteral("Удалить сценарий"));
    actCopy = calcBar->addAction(QStringLiteral("Копировать"), this, [this] { CopyScenario(); });
    actCopy->setToolTip(QStringLiteral("Копировать сценарий"));
    leftLayout->addWidget(calcBar);
    CalcGrid = new TKVGrid(left);
    CalcGrid->setObjectName(QStringLiteral("CalcGrid"));
    leftLayout->addWidget(CalcGrid, 1);
    auto* right = new QWidget(lists);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    QToolBar* varBar = GridBar(right, "VarBar");
    actInsVar = varBar->addAction(QStringLiteral("Ввод"), this, [this] { NewVariant(); });
    actDelVar = varBar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteVariant(); });
    actCopy1 = varBar->addAction(QStringLiteral("Копировать"), this, [this] { CopyVariant(); });
    rightLayout->addWidget(varBar);
    KVGrid3 = new TKVGrid(right);
    KVGrid3->setObjectName(QStringLiteral("KVGrid3"));
    rightLayout->addWidget(KVGrid3, 1);

    // Holds LeftPanel at 0, LeftStrip at 1 and PageControl at 2. SetLeftPanelHidden sets the sizes
    // by these positions.
    auto* horizontal = new QSplitter(vertical);
    vertical->setStretchFactor(1, 1);

    // The left panel: the plan's objects, the calculation button and the selected object's result.
    auto* objects = new QWidget(horizontal);
    LeftPanel = objects;
    objects->setObjectName(QStringLiteral("LeftPanel"));
    objects->setMinimumWidth(200);
    auto* objectLayout = new QVBoxLayout(objects);
    objectLayout->setContentsMargins(0, 0, 0, 0);
    auto* leftHeader = new QToolBar(objects);
    leftHeader->addWidget(new QLabel(QStringLiteral("Объекты ситуационного плана"), objects));
    actLeftHide = leftHeader->addAction(QStringLiteral("◀"), this, [this] { SetLeftPanelHidden(true); });
    objectLayout->addWidget(leftHeader);
    QToolBar* objectBar = GridBar(objects, "ObjectBar");
    InsertButton = AddBarButton(objectBar, "InsertButton", QStringLiteral("Ввод"));
    InsertButton->setToolTip(QStringLiteral("Ввод объекта "));
    InsertMenu = new QMenu(InsertButton);
    InsertButton->setMenu(InsertMenu);
    InsertButton->setPopupMode(QToolButton::InstantPopup);
    // The same menu serves the button and the right click on the tree. rightClickMenu_ is raised
    // before the popup and read here, so the binding items and the zone submenu appear for the
    // right click alone.
    connect(InsertMenu, &QMenu::aboutToShow, this, [this] { UpdateInsertMenu(rightClickMenu_); });
    // Cleared on hiding; otherwise the next opening from the button would still pass for a right
    // click.
    connect(InsertMenu, &QMenu::aboutToHide, this, [this] { rightClickMenu_ = false; });
    actDelete = objectBar->addAction(QStringLiteral("Удаление"), this, [this] { DeleteObject(); });
    SchemeButton = AddBarButton(objectBar, "SchemeButton", QStringLiteral("Работа со схемой"));
    SchemeMenu = new QMenu(SchemeButton);
    QMenu* load = SchemeMenu->addMenu(QStringLiteral("Загрузить схему"));
    actLoadFile = load->addAction(QStringLiteral("Из файла"));
    actLoadInternet = load->addAction(QStringLiteral("Из интернета (OpenStreetMap)"));
    actReference = SchemeMenu->addAction(QStringLiteral("Привязать схему"), this, [this] { referenceScheme(); });
    actClearScheme = SchemeMenu->addAction(QStringLiteral("Удалить схему"));
    actSaveScheme = SchemeMenu->addAction(QStringLiteral("Сохранить в файле"), this, [this] { Scheme->SaveSchemeImageAs(); });
    SchemeButton->setMenu(SchemeMenu);
    SchemeButton->setPopupMode(QToolButton::InstantPopup);
    ObjTree = new TCBTreeView(objects);
    AddTreeFoldActions(objectBar, ObjTree, updateLock_);
    actCheckBoxes = objectBar->addAction(QStringLiteral("☑"), this, [this](bool on) { SetCheckBoxMode(on); });
    actCheckBoxes->setCheckable(true);
    objectLayout->addWidget(objectBar);
    ObjTree->setObjectName(QStringLiteral("ObjTree"));
    ObjTree->setHeaderHidden(true);
    ObjTree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // An edited node text goes to RenameNode, which writes the database first and changes the node
    // only if that succeeded.
    auto* names = new TFireObjNameDelegate(ObjTree, [this](TFireObjNode* node, const QString& text) { RenameNode(node, text); });
    // A building zone stands out bold in its layer's colour.
    names->TextColor = [this](const TFireObj& obj) { return ZoneLayerColor(Scheme, obj); };
    names->BoldText = [](const TFireObj& obj) { return obj.Kind == BuildingZoneKind; };
    ObjTree->setItemDelegate(names);
    KeepSelectionVisible(ObjTree);
    ObjTree->setContextMenuPolicy(Qt::CustomContextMenu);
    ObjTree->setDragEnabled(true);
    ObjTree->setDragDropMode(QAbstractItemView::DragDrop);
    // Drag and drop events of an item view arrive at its viewport, not at the view, so the filter
    // has to sit there. eventFilter then decides on moves and drops before the tree's own
    // handling.
    ObjTree->viewport()->installEventFilter(this);
    objectLayout->addWidget(ObjTree, 1);
    CalcButton = new QPushButton(QStringLiteral("Расчет"), objects);
    CalcButton->setObjectName(QStringLiteral("CalcButton"));
    CalcMenu = new QMenu(CalcButton);
    actStage1 = CalcMenu->addAction(QStringLiteral("Расчет максимального удаления депо от объекта защиты"), this,
                                    [this] { RunStage(1); });
    actStage2 = CalcMenu->addAction(QStringLiteral("Построение зон расположения депо для объектов защиты"), this,
                                    [this] { RunStage(2); });
    actStage3 = CalcMenu->addAction(QStringLiteral("Расчет возможных зон расположения для депо"), this, [this] { RunStage(3); });
    // The button triggers this action instead of opening CalcMenu directly, which leaves room to
    // refresh the stage items first.
    actCalc = new QAction(QStringLiteral("Расчет"), this);
    connect(actCalc, &QAction::triggered, this, [this] {
        // Edits such as InsertObject set stage_ to 0 after their last UpdateActions, so stages 2
        // and 3 could still look enabled. Refreshing here, just before the menu opens, brings them
        // in line with stage_.
        UpdateActions();
        // The point (0, height) is the button's lower left corner: for a button 30 pixels high at
        // (100, 200) on the screen, the menu opens at (100, 230).
        CalcMenu->popup(CalcButton->mapToGlobal(QPoint(0, CalcButton->height())));
    });
    connect(CalcButton, &QPushButton::clicked, actCalc, &QAction::trigger);
    objectLayout->addWidget(CalcButton);
    BuildingLabel = new QLabel(objects);
    RoomLabel = new QLabel(objects);
    TminLabel = new QLabel(objects);
    for (QLabel* label : {BuildingLabel, RoomLabel, TminLabel})
        objectLayout->addWidget(label);

    // Hidden, the left panel leaves a strip with its caption one letter a line and a show button.
    LeftStrip = new QWidget(horizontal);
    LeftStrip->setObjectName(QStringLiteral("LeftStrip"));
    auto* stripLayout = new QVBoxLayout(LeftStrip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    auto* show = new QToolButton(LeftStrip);
    actLeftShow = new QAction(QStringLiteral("▶"), this);
    connect(actLeftShow, &QAction::triggered, this, [this] { SetLeftPanelHidden(false); });
    show->setDefaultAction(actLeftShow);
    stripLayout->addWidget(show);
    stripLayout->addWidget(new QLabel(QStringLiteral("Объекты ситуационного плана").split(QString(), Qt::SkipEmptyParts).join(QLatin1Char('\n')),
                                      LeftStrip), 1);
    LeftStrip->setFixedWidth(24);
    LeftStrip->hide();

    // The main panel: the docked scheme, the results, and the page that asks for a calculation.
    PageControl = new QTabWidget(horizontal);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    MapPage = new QWidget(PageControl);
    MapPage->setObjectName(QStringLiteral("MapPage"));
    (new QVBoxLayout(MapPage))->setContentsMargins(0, 0, 0, 0);
    // Has to come before the constructor's ManualDock, which puts the scheme into this page.
    SetDockSite(MapPage);
    PageControl->addTab(MapPage, QStringLiteral("Карта"));
    CalcPage = new QWidget(PageControl);
    CalcPage->setObjectName(QStringLiteral("CalcPage"));
    auto* calcLayout = new QVBoxLayout(CalcPage);
    calcLayout->setContentsMargins(0, 0, 0, 0);
    auto* choiceBar = new QToolBar(CalcPage);
    choiceBar->addWidget(new QLabel(QStringLiteral("Расчет для пожарного депо"), CalcPage));
    DepotChoice = new QComboBox(CalcPage);
    DepotChoice->setObjectName(QStringLiteral("DepotChoice"));
    choiceBar->addWidget(DepotChoice);
    actGoRoom = choiceBar->addAction(QStringLiteral("→ Помещение"), this, [this] { GoToDecidingObject(false); });
    actGoFire = choiceBar->addAction(QStringLiteral("→ Источник возгарания"), this, [this] { GoToDecidingObject(true); });
    calcLayout->addWidget(choiceBar);
    Results = new TDepotResultPages(CalcPage);
    // Keeps a zone the user picked on the results page: it is stored for the depot, the tree is
    // refilled with the same selection so that the stored object appears, and the layers are drawn
    // again.
    Results->StoreZone = [this](const QString& depot, const TZoneCombination& zone) {
        StorePossibleZone(calcContext(), depot, zone);
        const QString current = CurrentObjectID();
        FillObjectTree(current);
        showSceneLayers(current);
    };
    calcLayout->addWidget(Results, 1);
    // activated is sent for a choice made by the user, not for changes made in code, so clearing
    // and filling the box in FillDepotChoice does not come back here.
    connect(DepotChoice, &QComboBox::activated, this, [this] {
        // Another depot keeps the building, room, fire source and work place.
        const auto ido = [](TkvIBDataSet* set) {
            return set->Active() && !set->IsEmpty() ? set->FieldByName(QStringLiteral("IDO"))->AsString() : QString();
        };
        // The gas is left empty because it is known by its own row ID, and that row hangs on the
        // former depot's work row. GazData therefore stays on its first row.
        LocateResultRows(DepotChoice->currentText(), ido(Build), ido(Room), ido(Fire), ido(Work), QString());
        ShowCalcPanels();
    });
    PageControl->addTab(CalcPage, QStringLiteral("Расчеты"));
    EmptyPage = new QLabel(QStringLiteral("\r\n\r\nДля просмотра результатов расчета нажмите кнопку \"Расчет\"."), PageControl);
    EmptyPage->setObjectName(QStringLiteral("EmptyPage"));
    static_cast<QLabel*>(EmptyPage)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Carries the same caption as CalcPage. setResultsShown keeps one of the two visible, so the
    // user sees a single results tab whose content depends on whether stage 1 has run.
    PageControl->addTab(EmptyPage, QStringLiteral("Расчеты"));
    horizontal->setStretchFactor(2, 1);   // the main panel, after the left panel and its strip
    // Done before currentChanged is connected, since hiding a tab can change the current page and
    // the handler below is not wanted yet.
    setResultsShown(false);
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
        // Opening the results page looks up the rows of the selected node afresh. After stage 1
        // this is what brings in the rows of the new task, as RunStage itself does not locate
        // them.
        if (updateLock_ == 0 && node && PageControl->currentWidget() == CalcPage) {
            chooseResultPage(node);
            ShowCalcPanels();
        }
    });

    ParamArea = new QWidget(vertical);
    ParamArea->setObjectName(QStringLiteral("ParamArea"));
    auto* paramLayout = new QVBoxLayout(ParamArea);
    paramLayout->setContentsMargins(0, 0, 0, 0);
    auto* paramHeader = new QToolBar(ParamArea);
    ParamHeader = new QLabel(ParamArea);
    ParamHeader->setObjectName(QStringLiteral("ParamHeader"));
    paramHeader->addWidget(ParamHeader);
    actCalcViewShow = paramHeader->addAction(QStringLiteral("▼"), this, [this] { ToggleParamPanel(); });
    paramLayout->addWidget(paramHeader);
    Params = new TDepotParamPanel(CreateDataSet(), ParamArea);
    paramLayout->addWidget(Params, 1);
    // With no current layer the area is given as 0.0, so the panel can ask at a moment when
    // nothing is drawn.
    Params->FigureArea = [this] { return Scheme->CurrentLayer() ? Scheme->CurrentLayer()->GetArea() : 0.0; };
    Params->ToggleCoordinates = [this] { Scheme->ShowPixelCoords = !Scheme->ShowPixelCoords; };
    // The layer's mask is copied into the plan image, and the repaint that follows makes it
    // visible; without a current layer nothing happens.
    Params->ShowLayerMask = [this] {
        if (tMapLayer* layer = Scheme->CurrentLayer()) {
            layer->CopyMaskToPlan();
            Scheme->PlanImage->update();
        }
    };
    // Sizes for the three children in order. QSplitter treats them as relative weights when they
    // do not add up to its real height, so they act as proportions once the window is maximized.
    vertical->setSizes({140, 600, 200});
    buildInsertMenu();

    // With the lock raised the selection moves silently, and the code that raised it calls
    // SelectNode itself if the panels are to follow. A null item, as after clearing the tree, is
    // ignored by SelectNode.
    connect(ObjTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (updateLock_ == 0)
            SelectNode(static_cast<TFireObjNode*>(current));
    });
    connect(ObjTree, &QTreeWidget::itemExpanded, this, [this] { ++updateLock_; --updateLock_; });
    connect(ObjTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Has to be set before popup, because aboutToShow reads it while the menu opens.
        rightClickMenu_ = true;
        InsertMenu->popup(ObjTree->viewport()->mapToGlobal(at));
    });
    // Reacts to the user's clicks on a box. Checks set by code run under updateLock_ or
    // layersShown_, as handling them one by one would redraw the scheme for each node.
    ObjTree->OnNodeCheckedChange = [this](QObject*, TCBTreeNode* node) {
        if (updateLock_ == 0 && !layersShown_)
            NodeCheckChanged(static_cast<TFireObjNode*>(node));
    };
}

// An item's data is a tag whose last two digits are the kind to insert: 121 gives 21, 138 gives
// 38. The two depot items differ only in the tag, 135 for a planned and 145 for an existing one,
// and InsertObject translates 145 separately.
void TBrigadeplanCalcWnd::buildInsertMenu()
{
    QMenu* kinds = InsertMenu->addMenu(QStringLiteral("Ввод объекта"));
    const std::pair<const char*, int> items[] = {{"Здание", 121},           {"Этаж", 122},
                                                 {"Помещение", 123},        {"Рабочее место", 124},
                                                 {"Источник возгарания", 126}, {"Наружная установка", 128},
                                                 {"Улица", 138}};
    for (const auto& [caption, tag] : items) {
        // The init-capture makes a plain copy of tag, since a structured binding could not be
        // captured by name before C++20. The copy also outlives the loop.
        QAction* action = kinds->addAction(QString::fromUtf8(caption), this, [this, tag = tag] { InsertObject(tag); });
        action->setData(tag);
    }
    QMenu* depots = kinds->addMenu(QStringLiteral("Пожарное депо"));
    depots->addAction(QStringLiteral("Планируемое"), this, [this] { InsertObject(135); })->setData(135);
    depots->addAction(QStringLiteral("Существующее"), this, [this] { InsertObject(145); })->setData(145);
    // This and the items below carry no tag, so the tag rule in UpdateInsertMenu skips them; it
    // enables or shows them one by one instead.
    actCopyObj = InsertMenu->addAction(QStringLiteral("Копировать объект "), this, [this] { CopyObject(); });
    actChooseZone = InsertMenu->addAction(QStringLiteral("Выбор зоны для расположения депо"), this,
                                          ShowingErrors(this, [this] {
                                              // Returns the object to select afterwards. The
                                              // result is read before the tree is refilled, and
                                              // stage_ goes back to 0 because the plan now differs
                                              // from what was calculated.
                                              const QString depotZone = ChoosePossibleZone(calcContext(), CurrentObjectID());
                                              reopenObjects(depotZone);
                                              stage_ = 0;
                                          }));
    actUnbindObjects = InsertMenu->addAction(QStringLiteral("Отменить привязку объектов"), this, [this] {
        // The ID is taken first: reopenObjects rebuilds the tree, and the node it was read from is
        // gone afterwards.
        const QString depot = CurrentObjectID();
        UnbindDepotObjects(calcContext(), depot);
        reopenObjects(depot);
        stage_ = 0;
    });
    actUnbindObject = InsertMenu->addAction(QStringLiteral("Отменить привязку объекта"), this, [this] {
        const QString object = CurrentObjectID();
        // Makes the plan object the parent again, so the object moves from under its depot to
        // directly under the plan. The menu offers this for buildings and installations whose
        // parent is something else.
        mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set ID1 = ? where ID = ?"), {planObjectId_, object});
        reopenObjects(object);
        stage_ = 0;
    });
}

// ---- scenarios and variants ----

void TBrigadeplanCalcWnd::SchemaSync()
{
    // Loads the scenario list for the current work context. KODP() filters the rows and Reg()
    // names the region in the caption, so SetWorkContext must have been called before.
    scenarioId_.clear();
    CalcList->Close();
    // Scenarios without a TASK value are listed together with those of task 1810; rows of other
    // tasks stay out.
    CalcList->SelectSQL().SetText(
        QStringLiteral("select * from FIRE_DEPO_CALCLIST where KODP = :KODP and (TASK = 1810 or TASK is null) order by ID"));
    CalcList->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    // Opening moves the cursor to the first row. With the handler off, the scenario is not loaded
    // during Open and then a second time by the explicit call below, which also covers an empty
    // list.
    CalcList->AfterScroll = nullptr;
    CalcList->Open();
    CalcList->AfterScroll = [this](TDataSet*) { scenarioChanged(); };
    scenarioChanged();
    CaptionPanel->setText(KODP() + QStringLiteral("   ") + mdm::DM->GetRegionFullName(Reg()));
}

// Two steps in a fixed order: finding the scenario reloads OBJ_Var, and only then can the variant
// be looked up in it. A stored variant that is empty or no longer there leaves the list on the row
// it opened with.
void TBrigadeplanCalcWnd::RestoreSelection()
{
    const QString calcId = mdm::ReadBrigadeplanSetting(QStringLiteral("CalcID"));
    const QString varId = mdm::ReadBrigadeplanSetting(QStringLiteral("VarID"));
    LocateScenario(CalcList, calcId, false, [this] { scenarioChanged(); });
    if (OBJ_Var->Active() && !varId.isEmpty())
        OBJ_Var->Locate(QStringLiteral("VARIANT"), varId, {});
}

// Called after the modal loop, when closeEvent has already closed both lists. The values therefore
// come from the members, not from dataset fields.
void TBrigadeplanCalcWnd::SaveSelection()
{
    mdm::WriteBrigadeplanSetting(QStringLiteral("VarID"), variant_);
    mdm::WriteBrigadeplanSetting(QStringLiteral("CalcID"), scenarioId_);
}

// Reloads everything below the scenario: variants, tree, scheme and panels. It also copes with an
// empty list, where scenarioId_ becomes empty, the tree stays cleared and the actions are switched
// off.
void TBrigadeplanCalcWnd::scenarioChanged()
{
    const int wait = ShowWaitWindow(QStringLiteral("Подготовка данных..."));
    // Stage and variant are reset before the new data is read, so nothing from the former scenario
    // is used while loading. "0" stands for no variant.
    stage_ = 0;
    variant_ = QStringLiteral("0");
    scenarioId_ = CalcList->Active() && !CalcList->IsEmpty() ? CalcList->FieldByName(QStringLiteral("ID"))->AsString() : QString();
    OBJ_Var->Close();
    ObjTree->clear();
    planObjectId_.clear();
    if (!scenarioId_.isEmpty()) {
        // Held over the filling of the tree and the opening of the variants. variantChanged may
        // run in between, and objectRowChanged then returns early instead of loading parameters
        // for a node that is about to be replaced.
        ++updateLock_;
        // A scenario without objects of kinds 20 to 39 gets its plan and a depot at once, so the
        // tree has a root for the objects to hang on.
        if (mdm::DM->GetIntSQL(QStringLiteral("select count(*) from OBJSTR where TYP >= 20 and TYP < 40 and CALCID = ?"), 0,
                               {scenarioId_}) == 0)
            InsertPlanAndDepot(*mdm::DM, scenarioId_, KODP());
        FillObjectTree(QString());
        // The first top node is the plan. Its ID is the parent that InsertObject passes on and
        // that unbinding restores.
        if (ObjTree->topLevelItemCount() > 0)
            planObjectId_ = static_cast<TFireObjNode*>(ObjTree->topLevelItem(0))->Obj.ID;
        Scheme->ClearMap();
        openVariants();
        --updateLock_;
        if (ObjTree->topLevelItemCount() > 0) {
            ObjTree->setCurrentItem(ObjTree->topLevelItem(0));
            // setCurrentItem reports nothing if the node is already current, so SelectNode is
            // called directly to make sure layers, rows and parameters are loaded.
            SelectNode(static_cast<TFireObjNode*>(ObjTree->topLevelItem(0)));
            ObjTree->topLevelItem(0)->setExpanded(true);
        }
    }
    fitListColumns();
    FreeWaitWindow(wait);
    // Looked up by kind 20 in the database, with "0" when there is no scenario, so the member
    // holds an ID that can be used in statements.
    planRootId_ = scenarioId_.isEmpty()
                      ? QStringLiteral("0")
                      : mdm::DM->GetSQL(QStringLiteral("select ID from OBJSTR where TYP = 20 and CALCID = ?"), {scenarioId_});
    UpdateActions();
}

void TBrigadeplanCalcWnd::openVariants()
{
    OpenScenarioVariants(OBJ_Var, scenarioId_, [this] { variantChanged(); });
}

// Follows a move in the variant list. The tree's objects belong to the scenario and stay; what
// depends on the variant is read again: parameters, depot marks, result rows' visibility and the
// allowed stages.
void TBrigadeplanCalcWnd::variantChanged()
{
    variant_ = CurrentVariantOf(OBJ_Var);
    // Results of the former variant are hidden until stage 1 is run, and the map is brought to the
    // front as the results tab now shows just the request to calculate.
    setResultsShown(false);
    PageControl->setCurrentWidget(MapPage);
    objectRowChanged();
    // The depots' kind parameter is per variant, so the marks may change.
    for (QTreeWidgetItemIterator it(ObjTree); *it; ++it) {
        auto* node = static_cast<TFireObjNode*>(*it);
        // Only depots carry a mark that depends on the variant, so their texts are composed anew
        // and the other nodes are left alone, which also keeps the branches expanded as they were.
        if (node->Obj.Kind == DepotKind)
            node->setText(0, PlanNodeText(node->Obj.Name, DepotKind, node->Obj.PointCount,
                                          !IsExistingDepot(*mdm::DM, node->Obj.ID, variant_.toInt())));
    }
    stage_ = 0;
    UpdateActions();
}

void TBrigadeplanCalcWnd::NewScenario()
{
    // Pending edits go to the database before the list moves to the new row.
    postPending();
    LocateScenario(CalcList, InsertScenario(*mdm::DM, KODP()), true, [this] { scenarioChanged(); });
    CalcList->Edit();   // the user types its number, developer and description in the grid
}

void TBrigadeplanCalcWnd::DeleteScenario()
{
    // The plan is redrawn only after a deletion; when the user declines, the callback and the
    // redraw are both skipped.
    if (DeleteAskedScenario(this, CalcList, scenarioId_, [this] { scenarioChanged(); }))
        Scheme->RedrawPlan();
}

void TBrigadeplanCalcWnd::CopyScenario()
{
    // The current variant goes along with the scenario's ID, and the callback reloads the window
    // for the copy.
    CopyScenarioWaiting(CalcList, scenarioId_, variant_.toInt(), [this] { scenarioChanged(); });
}

void TBrigadeplanCalcWnd::NewVariant()
{
    if (scenarioId_.isEmpty())
        return;
    const int variant = InsertVariant(*mdm::DM, scenarioId_);
    // The row was written by a statement outside this dataset, so the list has to be reopened to
    // see it. Locate then moves to the new variant by its number.
    OBJ_Var->Close();
    OBJ_Var->Open();
    OBJ_Var->Locate(QStringLiteral("VARIANT"), variant, {});
    fitListColumns();
}

void TBrigadeplanCalcWnd::CopyVariant()
{
    if (scenarioId_.isEmpty() || variant_ == QLatin1String("0"))
        return;
    // The qualified name is needed: inside this class, a plain CopyVariant would find the method
    // itself, which takes no arguments. A variant of "0" was turned away above, there being
    // nothing to copy.
    const int variant = brigadeplan::CopyVariant(*mdm::DM, scenarioId_, variant_.toInt());
    OBJ_Var->Close();
    OBJ_Var->Open();
    OBJ_Var->Locate(QStringLiteral("VARIANT"), variant, {});
    fitListColumns();
}

void TBrigadeplanCalcWnd::DeleteVariant()
{
    if (!OBJ_Var->Active() || OBJ_Var->IsEmpty())
        return;
    const QString name = OBJ_Var->FieldByName(QStringLiteral("NAME"))->AsString();
    if (AskDeletion(this, QStringLiteral("Вы уверены в удалении варианта расчета \"%1\" ?").arg(name))) {
        mdm::DM->ExecSQL(QStringLiteral("delete from FIRE_DEPO_CALC_VAR where CALCID = ? and VARIANT = ?"),
                         {scenarioId_, variant_});
        Scheme->RedrawPlan();
    }
    // Reopened whatever the answer was, which also brings the list's current row back in line with
    // the database.
    OBJ_Var->Close();
    OBJ_Var->Open();
    fitListColumns();
}

// Posts unfinished edits of both lists. It runs on leaving the scenario grid, before a new
// scenario and on closing; a set that is not being edited is passed over.
void TBrigadeplanCalcWnd::postPending()
{
    for (TkvIBDataSet* set : {CalcList, OBJ_Var})
        if (set->State() == dsEdit || set->State() == dsInsert)
            set->Post();
}

// A variant has no TASKID until stage 1 has run. "0" then takes the place of null, so the result
// statements can be built the same way before and after a calculation.
QString TBrigadeplanCalcWnd::CurrentTaskID() const
{
    if (!OBJ_Var->Active() || OBJ_Var->IsEmpty() || OBJ_Var->FieldByName(QStringLiteral("TASKID"))->IsNull())
        return QStringLiteral("0");
    return OBJ_Var->FieldByName(QStringLiteral("TASKID"))->AsString();
}

// "0" means no selection. The ID belongs to the current node, so callers that refill the tree take
// it beforehand.
QString TBrigadeplanCalcWnd::CurrentObjectID() const
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    return node ? node->Obj.ID : QStringLiteral("0");
}

int TBrigadeplanCalcWnd::CurrentObjectType() const
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    // With nothing selected the kind is 0, which lies outside the 20 to 39 used for plan objects.
    return node ? node->Obj.Kind : 0;
}

// ---- the tree ----

void TBrigadeplanCalcWnd::FillObjectTree(const QString& selectId)
{
    struct TNodeState
    {
        bool Expanded = false;
        bool Checked = false;
    };
    // Refilling destroys the nodes, so their open and checked states are kept by object ID and put
    // back below. An empty selectId means a different scenario: no states are kept, and the tree
    // starts folded.
    QHash<QString, TNodeState> states;
    if (!selectId.isEmpty())
        for (QTreeWidgetItemIterator it(ObjTree); *it; ++it) {
            auto* node = static_cast<TFireObjNode*>(*it);
            states.insert(node->Obj.ID, {node->isExpanded(), node->IsChecked()});
        }
    TraceLog(QStringLiteral("FillTree ObjTree.Items.Count=%1  CalcListID=%2").arg(ObjTree->topLevelItemCount()).arg(scenarioId_));
    // clear and setCurrentItem both send currentItemChanged. Under the lock neither reaches
    // SelectNode; a caller that wants the panels to follow does it afterwards, as reopenObjects
    // does.
    ++updateLock_;
    ObjTree->clear();
    // The top level hangs on the scenario itself: the plan's ID1 holds the scenario's ID, so the
    // same statement serves the root and the branches.
    addChildren(nullptr, scenarioId_);
    if (ObjTree->topLevelItemCount() > 0) {
        planRootId_ = static_cast<TFireObjNode*>(ObjTree->topLevelItem(0))->Obj.ID;
        if (!selectId.isEmpty()) {
            for (QTreeWidgetItemIterator it(ObjTree); *it; ++it) {
                auto* node = static_cast<TFireObjNode*>(*it);
                // Objects that came in since the last filling have no stored state and keep the
                // defaults.
                if (!states.contains(node->Obj.ID))
                    continue;
                const TNodeState state = states.value(node->Obj.ID);
                node->setExpanded(state.Expanded);
                // Marks are restored only while the boxes are in use; outside that mode the layers
                // do not depend on them.
                if (checkBoxMode_)
                    node->SetChecked(state.Checked);
            }
            if (TFireObjNode* node = FindNode(selectId))
                ObjTree->setCurrentItem(node);
        }
    }
    --updateLock_;
}

// Goes down branch by branch, with one statement for each node, and stops where a node has no
// rows. Without a parent node the items are added to the tree itself.
void TBrigadeplanCalcWnd::addChildren(QTreeWidgetItem* parentNode, const QString& parentId)
{
    for (const QVariantList& row : mdm::DM->QueryRows(ObjectColumns, {scenarioId_, parentId})) {
        auto* node = parentNode ? new TFireObjNode(parentNode) : new TFireObjNode(ObjTree);
        // The braces follow the field order of Obj, not the column order: object, parent, name,
        // kind, point count. That is why column 3 is read before column 2.
        node->Obj = {row.value(0).toString(), row.value(1).toString(), row.value(3).toString(), row.value(2).toInt(),
                     row.value(4).toInt()};
        // The test of the kind comes first, so the database is asked about depots alone.
        const bool planned = node->Obj.Kind == DepotKind && !IsExistingDepot(*mdm::DM, node->Obj.ID, variant_.toInt());
        node->setText(0, PlanNodeText(node->Obj.Name, node->Obj.Kind, node->Obj.PointCount, planned));
        node->setFlags(node->flags() | Qt::ItemIsEditable);
        // Type 1 gives the node a check box, 0 none, so a refilled tree matches the current mode.
        node->SetCheckType(checkBoxMode_ ? 1 : 0);
        node->SetImageIndexes(node->Obj.Kind);
        addChildren(node, node->Obj.ID);
    }
}

TFireObjNode* TBrigadeplanCalcWnd::FindNode(const QString& id) const
{
    return FindFireObjNode(ObjTree, id);
}

// Brings the whole window to the node. The order counts: chooseResultPage locates the rows that
// updateSummary, called from objectRowChanged, and ShowCalcPanels read, and UpdateActions comes
// last because it looks at whether Build is open.
void TBrigadeplanCalcWnd::SelectNode(TFireObjNode* node)
{
    if (!node)
        return;
    showSceneLayers(node->Obj.ID);
    // The scale is taken while the plan's own layers are shown. Selecting another object leaves
    // scaleX_ and scaleY_ as they were, so the calculations still get the plan's scale when the
    // scheme shows, say, a floor.
    if (node->Obj.Kind == PlanKind) {
        scaleX_ = Scheme->GetScaleX();
        scaleY_ = Scheme->GetScaleY();
    }
    chooseResultPage(node);
    objectRowChanged();
    ShowCalcPanels();
    UpdateActions();
}

void TBrigadeplanCalcWnd::objectRowChanged()
{
    ParamHeader->clear();
    // The header is cleared even under the lock, but no parameters are loaded: the code holding
    // the lock is still moving rows or nodes.
    if (updateLock_ > 0)
        return;
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    if (!node) {
        Params->Close();
        return;
    }
    ParamHeader->setText(QStringLiteral("Параметрические показатели объекта ") + node->Obj.Name);
    Params->Open(node->Obj.ID, node->Obj.Kind, node->Obj.Name, variant_.toInt());
    // Reads the row in Build, which must already belong to this node.
    updateSummary();
}

// ---- results ----

QString TBrigadeplanCalcWnd::objectAbove(TFireObjNode* node, int kind) const
{
    // The search starts at the node itself, so asking for the room of a room gives its own ID.
    // Without such an ancestor the loop runs past the root and the result is empty.
    QTreeWidgetItem* item = node;
    while (item && static_cast<TFireObjNode*>(item)->Obj.Kind != kind)
        item = item->parent();
    return item ? static_cast<TFireObjNode*>(item)->Obj.ID : QString();
}

// Opens the row of one plan object under one parent result row. The table name is put into the
// text because a name can't be a parameter, while the keys are parameters; an empty key is passed
// as "0".
void TBrigadeplanCalcWnd::openResultRow(TkvIBDataSet* set, const QString& table, const QString& parentRow, const QString& object)
{
    set->Close();
    set->SelectSQL().SetText(QStringLiteral("select * from %1 where TASKID = :TASKID and ID1 = :ID1 and IDO = :IDO").arg(table));
    set->Params().ParamByName(QStringLiteral("TASKID")).SetValue(CurrentTaskID());
    set->Params().ParamByName(QStringLiteral("ID1")).SetValue(parentRow.isEmpty() ? QStringLiteral("0") : parentRow);
    set->Params().ParamByName(QStringLiteral("IDO")).SetValue(object.isEmpty() ? QStringLiteral("0") : object);
    set->Open();
}

// Lists the depots of the current task that have a result row for this building, the greatest
// weight first and the lower ID first among equals. With weights 5, 9, 5 for IDs 1, 2, 3 the order
// is 2, 1, 3, and chooseResultPage takes the first.
void TBrigadeplanCalcWnd::FillDepotChoice(const QString& building)
{
    DepotChoice->clear();
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select d.NAME from FIRE_DEPO_DEPO d where d.TASKID = ? and exists (select * from FIRE_DEPO_BUILD b "
                            "where b.IDO = ? and b.ID1 = d.ID) order by d.WEIGHT desc, d.ID"),
             {CurrentTaskID(), building.isEmpty() ? QStringLiteral("0") : building}))
        DepotChoice->addItem(row.value(0).toString());
    DepotChoice->setEnabled(DepotChoice->count() > 0);
}

// Opens the result rows as a chain in which each row's ID1 is the ID of the row above: depot,
// building, room, fire source, work place, gas. If depot row 7 has building row 12, Room is
// searched with ID1 = 12. A missing link passes "0" down, so the order of the openings can't be
// changed.
void TBrigadeplanCalcWnd::LocateResultRows(const QString& depotName, const QString& building, const QString& room,
                                           const QString& fire, const QString& work, const QString& gas)
{
    // The choice box holds names, so the name is turned into a row here. Should two depots of the
    // task share a name, the lower ID is taken.
    const QString depot = mdm::DM->GetSQL(QStringLiteral("select first 1 ID from FIRE_DEPO_DEPO where TASKID = ? and NAME = ? order by ID"),
                                          {CurrentTaskID(), depotName});
    Depo->Close();
    Depo->SelectSQL().SetText(QStringLiteral("select * from FIRE_DEPO_DEPO where ID = :ID"));
    Depo->Params().ParamByName(QStringLiteral("ID")).SetValue(depot.isEmpty() ? QStringLiteral("0") : depot);
    Depo->Open();
    openResultRow(Build, QStringLiteral("FIRE_DEPO_BUILD"), depot, building);
    const auto column = [](TkvIBDataSet* set, const char* name) {
        return set->Active() && !set->IsEmpty() ? set->FieldByName(QLatin1String(name))->AsString() : QString();
    };
    // Without a given room, the one named in the building row's ROOMKR is shown; the fire source
    // below falls back to FIREKR in the same way.
    openResultRow(Room, QStringLiteral("FIRE_DEPO_ROOM"), column(Build, "ID"), room.isEmpty() ? column(Build, "ROOMKR") : room);
    openResultRow(Fire, QStringLiteral("FIRE_DEPO_FIRE"), column(Room, "ID"), fire.isEmpty() ? column(Build, "FIREKR") : fire);
    // The fire source's work place and its gases.
    const QString fireRow = column(Fire, "ID");
    Work->Close();
    Work->SelectSQL().SetText(QStringLiteral("select * from FIRE_DEPO_WORK where TASKID = :TASKID and ID1 = :ID1 order by ID"));
    Work->Params().ParamByName(QStringLiteral("TASKID")).SetValue(CurrentTaskID());
    Work->Params().ParamByName(QStringLiteral("ID1")).SetValue(fireRow.isEmpty() ? QStringLiteral("0") : fireRow);
    Work->Open();
    // An empty work place leaves Work on its first row. The gases are looked up after this step,
    // as they depend on the row reached here.
    if (!work.isEmpty())
        Work->Locate(QStringLiteral("IDO"), work, {});
    const QString workRow = column(Work, "ID");
    GazData->Close();
    GazData->SelectSQL().SetText(QStringLiteral("select * from FIRE_DEPO_GAZDATA where ID1 = :ID1 order by ID"));
    GazData->Params().ParamByName(QStringLiteral("ID1")).SetValue(workRow.isEmpty() ? QStringLiteral("0") : workRow);
    GazData->Open();
    // A gas row is the gas itself (its ID), there being no plan object behind it.
    if (!gas.isEmpty())
        GazData->Locate(QStringLiteral("ID"), gas, {});
    UpdatePrintMenu();   // the room print follows the row of Room
}

// Picks the results page for the node's kind, then the building, room and fire source whose rows
// it shows. Kinds not named in the chain, such as the plan, a floor or a work place, get the
// choice page.
void TBrigadeplanCalcWnd::chooseResultPage(TFireObjNode* node)
{
    using Page = TDepotResultPages::TPage;
    const int kind = node->Obj.Kind;
    const Page page = kind == FireSourceKind ? Page::FirePage
                      : kind == RoomKind      ? Page::RoomPage
                      : kind == BuildingKind || kind == InstallationKind ? Page::BuildingPage
                      : kind == SecondInstallationKind ? Page::InstallationPage
                      : kind == DepotKind              ? Page::ZonesPage
                                                       : Page::ChoicePage;
    Results->SetPage(page);
    // The rows of the building the object belongs to, for the first depot with a result for it.
    QString building = kind == InstallationKind ? node->Obj.ID : objectAbove(node, BuildingKind);
    // An object of this kind has no result of its own here and is shown through its parent.
    if (kind == SecondInstallationKind)
        building = node->Obj.ParentID;
    FillDepotChoice(building);
    // The first entry is the depot with the greatest weight. An empty list gives an empty name,
    // and the rows then come out empty.
    const QString depot = DepotChoice->count() > 0 ? DepotChoice->itemText(0) : QString();
    // A work place and a fire source stand for the room they are in.
    const QString room = kind == RoomKind || kind == WorkPlaceKind || kind == FireSourceKind ? objectAbove(node, RoomKind) : QString();
    LocateResultRows(depot, building, room, kind == FireSourceKind ? node->Obj.ID : QString(), QString(), QString());
}

// The two pages share one caption, so they are switched together: one visible, the other hidden.
void TBrigadeplanCalcWnd::setResultsShown(bool shown)
{
    PageControl->setTabVisible(PageControl->indexOf(CalcPage), shown);
    PageControl->setTabVisible(PageControl->indexOf(EmptyPage), !shown);
}

void TBrigadeplanCalcWnd::ShowCalcPanels()
{
    // A closed Build means that no rows have been located yet, so there is nothing to lay out.
    if (!Build->Active())
        return;
    // Stays 0 except on the installation page with a building row present; there it is parameter 1
    // of the fire source named in FIREKR.
    int scheme = 0;
    if (Results->Page() == TDepotResultPages::InstallationPage && !Build->IsEmpty())
        scheme = calcContext().ParInt(Build->FieldByName(QStringLiteral("FIREKR"))->AsString(), 1, FireSourceKind);
    Results->ShowPanels(Depo, Build, Room, Fire, scheme);
}

// Fills the three lines under the tree from the row in Build. A building and what lies in it can
// show all of them, an installation just the first; an empty text clears what the former object
// left.
void TBrigadeplanCalcWnd::updateSummary()
{
    const int kind = CurrentObjectType();
    const bool rows = Build->Active() && !Build->IsEmpty();
    const bool buildingKind = kind == BuildingKind || kind == FloorKind || kind == RoomKind || kind == WorkPlaceKind ||
                              kind == FireSourceKind;
    BuildingLabel->setText(rows && (buildingKind || kind == InstallationKind)
                               ? QStringLiteral("Здание ") + Build->FieldByName(QStringLiteral("NAME"))->AsString()
                               : QString());
    RoomLabel->setText(rows && buildingKind ? QStringLiteral("Помещение ") + Build->FieldByName(QStringLiteral("ROOMKRNAME"))->AsString()
                                            : QString());
    // Shown when FIRETARGET is 2. The number is printed with five significant digits, so 12.34567
    // appears as 12.346.
    TminLabel->setText(rows && buildingKind && Build->FieldByName(QStringLiteral("FIRETARGET"))->AsInteger() == 2
                           ? QStringLiteral("Тmin, мин = ") + QString::number(Build->FieldByName(QStringLiteral("TAUNB"))->AsFloat(), 'g', 5)
                           : QString());
}

// Opens the node and its ancestors up to the root. For an ID not in the tree the loop does not
// run.
void TBrigadeplanCalcWnd::ExpandToObject(const QString& id)
{
    TFireObjNode* node = FindNode(id);
    for (QTreeWidgetItem* item = node; item; item = item->parent())
        item->setExpanded(true);
}

void TBrigadeplanCalcWnd::GoToDecidingObject(bool fire)
{
    if (!Build->Active() || Build->IsEmpty())
        return;
    const QString id = Build->FieldByName(fire ? QStringLiteral("FIREKR") : QStringLiteral("ROOMKR"))->AsString();
    if (TFireObjNode* node = FindNode(id)) {
        // The lock keeps the change of selection from calling SelectNode before the branches are
        // open; it is then called once, with the node in view.
        ++updateLock_;
        ObjTree->setCurrentItem(node);
        ExpandToObject(id);
        --updateLock_;
        SelectNode(node);
        PageControl->setCurrentWidget(CalcPage);
    }
}

// ---- prints ----

void TBrigadeplanCalcWnd::UpdatePrintMenu()
{
    // The rules are in EnabledPrints; this passes it whether stage 1 has run in this window, the
    // selected kind and whether Room stands on a row. Since Room is among them, LocateResultRows
    // calls this again after moving it.
    const TPrintItems items = EnabledPrints(resultsReady_, CurrentObjectType(),
                                            Room->Active() && !Room->IsEmpty() && !Room->FieldByName(QStringLiteral("ID"))->IsNull());
    actPrintRoom->setEnabled(items.Room);
    actPrintDistance->setEnabled(items.Distance);
    actPrintMap->setEnabled(items.ZoneMap);
    // A disabled print says what it waits for: the calculation, or a protected object in the tree.
    const QString calculate = QStringLiteral("Выполните расчет максимального удаления депо от объекта защиты");
    actPrintRoom->setToolTip(items.Room ? QString()
                             : resultsReady_ ? QStringLiteral("Выберите в дереве помещение или источник возгорания")
                                             : calculate);
    actPrintDistance->setToolTip(items.Distance ? QString()
                                 : resultsReady_ ? QStringLiteral("Выберите в дереве объект защиты: здание, его этаж, помещение "
                                                                  "или источник возгорания, либо наружную установку")
                                                 : calculate);
    actPrintMap->setToolTip(items.ZoneMap ? QString() : calculate);
}

namespace {

// A closed or empty list gives empty texts, so the header can be built without a scenario or a
// variant.
TPrintHeader PrintHeader(TkvIBDataSet* scenario, TkvIBDataSet* variant)
{
    const auto text = [](TkvIBDataSet* set, const char* field) {
        return set->Active() && !set->IsEmpty() ? set->FieldByName(QLatin1String(field))->AsString() : QString();
    };
    return {text(scenario, "NUM"), text(scenario, "REM"), text(variant, "NAME"), text(variant, "REM")};
}

}   // namespace

// The template gets the lines and the result rows it lays out; each parameter of the rows' statement
// takes the value of the line of its name, TASKID the variant's task.
void TBrigadeplanCalcWnd::PrintLines(const QString& templateName, const QStringList& lines, const TPrintRows& rows)
{
    // Created at the first print and used again by the later ones. As a member it outlives this
    // call, so the report can still read the rows.
    if (!printRows_)
        printRows_ = CreateDataSet();
    TkvIBDataSet* data = printRows_;
    data->Close();
    data->SelectSQL().SetText(rows.SQL);
    TParams& params = data->Params();
    for (int i = 0; i < params.Count(); ++i) {
        // For a parameter named Room the prefix is "ROOM=", and a line "ROOM=15" gives 15, the
        // text after the first five characters. The comparison respects case, so the lines must
        // have their names in capitals.
        const QString prefix = params[i].Name.toUpper() + QLatin1Char('=');
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(prefix); });
        params[i].SetValue(line != lines.end() ? line->mid(prefix.size()) : CurrentTaskID());
    }
    data->Open();
    QList<mdm::TReportDataSet> items;
    // Plain lines go in without a dataset; the rows follow as the one entry with both a name and
    // data.
    for (const QString& line : lines)
        items.append({line, nullptr});
    items.append({rows.Name, data});
    mdm::JReportShowList(GetTemplatesFolder() + templateName, items);
}

// Needs a row in Room, whose ID is read directly. The wait window covers the gathering of the
// lines and is closed before the report opens, so the two do not overlap.
void TBrigadeplanCalcWnd::PrintRoom()
{
    const int wait = ShowWaitWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    const QStringList lines = RoomPrintLines(CurrentTaskID(), Room->FieldByName(QStringLiteral("ID"))->AsString(), PrintHeader(CalcList, OBJ_Var));
    FreeWaitWindow(wait);
    PrintLines(RoomPrintTemplate, lines, RoomPrintRows());
}

void TBrigadeplanCalcWnd::PrintDistance()
{
    const int wait = ShowWaitWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    // The lines are made for the object selected in the tree, not for a row of the result sets.
    const QStringList lines = DistancePrintLines(CurrentTaskID(), CurrentObjectID(), PrintHeader(CalcList, OBJ_Var));
    FreeWaitWindow(wait);
    PrintLines(DistancePrintTemplate, lines, DistancePrintRows());
}

void TBrigadeplanCalcWnd::PrintZoneMap()
{
    // Kept for the end, where the branch of the same object is opened again after the report.
    const QString object = CurrentObjectID();
    const int wait = ShowWaitWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    const QString picture = ProgramPath + QStringLiteral("Map.bmp");   // the module folder
    // The picture has to be on disk before the report is built, as the lines carry its path. The
    // name is fixed, so a new print replaces the former picture.
    Scheme->SaveSchemeImage(picture);
    QString building;
    // With a building zone selected, the print names the building the zone belongs to, its parent.
    // Parameter 100 comes first and the object's name is the fallback; for other selections the
    // name stays empty.
    if (CurrentObjectType() == BuildingZoneKind) {
        const QString id = mdm::DM->GetSQL(QStringLiteral("select ID1 from OBJSTR where ID = ?"), {object});
        building = calcContext().ParText(id, 100, BuildingKind);
        if (building.isEmpty())
            building = mdm::DM->GetSQL(QStringLiteral("select NAME from OBJSTR where ID = ?"), {id});
    }
    // The cast chooses the PlanImage of TMapScheme, an image whose width and height go into the
    // print. The member of the same name reached through Scheme itself is the one that
    // ShowLayerMask repaints.
    const QImage& plan = static_cast<TMapScheme*>(Scheme)->PlanImage;
    const QStringList lines = ZoneMapPrintLines(building, picture, plan.width(), plan.height(),
                                                PrintHeader(CalcList, OBJ_Var));
    FreeWaitWindow(wait);
    PrintLines(ZoneMapTemplate, lines, ZoneMapPrintRows());
    ExpandToObject(object);
}

// ---- panels ----

void TBrigadeplanCalcWnd::ToggleScenarioPanel()
{
    // A height of 100 or more counts as open. A panel at 180 stores 180 and folds to 25; the next
    // call finds 25, sets the limits to 140 and 400 and gives the 180 back.
    if (ScenarioPanel->height() >= 100) {
        scenarioHeight_ = ScenarioPanel->height();
        ScenarioPanel->setFixedHeight(25);
    } else {
        // setFixedHeight set both the minimum and the maximum to 25, so both must be lifted before
        // the splitter can make the panel taller.
        ScenarioPanel->setMinimumHeight(140);
        ScenarioPanel->setMaximumHeight(400);
        auto* splitter = static_cast<QSplitter*>(ScenarioPanel->parentWidget());
        QList<int> sizes = splitter->sizes();
        sizes[0] = scenarioHeight_;
        splitter->setSizes(sizes);
    }
}

void TBrigadeplanCalcWnd::ToggleParamPanel()
{
    if (ParamArea->height() >= 100) {
        paramHeight_ = ParamArea->height();
        // The panel is hidden as well, so that its controls do not hold the area open; just the
        // header row stays.
        Params->hide();
        ParamArea->setFixedHeight(25);
    } else {
        Params->show();
        ParamArea->setMinimumHeight(140);
        ParamArea->setMaximumHeight(400);
        auto* splitter = static_cast<QSplitter*>(ParamArea->parentWidget());
        QList<int> sizes = splitter->sizes();
        // The parameter area is the third child of the vertical splitter.
        sizes[2] = paramHeight_;
        splitter->setSizes(sizes);
    }
}

void TBrigadeplanCalcWnd::SetLeftPanelHidden(bool hidden)
{
    // Measured before hiding, as the splitter reports 0 for a hidden child and the user's width
    // would be lost.
    if (hidden)
        leftWidth_ = LeftPanel->width();
    LeftPanel->setVisible(!hidden);
    LeftStrip->setVisible(hidden);
    if (!hidden) {
        auto* splitter = static_cast<QSplitter*>(LeftPanel->parentWidget());
        QList<int> sizes = splitter->sizes();
        // Shares out the present width anew: sizes 0, 24 and 976 with a stored width of 300 become
        // 300, 0 and 700. If the window has become narrower than the stored width, the main panel
        // gets 0, not a negative size.
        const int total = sizes.value(0) + sizes.value(1) + sizes.value(2);
        sizes[0] = leftWidth_;
        sizes[1] = 0;
        sizes[2] = qMax(0, total - leftWidth_);
        splitter->setSizes(sizes);
    }
}

// ---- the scheme menu ----

void TBrigadeplanCalcWnd::showSchemeAction(QAction* action)
{
    // The scheme is told the selected kind before the command runs, so that it loads or clears for
    // that object.
    Scheme->SetNewObjectType(CurrentObjectType());
    if (action == actLoadFile)
        Scheme->actLoadMapExecute();
    else if (action == actLoadInternet)
        Scheme->actLoadInetMapExecute();
    else
        Scheme->actClearExecute();
    // The layers are shown again whatever the command did, which also restores the view after a
    // cancelled load.
    showSceneLayers(CurrentObjectID());
}

void TBrigadeplanCalcWnd::referenceScheme()
{
    if (Scheme->SetReferencePoints()) {
        // The zones no longer fit the new scale.
        DeleteScaledObjects(*mdm::DM, scenarioId_);
        // The deleted objects are still in the tree until it is refilled.
        FillObjectTree(CurrentObjectID());
    }
    // The scheme is cleared and shown anew even when no points were set, and stage_ returns to 0
    // in both cases.
    Scheme->ClearMap();
    showSceneLayers(CurrentObjectID());
    stage_ = 0;
}

// Collects the objects shown on one scheme: it climbs from the object to the nearest one that
// holds a scheme, or to the root, and gathers the branch below. An unknown ID starts from the
// first top node.
QList<TFireObjNode*> TBrigadeplanCalcWnd::sceneGroup(const QString& objectId) const
{
    QList<TFireObjNode*> group;
    QTreeWidgetItem* root = FindNode(objectId);
    if (!root)
        root = ObjTree->topLevelItem(0);
    while (root && root->parent() && !HoldsScheme(static_cast<TFireObjNode*>(root)->Obj.Kind))
        root = root->parent();
    const std::function<void(QTreeWidgetItem*, bool)> walk = [&](QTreeWidgetItem* item, bool zones) {
        auto* node = static_cast<TFireObjNode*>(item);
        // Zones below the root are not added themselves, yet their children are still visited. A
        // selected zone is therefore added separately by showSceneLayers and SetCheckBoxMode.
        if (!IsZoneKind(node->Obj.Kind) || zones)
            group << node;
        for (int i = 0; i < item->childCount(); ++i) {
            const int kind = static_cast<TFireObjNode*>(item->child(i))->Obj.Kind;
            // Floors and building zones are left out together with everything under them, so a
            // floor's rooms do not appear on the scheme of the building's surroundings.
            if (kind == FloorKind || kind == BuildingZoneKind)
                continue;
            walk(item->child(i), kind == BuildingKind || kind == InstallationKind || kind == DepotKind);
        }
    };
    if (root)
        walk(root, true);
    return group;
}

// Hands the scheme the objects to draw as IDs, each followed by a semicolon, such as "12;15;". In
// check-box mode these are the checked nodes; otherwise they are the object's scheme group and the
// object itself.
void TBrigadeplanCalcWnd::showSceneLayers(const QString& objectId)
{
    // While the scheme is being filled, changes of the check marks are not to come back through
    // NodeCheckChanged, which would call this method again.
    layersShown_ = true;
    QString layers;
    for (QTreeWidgetItemIterator it(ObjTree); *it; ++it) {
        auto* node = static_cast<TFireObjNode*>(*it);
        if (checkBoxMode_ && node->IsChecked())
            layers += node->Obj.ID + QLatin1Char(';');
    }
    if (!checkBoxMode_) {
        // Outside check-box mode the scheme shows the object's scheme group.
        for (TFireObjNode* node : sceneGroup(objectId))
            layers += node->Obj.ID + QLatin1Char(';');
        // The list is split so that whole IDs are compared. A plain text search would find 5
        // inside "15;" and leave the object out.
        if (!layers.split(QLatin1Char(';')).contains(objectId))
            layers += objectId + QLatin1Char(';');
    }
    Scheme->ShowLayers(objectId, layers);
    layersShown_ = false;
}

// Runs each time the menu opens, as its items depend on the selected node, on stage_ and on how
// the menu was called.
void TBrigadeplanCalcWnd::UpdateInsertMenu(bool rightClick)
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    const int kind = node ? node->Obj.Kind : 0;
    int fireSources = 0;
    if (node && (kind == RoomKind || kind == WorkPlaceKind)) {
        // Finds the building above the node. For a room this is first its floor, for a work place
        // the floor above its room; one more step up gives the building. A chain that breaks off
        // leaves the count at 0.
        QTreeWidgetItem* building = kind == RoomKind ? node->parent() : node->parent() ? node->parent()->parent() : nullptr;
        if (building)
            building = building->parent();
        if (building)
            fireSources = FireSourcesOfBuilding(*mdm::DM, static_cast<TFireObjNode*>(building)->Obj.ID);
    }
    // Goes into submenus by calling itself, so the nested depot menu is covered too. Items without
    // a tag are left as they are.
    const std::function<void(QMenu*)> enable = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->menu())
                enable(action->menu());
            else if (action->data().isValid()) {
                const int tag = action->data().toInt();
                // Both depot items are allowed for any selection. For the others, the kind from
                // the tag, 23 for 123, is checked against the selected kind and the building's
                // fire sources.
                action->setEnabled(tag == 135 || tag == 145 || CanInsertKind(tag % 100, kind, fireSources));
            }
        }
    };
    enable(InsertMenu);
    actCopyObj->setEnabled(CanCopyKind(kind));
    // The binding items belong to the right click's popup only.
    // After stage 2 the right click offers the building zones of each planned depot.
    for (QAction* action : InsertMenu->actions())
        if (action->data().toInt() == 999)
            delete action;
    // stage_ is 2 from the end of stage 2 until a change to the plan or another calculation of
    // stage 1, so the submenu appears while the building zones match the plan.
    if (rightClick && stage_ == 2) {
        QMenu* zones = InsertMenu->addMenu(QStringLiteral("Включить зоны зданий для пожарного депо"));
        zones->menuAction()->setData(999);
        for (const QVariantList& depot : mdm::DM->QueryRows(
                 QStringLiteral("select NAME, IDO from FIRE_DEPO_DEPO where TYP = 0 and TASKID = ? order by ID"), {CurrentTaskID()}))
            zones->addAction(depot.value(0).toString(), this, [this, depot = depot.value(1).toString()] { CheckDepotZones(depot); })
                ->setToolTip(depot.value(1).toString());
    }
    actChooseZone->setVisible(rightClick && kind == PossibleZoneKind);
    actUnbindObjects->setVisible(rightClick && kind == DepotKind);
    // An object whose parent is the plan is bound to no depot, so there is nothing to undo.
    actUnbindObject->setVisible(rightClick && node && (kind == BuildingKind || kind == InstallationKind) &&
                                node->Obj.ParentID != planObjectId_);
}

void TBrigadeplanCalcWnd::InsertObject(int tag)
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    if (scenarioId_.isEmpty() || !node)
        return;
    // 145 % 100 would be 45, which is no plan kind, so the existing depot is mapped by hand. A
    // planned one gets 35 from its tag 135, and ExistingDepot below keeps the two apart.
    const int kind = tag == 145 ? DepotKind : tag % 100;
    TNewPlanObject object;
    object.Scenario = scenarioId_;
    // The new object need not become a child of the selected one: InsertParent decides from both
    // kinds, given the selected node, its parent and the plan.
    object.Parent = InsertParent(kind, {node->Obj.ID, node->Obj.ParentID, node->Obj.Kind}, planObjectId_);
    object.Kind = kind;
    object.KODP = KODP();
    object.Variant = variant_.toInt();
    object.ExistingDepot = tag == 145;
    const QString id = InsertPlanObject(*mdm::DM, object);
    // Refills the tree and selects the new object, so its parameters are ready for editing.
    reopenObjects(id);
    stage_ = 0;
}

void TBrigadeplanCalcWnd::CopyObject()
{
    const QString id = CopyPlanObject(*mdm::DM, scenarioId_, CurrentObjectID(), variant_.toInt());
    // An empty ID means that nothing was copied, and the tree stays as it is.
    if (!id.isEmpty())
        reopenObjects(id);
    stage_ = 0;
}

void TBrigadeplanCalcWnd::DeleteObject()
{
    auto* node = static_cast<TFireObjNode*>(ObjTree->currentItem());
    // The plan is the root that the other objects hang on, so it can't be deleted here;
    // UpdateActions disables the button for it as well.
    if (!node || node->Obj.Kind == PlanKind)
        return;
    if (!AskDeletion(this, QStringLiteral("Вы уверены в удалении из перечня объектов расчета объекта \"%1\" ?").arg(node->Obj.Name)))
        return;
    // Taken before the refill, which destroys the node. The parent then becomes the selected
    // object.
    const QString parent = node->Obj.ParentID;
    DeletePlanObjectRow(*mdm::DM, node->Obj.ID, node->Obj.Kind);
    reopenObjects(parent);
    stage_ = 0;
}

void TBrigadeplanCalcWnd::RenameNode(TFireObjNode* node, const QString& text)
{
    // The editor returns the whole node text, which PlanNodeText may have put together from more
    // than the name, so it is first reduced to the name. If the database refuses it, the node
    // keeps its old text.
    const QString name = NameFromNodeText(text);
    if (!RenamePlanObject(*mdm::DM, node->Obj.ID, name))
        return;
    node->Obj.Name = name;
    node->setText(0, PlanNodeText(node->Obj.Name, node->Obj.Kind, node->Obj.PointCount,
                                  !IsExistingDepot(*mdm::DM, node->Obj.ID, variant_.toInt())));
    Scheme->RedrawPlan();
}

// Binds the dragged object to the depot it was dropped on, and returns false without a change if a
// node is missing or the kinds do not fit.
bool TBrigadeplanCalcWnd::DropNode(TFireObjNode* dragged, TFireObjNode* target)
{
    if (!dragged || !target || !CanDropOn(dragged->Obj.Kind, target->Obj.Kind))
        return false;
    layersShown_ = true;
    // Copied because FillObjectTree deletes both nodes, after which the pointers passed in must
    // not be used.
    const QString id = dragged->Obj.ID;
    BindToDepot(calcContext(), id, target->Obj.ID);
    FillObjectTree(id);
    showSceneLayers(CurrentObjectID());
    layersShown_ = false;
    stage_ = 0;
    return true;
}

// Drags in the tree move objects only where the kinds allow, through DropNode; the tree itself
// moves no item.
void TBrigadeplanCalcWnd::fitListColumns()
{
    // Called after the lists are reopened, besides the refit on resizing, as other rows may need
    // other widths.
    FitGridColumns(CalcGrid, {0, 1, 2});
    FitColumnToGrid(KVGrid3, 1, 20);
}

bool TBrigadeplanCalcWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Other events, among them those of other objects, take the normal way. Moves and drops on the
    // tree end here with true, so the tree's own handling does not see them.
    if (watched != ObjTree->viewport() || (event->type() != QEvent::DragMove && event->type() != QEvent::Drop))
        return TVestraForm::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    auto* dragged = static_cast<TFireObjNode*>(ObjTree->currentItem());
    // The event came to the viewport, so its position is already in the coordinates that itemAt
    // expects. Outside a node the target is null and the drop is not allowed.
    auto* target = static_cast<TFireObjNode*>(ObjTree->itemAt(drop->position().toPoint()));
    const bool allowed = drop->source() == ObjTree && dragged && target && CanDropOn(dragged->Obj.Kind, target->Obj.Kind);
    // A drop that was carried out is still ignored below. If it were accepted as a move, Qt's item
    // view would remove the dragged rows itself, although the tree has just been rebuilt from the
    // database.
    if (event->type() == QEvent::Drop && allowed)
        DropNode(dragged, target);
    if (allowed && event->type() == QEvent::DragMove)
        drop->acceptProposedAction();
    else
        drop->ignore();
    return true;
}

// The common end of the plan edits: refill the tree, then select the object and load its panels.
// With an empty ID the refill selects the plan node; SelectNode runs if the given ID is in the
// tree.
void TBrigadeplanCalcWnd::reopenObjects(const QString& id)
{
    FillObjectTree(id.isEmpty() ? planObjectId_ : id);
    if (TFireObjNode* node = FindNode(id)) {
        ObjTree->setCurrentItem(node);
        SelectNode(node);
    }
}

void TBrigadeplanCalcWnd::CheckDepotZones(const QString& depot)
{
    // Without the lock each check mark would run NodeCheckChanged and redraw the scheme; this way
    // it is drawn once at the end.
    ++updateLock_;
    for (QTreeWidgetItemIterator it(ObjTree); *it; ++it) {
        auto* node = static_cast<TFireObjNode*>(*it);
        // A building zone names its depot in IDSC. Zones of other depots are unchecked by the same
        // line, while nodes of other kinds keep their marks.
        if (node->Obj.Kind == BuildingZoneKind)
            node->SetChecked(mdm::DM->GetSQL(QStringLiteral("select IDSC from OBJSTR where ID = ?"), {node->Obj.ID}) == depot);
    }
    --updateLock_;
    showSceneLayers(CurrentObjectID());
}

void TBrigadeplanCalcWnd::SetCheckBoxMode(bool on)
{
    if (scenarioId_.isEmpty())
        return;
    checkBoxMode_ = on;
    // The action reacts to triggered, which setChecked does not send, so calling this method from
    // code does not run it twice.
    actCheckBoxes->setChecked(on);
    ++updateLock_;
    // The boxes start as the scheme showed the current object: its scheme group, and a selected
    // building or depot zone.
    const QList<TFireObjNode*> group = on ? sceneGroup(CurrentObjectID()) : QList<TFireObjNode*>();
    const int current = CurrentObjectType();
    for (QTreeWidgetItemIterator it(ObjTree); *it; ++it) {
        auto* node = static_cast<TFireObjNode*>(*it);
        node->SetCheckType(on ? 1 : 0);
        // With the mode switched off the group is empty, which clears all marks.
        node->SetChecked(group.contains(node));
    }
    if (on && (current == BuildingZoneKind || current == DepotZoneKind))
        static_cast<TFireObjNode*>(ObjTree->currentItem())->SetChecked(true);
    --updateLock_;
    showSceneLayers(CurrentObjectID());
}

// Passes a check on to the branch below and redraws. Floors and zones are set one by one: a check
// on them is not passed down, and a check from above stops in front of them with their whole
// branch.
void TBrigadeplanCalcWnd::NodeCheckChanged(TFireObjNode* node)
{
    if (!node)
        return;
    // Keeps the marks set in the loop below from calling this handler again for every child.
    layersShown_ = true;
    const int kind = node->Obj.Kind;
    if (kind != FloorKind && !IsZoneKind(kind)) {
        const std::function<void(QTreeWidgetItem*)> carry = [&](QTreeWidgetItem* item) {
            for (int i = 0; i < item->childCount(); ++i) {
                auto* child = static_cast<TFireObjNode*>(item->child(i));
                if (child->Obj.Kind == FloorKind || IsZoneKind(child->Obj.Kind))
                    continue;
                child->SetChecked(node->IsChecked());
                carry(child);
            }
        };
        carry(node);
    }
    ObjTree->viewport()->update();
    layersShown_ = false;
    showSceneLayers(CurrentObjectID());
}

// ---- calculations ----

void TBrigadeplanCalcWnd::UpdateActions()
{
    // The one place where the actions' states are worked out from the lists, the tree, stage_ and
    // the scheme. It only reads, so it can be called at any time after the window is built.
    const bool scenarios = CalcList->Active() && !CalcList->IsEmpty();
    actDelete1->setEnabled(scenarios);
    actCopy->setEnabled(scenarios);
    actInsVar->setEnabled(ObjTree->topLevelItemCount() > 0);
    actDelVar->setEnabled(OBJ_Var->Active() && !OBJ_Var->IsEmpty());
    actCopy1->setEnabled(OBJ_Var->Active() && !OBJ_Var->IsEmpty());
    InsertButton->setEnabled(scenarios);
    actDelete->setEnabled(scenarios && CurrentObjectType() != PlanKind);
    actCalc->setEnabled(scenarios);
    CalcButton->setEnabled(scenarios);
    // Stage 2 needs the distances of stage 1, and stage 3 the zones of stage 2. Stage 1 follows
    // just the scenario list, so the calculation can be started over at any point.
    actStage2->setEnabled(stage_ >= 1);
    actStage3->setEnabled(stage_ >= 2);
    PrintButton->setEnabled(Build->Active());
    UpdatePrintMenu();
    const int kind = CurrentObjectType();
    const bool objects = ObjTree->topLevelItemCount() > 0;
    SchemeButton->setEnabled(objects);
    const bool schemeKind = objects && HoldsScheme(kind);
    actLoadFile->setEnabled(schemeKind);
    actLoadInternet->setEnabled(schemeKind);
    // Referencing and clearing make sense only for a kind that holds a scheme and with a base
    // already there.
    actReference->setEnabled(schemeKind && Scheme->IsBaseReferenced());
    actClearScheme->setEnabled(schemeKind && Scheme->IsBaseReferenced());
    actSaveScheme->setEnabled(objects && Scheme->IsBaseReferenced());
}

// Refreshes one shared object and returns a reference to it, so a later call changes what an
// earlier caller holds. Progress is not touched here: RunStage sets it and clears it again.
TDepotCalcContext& TBrigadeplanCalcWnd::calcContext()
{
    calc_.DM = mdm::DM;
    calc_.CalcID = scenarioId_;
    calc_.Variant = variant_.toInt();
    calc_.TaskID = CurrentTaskID();
    calc_.PlanID = planObjectId_;
    calc_.KODP = KODP();
    calc_.Scale = {scaleX_, scaleY_};
    calc_.Message = [this](const QString& text) { QMessageBox::information(this, QString(), text); };
    return calc_;
}

// Runs one stage with its progress window and then reloads the tree, as the calculation may have
// changed the plan's objects. An exception leaves stage_ as it was, since it is set after the
// calculation returns.
void TBrigadeplanCalcWnd::RunStage(int stage)
{
    if (scenarioId_.isEmpty())
        return;
    TDepotCalcContext& context = calcContext();
    const QString progressText = stage == 1   ? QStringLiteral("Расчет максимальных расстояний...")
                                 : stage == 2 ? QStringLiteral("Расчет зоны расположения для зданий...")
                                              : QStringLiteral("Построение зон размещения депо...");
    // The last argument is the number of bars at the start: 2 for stage 1, none for stage 2 and 1
    // for stage 3. The third callback below can change it while the stage runs.
    const int progress = ShowProgressWindow(this, progressText, stage == 1 ? 2 : stage == 2 ? 0 : 1);
    context.Progress = {[progress](int bar, int maximum) { SetProgressRange(progress, bar, maximum); },
                        [progress](int bar) { StepProgress(progress, bar); },
                        [progress](int bars) {
                            // The window is looked up by its number each time, and the call is
                            // skipped if it is no longer there.
                            if (TMesForm* window = ProgressWindow(progress))
                                window->SetBarCount(bars);
                        }};
    // Used by the normal end and by the guard. The callbacks are cleared because calc_ outlives
    // this call and would otherwise keep the number of a closed window.
    const auto closeProgressNow = [&context, progress] {
        context.Progress = {};
        CloseProgressWindow(progress);
    };
    // The window goes also when the stage fails.
    auto closeProgress = qScopeGuard(closeProgressNow);
    if (stage == 1) {
        // The pairs with existing depots too far along the streets build no zone in stage 2.
        CalcMaxDistances(context, {[this, &context] { ShowExistingDepots(context, this); },
                                   [this, &context] { ShowZoneResults(context.TaskID, this); }});
        // The variant now has its task.
        const QString variant = variant_;
        // The calculation wrote TASKID to the database, so the list is reopened to read it. The
        // handler is off meanwhile, since variantChanged would hide the results and set stage_
        // back to 0.
        OBJ_Var->AfterScroll = nullptr;
        OBJ_Var->Close();
        OBJ_Var->Open();
        OBJ_Var->Locate(QStringLiteral("VARIANT"), variant, {});
        OBJ_Var->AfterScroll = [this](TDataSet*) { variantChanged(); };
        resultsReady_ = true;
        // Makes the results tab visible without switching to it; its rows are located when the
        // user opens it.
        setResultsShown(true);
        stage_ = 1;
    } else if (stage == 2) {
        CalcBuildingZones(context);
        stage_ = 2;
    } else {
        // The zones found go straight to the results page and are stored later, through StoreZone,
        // if the user picks one. stage_ stays at 2, so the search can be repeated.
        Results->ShowPossibleZones(SearchPossibleZones(context), context.Scale);
        // The page is switched first: that may run the currentChanged handler, which chooses a
        // page by the selected node. SetPage afterwards makes sure the zones are shown.
        PageControl->setCurrentWidget(CalcPage);
        Results->SetPage(TDepotResultPages::ZonesPage);
    }
    // The guard is disarmed and the window closed here, before the tree and the scheme are
    // refreshed, not at the end of the method.
    closeProgress.dismiss();
    closeProgressNow();
    FillObjectTree(CurrentObjectID());
    showSceneLayers(CurrentObjectID());
    UpdateActions();
}

// Unfinished edits are posted first, while the lists are still open. Then the sets are closed, the
// result sets from the gases up to the depot, and the two lists after them.
void TBrigadeplanCalcWnd::closeEvent(QCloseEvent* event)
{
    postPending();
    Params->Close();
    for (TkvIBDataSet* set : {GazData, Work, Fire, Room, Build, Depo})
        set->Close();
    OBJ_Var->Close();
    CalcList->Close();
    if (Scheme) {
        Scheme->ClearMap();
        // The handler uses PageControl and must not run while the scheme is being taken out and
        // freed. Setting the pointer to null afterwards lets a second close event skip this block.
        Scheme->OnDockedChange = nullptr;
        FreeDockedWindow(Scheme);
        Scheme = nullptr;
    }
    // Ends the scope that the constructor opened around the decimal separator.
    separator_.reset();
    TVestraForm::closeEvent(event);
}

void ShowBrigadeplanCalcWindow(const QString& kodp, const QString& region, int year)
{
    if (OpenWindow)
        return;
    // The window lives on the stack, so it is destroyed when this function returns, after
    // SaveSelection has read its members.
    TBrigadeplanCalcWnd window;
    OpenWindow = &window;
    // The order is fixed: SchemaSync needs the work context for its filter, and RestoreSelection
    // needs the list SchemaSync opened. ShowModal returns when the window is closed.
    window.SetWorkContext(kodp, region, year);
    window.SchemaSync();
    window.RestoreSelection();
    window.setWindowState(Qt::WindowMaximized);
    window.ShowModal();
    window.SaveSelection();
}

}   // namespace brigadeplan
