/*
 * Shows an enterprise's water-use structure for one year and lets the user edit its permitted and
 * actual figures. Control runs in a chain: a node chosen in PR refills the in-memory ObjList, the
 * current ObjList row sets the tab counts and visible tabs, and the current tab decides which
 * records WP_POTR loads into ObjTab, NormGrid and FactGrid. These three grids share one data
 * source, so they stay on the same record. Handlers are detached or signals blocked while a stage
 * is rebuilt, and the next stage is then called once by hand. The work context must be set before
 * the tree is filled, because the queries take KODP() and Year().
 */
#include "modules/water/ui/WPrMain.h"

#include "modules/water/core/StructureRecords.h"
#include "modules/water/core/NullableNumbers.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/WPrS.h"
#include "modules/water/ui/WaterNavigator.h"
#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/DTree.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/KLUnit.h"
#include "shared/forms/TreeNodes.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// Entry i feeds ObjGrid column i + 2: consumption actual, consumption permitted, discharge actual,
// discharge permitted. The daily list below must keep the same order, or switching between the two
// would put figures under the wrong titles.
const char* const AmountFieldsAnnual[] = {"WPFactG", "WPNormG", "WOFactG", "WONormG"};
const char* const AmountFieldsDaily[] = {"WPFactS", "WPNormS", "WOFactS", "WONormS"};

// The ObjTab columns: field, title, pages shown on (bits), read-only.
struct TObjTabColumn
{
    const char* Field;
    const char* Title;
    // Bit n stands for tab n of TabControl1, so a column for several pages has several bits set.
    int Pages;
    bool ReadOnly;
};
// Five bits for the five tabs. A sixth tab would need a wider mask, or the columns marked AllPages
// would stay hidden on it.
constexpr int AllPages = 0x1f;
// PageBit(2) is 4, so AllPages & ~PageBit(2) is 0x1b: shown on each page except the third.
constexpr int PageBit(int page) { return 1 << page; }
// The position in this table is also the column index in ObjTab: setColumnVisibility pairs them by
// index, and ResizeColumns passes fourteen numbers in the same order. Adding or moving an entry
// means changing that list too.
const TObjTabColumn ObjTabColumns[] = {
    {"KOD", "Инвентарый номер", PageBit(EquipmentPage), true},
    {"OBJNAME", "Наименование ", AllPages & ~PageBit(ProductsPage), true},
    {"OKPNAME", "Наименование продукции по ОКП", PageBit(ProductsPage), true},
    {"GOSTNAME", "Натменование продукции по ГОСТ", PageBit(ProductsPage), true},
    {"NDOG", "Номер договора", PageBit(ConsumersPage), false},
    {"DOGDATE", "Дата заключения договора", PageBit(ConsumersPage), false},
    {"DOG2TP", "Сдает ли перимающая организация отчет по форме 2ТП", PageBit(ConsumersPage), false},
    {"TYPOBOR", "Тип оборудования", PageBit(EquipmentPage), false},
    {"EDI", "Единицы измерения количества потребителей", PageBit(OrganisationsPage), false},
    {"KOL", "Количество потребителей", PageBit(OrganisationsPage), false},
    {"VOLVANN", "Объем ванны в литрах", PageBit(EquipmentPage), false},
    {"KWI", "Вид использования", AllPages, true},
    {"ONAME", "Система водопотребления", AllPages, true},
    {"PNAME", "Система водоотведения", AllPages & ~PageBit(ProductsPage), true},
};

// The columns of the permitted and actual grids: the field's stem (NORM or FACT goes in at %1),
// its title, the pages shown on.
struct TValueColumn
{
    const char* Field;
    const char* Title;
    int Pages;
};
// Order matters here as well. ValueGroups places its captions by index (1 and 2 are the working
// time, 3 and 4 the drains, 5 to 7 consumption, 8 and 9 discharge), setColumnVisibility retitles
// columns 0 and 5, and ResizeColumns lists indexes 0 to 10.
const TValueColumn ValueColumns[] = {
    {"SQ%1", "Площадь\nобрабат.\nповерхн.", PageBit(EquipmentPage) | PageBit(ProductsPage)},
    {"VRS%1", "час/сут", PageBit(EquipmentPage)},
    {"VRG%1", "дней/год", AllPages},
    {"SLIV%1S", "в сутки", PageBit(EquipmentPage)},
    {"SLIV%1G", "в год", PageBit(EquipmentPage)},
    {"WP%1CH", "л/час", PageBit(EquipmentPage) | PageBit(ProductsPage)},
    {"WP%1S", "м3/сут", AllPages},
    {"WP%1G", "тыс.м3/год", AllPages},
    {"WO%1S", "м3/сут", AllPages & ~PageBit(ProductsPage)},
    {"WO%1G", "тыс.м3/год", AllPages & ~PageBit(ProductsPage)},
    {"LOSS%1", "Потери", AllPages & ~PageBit(ProductsPage)},
};
// The captions over the columns of the permitted and actual grids.
const std::vector<THeaderGroup> ValueGroups{{QStringLiteral("Время работы"), 1, 2},
                                            {QStringLiteral("количество сливов"), 3, 2},
                                            {QStringLiteral("Водопотребление"), 5, 3},
                                            {QStringLiteral("Водоотведение"), 8, 2}};

// The position of a text is the number kept in WPTYP: 0 for production equipment, 1 and 2 for the
// two kinds of bath. Reordering the list would change the meaning of stored records.
const QStringList EquipmentKinds{QStringLiteral("Производственное"), QStringLiteral("Ванна технологическая"),
                                 QStringLiteral("Ванна промывочная")};
// The position is the stored DOG2TP value, so "Да" is 2. Index 0 also serves as the fallback for a
// text that is not in the list.
const QStringList ReportKinds{QStringLiteral("Не указано"), QStringLiteral("Нет"), QStringLiteral("Да")};

// Gives the part that replaces %1 in a field stem: 1 selects the permitted side, and a different
// number selects the actual one. With 1, "WP%1S" becomes WPNORMS.
QString Side(int target)
{
    return target == 1 ? QStringLiteral("NORM") : QStringLiteral("FACT");
}

}   // namespace

// Builds the data sets first, then the widgets bound to them, and connects the events last, so
// that no handler runs against a grid or data set that does not exist yet. No records are loaded
// here; that waits for SchemaSync.
TWPrMain::TWPrMain(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("WPrMain"));
    setWindowTitle(QStringLiteral("Структура предприятия"));
    ObjList = new TkvMemoryData;
    // ID is text and may be null: a row without an ID stands for the enterprise as a whole, and
    // later code tests for exactly that.
    for (const char* name : {"ID", "KODP", "ID1", "KOD", "ObjName", "TypeName"})
        ObjList->FieldDefs().Add(QString::fromLatin1(name), ftString, 200);
    for (const char* name : {"Typ", "NUM", "SortInd", "ChildCount"})
        ObjList->FieldDefs().Add(QString::fromLatin1(name), ftInteger, 0);
    for (const char* name : {"WOFactS", "WONormS", "WOFactG", "WONormG", "WPFactS", "WPNormS", "WPFactG", "WPNormG"})
        ObjList->FieldDefs().Add(QString::fromLatin1(name), ftFloat, 0);
    ObjList->CanEdit = ObjList->CanInsert = ObjList->CanDelete = true;
    objSource_ = new TDataSource(ObjList);
    WP_POTR = CreateDataSet();
    recordSource_ = new TDataSource(WP_POTR);

    QVBoxLayout* layout = CreateDocPanel();
    auto* pages = new QTabWidget(DocPanel);
    pages->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(pages, 1);
    auto* consumers = new QSplitter(pages);
    pages->addTab(consumers, QStringLiteral("Потребители"));
    for (const char* caption : {"Водопотребление", "Водоотведение", "Поверхностные стоки", "Сводные данные"})
        pages->addTab(new QWidget(pages), QString::fromUtf8(caption));

    auto* left = new QSplitter(Qt::Vertical, consumers);
    auto* treePanel = new QWidget(left);
    auto* treeLayout = new QVBoxLayout(treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    auto* treeBar = new QToolBar(treePanel);
    QToolButton* filter = AddBarButton(treeBar, "FilterButton", QStringLiteral("Отбор"));
    filter->setEnabled(false);
    QToolButton* edit = AddBarButton(treeBar, "EditButton", QStringLiteral("Править"));
    treeLayout->addWidget(treeBar);
    PR = new TDataTree(treePanel);
    PR->setObjectName(QStringLiteral("PR"));
    PR->RegTree = true;
    treeLayout->addWidget(PR, 1);
    PathList = new QListWidget(left);
    PathList->setObjectName(QStringLiteral("PathList"));
    PathList->setMaximumHeight(97);
    left->resize(232, left->height());

    auto* right = new QSplitter(Qt::Vertical, consumers);
    auto* objPanel = new QWidget(right);
    auto* objLayout = new QVBoxLayout(objPanel);
    objLayout->setContentsMargins(0, 0, 0, 0);
    auto* objBar = new QToolBar(objPanel);
    InsertButton = AddBarButton(objBar, "InsertButton", QStringLiteral("Ввод"));
    auto* insertMenu = new QMenu(InsertButton);
    GroupAction = insertMenu->addAction(QStringLiteral("Группа потребителей"));
    PopulationAction = insertMenu->addAction(QStringLiteral("Нужды населения"));
    InsertButton->setMenu(insertMenu);
    // In this mode a click on the button itself runs InsertClick, while its arrow opens the menu
    // with the two explicit choices.
    InsertButton->setPopupMode(QToolButton::MenuButtonPopup);
    QToolButton* deleteButton = AddBarButton(objBar, "DeleteButton", QStringLiteral("Удалить"));
    deleteButton->setEnabled(false);
    AnnualButton = AddBarButton(objBar, "AnnualButton", QStringLiteral("Годовое"));
    AnnualButton->setCheckable(true);
    objLayout->addWidget(objBar);
    ObjGrid = new TKVGrid(objPanel);
    ObjGrid->setObjectName(QStringLiteral("ObjGrid"));
    ObjGrid->ReadOnly = true;
    ObjGrid->SetDataSource(objSource_);
    AddGridColumn(ObjGrid, QStringLiteral("ObjName"), QStringLiteral("Объект"))->SetWidth(200);
    AddGridColumn(ObjGrid, QStringLiteral("TypeName"), QStringLiteral("Тип объекта"))->SetWidth(119);
    // These four columns start without a field. showAmountColumns gives them the annual or the
    // daily fields, so they have to exist at indexes 2 to 5 before it is called.
    for (const char* title : {"Фактическое", "Разрешенное", "Фактическое", "Разрешение"})
        AddGridColumn(ObjGrid, QString(), QString::fromUtf8(title))->SetWidth(90);
    // the titles are panels: the amounts' two groups over their actual and permitted columns
    // rows high enough for a group caption on two lines over its two columns
    ObjGridHeader = NewGroupedHeaderOver(ObjGrid, {{QString(), 2, 2}, {QString(), 4, 2}}, 0, 120, 30);
    objLayout->addWidget(ObjGridHeader);
    objLayout->addWidget(ObjGrid, 1);
    // Needs both the columns and ObjGridHeader, since it also writes the two group captions that
    // were created empty.
    showAmountColumns();
    // Bold marks the rows that have children and those with Typ -1.
    ObjGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor&, QColor&, bool) {
        font.setBold(ObjList->FieldByName(QStringLiteral("ChildCount"))->AsInteger() != 0 ||
                     ObjList->FieldByName(QStringLiteral("Typ"))->AsInteger() == -1);
    };
    ObjGrid->OnDblClick = [this](QObject*) { ObjGridDblClick(); };

    auto* recordPanel = new QWidget(right);
    auto* recordLayout = new QVBoxLayout(recordPanel);
    recordLayout->setContentsMargins(0, 0, 0, 0);
    auto* recordBar = new QToolBar(recordPanel);
    QToolButton* childInsert = AddBarButton(recordBar, "ChildInsertButton", QStringLiteral("Ввод"));
    AddBarButton(recordBar, "ChildDeleteButton", QStringLiteral("Удалить"))->setEnabled(false);
    recordLayout->addWidget(recordBar);
    TabControl1 = new QTabBar(recordPanel);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    // The order of the tabs defines the page numbers: currentIndex() is stored in page_ as it is
    // and compared with EquipmentPage, ProductsPage and the rest.
    for (const char* caption : {"Структурные единицы", "Оборудование", "Продукция", "Потребители", "Другие организации"})
        TabControl1->addTab(QString::fromUtf8(caption));
    recordLayout->addWidget(TabControl1);
    ObjTab = new TKVGrid(recordPanel);
    ObjTab->setObjectName(QStringLiteral("ObjTab"));
    ObjTab->SetDataSource(recordSource_);
    for (const TObjTabColumn& column : ObjTabColumns)
        AddGridColumn(ObjTab, QString::fromLatin1(column.Field), QString::fromUtf8(column.Title), QString(), column.ReadOnly);
    // The pick lists offer texts, while the records keep their positions. The OnGetText and
    // OnSetText handlers from bindRecordFields convert between the two.
    ObjTab->FindColumnByField(QStringLiteral("DOG2TP"))->PickList = ReportKinds;
    ObjTab->FindColumnByField(QStringLiteral("TYPOBOR"))->PickList = EquipmentKinds;
    // These four fields are chosen in a dialog. ObjTabEditButtonClick tells them apart by name,
    // and a field given an ellipsis here without a branch there would be treated as the discharge
    // system.
    for (const char* field : {"EDI", "KWI", "ONAME", "PNAME"})
        ObjTab->FindColumnByField(QString::fromLatin1(field))->ButtonStyle = cbsEllipsis;
    recordLayout->addWidget(ObjTab, 1);
    // each grid with its caption panel on the left, beside its header and rows
    const auto valueGrid = [&](const char* name, int tag) {
        auto* side = new QWidget(recordPanel);
        auto* sideLayout = new QHBoxLayout(side);
        sideLayout->setContentsMargins(0, 0, 0, 0);
        sideLayout->setSpacing(0);
        auto* caption = new QLabel(tag == 1 ? QStringLiteral("Разрешенное") : QStringLiteral("Фактическое"), side);
        caption->setObjectName(QLatin1String(name) + QStringLiteral("Caption"));
        caption->setFrameShape(QFrame::Panel);
        caption->setAlignment(Qt::AlignCenter);
        // Both captions are measured on the same word, so the two grids begin at the same left
        // edge and their columns line up.
        caption->setFixedWidth(caption->fontMetrics().horizontalAdvance(QStringLiteral("Разрешенное")) + 8);
        sideLayout->addWidget(caption);
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        auto* grid = new TKVGrid(side);
        grid->setObjectName(QLatin1String(name));
        grid->SetDataSource(recordSource_);
        // The stem and the side make the field name: "SLIV%1G" gives SLIVNORMG for tag 1 and
        // SLIVFACTG for tag 2. Only the loss column is made read-only here; wpAfterScroll settles
        // the others for each record.
        for (const TValueColumn& value : ValueColumns)
            AddGridColumn(grid, QString::fromLatin1(value.Field).arg(Side(tag)), QString::fromUtf8(value.Title), QString(),
                          QLatin1String(value.Field) == QLatin1String("LOSS%1"));
        QWidget* header = NewGroupedHeaderOver(grid, ValueGroups, -1, 100, 26);
        column->addWidget(header);
        column->addWidget(grid, 1);
        sideLayout->addLayout(column, 1);
        recordLayout->addWidget(side, 1);
        // Kept by grid, because the header has to be refreshed and laid out again whenever its
        // grid's columns change.
        ValueHeaders[grid] = header;
        return grid;
    };
    NormGrid = valueGrid("NormGrid", 1);
    FactGrid = valueGrid("FactGrid", 2);
    StatusText = new QLabel(recordPanel);
    StatusText->setObjectName(QStringLiteral("StatusText"));
    recordLayout->addWidget(StatusText);

    NormMenu = new QMenu(this);
    QMenu* consumption = NormMenu->addMenu(QStringLiteral("Водопотребление"));
    const auto item = [this](QMenu* menu, const QString& caption, int tag) {
        QAction* action = menu->addAction(caption);
        // The tag is stored in the action as well as captured by the handler: the context menu
        // reads it back to decide which items to show.
        action->setData(tag);
        connect(action, &QAction::triggered, this, ShowingErrors(this, [this, tag] { Recalculate(tag); }));
        return action;
    };
    item(consumption, QStringLiteral("От часового расхода"), RecalcFromHourly);
    item(consumption, QStringLiteral("От суточного"), RecalcFromDaily);
    item(consumption, QStringLiteral("От годового"), RecalcFromAnnual);
    QMenu* discharge = NormMenu->addMenu(QStringLiteral("Водоотведение"));
    item(discharge, QStringLiteral("От суточного"), RecalcDischargeFromDaily);
    item(discharge, QStringLiteral("От годового"), RecalcDischargeFromAnnual);
    connect(NormMenu->addAction(QStringLiteral("Заполнить фактическое из разрешенного")), &QAction::triggered, this,
            ShowingErrors(this, [this] { FillActualFromPermitted(); }));
    NormGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(NormGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Recalculate takes the side from Target, so it must be set before an item can be
        // triggered. The loop below only touches items inside submenus; the fill command at the
        // top level stays visible.
        Target = 1;   // the permitted values; the actual grid has no menu
        for (QAction* action : NormMenu->actions())
            if (QMenu* sub = action->menu())
                for (QAction* recalc : sub->actions())
                    recalc->setVisible(recalc->data().toInt() == RecalcFromHourly
                                           ? page_ == EquipmentPage || page_ == ConsumersPage
                                           : page_ != ConsumersPage);
        NormMenu->popup(NormGrid->mapToGlobal(at));
    });

    connect(PR, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] { PRChange(); }));
    connect(AnnualButton, &QToolButton::clicked, this, [this] { ToggleAnnual(); });
    connect(InsertButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertClick(); }));
    connect(GroupAction, &QAction::triggered, this,
            ShowingErrors(this, [this] { AddObject(10, QStringLiteral("Группа потребителей")); }));
    connect(PopulationAction, &QAction::triggered, this,
            ShowingErrors(this, [this] { AddObject(14, QStringLiteral("Нужды населения")); }));
    connect(edit, &QToolButton::clicked, this, ShowingErrors(this, [this] {
                klunit::SelectProdrefCode(KODP(), QStringLiteral("sprStruc"), QString(), QString(), QString(), false);
            }));
    connect(childInsert, &QToolButton::clicked, this, ShowingErrors(this, [this] { InsertChildClick(); }));
    // page_ has to be updated first, since the column visibility and the query in
    // TabControl1Change both depend on it.
    connect(TabControl1, &QTabBar::currentChanged, this, ShowingErrors(this, [this] {
                page_ = TabControl1->currentIndex();
                TabControl1Change();
            }));
    // fillObjList takes this handler off and puts an identical one back, so a change made here
    // must be made there too.
    ObjList->AfterScroll = [this](TDataSet*) {
        updateActions();
        ObjListAfterScroll();
    };
    bindEvents();
    ObjTab->OnEditButtonClick = [run = ShowingErrors(this, [this] { ObjTabEditButtonClick(); })](QObject*) { run(); };
    setWindowState(Qt::WindowMaximized);
}

// Handles the ellipsis button of ObjTab. KWI and EDI store a code from a classifier, while ONAME
// and PNAME store the ID of a chosen water system together with its name. Leaving either dialog
// without a choice leaves the record as it was.
void TWPrMain::ObjTabEditButtonClick()
{
    TField* field = ObjTab->SelectedField();
    if (!field || !WP_POTR->Active() || WP_POTR->IsEmpty())
        return;
    const QString name = field->FieldName;
    if (name == QLatin1String("KWI") || name == QLatin1String("EDI")) {
        const QString code = klunit::SelectClassifierCode(name == QLatin1String("KWI") ? QStringLiteral("klww")
                                                                                        : QStringLiteral("klei"),
                                                          QString(), field->AsString(), QString(), nullptr, false, true);
        if (code.isEmpty())
            return;
        // Beginning the edit fires BeforeEdit, which first creates the year's record if this child
        // has none.
        StartEdit(*WP_POTR);
        field->SetAsString(code);
        WP_POTR->Post();
    } else {
        // The supply system keeps its ID in OID and the discharge system in PID, and each has its
        // own list of permitted system kinds.
        const bool supply = name == QLatin1String("ONAME");
        const char* id = supply ? "OID" : "PID";
        if (!ChooseSystem(WP_POTR, QString::fromLatin1(id), name, QString(),
                          supply ? QStringLiteral("3,1,2,4,5") : QStringLiteral("0,1,2")))
            return;
        StartEdit(*WP_POTR);
        // The name is read from WP_SYS by the ID now in the record, so the text shown and the ID
        // refer to the same system.
        field->SetAsString(mdm::DM->GetSQL(QStringLiteral("select NAME from WP_SYS where ID = :ID"),
                                           {WP_POTR->FieldByName(QString::fromLatin1(id))->AsString()}));
        WP_POTR->Post();
    }
    mdm::DM->MainTR.CommitRetaining();
    // Reads the rows again and returns to the same child by ID.
    WP_POTR->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Attaches the handlers that belong to the data set as a whole. They are set once from the
// constructor, unlike the field handlers of bindRecordFields, which are put on after each opening.
void TWPrMain::bindEvents()
{
    // Moving sideways within a row does not scroll the data set, so the status line has to follow
    // the grid's current cell as well.
    connect(ObjTab->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { showStatus(); });
    WP_POTR->BeforeEdit = [this](TDataSet*) { wpBeforeEdit(); };
    // Hours per day and days per year are brought into range on both sides just before the record
    // is written. Because this hangs on the post, it also covers values set by Recalculate and
    // CopySide, not only those typed into a grid.
    WP_POTR->BeforePost = [this](TDataSet*) {
        for (const char* side : {"NORM", "FACT"}) {
            TField* hours = WP_POTR->FieldByName(QStringLiteral("VRS") + QLatin1String(side));
            TField* days = WP_POTR->FieldByName(QStringLiteral("VRG") + QLatin1String(side));
            hours->SetAsVariant(NullableNumber(ClampedHours(OptionalNumber(hours->AsVariant()))));
            days->SetAsVariant(NullableNumber(ClampedDays(OptionalNumber(days->AsVariant()))));
        }
    };
    // Each posted record is committed at once, and CommitRetaining keeps the transaction context,
    // so the open data sets can go on being used.
    WP_POTR->AfterPost = [](TDataSet*) { mdm::DM->MainTR.CommitRetaining(); };
    WP_POTR->AfterScroll = [this](TDataSet*) { wpAfterScroll(); };
}

TWPrMain::~TWPrMain()
{
    // A pending edit is saved before the data set closes. Exceptions stop here because one leaving
    // a destructor would end the program.
    try {
        PostAndCommit(*WP_POTR);
        WP_POTR->Close();
        ObjList->Close();
    } catch (...) {
    }
    // The panel holds the grids, which refer to the data sources, and objSource_ refers to
    // ObjList. Deleting in this order means nothing is destroyed while something still points at
    // it.
    delete DocPanel.data();
    delete recordSource_;
    delete objSource_;
    delete ObjList;
}

// The top node and a null pointer both give an empty record, so an empty Id means the enterprise
// level to the callers.
TStructNode TWPrMain::nodeRecord(const QTreeWidgetItem* node) const
{
    return node && node->parent() ? StructNodeOfData(TDataTree::NodeData(node)) : TStructNode{};
}

QTreeWidgetItem* TWPrMain::selectedNode() const
{
    return PR->currentItem();
}

// Leaves id untouched when no node is selected, so the caller should pass in the value it wants in
// that case.
void TWPrMain::GetPbjID(QString& id) const
{
    if (const QTreeWidgetItem* node = selectedNode())
        id = nodeRecord(node).Id;
}

void TWPrMain::SchemaSync()
{
    FillPtrTree();
}

// The context comes first: the tree is read with the KODP() and Year() it sets.
void TWPrMain::OpenEnterprise(const QString& kodp, const QString& region)
{
    SetWorkContext(kodp, region, Year());
    SchemaSync();
}

// Rebuilds the tree from the structure lines and tries to stay on the node selected before. The
// old ID is taken before the tree is cleared; if it no longer occurs, or the top node was
// selected, the first top-level item is chosen.
void TWPrMain::FillPtrTree()
{
    QString remembered;
    GetPbjID(remembered);
    const QStringList lines = StructureLines(KODP(), Year());
    QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    // QBuffer works on the byte array it is given without copying it, so text must stay alive and
    // unchanged until loading is done.
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    // Clearing the tree and setting the current item would each start PRChange through the signal.
    // With signals blocked it runs once, by the call at the end.
    const QSignalBlocker quiet(PR);
    PR->clear();
    PR->LoadFromStream(buffer);
    QTreeWidgetItem* chosen = PR->topLevelItem(0);
    if (!remembered.isEmpty())
        for (QTreeWidgetItemIterator it(PR); *it; ++it)
            if (nodeRecord(*it).Id == remembered) {
                chosen = *it;
                break;
            }
    if (chosen) {
        // The parents are expanded up to the top so that the restored node can be seen.
        for (QTreeWidgetItem* up = chosen->parent(); up; up = up->parent())
            up->setExpanded(true);
        chosen->setExpanded(true);
        PR->setCurrentItem(chosen);
    }
    PRChange();
}

// Refreshes the object list and the path for the selected node. With nothing selected, both keep
// what they last showed.
void TWPrMain::PRChange()
{
    QTreeWidgetItem* node = selectedNode();
    if (!node)
        return;
    fillObjList();
    PathList->clear();
    // The walk goes from the node up to the top, and inserting at 0 turns it round: for C under B
    // under A the list reads A, B, C from the top down.
    for (const QTreeWidgetItem* up = node; up; up = up->parent()) {
        const TStructNode record = nodeRecord(up);
        PathList->insertItem(0, StructureTypeLabel(record.Type) + QLatin1Char(':') + up->text(0));
    }
}

// Refills ObjList with the objects of the selected node and then brings the lower half of the
// window into step with its first row.
void TWPrMain::fillObjList()
{
    const TStructNode node = nodeRecord(selectedNode());
    // Append, Post and First all move the cursor. With the handler attached, each row added would
    // recount the tabs and reopen WP_POTR.
    ObjList->AfterScroll = nullptr;
    ObjList->Close();
    ObjList->Open();
    for (const TStructObject& object : StructureObjects(KODP(), Year(), node)) {
        ObjList->Append();
        // Writes one field of the row being appended. An empty object ID is stored as null, which
        // rowText later gives back as an empty string.
        const auto set = [this](const char* field, const QVariant& value) {
            ObjList->FieldByName(QString::fromLatin1(field))->SetAsVariant(value);
        };
        set("ID", object.Id.isEmpty() ? QVariant() : QVariant(object.Id));
        set("KODP", object.Kodp);
        set("ID1", object.Parent);
        set("Typ", object.Type);
        set("KOD", object.Code);
        set("NUM", object.Num);
        set("ObjName", object.Name);
        set("TypeName", object.TypeName);
        set("SortInd", object.SortInd);
        set("ChildCount", object.ChildCount);
        set("WPFactS", object.WPFactS);
        set("WPNormS", object.WPNormS);
        set("WPFactG", object.WPFactG);
        set("WPNormG", object.WPNormG);
        set("WOFactS", object.WOFactS);
        set("WONormS", object.WONormS);
        set("WOFactG", object.WOFactG);
        set("WONormG", object.WONormG);
        ObjList->Post();
    }
    ObjList->First();
    ObjList->AfterScroll = [this](TDataSet*) {
        updateActions();
        ObjListAfterScroll();
    };
    ResizeColumns();
    // Stands in for the scroll events missed during the fill, in the same order as the handler.
    updateActions();
    ObjListAfterScroll();
}

// Returns an empty string when there is no current row. Callers that convert it with toInt() then
// get 0, which matches none of the types they look for.
QString TWPrMain::rowText(const char* field) const
{
    return ObjList->Active() && !ObjList->IsEmpty() ? ObjList->FieldByName(QString::fromLatin1(field))->AsString()
                                                    : QString();
}

// Adding is possible only on the row with SortInd -1, which stands for the selected node itself.
// The button works for type 3 with a whole-enterprise code and for type 10; the two menu choices
// apply only to type 3, so under type 10 only the button's own click has an effect.
void TWPrMain::updateActions()
{
    const TStructNode node = nodeRecord(selectedNode());
    const bool itself = ObjList->Active() && !ObjList->IsEmpty() &&
                        ObjList->FieldByName(QStringLiteral("SortInd"))->AsInteger() == -1;
    const int type = rowText("Typ").toInt();
    InsertButton->setEnabled(itself && ((type == 3 && IsWholeEnterpriseCode(rowText("KOD"))) || type == 10));
    GroupAction->setEnabled(itself && type == 3);
    PopulationAction->setEnabled(itself && type == 3);
    Q_UNUSED(node);
}

void TWPrMain::ToggleAnnual()
{
    annual_ = !annual_;
    showAmountColumns();
}

// Switches the four amount columns, their group captions and the button between annual and daily
// figures. In daily mode columns 2 to 5 show WPFactS, WPNormS, WOFactS and WONormS.
void TWPrMain::showAmountColumns()
{
    AnnualButton->setText(annual_ ? QStringLiteral("Годовое") : QStringLiteral("Суточное"));
    // The button is held down in daily mode and its caption names the mode in force. The state is
    // set explicitly because the click has already flipped it; setChecked does not emit clicked,
    // so this does not toggle again.
    AnnualButton->setChecked(!annual_);
    const QString consumption = annual_ ? QStringLiteral("Водопотребление, тыс.м3/год") : QStringLiteral("Водопотребление, м3/сут");
    const QString discharge = annual_ ? QStringLiteral("Водоотведение, тыс.м3/год") : QStringLiteral("Водоотведение, м3/сут");
    for (int i = 0; i < 4; ++i)
        ObjGrid->Columns()[i + 2]->SetFieldName(QString::fromLatin1(annual_ ? AmountFieldsAnnual[i] : AmountFieldsDaily[i]));
    const QList<QLabel*> captions = GroupCaptionsOf(ObjGridHeader);
    captions.at(0)->setText(consumption);
    captions.at(1)->setText(discharge);
}

// Stores a new object under the selected tree node and adds it to the tree by hand, which avoids
// reloading the whole structure.
void TWPrMain::AddObject(int type, const QString& name)
{
    QTreeWidgetItem* node = selectedNode();
    if (!node)
        return;
    const QString current = rowText("ID");
    const QString id = AddConsumerObject(KODP(), Year(), nodeRecord(node).Id, type, name);
    auto* child = new QTreeWidgetItem(node, {name});
    // The node data has the form that nodeRecord later takes apart: ID, type and an empty last
    // part. An object "A" of type 10 gives "A|10|".
    child->setData(0, NodeDataRole, id + QLatin1Char('|') + QString::number(type) + QLatin1Char('|'));
    fillObjList();
    // fillObjList leaves the cursor on the first row, so the row that was current before is looked
    // up again. A row without an ID cannot be found this way and the first row stays current.
    if (!current.isEmpty())
        ObjList->Locate(QStringLiteral("ID"), current, {});
}

// Each level gets the object type that belongs below it: under type 3 a group (10), under a group
// a consumer (11). Rows of other types add nothing.
void TWPrMain::InsertClick()
{
    const int type = rowText("Typ").toInt();
    if (type == 3)
        AddObject(10, QStringLiteral("Группа потребителей"));
    else if (type == 10)
        AddObject(11, QStringLiteral("Потребитель"));
}

// Brings the tabs into line with the current object: the number of records in each caption, which
// tabs are visible and which one is current. It then reloads the records even if the tab has not
// changed, because the parent object has.
void TWPrMain::ObjListAfterScroll()
{
    const bool hasRow = ObjList->Active() && !ObjList->IsEmpty();
    const QString id = rowText("ID");
    // A row without an ID is passed on as type -1, whatever its Typ field says, so that
    // StructurePageVisible can tell the enterprise row apart.
    const int type = id.isEmpty() ? -1 : rowText("Typ").toInt();
    const QString code = rowText("KOD");
    const char* captions[] = {"Структурные единицы (", "Оборудование (", "Продукция (", "Потребители (",
                              "Другие организации ("};
    // Hiding tabs or changing the current one can emit currentChanged, which would reload the
    // records halfway through. page_ and TabControl1Change are therefore handled by hand at the
    // end.
    const QSignalBlocker quiet(TabControl1);
    for (int page = 0; page < 5; ++page) {
        // Without an ID only the pages up to EquipmentPage are counted; the other captions keep
        // their earlier text. With three records the equipment tab reads "Оборудование (3)".
        if (!id.isEmpty() || page <= EquipmentPage)
            TabControl1->setTabText(page, QString::fromUtf8(captions[page]) +
                                              QString::number(hasRow ? StructurePageCount(KODP(), Year(), id, page) : 0) +
                                              QLatin1Char(')'));
        TabControl1->setTabVisible(page, StructurePageVisible(page, type, code));
    }
    // If the current tab has just been hidden, the first visible one takes its place.
    if (!TabControl1->isTabVisible(TabControl1->currentIndex()))
        for (int page = 0; page < 5; ++page)
            if (TabControl1->isTabVisible(page)) {
                TabControl1->setCurrentIndex(page);
                break;
            }
    page_ = TabControl1->currentIndex();
    TabControl1Change();
}

// Shows the columns whose page mask contains the current page. It relies on the grids having been
// filled in the order of the two column tables.
void TWPrMain::setColumnVisibility()
{
    for (int i = 0; i < int(std::size(ObjTabColumns)); ++i)
        ObjTab->Columns()[i]->SetVisible(ObjTabColumns[i].Pages & PageBit(page_));
    for (TKVGrid* grid : {NormGrid, FactGrid}) {
        for (int i = 0; i < int(std::size(ValueColumns)); ++i)
            grid->Columns()[i]->SetVisible(ValueColumns[i].Pages & PageBit(page_));
        // The product page reuses two columns for other quantities: the first holds output per day
        // instead of the treated area, and the sixth the use per unit instead of litres per hour.
        // Only the titles change; the fields stay the same.
        grid->Columns()[0]->SetTitle(page_ == ProductsPage ? QStringLiteral("Выпуск\nед/сут")
                                                           : QString::fromUtf8(ValueColumns[0].Title));
        grid->Columns()[5]->SetTitle(page_ == ProductsPage ? QStringLiteral("Расход\r\nм3/ед.")
                                                           : QString::fromUtf8(ValueColumns[5].Title));
        // The titles are drawn by the header panel, so it has to be told about changed titles and
        // visibility.
        RefreshHeaderColumns(ValueHeaders[grid], grid);
    }
}

// Loads the child records of the current object for the current page. Whatever was being edited is
// posted and committed first, because closing the data set comes next and the SQL is replaced.
void TWPrMain::TabControl1Change()
{
    setColumnVisibility();
    ResizeColumns();
    PostAndCommit(*WP_POTR);
    // Opening and fetching move the cursor, so the handler stays off until the fields are bound
    // and the cursor is settled.
    WP_POTR->AfterScroll = nullptr;
    WP_POTR->Close();
    const QString id = rowText("ID");
    const bool enterpriseRow = id.isEmpty();
    // The statement differs between the enterprise row and an ordinary object, and so does its
    // parameter: KODP for the first, P with the object's ID for the second. The SQL text must be
    // set before its parameters are looked up.
    WP_POTR->SelectSQL().SetText(StructureRecordSelect(page_, enterpriseRow));
    WP_POTR->ModifySQL().SetText(StructureRecordModify());
    WP_POTR->Params().ParamByName(QStringLiteral("Y")).SetAsInteger(Year());
    if (enterpriseRow)
        WP_POTR->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    else
        WP_POTR->Params().ParamByName(QStringLiteral("P")).SetAsString(id);
    WP_POTR->Open();
    WP_POTR->FetchAll();
    bindRecordFields();
    WP_POTR->AfterScroll = [this](TDataSet*) { wpAfterScroll(); };
    wpAfterScroll();
}

// Attaches the display and input conversions of single fields. It looks the fields up by name in
// the opened data set, so it is called after Open and before the first wpAfterScroll.
void TWPrMain::bindRecordFields()
{
    WP_POTR->FieldByName(QStringLiteral("OBJNAME"))->OnGetText = [this](TField*, QString& text, bool) {
        const QString id = WP_POTR->FieldByName(QStringLiteral("ID"))->AsString();
        if (id.isEmpty())
            return;
        // Looking up a name takes a call for each object, and a grid asks for its texts on every
        // repaint. The result is therefore kept in names_ under the object's ID.
        auto found = names_.find(id);
        if (found == names_.end())
            found = names_.insert(id, StructureObjectName(KODP(), id, true));
        text = *found;
    };
    WP_POTR->FieldByName(QStringLiteral("TYPOBOR"))->OnGetText = [this](TField*, QString& text, bool) {
        // Only rows of TYP 6 have an equipment kind. A WPTYP outside the list shows as an empty
        // text, since value() returns an empty string for a bad index.
        if (WP_POTR->FieldByName(QStringLiteral("TYP"))->AsInteger() == 6)
            text = EquipmentKinds.value(WP_POTR->FieldByName(QStringLiteral("WPTYP"))->AsInteger());
    };
    WP_POTR->FieldByName(QStringLiteral("TYPOBOR"))->OnSetText = [this](TField*, const QString& text) {
        // The choice is stored in WPTYP, not in the field being edited: "Ванна промывочная" sets
        // 2. A text that is not in the list changes nothing.
        if (const int kind = int(EquipmentKinds.indexOf(text)); kind >= 0)
            WP_POTR->FieldByName(QStringLiteral("WPTYP"))->SetAsInteger(kind);
        // The displayed text depends on another field, so the grid is asked to repaint.
        ObjTab->viewport()->update();
    };
    WP_POTR->FieldByName(QStringLiteral("DOG2TP"))->OnGetText = [](TField* field, QString& text, bool) {
        text = ReportKinds.value(field->AsInteger());
    };
    // the contract data belong to the child's row of the module's objects
    const auto contract = [this](const char* column) {
        // Builds the input handler for one column. The pointer is captured as it is, which works
        // because the callers pass string literals that live as long as the program.
        return [this, column](TField* field, const QString& text) {
            QVariant value = text.isEmpty() ? QVariant() : QVariant(text);
            // The report answer is stored as its list position. An unknown text gives -1, which
            // max raises to 0, "Не указано".
            if (QLatin1String(column) == QLatin1String("DOG2TP"))
                value = std::max<int>(0, int(ReportKinds.indexOf(text)));
            else if (QLatin1String(column) == QLatin1String("DOGDATE") && !text.isEmpty())
                value = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
            // Contract data are written straight to WATER_POTR_POTR when the cell is set, apart
            // from the record's own ModifySQL. The commit follows when the record is posted. Only
            // the column name goes into the SQL text, from the fixed names below; the value is
            // bound.
            mdm::DM->ExecSQL(QStringLiteral("update WATER_POTR_POTR set %1 = :V where ID = :ID").arg(QLatin1String(column)),
                             {value, WP_POTR->FieldByName(QStringLiteral("ID"))->AsString()});
            // Copies the stored value into the open record, so the grid agrees with the table
            // without a new query.
            field->SetAsVariant(value);
        };
    };
    // The field and the table column have different names here: NDOG is kept in DOGNUM.
    WP_POTR->FieldByName(QStringLiteral("NDOG"))->OnSetText = contract("DOGNUM");
    WP_POTR->FieldByName(QStringLiteral("DOGDATE"))->OnSetText = contract("DOGDATE");
    WP_POTR->FieldByName(QStringLiteral("DOG2TP"))->OnSetText = contract("DOG2TP");
}

void TWPrMain::wpBeforeEdit()
{
    // A filled WPID means the year's record already exists. The flag lets an edit event raised by
    // the refresh below pass straight through instead of inserting a second record.
    if (ensuring_ || !WP_POTR->FieldByName(QStringLiteral("WPID"))->AsString().isEmpty())
        return;
    // the child has no record of the year yet: it gets one, and the edit goes to it
    const QString child = WP_POTR->FieldByName(QStringLiteral("ID"))->AsString();
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, YEAR_, IDSTRUC) values (:ID, :KODP, :Y, :IDSTRUC)"),
                     {mdm::DM->NewId(), KODP(), Year(), child});
    mdm::DM->MainTR.CommitRetaining();
    ensuring_ = true;
    // The new record must be visible in the data set before the edit goes on, hence the commit and
    // the new query. The row is found by the child's ID, which is present with or without a year
    // record.
    WP_POTR->ReQueryAndRelocate(QStringLiteral("ID"));
    ensuring_ = false;
}

// Adjusts the value columns to the record's equipment kind. With kind 0 the columns for treated
// area and drains are locked; with a bath the hours per day and litres per hour are locked
// instead. For kind 1, SQNORM and SLIVNORMS are open while VRSNORM and WPNORMCH are read-only.
void TWPrMain::wpAfterScroll()
{
    if (!WP_POTR->Active())
        return;
    const int kind = WP_POTR->IsEmpty() ? 0 : WP_POTR->FieldByName(QStringLiteral("WPTYP"))->AsInteger();
    const bool equipment = !WP_POTR->IsEmpty() && WP_POTR->FieldByName(QStringLiteral("TYP"))->AsInteger() == 6;
    for (TKVGrid* grid : {NormGrid, FactGrid}) {
        const QString side = grid == NormGrid ? QStringLiteral("NORM") : QStringLiteral("FACT");
        for (int i = 0; i < int(std::size(ValueColumns)); ++i) {
            const QString stem = QString::fromLatin1(ValueColumns[i].Field);
            const bool bathOnly = stem.startsWith(QLatin1String("SQ")) || stem.startsWith(QLatin1String("SLIV"));
            const bool notForBaths = stem.startsWith(QLatin1String("VRS")) || stem.endsWith(QLatin1String("CH"));
            const bool readOnly = stem.startsWith(QLatin1String("LOSS")) || (kind == 0 && bathOnly) ||
                                  (kind != 0 && notForBaths);
            TColumn* column = grid->Columns()[i];
            column->SetReadOnly(readOnly);
            // Locked cells are shaded only on equipment rows. An invalid QColor means no colour of
            // its own, which also removes the shading left by the previous record.
            column->SetColor(equipment && readOnly ? palette().color(QPalette::Midlight) : QColor());
        }
    }
    // The bath volume follows the same rule and can be entered only for a kind other than 0.
    TColumn* volume = ObjTab->FindColumnByField(QStringLiteral("VOLVANN"));
    volume->SetReadOnly(kind == 0);
    volume->SetColor(kind == 0 ? palette().color(QPalette::Midlight) : QColor(Qt::white));
    showStatus();
}

// Describes the selected cell below the grids. For KWI the record has only the code, so the full
// name is looked up in KLWW; other cells repeat their title and value.
void TWPrMain::showStatus()
{
    TField* field = ObjTab->SelectedField();
    if (!field || !WP_POTR->Active()) {
        StatusText->clear();
        return;
    }
    if (field->FieldName == QLatin1String("KWI")) {
        StatusText->setText(QStringLiteral("Наименование вида использования: ") +
                            (field->AsString().isEmpty()
                                 ? QString()
                                 : mdm::DM->GetSQL(QStringLiteral("select NAME from KLWW where KWI = :KWI"), {field->AsString()})));
        return;
    }
    // simplified() joins titles broken over several lines and trims stray spaces, so "Наименование
    // " is followed directly by the colon.
    StatusText->setText(ObjTab->SelectedColumn()->Title().simplified() + QStringLiteral(": ") + field->DisplayText());
}

// Works out the missing consumption or discharge figures of one side from the figure named by the
// tag. It gathers the current values into TWaterUseFigures, lets one of the Derive functions fill
// in the rest and writes the results back.
void TWPrMain::Recalculate(int tag)
{
    if (!WP_POTR->Active() || WP_POTR->IsEmpty())
        return;
    const bool product = WP_POTR->FieldByName(QStringLiteral("TYP"))->AsInteger() == 12;
    // Products accept only the discharge tags. The comparison depends on the three consumption
    // tags being numbered no higher than RecalcFromAnnual and the discharge tags above it.
    if (product && tag <= RecalcFromAnnual)
        return;
    const QString x = Side(Target);
    const auto field = [&](const QString& name) { return WP_POTR->FieldByName(name.arg(x)); };
    const auto number = [&](const QString& name) { return OptionalNumber(field(name)->AsVariant()); };
    // Must come before the values are read: starting the edit may create the year's record and
    // query the rows again.
    StartEdit(*WP_POTR);
    TWaterUseFigures figures;
    const bool discharge = tag == RecalcDischargeFromDaily || tag == RecalcDischargeFromAnnual;
    figures.Days = number(QStringLiteral("VRG%1"));
    // Discharge has only daily and annual figures, so Hours and PerHour stay unset. Days come from
    // the same VRG field in both cases.
    if (discharge) {
        figures.PerDay = number(QStringLiteral("WO%1S"));
        figures.PerYear = number(QStringLiteral("WO%1G"));
    } else {
        figures.Hours = number(QStringLiteral("VRS%1"));
        figures.PerHour = number(QStringLiteral("WP%1CH"));
        figures.PerDay = number(QStringLiteral("WP%1S"));
        figures.PerYear = number(QStringLiteral("WP%1G"));
    }
    // Daily and annual tags of consumption and discharge share a function, as only the fields read
    // above differ. The default takes both annual tags.
    switch (tag) {
    case RecalcFromHourly: DeriveFromHourly(figures); break;
    case RecalcFromDaily:
    case RecalcDischargeFromDaily: DeriveFromDaily(figures); break;
    default: DeriveFromAnnual(figures); break;
    }
    // Only the quantities go back; hours and days were inputs and are not written here.
    if (discharge) {
        field(QStringLiteral("WO%1S"))->SetAsVariant(NullableNumber(figures.PerDay));
        field(QStringLiteral("WO%1G"))->SetAsVariant(NullableNumber(figures.PerYear));
    } else {
        field(QStringLiteral("WP%1CH"))->SetAsVariant(NullableNumber(figures.PerHour));
        field(QStringLiteral("WP%1S"))->SetAsVariant(NullableNumber(figures.PerDay));
        field(QStringLiteral("WP%1G"))->SetAsVariant(NullableNumber(figures.PerYear));
    }
    // Posting saves and commits the result through the data set's handlers, after which the record
    // is put back into editing so that the user can carry on.
    WP_POTR->Post();
    WP_POTR->Edit();
}

namespace {

// Copies all eleven value fields of the current record from one side to the other and posts it.
// Empty values are copied as well, so figures already on the receiving side are replaced even
// where the source has none. The loss fields are included although the grids do not let them be
// edited.
void CopySide(TDataSet& records, const QString& from, const QString& to)
{
    StartEdit(records);
    for (const char* stem : {"VRG%1", "VRS%1", "WO%1S", "WO%1G", "WP%1CH", "WP%1S", "WP%1G", "SLIV%1S", "SLIV%1G", "SQ%1",
                             "LOSS%1"})
        records.FieldByName(QString::fromLatin1(stem).arg(to))
            ->SetAsVariant(records.FieldByName(QString::fromLatin1(stem).arg(from))->AsVariant());
    records.Post();
}

}   // namespace

// Does nothing without a current record, since CopySide itself assumes that there is one.
void TWPrMain::FillActualFromPermitted()
{
    if (WP_POTR->Active() && !WP_POTR->IsEmpty())
        CopySide(*WP_POTR, QStringLiteral("NORM"), QStringLiteral("FACT"));
}

void TWPrMain::FillPermittedFromActual()
{
    if (WP_POTR->Active() && !WP_POTR->IsEmpty())
        CopySide(*WP_POTR, QStringLiteral("FACT"), QStringLiteral("NORM"));
}

void TWPrMain::InsertChildClick()
{
    const QString id = rowText("ID");
    if (id.isEmpty())
        return;
    // The new child hangs on the current ObjList row, not on the tree node, and its type is the
    // row's type plus one: under a group (10) it is a consumer (11). The name is left empty.
    AddConsumerObject(KODP(), Year(), id, rowText("Typ").toInt() + 1, QString());
    TabControl1Change();
}

// Moves through the tree by double click. The row with SortInd -1 stands for the node itself and
// leads up to its parent, or nowhere at the top; another row leads to the node with the same ID.
// Changing the current item then refreshes the lists through PRChange.
void TWPrMain::ObjGridDblClick()
{
    QTreeWidgetItem* node = selectedNode();
    if (!node || !ObjList->Active() || ObjList->IsEmpty())
        return;
    if (ObjList->FieldByName(QStringLiteral("SortInd"))->AsInteger() == -1) {
        if (node->parent())
            PR->setCurrentItem(node->parent());
        return;
    }
    const QString id = rowText("ID");
    QTreeWidgetItemIterator it(node);
    // The search begins just after the selected node and follows the tree order, so its
    // descendants are met first.
    for (++it; *it; ++it)
        if (nodeRecord(*it).Id == id) {
            PR->setCurrentItem(*it);
            return;
        }
}

// Fits the columns to the grids' present widths. Each header is laid out after its grid, because
// its panels have to match the final column widths.
void TWPrMain::ResizeColumns()
{
    FitColumnToGrid(ObjGrid, 0, 120);
    LayOutGroupedHeader(ObjGridHeader, ObjGrid);
    // One number for each entry of ObjTabColumns, in the same order, counting the columns hidden
    // on the current page.
    FitGridColumns(ObjTab, {2, 4, 4, 4, 2, 2, 1, 2, 1, 2, 2, 1, 2, 2});
    for (TKVGrid* grid : {NormGrid, FactGrid}) {
        ShareGridColumns(grid, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        LayOutGroupedHeader(ValueHeaders[grid], grid);
    }
}

void TWPrMain::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

// Opens the window for one enterprise and year, docks it in a navigator and stays there until the
// navigator finishes.
void ShowPrMain(const QString& enterprise, const QString& region, int year)
{
    TraceLog(QStringLiteral("ShowPrMain(") + enterprise + QLatin1Char(',') + region + QLatin1Char(',') +
             QString::number(year) + QLatin1Char(')'));
    auto* window = new TWPrMain;
    window->SetWorkContext(enterprise, region, year);
    window->SchemaSync();
    // The window may already be destroyed when Execute returns. The guarded pointer is then null
    // and the delete below does nothing, instead of freeing the window twice.
    QPointer<TWPrMain> docked = window;
    // the structure shown follows the enterprise chosen in the navigator
    TRFormObj& navigator = DockingNavigator(window);
    navigator.Execute();
    delete docked.data();
    TraceLog(QStringLiteral("ShowPrMain end"));
}

}   // namespace hydrouse
