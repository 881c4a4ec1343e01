/*
 * Shows an enterprise's objects as a tree with the selected object's scheme, parameters and
 * passports beside it, and edits the object records behind them. Control mostly flows through
 * selectionChanged, which rebuilds the print menu and refreshes the passport list, scheme layers,
 * parameters and defect window. The first tab shows the whole enterprise; the second shows one
 * building, whose tree follows the current passport row. treeLock_, busy_ and scrolling_ keep
 * these refreshes from setting each other off. Before the window is shown it needs its work
 * context, then SetTask, then SchemaSync, which loads the first tree.
 */
#include "modules/energy/ui/PowerdocMForm.h"

#include "modules/energy/core/ObjectTree.h"
#include "modules/energy/ui/PassportPrint.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DockDrag.h"
#include "shared/forms/DockWinUnit.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/ModuleShow.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/VerticalTitleStrip.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/ui/NMapUnit.h"
#include "shared/objpar/ObjParTab.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"
#include "platform/text/PeriodCalendar.h"

#include <QApplication>
#include <QBuffer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace powerdoc {

namespace {

// This type and the next are the ones the object tab can be opened on; ChangeTab climbs the tree
// until it meets either.
constexpr int BuildingTyp = 1;
constexpr int StructureTyp = 201;
// FormPassport stores the forming date in OBJ_PAR under this parameter number.
constexpr int FormingDateParameter = 80;
const QString NoPrintForms = QStringLiteral("Печатных форм для выбранного типа объектов нет");

// Guards against a second window. The window lives on the stack of ShowPowerdocPassport, and
// QPointer turns null when it is destroyed, so no code has to reset it.
QPointer<TPowerdocMWnd> OpenWindow;

// Editing a node starts from its plain name and ends in the window's renaming.
class TNodeNameDelegate : public QStyledItemDelegate
{
public:
    // The tree is the delegate's Qt parent and deletes it, so ObjTree must exist before the
    // delegate is made. The window pointer is borrowed.
    explicit TNodeNameDelegate(TPowerdocMWnd* window) : QStyledItemDelegate(window->ObjTree), window_(window) {}

    // The label may carry the " (x)" mark added by ObjectNodeText. Filling the editor from
    // Obj.Name keeps that mark out of the text being edited.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        auto* node = static_cast<TMapObjNode*>(window_->ObjTree->itemFromIndex(index));
        if (line && node)
            line->setText(node->Obj.Name);
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    // Nothing is written to the model here. RenameNode decides whether the name is accepted and
    // then sets the label itself, which also restores the old label after a refusal.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        auto* node = static_cast<TMapObjNode*>(window_->ObjTree->itemFromIndex(index));
        if (line && node)
            window_->RenameNode(node, line->text());
    }

private:
    TPowerdocMWnd* window_;
};

// Hands the new menu back through the reference so the caller can fill it. The button owns the
// menu, and InstantPopup opens it on press, so such a button needs no click handler.
QToolButton* MenuButton(QToolBar* bar, const char* name, const QString& caption, QMenu*& menu)
{
    QToolButton* button = AddBarButton(bar, name, caption);
    menu = new QMenu(button);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

}   // namespace

// Marks an object that has no points yet: with DotCount 0 and TypeObj 1, "A" becomes "A (x)".
// TypeObj 0 and 2 are never marked, whatever their count.
QString ObjectNodeText(const TMapObj& obj)
{
    if (obj.DotCount == 0 && obj.TypeObj != 0 && obj.TypeObj != 2)
        return obj.Name + QStringLiteral(" (x)");
    return obj.Name;
}

// Compares whole entries of a list split by line breaks or semicolons, so "1;201" admits types 1
// and 201 but not 20. An empty list admits no target.
bool ParentObjAllows(const QString& parentObj, int targetTyp)
{
    for (const QString& item : parentObj.split(QRegularExpression(QStringLiteral("[\r\n;]")), Qt::SkipEmptyParts))
        if (item.trimmed() == QString::number(targetTyp))
            return true;
    return false;
}

// buildLayout comes first because the docking, the grid setup and the tree callback below use the
// widgets it creates.
TPowerdocMWnd::TPowerdocMWnd(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("PowerdocMWnd"));
    setWindowTitle(QStringLiteral("Обследования"));
    buildLayout();

    Parameters = new TObjParTab(this);
    Parameters->setWindowTitle(QStringLiteral("Параметры"));
    Parameters->SetAutoDocing(true);
    Parameters->ManualDock(BottomDockPanel);
    Parameters->SetKODP(KODP());
    Parameters->SetRegion(Reg());

    Scheme = new TMapForm(this);
    Scheme->SetPickFromMenu(true);
    Scheme->SetEmbedded(true);
    Scheme->SetAutoDocing(true);
    Scheme->ManualDock(LeftDockPanel);
    // The scheme reports back into the tree: a pick selects the matching node, and a finished edit
    // rereads that node's name and point count.
    Scheme->OnObjectPick = [this](const QString& ids) { objectPicked(ids); };
    Scheme->OnEditDone = [this](const QString& id) { objectChanged(id); };

    Passports = CreateDataSet();
    Passports->Name = QStringLiteral("Passports");
    Passports->SetTablename(QStringLiteral("EN_PASP_BUILD"));
    Passports->AutoGen = true;
    // Stays false except around the appends in OpenPassportList and FormPassport, which are the
    // places where passport rows are created.
    Passports->CanInsert = false;
    // Commits every posted row at once while keeping the transaction open, so the data set can go
    // on working. Deletions do not pass through here; DeletePassport commits its own.
    Passports->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    // scrolling_ being true means that row moves are acted on. Code that opens or fills the list
    // sets it to false and calls passportScrolled once itself at the end.
    Passports->AfterScroll = [this](TDataSet*) {
        if (scrolling_)
            passportScrolled();
    };
    // Created without a Qt parent, so the destructor deletes it by hand.
    passportSource_ = new TDataSource(Passports);
    KVGrid1->SetDataSource(passportSource_);
    AddGridColumn(KVGrid1, QStringLiteral("KOD"), QStringLiteral("Номер (шифр)"));
    AddGridColumn(KVGrid1, QStringLiteral("DATEB"), QStringLiteral("Дата начала"));
    AddGridColumn(KVGrid1, QStringLiteral("DATEE"), QStringLiteral("Дата окончания"));
    // Greys the row of variant 0, the operational passport, and leaves formed passports white.
    // Highlighted rows keep the colours the grid gave them.
    KVGrid1->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor&, QColor& background, bool highlight) {
        if (highlight || !Passports->Active() || Passports->IsEmpty())
            return;
        background = Passports->FieldByName(QStringLiteral("VARIANT"))->AsInteger() == 0 ? QColor(0xE3, 0xE3, 0xE3)
                                                                                       : QColor(Qt::white);
    };
    // Decided again on each press. CurrentVariant also answers "0" for a closed or empty list, so
    // the grid is read only in that case as well.
    KVGrid1->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        KVGrid1->ReadOnly = CurrentVariant() == QLatin1String("0");
    };
    // Leaving a column, like leaving the grid, keeps what was typed.
    KVGrid1->OnColExit = KVGrid1->OnExit = [this](QObject*) {
        // Post is called only when a row is really being edited or inserted; AfterPost then
        // commits it.
        if (Passports->State() == dsEdit || Passports->State() == dsInsert)
            Passports->Post();
    };
    // The tree shows the selection by its own colours.
    ObjTree->onSetNodeShowParams = [this](bool, bool, bool, QColor& color, QColor& background, QFont&) {
        color = palette().color(QPalette::WindowText);
        Q_UNUSED(background);
    };
}

TPowerdocMWnd::~TPowerdocMWnd()
{
    delete DocPanel.data();   // the grid goes before its data source
    delete passportSource_;
}

// Creates the widgets first and connects the tab, tree and object buttons at the end. SchemeMenu
// must exist before buildSchemeMenu, and ObjTree before its delegate and event filter.
void TPowerdocMWnd::buildLayout()
{
    QVBoxLayout* layout = CreateDocPanel();
    auto* top = new QToolBar(DocPanel);
    top->setObjectName(QStringLiteral("ToolBar1"));
    QMenu* service = nullptr;
    ServiceButton = MenuButton(top, "ServiceButton", QStringLiteral("Сервис"), service);
    QMenu* treeView = service->addMenu(QStringLiteral("Отображение дерева"));
    actIcons = treeView->addAction(QStringLiteral("Иконки"));
    actIcons->setCheckable(true);
    // Nodes keep the icon index that loadTree gave them, so switching icons only fills or empties
    // the image list and repaints. The list must keep the order of Scheme->IconList for those
    // indexes to fit.
    connect(actIcons, &QAction::toggled, this, [this](bool on) {
        ObjTree->Images.clear();
        if (on)
            for (const QImage& icon : Scheme->IconList)
                ObjTree->Images << QIcon(QPixmap::fromImage(icon));
        ObjTree->viewport()->update();
    });
    QMenu* help = nullptr;
    MenuButton(top, "HelpButton", QStringLiteral("Помощь"), help);
    help->addAction(QStringLiteral("Инструкция пользователя"), this, [] { ShowHelp(QStringLiteral("help\\EPB_Instr.chm"), QString()); });
    help->addAction(QStringLiteral("Нормативная документация"), this, [] { ShowHelp(QStringLiteral("help\\EPB_Norm.chm"), QString()); });
    PlanningButton = AddBarButton(top, "PlanningButton", QStringLiteral("Планировочная структура"));
    connect(PlanningButton, &QToolButton::clicked, this,
            [this] { CallModuleTask(QStringLiteral("Vura.dll"), QStringLiteral("13"), KODP(), Year(), Reg()); });
    DefectButton = AddBarButton(top, "DefectButton", QStringLiteral("Дефектная ведомость"));
    DefectButton->setCheckable(true);
    connect(DefectButton, &QToolButton::clicked, this, [this] { toggleDefectWindow(); });
    PrintButton = MenuButton(top, "PrintButton", QStringLiteral("Печать"), PrintMenu);
    QMenu* windows = nullptr;
    MenuButton(top, "WindowsButton", QStringLiteral("Окна"), windows);
    windows->addAction(QStringLiteral("Карта схема"), this, [this] { ShowDockPanel(LeftDockPanel, true, Scheme); });
    windows->addAction(QStringLiteral("Параметры"), this, [this] { ShowDockPanel(BottomDockPanel, true, Parameters); });
    connect(AddBarButton(top, "ExitButton", QStringLiteral("Выход")), &QToolButton::clicked, this, [this] { close(); });
    layout->addWidget(top);
    CaptionLine = new QLabel(DocPanel);
    CaptionLine->setObjectName(QStringLiteral("CaptionLine"));
    layout->addWidget(CaptionLine);

    mainSplitter_ = new QSplitter(Qt::Vertical, DocPanel);
    layout->addWidget(mainSplitter_, 1);
    // Children take their places in creation order: strip, object panel, scheme panel.
    // ShowDockPanel and ShowObjectPanel pass sizes in that order, so a widget added in between
    // would shift them.
    topSplitter_ = new QSplitter(mainSplitter_);
    ObjectStrip = new TVerticalTitleStrip(topSplitter_, QStringLiteral("Объекты"), [this] { ShowObjectPanel(true); });
    ObjectStrip->setObjectName(QStringLiteral("ObjectStrip"));
    ObjectStrip->hide();
    auto* left = LeftPanel = new QWidget(topSplitter_);
    left->setObjectName(QStringLiteral("LeftPanel"));
    // ShowObjectPanel uses the same 200 as the smallest width when it brings the panel back;
    // change both together.
    left->setMinimumWidth(200);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    TabControl = new QTabBar(left);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    TabControl->addTab(QStringLiteral("Структура предприятия"));
    TabControl->addTab(QStringLiteral("Структура объекта"));
    auto* tabLine = new QHBoxLayout;
    tabLine->setContentsMargins(0, 0, 1, 0);   // the button keeps 1 pixel from the right edge
    tabLine->addWidget(TabControl, 1);
    HidePanelButton = new QToolButton(left);
    HidePanelButton->setObjectName(QStringLiteral("HidePanelButton"));
    HidePanelButton->setText(QStringLiteral("«"));
    HidePanelButton->setToolTip(QStringLiteral("Скрыть перечень объектов"));
    connect(HidePanelButton, &QToolButton::clicked, this, [this] { ShowObjectPanel(false); });
    tabLine->addWidget(HidePanelButton);
    leftLayout->addLayout(tabLine);
    auto* objectBar = new QToolBar(left);
    objectBar->setObjectName(QStringLiteral("ObjectBar"));
    InsertButton = AddBarButton(objectBar, "InsertButton", QStringLiteral("Ввод"));
    InsertMenu = new QMenu(InsertButton);
    DeleteButton = AddBarButton(objectBar, "DeleteButton", QStringLiteral("Удаление"));
    SchemeButton = MenuButton(objectBar, "SchemeButton", QStringLiteral("Работа со схемой"), SchemeMenu);
    connect(AddBarButton(objectBar, "ExpandButton", QStringLiteral("Развернуть дерево")), &QToolButton::clicked, this, [this] {
        // While the lock is held, selectionChanged and checkChanged return at once, so a bulk
        // expand or collapse cannot start database and scheme refreshes.
        ++treeLock_;
        ObjTree->expandAll();
        --treeLock_;
    });
    connect(AddBarButton(objectBar, "CollapseButton", QStringLiteral("Свернуть дерево")), &QToolButton::clicked, this, [this] {
        ++treeLock_;
        ObjTree->collapseAll();
        --treeLock_;
    });
    leftLayout->addWidget(objectBar);
    auto* treeAndPassports = new QSplitter(Qt::Vertical, left);
    ObjTree = new TCBTreeView(treeAndPassports);
    ObjTree->setObjectName(QStringLiteral("ObjTree"));
    ObjTree->setHeaderHidden(true);
    ObjTree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    ObjTree->setItemDelegate(new TNodeNameDelegate(this));
    ObjTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse events of a scroll area arrive at its viewport, not at the tree widget, so the drag
    // handling has to watch the viewport.
    ObjTree->viewport()->installEventFilter(this);
    ProjectPanel = new QWidget(treeAndPassports);
    ProjectPanel->setObjectName(QStringLiteral("ProjectPanel"));
    auto* project = new QVBoxLayout(ProjectPanel);
    project->setContentsMargins(0, 0, 0, 0);
    ProjectCaption = new QLabel(ProjectPanel);
    ProjectCaption->setObjectName(QStringLiteral("ProjectCaption"));
    project->addWidget(ProjectCaption);
    auto* passportBar = new QToolBar(ProjectPanel);
    FormButton = AddBarButton(passportBar, "FormButton", QStringLiteral("Формирование паспорта"));
    PassportDeleteButton = AddBarButton(passportBar, "PassportDeleteButton", QStringLiteral("Удаление"));
    project->addWidget(passportBar);
    KVGrid1 = new TKVGrid(ProjectPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    project->addWidget(KVGrid1, 1);
    leftLayout->addWidget(treeAndPassports, 1);

    LeftDockPanel = new QWidget(topSplitter_);
    LeftDockPanel->setObjectName(QStringLiteral("LeftDockPanel"));
    (new QVBoxLayout(LeftDockPanel))->setContentsMargins(0, 0, 0, 0);
    BottomDockPanel = new QWidget(mainSplitter_);
    BottomDockPanel->setObjectName(QStringLiteral("BottomDockPanel"));
    (new QVBoxLayout(BottomDockPanel))->setContentsMargins(0, 0, 0, 0);
    SetDockSite(LeftDockPanel);
    SetDockSite(BottomDockPanel);
    buildSchemeMenu();

    // Connected after both tabs were added, because adding the first tab already changes the
    // current index. ChangeTab would then run before Scheme, Parameters and Passports exist.
    connect(TabControl, &QTabBar::currentChanged, this, [this](int tab) { ChangeTab(tab); });
    connect(ObjTree, &QTreeWidget::currentItemChanged, this, [this] { selectionChanged(); });
    connect(ObjTree, &QTreeWidget::itemExpanded, this, [this] { ++treeLock_; --treeLock_; });
    // A double click on the enterprise tab opens the object's own structure. Changing the tab
    // index runs ChangeTab, which can still send the user back if there is no building above the
    // object.
    connect(ObjTree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (TabControl->currentIndex() == 0)
            TabControl->setCurrentIndex(1);
    });
    // ShowSchemeLayers takes this handler out while it resets the marks and puts it back
    // afterwards.
    ObjTree->OnNodeCheckedChange = [this](QObject*, TCBTreeNode* node) { checkChanged(node); };
    connect(ObjTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Rebuilt on every opening, since its items depend on the selected type, the tab and the
        // current passport.
        BuildInsertMenu();
        InsertMenu->popup(ObjTree->viewport()->mapToGlobal(at));
    });
    connect(InsertButton, &QToolButton::clicked, this, [this] {
        BuildInsertMenu();
        InsertMenu->popup(InsertButton->mapToGlobal(QPoint(0, InsertButton->height())));
    });
    connect(DeleteButton, &QToolButton::clicked, this, [this] { DeleteObject(); });
    connect(FormButton, &QToolButton::clicked, this, [this] { FormPassport(Date()); });
    connect(PassportDeleteButton, &QToolButton::clicked, this, [this] { DeletePassport(); });
}

// Each command that changes the scheme's content triggers the scheme's own action and then shows
// the layers again. Which commands are available is worked out when the menu opens, not when the
// selection changes.
void TPowerdocMWnd::buildSchemeMenu()
{
    QMenu* load = SchemeMenu->addMenu(QStringLiteral("Загрузить схему"));
    // The submenu's own action is kept so that both ways of loading can be disabled together.
    actLoadScheme = load->menuAction();
    actLoadFile = load->addAction(QStringLiteral("Загрузить из файла"), this, [this] {
        Scheme->SetNewObjectType(SelectedTyp());
        Scheme->actLoadMap->trigger();
        ShowSchemeLayers(true);
    });
    actLoadInet = load->addAction(QStringLiteral("Загрузить из Интернет (OpenStreetMap)"), this, [this] {
        Scheme->actLoadInetMap->trigger();
        // False leaves the check marks as they are and only shows the layers again.
        ShowSchemeLayers(false);
    });
    actBindScheme = SchemeMenu->addAction(QStringLiteral("Привязать схему"), this, [this] {
        Scheme->SetReferencePoints();
        Scheme->ClearMap();
        // Forced because the scheme root has not changed; without it ShowSchemeLayers would keep
        // the old marks instead of setting them afresh.
        ShowSchemeLayers(true, true);
    });
    actDrawScheme = SchemeMenu->addAction(QStringLiteral("Рисовать схему"), this, [this] { Scheme->actSetEdit->trigger(); });
    actDeleteScheme = SchemeMenu->addAction(QStringLiteral("Удалить схему"), this, [this] {
        Scheme->actClear->trigger();
        ShowSchemeLayers(true, true);
    });
    actSaveScheme = SchemeMenu->addAction(QStringLiteral("Сохранить в файле"), this, [this] { Scheme->SaveSchemeImageAs(); });
    connect(SchemeMenu, &QMenu::aboutToShow, this, [this] {
        const bool selected = SelectedNode() != nullptr;
        // SelectedTypeObj gives -1 without a selection, so only a selected object with TypeObj 0
        // counts as having its own scheme.
        const bool ownScheme = selected && SelectedTypeObj() == 0;
        const bool referenced = Scheme->IsBaseReferenced();
        actLoadScheme->setEnabled(ownScheme);
        actBindScheme->setEnabled(ownScheme && referenced);
        actDeleteScheme->setEnabled(ownScheme && referenced);
        // Must follow the line that sets actBindScheme, whose state it reads. On a referenced
        // base, an object with its own scheme can be bound but not drawn, while an object with
        // another TypeObj can be drawn but not bound.
        actDrawScheme->setEnabled(selected && !actBindScheme->isEnabled() && referenced);
        actSaveScheme->setEnabled(selected);
    });
}

// Gives the type list, the scheme and the parameters the same task. It has to run before
// SchemaSync, because the tree query and the insert menu depend on it.
void TPowerdocMWnd::SetTask(const QString& task)
{
    task_ = task;
    MapTypes.LoadTask(task);
    Scheme->SetTask(task);
    Parameters->SetMainTask(task);
}

// ---- the selection ----

TMapObjNode* TPowerdocMWnd::SelectedNode() const
{
    // The cast holds because loadTree creates every item as a TMapObjNode; an item of another
    // class added to this tree would break all such casts. Without a current item the result is
    // null.
    return static_cast<TMapObjNode*>(ObjTree->currentItem());
}

QString TPowerdocMWnd::SelectedId() const
{
    const TMapObjNode* node = SelectedNode();
    return node ? node->Obj.ID : QStringLiteral("0");
}

int TPowerdocMWnd::SelectedTyp() const
{
    const TMapObjNode* node = SelectedNode();
    // -1 keeps "nothing selected" apart from the real type 0, which ChangeTab and UpdateActions
    // treat separately.
    return node ? node->Obj.Typ : -1;
}

int TPowerdocMWnd::SelectedTypeObj() const
{
    const TMapObjNode* node = SelectedNode();
    return node ? node->Obj.TypeObj : -1;
}

QString TPowerdocMWnd::SelectedName() const
{
    const TMapObjNode* node = SelectedNode();
    return node ? node->Obj.Name : QString();
}

QString TPowerdocMWnd::SelectedParentId() const
{
    const TMapObjNode* node = SelectedNode();
    return node ? node->Obj.ParentID : QStringLiteral("0");
}

// A closed or empty list counts as variant "0", so an object without passports is handled like the
// operational state and not like a formed passport.
QString TPowerdocMWnd::CurrentVariant() const
{
    if (!Passports->Active() || Passports->IsEmpty())
        return QStringLiteral("0");
    return Passports->FieldByName(QStringLiteral("VARIANT"))->AsString();
}

// Walks the whole tree from the top and returns the first match, or null. loadTree calls it twice
// for each row, so its cost grows with the size of the tree.
TMapObjNode* TPowerdocMWnd::FindNode(const QString& id) const
{
    for (QTreeWidgetItemIterator it(ObjTree); *it; ++it)
        if (static_cast<TMapObjNode*>(*it)->Obj.ID == id)
            return static_cast<TMapObjNode*>(*it);
    return nullptr;
}

// ---- opening ----

void TPowerdocMWnd::SchemaSync()
{
    // The root must be known before ChangeTab, since loadTree passes it to the query on the
    // enterprise tab.
    rootId_ = EnterpriseRoot(KODP(), mdm::DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = ?"), {KODP()}));
    // Set again because the constructor ran before the caller gave the window its work context.
    Parameters->SetKODP(KODP());
    Parameters->SetRegion(Reg());
    ChangeTab(TabControl->currentIndex());
}

// The panel shares are computed from the current size of DocPanel, so they are set on showing and
// not in the constructor.
void TPowerdocMWnd::showEvent(QShowEvent* event)
{
    TVestraForm::showEvent(event);
    CaptionLine->setText(KODP() + QStringLiteral("  ") +
                         mdm::DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = ?"), {KODP()}) +
                         QLatin1Char(' ') + mdm::DM->GetRegionFullName(Reg()));
    ShowDockPanel(LeftDockPanel, true, Scheme);
    ShowDockPanel(BottomDockPanel, true, Parameters);
}

// Clears and reloads the tree for the given tab. SchemaSync also calls it with the unchanged index
// to do the first load.
void TPowerdocMWnd::ChangeTab(int tab)
{
    if (tab == 1) {
        // The object itself when it is a building or structure, else the nearest one above it; the
        // enterprise and an object without one ask for a building.
        TMapObjNode* node = SelectedTyp() == 0 ? nullptr : SelectedNode();
        // Climbs from the selection: for a part inside a section of a building, two steps up reach
        // the building. Running out of parents leaves node null and leads to the message.
        while (node && node->Obj.Typ != BuildingTyp && node->Obj.Typ != StructureTyp)
            node = static_cast<TMapObjNode*>(node->parent());
        if (!node) {
            QMessageBox::information(this, QStringLiteral("Сообщение"), QStringLiteral("Выберите здание"));
            // Without the blocker, going back to the first tab would call ChangeTab again from
            // within itself.
            const QSignalBlocker block(TabControl);
            TabControl->setCurrentIndex(0);
            tab = 0;
        } else {
            // Set before OpenPassportList and the reload below, which both query by this id.
            buildingId_ = node->Obj.ID;
            ProjectCaption->setText((node->Obj.Typ == BuildingTyp ? QStringLiteral("Здание:") : QStringLiteral("Сооружение:")) +
                                    node->Obj.Name);
            ++treeLock_;   // the tree is reloaded below, once
            OpenPassportList();
            --treeLock_;
        }
    }
    // Read before the clear, which destroys the node it comes from. An empty string makes
    // ReloadTree choose the first node.
    const QString keep = SelectedNode() ? SelectedId() : QString();
    ++treeLock_;
    ObjTree->clear();
    --treeLock_;
    // The node it pointed to has just been deleted with the tree.
    lastSchemeRoot_ = nullptr;
    ReloadTree(tab == 1 ? buildingId_ : keep);
    UpdateActions();
}

// ---- the tree ----

void TPowerdocMWnd::loadTree()
{
    // Chooses one of three sources: the enterprise from its root, the building's live structure
    // when the current passport has no STRUCTID, or the structure stored for that passport.
    QString sql = QStringLiteral("select * from GET_OBJ_LAYERS(?, ?, 11, 0)");
    QVariantList params{task_, rootId_};
    if (TabControl->currentIndex() == 1) {
        const QString structure =
            Passports->Active() && !Passports->IsEmpty() ? Passports->FieldByName(QStringLiteral("STRUCTID"))->AsString() : QString();
        if (structure.isEmpty()) {
            params = {task_, buildingId_};
        } else {
            sql = QStringLiteral("select * from GET_OBJ_LAYERS(?, ?, 31, 0)");
            params = {task_, structure};
        }
    }
    // Kept from row to row. A row whose parent is not in the tree goes under the last parent
    // found, or to the top level if none was found yet, so the query must return parents before
    // their children.
    QTreeWidgetItem* parent = nullptr;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select ID, PARENTID, NAME, TYP, TYPEOBJ, DOTCOUNT from (") + sql + QStringLiteral(")"), params)) {
        TMapObj obj;
        obj.ID = row.value(0).toString();
        obj.ParentID = row.value(1).toString();
        obj.Name = row.value(2).toString();
        obj.Typ = row.value(3).toInt();
        obj.TypeObj = row.value(4).toInt();
        obj.DotCount = row.value(5).toInt();
        // Marks the node as still present; ReloadTree deletes the nodes that were not marked
        // again.
        obj.Loaded = true;
        TMapObjNode* node = FindNode(obj.ID);
        if (TMapObjNode* head = FindNode(obj.ParentID))
            parent = head;
        // A node that is already in the tree is refreshed where it stands and not moved, even if
        // its ParentID has changed. That is why DropNode moves the item itself.
        if (!node)
            node = parent ? new TMapObjNode(parent) : new TMapObjNode(ObjTree);
        node->Obj = obj;
        const int icon = Scheme->GetTypeIconIndex(obj.Typ);
        node->SetImageIndex(icon);
        node->SetSelectedIndex(icon);
        node->setText(0, ObjectNodeText(obj));
        // Tree items are not editable by default, and renaming in place needs this flag.
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    }
}

// With an id it clears all Loaded flags, loads, and deletes the nodes that did not come back. With
// an empty id it only adds and refreshes nodes, then selects the first one.
void TPowerdocMWnd::ReloadTree(const QString& id)
{
    ++treeLock_;
    if (!id.isEmpty())
        for (QTreeWidgetItemIterator it(ObjTree); *it; ++it)
            static_cast<TMapObjNode*>(*it)->Obj.Loaded = false;
    loadTree();
    if (!id.isEmpty()) {
        // Collected first and deleted backwards, because deleting a node also deletes its
        // children. In the order A, its child B, then C, the deletion runs C, B, A and never meets
        // a freed pointer.
        QList<QTreeWidgetItem*> all;
        for (QTreeWidgetItemIterator it(ObjTree); *it; ++it)
            all << *it;
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (!static_cast<TMapObjNode*>(*it)->Obj.Loaded) {
                // Dropped together with the node, so that ShowSchemeLayers does not compare
                // against a deleted root.
                if (*it == lastSchemeRoot_)
                    lastSchemeRoot_ = nullptr;
                delete *it;
            }
    }
    --treeLock_;
    // Nothing can be selected in an empty tree, so the other panes are not refreshed.
    if (ObjTree->topLevelItemCount() == 0)
        return;
    // An id that is not in the new tree, for example after switching to a passport with another
    // structure, falls through to the first node.
    TMapObjNode* node = id.isEmpty() ? nullptr : FindNode(id);
    if (node) {
        ObjTree->setCurrentItem(node);
        node->setExpanded(true);
        Scheme->ScrollToObject(id);
    } else {
        ObjTree->setCurrentItem(ObjTree->topLevelItem(0));
    }
    // Called explicitly because setCurrentItem sends no signal when the item was already current,
    // although its data or the passport may be new.
    selectionChanged();
}

void TPowerdocMWnd::selectNode(TMapObjNode* node)
{
    ObjTree->setCurrentItem(node);
    node->setExpanded(true);
    Scheme->ScrollToObject(node->Obj.ID);
}

void TPowerdocMWnd::selectionChanged()
{
    if (treeLock_ > 0)
        return;
    // The action that starts drawing from the menu also ends it, so it is triggered only while an
    // edit is running.
    if (Scheme->IsEditing())
        Scheme->actSetEdit->trigger();
    BuildPrintMenu();
    // The object tab keeps its building's list open. Reopening it here would run passportScrolled,
    // which reloads the tree and comes back to this method.
    if (TabControl->currentIndex() == 1) {
        ProjectPanel->setEnabled(true);
    } else if (SelectedTyp() == BuildingTyp) {
        // The list is opened on the enterprise tab too, although its panel is hidden there,
        // because CurrentVariant, the parameters, printing and SelectPassport read from it.
        buildingId_ = SelectedId();
        ProjectCaption->setText(QStringLiteral("Здание:") + SelectedName());
        ProjectPanel->setEnabled(true);
        OpenPassportList();
    } else {
        ProjectCaption->clear();
        // With the list closed CurrentVariant is "0", so the parameters of other objects are shown
        // for that variant.
        Passports->Close();
        ProjectPanel->setEnabled(false);
    }
    ProjectPanel->setVisible(TabControl->currentIndex() == 1);
    // This can only switch the button off; passportScrolled is what switches it on for the
    // operational passport.
    FormButton->setEnabled(ProjectPanel->isEnabled() && FormButton->isEnabled());
    KVGrid1->setEnabled(ProjectPanel->isEnabled());
    QPalette look = KVGrid1->palette();
    look.setColor(QPalette::Base, ProjectPanel->isEnabled() ? QColor(Qt::white) : QColor(0xE3, 0xE3, 0xE3));
    KVGrid1->setPalette(look);
    ShowSchemeLayers(true);
    resizeColumns();
    fillParameters();
    updateDefectWindow();
    UpdateActions();
}

// Object, type, variant, year and enterprise are all set before OpenParamTab, so the table is
// opened for one consistent set of keys.
void TPowerdocMWnd::fillParameters()
{
    Parameters->SetObjectID(SelectedId());
    Parameters->SetObjType(SelectedTyp());
    Parameters->SetVariant(CurrentVariant());
    Parameters->SetYearText(YearS());
    Parameters->SetKODP(KODP());
    Parameters->OpenParamTab();
    Parameters->ResizeColumns();
    Parameters->SetCaptionText(QStringLiteral("Параметрические показатели объекта ") + SelectedName());
}

// Sends the scheme the checked objects plus the selected one. With checkSubtree it first finds the
// scheme root of the selection and, if that root is new or force is set, checks its subtree
// afresh.
void TPowerdocMWnd::ShowSchemeLayers(bool checkSubtree, bool force)
{
    // checkChanged returns while this is set, so marks changed here do not start another pass.
    busy_ = true;
    TMapObjNode* node = SelectedNode();
    if (checkSubtree) {
        QTreeWidgetItem* start = node ? node : ObjTree->topLevelItem(0);
        // Climbs to the nearest node with TypeObj 0, the one with its own scheme. From a node of
        // TypeObj 1 under another of TypeObj 1 under one of TypeObj 0, the last is taken; a top
        // node ends the climb whatever its type.
        QTreeWidgetItem* root = start;
        while (root && static_cast<TMapObjNode*>(root)->Obj.TypeObj != 0 && root->parent())
            root = root->parent();
        if (root && (root != lastSchemeRoot_ || force)) {
            // Taken out because SetChecked on each node could otherwise run checkChanged, which
            // copies marks down to children and redraws.
            const auto handler = std::exchange(ObjTree->OnNodeCheckedChange, nullptr);
            for (QTreeWidgetItemIterator it(ObjTree); *it; ++it)
                static_cast<TCBTreeNode*>(*it)->SetChecked(false);
            lastSchemeRoot_ = root;
            checkSchemeRoot(root);
            ObjTree->OnNodeCheckedChange = handler;
        }
    }
    QString layers;
    for (QTreeWidgetItemIterator it(ObjTree); *it; ++it)
        if (static_cast<TCBTreeNode*>(*it)->IsChecked())
            layers += static_cast<TMapObjNode*>(*it)->Obj.ID + QLatin1Char(';');
    // The added semicolons make the search match whole ids. With layers "12;15;" and id "5", ";5;"
    // is not found and the result is "12;15;5;"; without them "5;" would match inside "15;".
    const QString id = SelectedId();
    if (!(QLatin1Char(';') + layers).contains(QLatin1Char(';') + id + QLatin1Char(';')))
        layers += id + QLatin1Char(';');
    Scheme->ShowLayers(id, layers);
    busy_ = false;
}

// Checks a scheme root and everything drawn on it. A child with TypeObj 0 has its own scheme, so
// it is left out together with all its descendants.
void TPowerdocMWnd::checkSchemeRoot(QTreeWidgetItem* root)
{
    auto* node = static_cast<TMapObjNode*>(root);
    node->SetCheckType(1);
    node->SetChecked(true);
    root->setExpanded(true);
    for (int i = 0; i < root->childCount(); ++i)
        if (static_cast<TMapObjNode*>(root->child(i))->Obj.TypeObj != 0)
            checkSchemeRoot(root->child(i));
}

// Stops at nodes of Typ 0 or 2 and leaves their subtrees untouched. The test is on Typ, whereas
// checkSchemeRoot goes by TypeObj.
void TPowerdocMWnd::setSubtreeChecked(QTreeWidgetItem* item, bool checked)
{
    auto* node = static_cast<TMapObjNode*>(item);
    if (node->Obj.Typ == 0 || node->Obj.Typ == 2)
        return;
    node->SetChecked(checked);
    for (int i = 0; i < item->childCount(); ++i)
        setSubtreeChecked(item->child(i), checked);
}

// Copies the node's new mark to its descendants and redraws. The marks survive the redraw as long
// as the selection's scheme root is unchanged.
void TPowerdocMWnd::checkChanged(TCBTreeNode* node)
{
    if (treeLock_ > 0 || busy_)
        return;
    const bool checked = node->IsChecked();
    for (int i = 0; i < node->childCount(); ++i)
        setSubtreeChecked(node->child(i), checked);
    ShowSchemeLayers(true);
}

void TPowerdocMWnd::objectPicked(const QString& ids)
{
    Scheme->ClearSelection();
    // The picked ids come one per line and the first one is used. An empty pick or an id outside
    // the tree leaves the selection as it was.
    const QString first = ids.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts).value(0).trimmed();
    if (TMapObjNode* node = FindNode(first))
        selectNode(node);
}

void TPowerdocMWnd::objectChanged(const QString& id)
{
    // An id that is not in the tree falls back to the selected node, which is then reread by its
    // own id.
    TMapObjNode* node = FindNode(id);
    if (!node)
        node = SelectedNode();
    if (!node)
        return;
    node->Obj.Name = mdm::DM->GetSQL(QStringLiteral("select NAME from OBJSTR a where a.ID = ?"), {node->Obj.ID});
    // The point count decides the " (x)" mark: once an object of TypeObj 1 gets its first points
    // the count leaves 0 and the mark disappears.
    node->Obj.DotCount = mdm::DM->GetIntSQL(QStringLiteral("select count(*) from OBJKOOR where ID = ?"), 0, {node->Obj.ID});
    node->setText(0, ObjectNodeText(node->Obj));
}

// ---- dragging ----

bool TPowerdocMWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Dragging is done by hand: a press stores the position, a move starts the drag and a release
    // drops. Other events go on to the base class.
    if (watched == ObjTree->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                pressAt_ = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if ((mouse->buttons() & Qt::LeftButton) && !dragNode_ &&
                (std::abs(at.x() - pressAt_.x()) > 3 || std::abs(at.y() - pressAt_.y()) > 3)) {
                // The node is taken from the press position, since the pointer may already be over
                // a neighbour. A press at x = 10 starts no drag at 13 but does at 14.
                dragNode_ = static_cast<TMapObjNode*>(ObjTree->itemAt(pressAt_));
                dragTyp_ = dragNode_ ? dragNode_->Obj.Typ : 0;
                if (dragNode_)
                    ObjTree->viewport()->setCursor(Qt::DragMoveCursor);
            }
        } else if (event->type() == QEvent::MouseButtonRelease && dragNode_) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            ObjTree->viewport()->unsetCursor();
            DropNode(dragNode_, static_cast<TMapObjNode*>(ObjTree->itemAt(mouse->position().toPoint())));
            // The release is consumed so that the tree does not also handle it as the end of a
            // click.
            return true;
        }
    }
    return TVestraForm::eventFilter(watched, event);
}

// Makes all its checks before touching the tree or the database. A refused drop therefore only
// clears the drag state and returns false.
bool TPowerdocMWnd::DropNode(TMapObjNode* dragged, TMapObjNode* target)
{
    busy_ = true;
    const auto refuse = [this] {
        dragNode_ = nullptr;
        dragTyp_ = 0;
        busy_ = false;
        return false;
    };
    // A release over empty space gives a null target and ends here.
    if (!target || !SelectedNode() || !dragged || target == dragged)
        return refuse();
    // The permitted parent types belong to the dragged object's type within the current task; the
    // target's type must be among them.
    const QString parentObj = mdm::DM->GetSQL(QStringLiteral("select PARENTOBJ from SPROBJTYP where TASK = ? and ID = ?"),
                                              {task_, dragged->Obj.Typ});
    if (!ParentObjAllows(parentObj, target->Obj.Typ))
        return refuse();
    // Walks from the target up to the top. Meeting the dragged node on the way means the move
    // would hang a branch under itself and cut it off from the tree.
    for (QTreeWidgetItem* up = target; up; up = up->parent())
        if (up == dragged)   // under itself
            return refuse();
    const QString id = dragged->Obj.ID;
    // The item is detached without being deleted, and this has to come first: addChild ignores an
    // item that still belongs to a parent or a tree.
    if (QTreeWidgetItem* from = dragged->parent())
        from->removeChild(dragged);
    else
        ObjTree->takeTopLevelItem(ObjTree->indexOfTopLevelItem(dragged));
    target->addChild(dragged);
    dragged->Obj.ParentID = target->Obj.ID;
    if (id != target->Obj.ID)
        mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set ID1 = ? where ID = ?"), {target->Obj.ID, id});
    ReloadTree(id);
    // The object may now belong to another scheme, so the next pass of ShowSchemeLayers has to set
    // the marks anew.
    lastSchemeRoot_ = nullptr;
    dragNode_ = nullptr;
    dragTyp_ = 0;
    busy_ = false;
    return true;
}

// ---- renaming, inserting, copying, deleting ----

void TPowerdocMWnd::RenameNode(TMapObjNode* node, const QString& text)
{
    const QString name = NameFromNodeText(text);
    // EditingAllowed follows the passport row, so names can be changed in the operational variant
    // only. A refused or blank name puts the old label back.
    if (name.trimmed().isEmpty() || !Scheme->EditingAllowed) {
        node->setText(0, ObjectNodeText(node->Obj));
        return;
    }
    // A layer already loaded in the scheme gets the name too, so the redraw at the end shows it
    // without a reload.
    if (tMapLayer* layer = Scheme->FindLayer(node->Obj.ID, true))
        layer->Name = name;
    mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set NAME = ? where ID = ?"), {name, node->Obj.ID});
    node->Obj.Name = name;
    node->setText(0, ObjectNodeText(node->Obj));
    Scheme->RedrawPlan();
}

// Offers the types whose parent list contains the selected type. On the object tab with a formed
// passport it shows just a disabled note, because that structure is not edited.
void TPowerdocMWnd::BuildInsertMenu()
{
    InsertMenu->clear();
    const int selected = SelectedTyp();
    const bool enterprise = TabControl->currentIndex() == 0;
    if (!enterprise && CurrentVariant() != QLatin1String("0")) {
        // a note in place of the items, not a command
        InsertMenu->addAction(QStringLiteral("Редактирование структуры допустимо"))->setEnabled(false);
        InsertMenu->addAction(QStringLiteral("только в эксплуатационном периоде"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < MapTypes.GetCount(); ++i) {
        const int type = MapTypes.GetIDAt(i);
        // The object tab shows the inside of one building, so no further building is offered
        // there.
        if (!enterprise && type == BuildingTyp)
            continue;
        // A type without a parent list cannot be placed under anything.
        const QStringList* parents = MapTypes.GetParentObj(i);
        if (!parents || !parents->contains(QString::number(selected)))
            continue;
        QAction* item = InsertMenu->addAction(MapTypes.GetName(i), this, [this, type] { InsObjClick(type); });
        item->setData(type);
    }
    // The enterprise tab copies buildings only; the object tab copies the parts inside but not the
    // building itself.
    const bool copy = enterprise ? selected == BuildingTyp : selected != 0 && selected != BuildingTyp;
    if (copy) {
        if (!InsertMenu->isEmpty())
            InsertMenu->addSeparator();
        InsertMenu->addAction(QStringLiteral("Копировать объект"), this, [this] { CopyStruct(); });
    }
}

// Creates the object under the selected node, commits it and selects it by its new id.
void TPowerdocMWnd::InsObjClick(int typeId)
{
    // A running edit of a node's text is cancelled, as Escape would.
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != ObjTree && ObjTree->isAncestorOf(editor)) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &escape);
    }
    const QString name = MapTypes.GetNameByID(typeId);
    const QString id = mdm::DM->NewId();
    const QString parent = SelectedId();
    // Goes by the highest number among the siblings, not by how many there are, so gaps left by
    // deleted objects are not refilled. An empty answer starts the numbering at 1.
    QString number = mdm::DM->GetSQL(QStringLiteral("select GNV(max(NUM)) + 1 from OBJSTR where ID1 = ?"), {parent});
    if (number.isEmpty())
        number = QStringLiteral("1");
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NUM, NAME, KODP, LINKTYPE) values (?, ?, ?, ?, ?, ?, 1)"),
                     {id, parent, typeId, number, name + QLatin1Char(' ') + number, KODP()});
    if (MapTypes.GetKindByID(typeId) == 0) {
        // An object with a scheme of its own starts with an empty picture.
        QImage blank(1, 1, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        blank.save(&buffer, "BMP");
        mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set MAP = ?, MAPTYPE = 0 where ID = ?"), {bytes, id});
    }
    // Committed before the reload, with the transaction kept open for the queries that follow.
    mdm::DM->MainTR.CommitRetaining();
    ReloadTree(id);
}

void TPowerdocMWnd::CopyStruct()
{
    mdm::DM->ExecSQL(QStringLiteral("execute procedure OBJSTR_COPYOBJ(?, null, '010', ?, null, 0)"), {SelectedId(), task_});
    mdm::DM->MainTR.CommitRetaining();
    // The id of the copy is not known here, so the reload gets no id: it adds the new nodes and
    // selects the first one in the tree.
    ReloadTree(QString());
}

void TPowerdocMWnd::DeleteObject()
{
    if (!SelectedNode())
        return;
    if (QMessageBox::question(this, QString(),
                              QStringLiteral("Вы уверены в удалении из перечня объектов расчета объекта \"") + SelectedName() +
                                  QStringLiteral("\" ?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // Read before the delete, because the reload selects the parent in place of the object that is
    // gone.
    const QString parent = SelectedParentId();
    ++treeLock_;
    mdm::DM->ExecSQL(QStringLiteral("delete from OBJSTR where ID = ?"), {SelectedId()});
    mdm::DM->MainTR.CommitRetaining();
    --treeLock_;
    // The deleted object no longer comes back from the query, so ReloadTree removes its node.
    ReloadTree(parent);
}

// ---- passports ----

void TPowerdocMWnd::OpenPassportList()
{
    // Shows the passports of buildingId_ for this task, lowest variant first, so the operational
    // one leads. Rows without a TASK are included because the operational passport is created
    // below without one and thus appears under every task.
    Passports->Close();
    Passports->SelectSQL().SetText(
        QStringLiteral("select * from EN_PASP_BUILD where BUILDID = :BUILDID and (TASK = :TASK or TASK is null) order by VARIANT"));
    Passports->Params().ParamByName(QStringLiteral("BUILDID")).SetAsString(buildingId_);
    Passports->Params().ParamByName(QStringLiteral("TASK")).SetAsString(task_);
    // Keeps Open, Append and Post from running passportScrolled for each step; it is called once
    // when the list is complete.
    scrolling_ = false;
    Passports->Open();
    // Without a building id there is nothing to attach a passport to, so the list stays empty.
    if (Passports->IsEmpty() && !buildingId_.isEmpty()) {
        // A building's list starts with its operational passport.
        Passports->CanInsert = true;
        Passports->Append();
        Passports->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
        Passports->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
        Passports->FieldByName(QStringLiteral("BUILDID"))->SetAsString(buildingId_);
        Passports->FieldByName(QStringLiteral("VARIANT"))->SetAsString(QStringLiteral("0"));
        Passports->FieldByName(QStringLiteral("KOD"))->SetAsString(QStringLiteral("Эксплуатационный"));
        Passports->Post();
        Passports->CanInsert = false;
    }
    scrolling_ = true;
    passportScrolled();
}

// Applies the current passport to the rest of the window: which buttons work, whether the scheme
// may be edited, and which structure and parameters are shown.
void TPowerdocMWnd::passportScrolled()
{
    const bool operational = CurrentVariant() == QLatin1String("0");
    FormButton->setEnabled(operational && ProjectPanel->isEnabled());
    // Relies on the line above: the row that can form a passport cannot be deleted, and a formed
    // passport can be deleted but not formed from.
    PassportDeleteButton->setEnabled(!FormButton->isEnabled() && ProjectPanel->isEnabled());
    KVGrid1->setEnabled(ProjectPanel->isEnabled());
    Scheme->SetEditingAllowed(operational);
    fillParameters();
    // Another passport may have another STRUCTID, so the object tree is loaded again. When the
    // lock is held the caller reloads it afterwards.
    if (TabControl->currentIndex() == 1 && treeLock_ == 0)
        ReloadTree(SelectedNode() ? SelectedId() : buildingId_);
}

// Settles period and variant, lets PASP_FORM store the structure, then appends the passport row
// and reads it back. The argument only provides the proposed period.
void TPowerdocMWnd::FormPassport(TDateTime today)
{
    TDateTime start = StartOfQuarterOf(today);
    TDateTime end = EndOfQuarterOf(today);
    SelectPeriodWithPresets(start, end);
    // Numbers are counted per building across all tasks. The operational passport holds 0, so the
    // first formed one gets 1.
    QString variant = mdm::DM->GetSQL(
        QStringLiteral("select max(GNV(VARIANT)) + 1 from EN_PASP_BUILD where KODP = ? and BUILDID = ?"), {KODP(), buildingId_});
    if (variant.isEmpty())
        variant = QStringLiteral("1");
    // The hash stands for the present structure. If an earlier passport of this building and task
    // has the same hash, its stored structure is passed on for reuse.
    const QString hash = mdm::DM->GetSQL(QStringLiteral("select R_HASH from MAPHASH(?, ?)"), {buildingId_, task_});
    const QString structure = mdm::DM->GetSQL(
        QStringLiteral("select first 1 STRUCTID from EN_PASP_BUILD where STRUCTHASH = ? and BUILDID = ? and TASK = ?"),
        {hash, buildingId_, task_});
    // An invalid QVariant is bound as NULL, which differs from an empty string in SQL and tells
    // the procedure that there is no earlier structure.
    const QVariant structValue = structure.isEmpty() ? QVariant() : QVariant(structure);
    mdm::DM->ExecSQL(QStringLiteral("execute procedure PASP_FORM(?, ?, ?, ?, ?)"),
                     {buildingId_, structValue, task_, structValue, variant});
    // Matching on the full key overwrites a date already stored for this variant instead of adding
    // a second row.
    mdm::DM->ExecSQL(QStringLiteral("update or insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (?, ?, 1, ?, -1, ?) "
                                    "matching (ID, PARID, TYP, VARIANT, BLKNUM)"),
                     {buildingId_, FormingDateParameter, variant, DateToStr(Date())});
    // As in OpenPassportList, row events stay off until the new row is stored, reread and current.
    scrolling_ = false;
    Passports->CanInsert = true;
    Passports->Append();
    Passports->FieldByName(QStringLiteral("ID"))->SetAsString(mdm::DM->NewId());
    Passports->FieldByName(QStringLiteral("KODP"))->SetAsString(KODP());
    Passports->FieldByName(QStringLiteral("BUILDID"))->SetAsString(buildingId_);
    Passports->FieldByName(QStringLiteral("DATEB"))->SetAsDateTime(start);
    Passports->FieldByName(QStringLiteral("DATEE"))->SetAsDateTime(end);
    Passports->FieldByName(QStringLiteral("VARIANT"))->SetAsString(variant);
    Passports->FieldByName(QStringLiteral("TASK"))->SetAsString(task_);
    Passports->FieldByName(QStringLiteral("STRUCTHASH"))->SetAsString(hash);
    Passports->Post();
    Passports->CanInsert = false;
    // The stored row has taken its structure copy; read it back.
    const QString id = Passports->FieldByName(QStringLiteral("ID"))->AsString();
    Passports->Close();
    Passports->Open();
    // Reopening starts at the first row, the operational passport, so the new one has to be found
    // again by its id.
    Passports->Locate(QStringLiteral("ID"), id, {});
    scrolling_ = true;
    // With the new variant current this switches forming off and deletion on, and locks the scheme
    // against editing.
    passportScrolled();
}

void TPowerdocMWnd::DeletePassport()
{
    if (!Passports->Active() || Passports->IsEmpty())
        return;
    if (QMessageBox::question(this, QString(),
                              QStringLiteral("Удалить паспорт \"") + Passports->FieldByName(QStringLiteral("KOD"))->AsString() +
                                  QStringLiteral("\"?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // AfterPost does not run for a deletion, so the commit has to follow explicitly. The
    // operational row is kept from coming here by the button state set in passportScrolled.
    Passports->Delete();
    mdm::DM->MainTR.CommitRetaining();
}

// Needs the tree loaded. Selecting the building on the enterprise tab opens its passport list
// through selectionChanged, and only then can the row be located in it.
void TPowerdocMWnd::SelectPassport(const QString& passportId)
{
    const QString building = mdm::DM->GetSQL(QStringLiteral("select BUILDID from EN_PASP_BUILD where ID = ?"), {passportId});
    // The building is looked for in the whole tree, not only below its first node.
    if (TMapObjNode* node = building.isEmpty() ? nullptr : FindNode(building))
        ObjTree->setCurrentItem(node);
    if (Passports->Active())
        Passports->Locate(QStringLiteral("ID"), passportId, {});
}

// ---- printing ----

void TPowerdocMWnd::BuildPrintMenu()
{
    // Rebuilt for each selection, as the forms depend on task and object type. PrintIds is filled
    // in step with the menu, and the notice shown when there are no forms gets an empty id to keep
    // the two aligned.
    PrintMenu->clear();
    PrintIds.clear();
    const auto rows = mdm::DM->QueryRows(QStringLiteral("select ID, NAME from OBJ_PRINTDOC where TASK = ? and TYP = ? order by ID"),
                                         {task_, SelectedTyp()});
    if (rows.empty()) {
        PrintMenu->addAction(NoPrintForms);
        PrintIds << QString();
        return;
    }
    for (const QVariantList& row : rows) {
        const QString id = row.value(0).toString();
        PrintIds << id;
        // The id is captured by value because the menu outlives the query rows.
        PrintMenu->addAction(row.value(1).toString(), this, [this, id] { PrintMenuClick(id); });
    }
}

void TPowerdocMWnd::PrintMenuClick(const QString& id)
{
    // A blank id stands for no form, so nothing is printed.
    if (id.trimmed().isEmpty())
        return;
    PrintPassportForm(id.trimmed(), SelectedId(), CurrentVariant());
}

// ---- the defect statement ----

QString TPowerdocMWnd::defectData() const
{
    // The selected id goes into the first two fields and the task into the third: object 15 gives
    // "15;15;" followed by the task.
    return SelectedId() + QLatin1Char(';') + SelectedId() + QLatin1Char(';') + task_;
}

void TPowerdocMWnd::toggleDefectWindow()
{
    // Closing raises finished, and DefFormClose then resets the flag and the button, so nothing
    // more is done on this path.
    if (defectShown_) {
        if (defectWindow_)
            defectWindow_->close();
        return;
    }
    defectWindow_ = new TDockWinForm(this, QStringLiteral("TFBlastlibObs"), QStringLiteral("3;1;0;"), QStringLiteral("blastlib.dll"));
    defectWindow_->setWindowTitle(QStringLiteral("Дефектная ведомость"));
    // This also covers the user closing the docked window directly, so the button does not stay
    // pressed.
    connect(defectWindow_, &QDialog::finished, this, [this] { DefFormClose(); });
    defectWindow_->SetAutoDocing(true);
    defectWindow_->ManualDock(BottomDockPanel);
    defectShown_ = true;
    DefectButton->setChecked(true);
    ShowDockPanel(BottomDockPanel, true, defectWindow_);
    defectWindow_->OpenModule(defectData());
}

void TPowerdocMWnd::DefFormClose()
{
    if (defectWindow_)
        defectWindow_->CloseModule();
    defectShown_ = false;
    // Set in code because the window can close without a click on this button.
    DefectButton->setChecked(false);
}

void TPowerdocMWnd::updateDefectWindow()
{
    // Does nothing unless the window is open, so every selection change and resize can call it
    // freely.
    if (defectShown_ && defectWindow_)
        defectWindow_->RefreshModule(defectData());
}

// ---- layout ----

void TPowerdocMWnd::ShowDockPanel(QWidget* panel, bool show, QWidget* control)
{
    if (!show) {
        // Counts the visible windows docked in the panel. With two of them the request to hide is
        // dropped, because the other one still needs the panel; with one or none the panel closes.
        int visible = 0;
        for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            visible += child->isVisible() ? 1 : 0;
        if (visible > 1)
            return;
    }
    const QRect client = DocPanel->contentsRect();
    if (panel == BottomDockPanel) {
        // The lower panel gets a third of the height: of 900 pixels it takes 300, and the rest
        // goes to the upper part.
        const int height = show ? client.height() / 3 : 0;
        mainSplitter_->setSizes({std::max(0, mainSplitter_->height() - height), height});
    } else {
        // The scheme gets three quarters of the width, so 1600 gives 1200. Division comes first,
        // so a width of 1603 gives 1200 as well.
        const int width = show ? client.width() / 4 * 3 : 0;
        const int strip = ObjectStrip->isVisible() ? TVerticalTitleStrip::StripWidth : 0;
        // While the strip is shown the object panel is collapsed and keeps width 0.
        topSplitter_->setSizes({strip, strip ? 0 : std::max(0, topSplitter_->width() - width), width});
    }
    panel->setVisible(show);
    if (show && control)
        control->show();
    Parameters->ResizeColumns();
    if (defectWindow_)
        defectWindow_->RefreshModule(QString());
}

// Swaps the object panel for a narrow strip and back, moving the freed width to the scheme and
// returning it later.
void TPowerdocMWnd::ShowObjectPanel(bool show)
{
    // Read before anything is hidden or shown, since that changes the splitter's sizes.
    QList<int> sizes = topSplitter_->sizes();   // strip, object panel, scheme
    if (!show) {
        // Remembered for the way back. A panel of 300 beside a scheme of 900 leaves the scheme
        // 1200 less the strip's width.
        panelWidth_ = sizes[1];
        LeftPanel->hide();
        ObjectStrip->show();
        topSplitter_->setSizes({TVerticalTitleStrip::StripWidth, 0, sizes[2] + panelWidth_ - TVerticalTitleStrip::StripWidth});
    } else {
        ObjectStrip->hide();
        LeftPanel->show();
        // A remembered width below 200 is raised to the panel's minimum.
        const int width = std::max(panelWidth_, 200);
        topSplitter_->setSizes({0, width, std::max(0, sizes[2] - (width - TVerticalTitleStrip::StripWidth))});
    }
}

void TPowerdocMWnd::resizeColumns()
{
    // One equal share for each of the three columns added in the constructor; a new column needs a
    // share here.
    FitGridColumns(KVGrid1, {1, 1, 1});
}

void TPowerdocMWnd::ResizeForm()
{
    resizeColumns();
    updateDefectWindow();
}

void TPowerdocMWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeForm();
}

void TPowerdocMWnd::UpdateActions()
{
    const int typ = SelectedTyp();
    const bool objectTab = TabControl->currentIndex() == 1;
    const bool operational = CurrentVariant() == QLatin1String("0");
    // Nothing selected (-1) and type 0 cannot be deleted, nor can the building on the object tab,
    // where it is the object whose structure is being shown.
    DeleteButton->setEnabled(typ != 0 && typ != -1 && !(objectTab && typ == BuildingTyp));
    InsertButton->setEnabled(!objectTab || typ != 0 || operational);
    ProjectPanel->setEnabled(objectTab || typ > 0);
    // An object of kind 0 keeps the menu in formed passports too. The commands inside are narrowed
    // further each time the menu opens.
    SchemeButton->setEnabled(MapTypes.GetKindByID(typ) == 0 || operational);
}

void TPowerdocMWnd::closeEvent(QCloseEvent* event)
{
    // The module is told to close before its host window is deleted. The pointer then becomes
    // null, so a repeated close skips this block.
    if (defectWindow_) {
        defectWindow_->CloseModule();
        delete defectWindow_.data();
    }
    // Posting first saves what was typed in the grid, and AfterPost commits it; the list is closed
    // after that.
    if (Passports->State() == dsEdit || Passports->State() == dsInsert)
        Passports->Post();
    Passports->Close();
    // The docked windows are freed once only, because closeEvent can be called again for the same
    // window.
    if (!released_) {
        released_ = true;
        Parameters->hide();
        FreeDockedWindow(Parameters);
        Scheme->ClearMap();
        Scheme->hide();
        FreeDockedWindow(Scheme);
    }
    TVestraForm::closeEvent(event);
}

void ShowPowerdocMainWindow(const QString& task, const QString& kodp, const QString& region, int year)
{
    // An empty passport id opens the window on the enterprise tab without selecting a passport.
    ShowPowerdocPassport(task, kodp, region, year, QString());
}

void ShowPowerdocPassport(const QString& task, const QString& kodp, const QString& region, int year,
                          const QString& passportId)
{
    // While a window is open a further call does nothing, even if it names another passport or
    // enterprise.
    if (OpenWindow)
        return;
    TPowerdocMWnd window;
    OpenWindow = &window;
    // Context, task and SchemaSync must keep this order: SchemaSync reads the first two to find
    // the root and load the tree that SelectPassport searches.
    window.SetWorkContext(kodp, region, year);
    window.SetTask(task);
    window.SchemaSync();
    if (!passportId.isEmpty())
        window.SelectPassport(passportId);
    window.setWindowState(Qt::WindowMaximized);
    // Returns when the window is closed; the window object is then destroyed on leaving the
    // function.
    window.ShowModal();
}

}   // namespace powerdoc
