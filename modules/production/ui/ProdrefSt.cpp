/*
 * Builds and runs the window that shows an enterprise as a tree of nodes, with a detail page for
 * the selected node and two strips below it, raw materials and products. Data enters through
 * RFOpenBase, which takes the enterprise and calls BuildTree; after that showNode or a change of
 * the current item leads to selectNode, which opens the detail set, loads both strips and sets
 * what the user may do. The model Tree and the widget TR are addressed by the same index, with the
 * enterprise at 0, so an insertion or deletion has to be made in both. LeaveNode posts, closes and
 * commits the open sets, and has to run before the node, the working year or the tree changes. The
 * global MS supplies the year, the enterprise and the picking and read-only flags to the whole
 * window.
 */
#include "modules/production/ui/ProdrefSt.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefOb.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefPr.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefStD.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/kvTreeView.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/files/IniFile.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace prodref {

namespace {

// These are positions in TR->Images, which the constructor makes 97 entries long so that index 96
// exists. The entries below 95 stay empty icons.
constexpr int ItemImage = 96, MarkedImage = 95;
// Pages 0 to 7 of PageControl belong to the node kinds and are chosen by the kind's number, so the
// root's page comes right after them. A new kind would shift this index.
constexpr int RootPage = 8;

// The detail page of a kind: the data set's table and select (by :kod, and :kodp where the record
// belongs to the enterprise) and the fields shown (caption, field, read-only).
struct TDetailField
{
    // An empty caption still makes a row in the form, with a blank label, as for the production's
    // name.
    const char* Caption;
    const char* Field;
    // The edit is also read-only when the whole page is, so false here only permits editing and
    // does not guarantee it.
    bool ReadOnly;
};
struct TDetailPage
{
    // Becomes the Name of the data set.
    const char* Name;
    const char* Table;   // empty: a read-only set
    // Has to contain :kod. openDetail looks for the text ":kodp" in it to decide whether the
    // enterprise is bound as well.
    const char* Select;
    QList<TDetailField> Fields;
};

// The order of the entries is the numbering of the node kinds: the constructor uses the position
// as the index of Details and of the page, and openDetail finds the select by node.Kind. Entries
// can't be reordered or left out without changing the kinds. The list is built at the first call
// and shared from then on.
const QList<TDetailPage>& DetailPages()
{
    static const QList<TDetailPage> pages{
        {"prom", "lim_prom", "select * from lim_prom where id=:kod",
         {{"№ пром- площадки", "NUMBER", false}, {"Наименование", "NAME", false}, {"Адрес", "ADR", false},
          {"Площадь, га", "LANDUSE", false}, {"Санитарно- защитная зона, м", "SZZ", false},
          {"Граничит с севера", "NORTH", false}, {"востока", "EAST", false}, {"юга", "SOUTH", false},
          {"запада", "WEST", false}}},
        {"pro", "prodref", "select * from prodref where kp=:kod and kodp=:kodp",
         {{"Код производства", "KP", true}, {"", "NAME", true}, {"Год ввода", "GOD", false}}},
        {"obj", "klobj", "select * from klobj where kobj=:kod and kodp=:kodp",
         {{"№ объекта", "KOBJ", true},
          {"Краткое наименование объекта", "NAME", false},
          {"Полное наименование объекта", "PNAME", false}}},
        {"cex", "b0100", "select * from b0100 where nz=:kod and kodp=:kodp",
         {{"№ цеха", "NZ", true}, {"Краткое наименование цеха", "NAMEK", false}, {"Полное наименование цеха", "NAME", false}}},
        {"uch", "klobj", "select * from klobj where kobj=:kod and kodp=:kodp",
         {{"№ участка", "KOBJ", true},
          {"Краткое наименование участка", "NAME", false},
          {"Полное наименование участка", "PNAME", false}}},
        {"texp", "", "select * from SPRTPRIO where id=:kod",
         {{"Код техпроцесса", "KTP", true}, {"Наименование техпроцесса", "NKTP", true}}},
        {"inv", "sprinv", "select * from sprinv where in_=:kod and kodp=:kodp",
         {{"Инв.№", "IN_", true}, {"Наименование оборудования", "NKOB", true}, {"Тип,марка", "MAR", true},
          {"часов в сутки", "VRS", false}, {"дней в году", "VRG", false}}},
        {"texo", "", "select * from SPRTPRIO where id=:kod",
         {{"Код техоперации", "KTP", true}, {"Наименование техоперации", "NKTP", true}}},
    };
    return pages;
}

// The entry menu's captions by kind.
const char* const EntryCaptions[] = {"Промплощадка", "Производство", "Объект", "Цех",
                                     "Участок", "Тех.процесс", "Оборудование", "Тех.операция"};

// The classifier of a kind's records and the field of the chosen record that names it.
struct TKindClassifier
{
    // A classifier's table name as SelectFromClassifier takes it, empty for the kinds that are
    // picked in a window of their own.
    const char* Classifier;
    const char* NameField;
};
// Productions and equipment fall to the default and get empty names, so callers have to deal with
// these two kinds before asking: pickCode branches off productions first, and ToolButton17Click
// branches off both.
TKindClassifier KindClassifier(int kind)
{
    switch (kind) {
    case nkSite: return {"LIM_PROM", "NAME"};
    case nkObject:
    case nkSection: return {"klobj", "PNAME"};
    case nkWorkshop: return {"b0100", "NAME"};
    case nkProcess: return {"sprtpr", "NKTP"};
    case nkOperation: return {"sprtto", "NKTP"};
    default: return {"", ""};
    }
}

// The outline of a rectangle at 1 with width 9 is drawn from pixel 1 to pixel 10, so in a pixmap
// of 12 one transparent pixel remains on each side.
QIcon SquareIcon(const QColor& color)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(color);
    painter.drawRect(1, 1, 9, 9);
    return QIcon(pixmap);
}

}   // namespace

// Creates the widgets, the data sets and the strips first and connects the actions last, when the
// objects the slots use exist. No node is read here; that waits for RFOpenBase. DM may be null, in
// which case the sets are made without a database and the period menu lists no years. The name of
// the table decides only whether the balance is offered.
TFProdrefSt::TFProdrefSt(const QString& tableName, QWidget* owner) : TReferenceForm(owner)
{
    setObjectName(QStringLiteral("FProdrefSt"));
    setWindowTitle(QStringLiteral("Структура объекта"));
    resize(1200, 760);
    // SetWorkingYear changes the year in the global MS, which other windows read too, so the
    // destructor puts this value back.
    SavedYear = MS.Year;
    QVBoxLayout* content = CreateDocPanel();
    BuildBars(content);

    ClassifierAct = AddOwnAction("ClassifierAct", QStringLiteral("Классификатор"));
    UpAct = AddOwnAction("UpAct", QStringLiteral("Вверх"));
    DownAct = AddOwnAction("DownAct", QStringLiteral("Вниз"));
    DeleteAct = AddOwnAction("DeleteAct", QStringLiteral("Удалить"));
    EnterAct = AddOwnAction("EnterAct", QStringLiteral("Ввод"));
    auto* enterMenu = new QMenu(this);
    // The menu lists operations (7) before equipment (6), while EnterItems stays indexed by the
    // kind itself, so the order of the menu can change without touching the code that enables the
    // items.
    for (int kind : {0, 1, 2, 3, 4, 5, 7, 6}) {
        EnterItems[kind] = enterMenu->addAction(QString::fromUtf8(EntryCaptions[kind]));
        EnterItems[kind]->setData(kind);
    }
    // The item is hidden but still created, because selectNode walks through the whole of
    // EnterItems and calls setEnabled on each element.
    EnterItems[nkObject]->setVisible(false);
    auto* equipmentMenu = new QMenu(this);
    N7 = equipmentMenu->addAction(QStringLiteral("Добавить единицу оборудования"));
    N19 = equipmentMenu->addAction(QStringLiteral("Добавить группу однотипного оборудования"));
    // With a submenu this item only opens its two choices. That is why kind 6 is left out where
    // the entry items are connected to AddNodeOfKind.
    EnterItems[nkEquipment]->setMenu(equipmentMenu);
    EnterAct->setMenu(enterMenu);
    PeriodAct = AddOwnAction("PeriodAct", QStringLiteral("Период"));
    PeriodMenu = new QMenu(this);
    PeriodAct->setMenu(PeriodMenu);
    InfoAct = AddOwnAction("InfoAct", QStringLiteral("Доп.инф."));
    InfoAct->setEnabled(false);
    TableAct = AddOwnAction("TableAct", QStringLiteral("Таблица"));
    TableAct->setToolTip(QStringLiteral("Организационная и производственная структура предприятия в виде таблицы"));
    TableAct->setVisible(!MS.HideStructureTable);
    BalanceAct = AddOwnAction("BalanceAct", QStringLiteral("Мат.баланс"));
    BalanceAct->setToolTip(QStringLiteral("Материальный баланс структурной единицы объекта"));
    // The length of the table name is the switch: "SPRSTRUC" has 8 characters and offers the
    // balance, a longer name hides it. The result is kept because RFOpenBase sets the visibility
    // again for each enterprise.
    BalanceOffered = tableName.size() <= 8;
    BalanceAct->setVisible(BalanceOffered);
    const std::tuple<QAction**, const char*, const char*, const char*> references[] = {
        {&SitesAct, "SitesAct", "Промплощадки", "Справочник промплощадок"},
        {&WorkshopsAct, "WorkshopsAct", "Цеха", "Справочник цехов"},
        {&SectionsAct, "SectionsAct", "Участки", "Справочник участков"},
        {&ProcessesAct, "ProcessesAct", "Техпроцессы", "Справочник процессов и операций природопользователя"},
        {&ProductionsAct, "ProductionsAct", "Производства", "Справочник производств природопользователя"},
        {&EquipmentAct, "EquipmentAct", "Оборудование", "Справочник оборудования"},
        {&MaterialsAct, "MaterialsAct", "Материалы", "Справочник опасных материалов, обращающихся в производстве"},
        {&ProductsAct, "ProductsAct", "Продукция", "Справочник выпускаемой продукции"}};
    // The tuples hold the addresses of the member pointers, so the loop both creates an action and
    // stores it in its member. An action must therefore not be used above this point.
    for (const auto& [action, name, caption, hint] : references) {
        *action = AddOwnAction(name, QString::fromUtf8(caption));
        (*action)->setToolTip(QString::fromUtf8(hint));
    }
    FilterAct = AddOwnAction("FilterAct", QStringLiteral("Фильтр"));
    FilterAct->setToolTip(QStringLiteral("Фильтр по опасным веществам"));
    FilterAct->setCheckable(true);
    FindAct = AddOwnAction("FindAct", QStringLiteral("Поиск"));
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    BuildPrintMenu();
    ServiceMenu = new QMenu(QStringLiteral("Сервис"), this);
    CopyMenu = new QMenu(QStringLiteral("Копировать данные о количестве"), this);
    // The action that stands for the submenu is kept so that buildPeriodMenu can hide the entry
    // when there is no year to copy from.
    CopyAct = ServiceMenu->addMenu(CopyMenu);
    RF->DropDownMenu = ServiceMenu;
    RF->MenuCaption = QStringLiteral("Сервис");

    auto* splitter = Splitter = new QSplitter(DocPanel);
    splitter->setObjectName(QStringLiteral("Splitter"));
    auto* treePanel = TreePanel = new QWidget(splitter);
    treePanel->setObjectName(QStringLiteral("TreePanel"));
    auto* treeLayout = new QVBoxLayout(treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    auto* treeBar = new QToolBar(treePanel);
    treeBar->setObjectName(QStringLiteral("TreeBar"));
    treeLayout->addWidget(treeBar);
    TR = new TkvTreeView(treePanel);
    TR->setObjectName(QStringLiteral("TR"));
    treeLayout->addWidget(TR, 1);
    connect(treeBar->addAction(QStringLiteral("+")), &QAction::triggered, TR, &QTreeWidget::expandAll);
    // The last action is the button just added, so its tooltip has to be set before the next
    // button is added.
    treeBar->actions().constLast()->setToolTip(QStringLiteral("Развернуть дерево"));
    connect(treeBar->addAction(QStringLiteral("−")), &QAction::triggered, TR, &QTreeWidget::collapseAll);
    treeBar->actions().constLast()->setToolTip(QStringLiteral("Свернуть дерево"));
    TR->SetMultiSelect(MS.MultiSelect);
    TR->Images = QList<QIcon>(97);
    TR->Images[MarkedImage] = SquareIcon(Qt::red);
    TR->Images[ItemImage] = SquareIcon(QColor(0x80, 0xa0, 0xc0));
    // The right side scrolls when the window is too low for the pages and both strips.
    auto* rightScroll = new QScrollArea(splitter);
    rightScroll->setObjectName(QStringLiteral("RightScroll"));
    rightScroll->setWidgetResizable(true);
    rightScroll->setFrameShape(QFrame::NoFrame);
    auto* right = new QWidget(rightScroll);
    right->setObjectName(QStringLiteral("RightPanel"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    // Over the right side: hiding the tree and the main toolbar (a short toolbar prints meanwhile),
    // and hiding the detail pages.
    auto* sideBar = new QHBoxLayout;
    // The button is passed as a reference to the member pointer, which the lambda fills. The
    // buttons stand in the bar in the order of the calls, so ShortBar and the stretch are added
    // between them on purpose.
    const auto smallButton = [&](QPushButton*& button, const char* name, const char* text, const char* hint) {
        button = new QPushButton(QString::fromUtf8(text), right);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(QString::fromUtf8(hint));
        button->setFixedWidth(28);
        sideBar->addWidget(button);
    };
    smallButton(HideTreeButton, "HideTreeButton", "◄", "Скрыть дерево");
    smallButton(ShowTreeButton, "ShowTreeButton", "►", "Показать дерево");
    // The two buttons of a pair take turns: one is visible at a time, and SetTreeHidden swaps
    // them. The pair for the details works the same way in SetDetailsHidden.
    ShowTreeButton->setVisible(false);
    ShortBar = new QToolBar(right);
    ShortBar->setObjectName(QStringLiteral("ShortBar"));
    ShortBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ShortBar->addAction(PrintAct);
    if (auto* button = qobject_cast<QToolButton*>(ShortBar->widgetForAction(PrintAct)))
        button->setPopupMode(QToolButton::InstantPopup);   // the menu opens at a click, as on the main toolbar
    ShortBar->setVisible(false);
    sideBar->addWidget(ShortBar);
    sideBar->addStretch(1);
    smallButton(HideDetailsButton, "HideDetailsButton", "▲", "Скрыть сведения об узле");
    smallButton(ShowDetailsButton, "ShowDetailsButton", "▼", "Показать сведения об узле");
    ShowDetailsButton->setVisible(false);
    rightLayout->addLayout(sideBar);
    Memo1 = new QPlainTextEdit(right);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(64);
    rightLayout->addWidget(Memo1);
    PageControl = new QStackedWidget(right);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Each pass makes the data set and the page of one kind. The pages are added in the order of
    // the kinds, so that the kind's number can be passed straight to setCurrentIndex.
    for (int kind = 0; kind < 8; ++kind) {
        const TDetailPage& page = DetailPages()[kind];
        TkvIBDataSet* detail = Details[kind] = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
        detail->Name = QLatin1String(page.Name);
        // The pages of processes and operations have an empty table name, so they stay read-only
        // even when the session may edit.
        const bool editable = *page.Table && !MS.ReadOnly;
        if (*page.Table) {
            detail->SetTablename(QLatin1String(page.Table));
            detail->AutoGen = editable;
            detail->PostAfterEdit = true;
        }
        // A page edits only the record its node points at. Nodes are added and removed through the
        // tree, so inserting or deleting from the detail set would bypass it.
        detail->CanInsert = detail->CanDelete = false;
        detail->CanEdit = editable;
        auto* source = new TDataSource(detail);
        auto* panel = new QWidget(PageControl);
        auto* form = new QFormLayout(panel);
        form->setContentsMargins(4, 2, 4, 2);
        form->setVerticalSpacing(2);
        for (const TDetailField& field : page.Fields) {
            TDBEdit* edit = BoundEdit(panel, source, QLatin1String(field.Field), field.ReadOnly || !editable);
            // Turning the name into a QByteArray makes the comparison one of text; two plain char
            // pointers would be compared by address. Only the equipment's name field goes on to
            // the row with the two buttons.
            if (kind != nkEquipment || QByteArray(field.Field) != "NKOB") {
                form->addRow(QString::fromUtf8(field.Caption), edit);
                continue;
            }
            // The unit's kind of equipment and emission source is chosen by the button beside its name.
            auto* row = new QHBoxLayout;
            row->addWidget(edit, 1);
            SourceButton = new QPushButton(QStringLiteral("..."), panel);
            SourceButton->setObjectName(QStringLiteral("SourceButton"));
            SourceButton->setToolTip(QStringLiteral("Вид оборудования, источник выделения"));
            SourceButton->setFixedWidth(30);
            SourceButton->setEnabled(editable);
            row->addWidget(SourceButton);
            DetailButton = new QPushButton(QStringLiteral("Подробно"), panel);
            DetailButton->setObjectName(QStringLiteral("DetailButton"));
            row->addWidget(DetailButton);
            form->addRow(QString::fromUtf8(field.Caption), row);
        }
        // A production also has two coded fields that are chosen from words and a longer
        // description, which a plain TDBEdit row does not cover.
        if (kind == nkProduction)
            addProductionChoices(*detail, *source, *form, editable);
        PageControl->addWidget(panel);
        // A site's or workshop's name, an object's or section's full name, is the node's text.
        const char* nameField = kind == nkSite || kind == nkWorkshop ? "NAME"
                                : kind == nkObject || kind == nkSection ? "PNAME"
                                                                        : nullptr;
        if (nameField)
            detail->AfterPost = [this, nameField](TDataSet* row) {
                const int index = SelectedIndex();
                if (index > 0) {
                    Tree.Items[index].Text = row->FieldByName(QLatin1String(nameField))->AsString();
                    TR->Item(index)->setText(0, Tree.Items[index].Text);
                }
            };
    }
    PageControl->addWidget(new QWidget(PageControl));   // the root's empty page
    rightLayout->addWidget(PageControl);

    // Both sets have to exist before the strip lambda runs, since it binds a data source to the
    // set it is given and tells products from raw materials by comparing that set with pr.
    sr = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    sr->Name = QStringLiteral("sr");
    pr = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    pr->Name = QStringLiteral("pr");
    // Builds one strip from top to bottom: toolbar, grid, the edits with the names, and the
    // caption. It fills the member pointers it gets by reference. The prefix goes into the object
    // names, so "Sr" gives "SrBar", "SrGrid" and "SrMarkAct"; the lookup of "SrBar" further down
    // depends on this.
    const auto strip = [&](const QString& title, const char* prefix, TkvIBDataSet* data, TKVGrid*& grid, QLabel*& caption,
                           QAction*& mark, QAction*& markAll, QAction*& enter, QAction*& remove, QAction*& jump,
                           QAction*& classifier) {
        auto* bar = new QToolBar(right);
        bar->setObjectName(QLatin1String(prefix) + QStringLiteral("Bar"));
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        auto* label = new QLabel(title, bar);
        bar->addWidget(label);
        const auto add = [&](const char* name, const QString& text) {
            QAction* action = AddFormAction(this, (QByteArray(prefix) + name).constData(), text);
            bar->addAction(action);
            return action;
        };
        mark = add("MarkAct", QStringLiteral("Отметить"));
        markAll = add("MarkAllAct", QStringLiteral("Отметить все"));
        enter = add("EnterAct", QStringLiteral("Ввод"));
        remove = add("DeleteAct", QStringLiteral("Удалить"));
        classifier = add("ClassifierAct", QStringLiteral("Классификатор"));
        jump = add("JumpAct", QStringLiteral("Переход"));
        for (QAction* action : {mark, markAll})
            action->setVisible(MS.MultiSelect);
        for (QAction* action : {enter, remove})
            action->setVisible(!MS.ReadOnly);
        rightLayout->addWidget(bar);
        grid = new TKVGrid(right);
        grid->setObjectName(QLatin1String(prefix) + QStringLiteral("Grid"));
        grid->setMinimumHeight(50);
        grid->SetDataSource(new TDataSource(data));
        rightLayout->addWidget(grid, 1);
        // The names behind the row's codes, two a line.
        const bool products = data == pr;
        // The field behind the first name changes with the year: 2015 still shows NKOBS for raw
        // materials and NKOB for products, 2016 shows NAME34 for both.
        const bool byOkpd2 = MS.CalendarYear() > 2015;
        const std::pair<const char*, const char*> names[] = {
            {byOkpd2 ? "Наименование по ОКПД2" : "Наименование по ОКП", byOkpd2 ? "NAME34" : products ? "NKOB" : "NKOBS"},
            {"Наименование по ТН ВЭД", "NAMETNVED"},
            {"Наименование по ТУ, ГОСТ", "NAMEGOST"},
            {"Наименование по справочнику опасных веществ", "NAME_OV"}};
        auto* boxes = new QGridLayout;
        boxes->setVerticalSpacing(1);
        boxes->setColumnStretch(1, 1);
        boxes->setColumnStretch(3, 1);
        int place = 0;
        for (const auto& [label, field] : names) {
            // A product has no box for the hazardous substance, so its strip gets three names
            // where the raw materials get four. The place counter advances only for boxes that are
            // really added, which leaves no gap in the grid.
            if (products && QByteArray(field) == "NAME_OV")
                continue;
            // Two label and edit pairs share a row of four columns. Place 3, for example, gives
            // row 3 / 2 = 1 and columns 2 and 3.
            boxes->addWidget(new QLabel(QString::fromUtf8(label), right), place / 2, (place % 2) * 2);
            boxes->addWidget(BoundEdit(right, grid->DataSource(), QLatin1String(field)), place / 2, (place % 2) * 2 + 1);
            ++place;
        }
        rightLayout->addLayout(boxes);
        caption = new QLabel(right);
        caption->setObjectName(QLatin1String(prefix) + QStringLiteral("Caption"));
        rightLayout->addWidget(caption);
    };
    strip(QStringLiteral("Сырье:"), "Sr", sr, SrGrid, SrCaption, SrMarkAct, SrMarkAllAct, SrEnterAct, SrDeleteAct,
          SrJumpAct, SrClassifierAct);
    strip(QStringLiteral("Продукция:"), "Pr", pr, PrGrid, PrCaption, PrMarkAct, PrMarkAllAct, PrEnterAct, PrDeleteAct,
          PrJumpAct, PrClassifierAct);
    // the raw materials' own search and filter stand before "Переход"
    SrFindAct = AddFormAction(this, "SrFindAct", QStringLiteral("Поиск"));
    SrFilterAct = AddFormAction(this, "SrFilterAct", QStringLiteral("Фильтр"), QStringLiteral("Фильтр по опасным веществам"));
    SrFilterAct->setCheckable(true);
    // Finding the bar by name works only after the strip for "Sr" has been built. SrJumpAct is the
    // anchor in front of which both actions are put.
    findChild<QToolBar*>(QStringLiteral("SrBar"))->insertActions(SrJumpAct, {SrFindAct, SrFilterAct});
    // Field, title, width; the quantities and the state of the material are what the user edits.
    const std::tuple<const char*, const char*, int, bool> rawColumns[] = {
        {"OKPS", "ОКП сырья", 70, true},          {"KOD34", "ОКПД2 сырья", 90, true},
        {"KODTNVED", "Код ТН ВЭД", 80, true},     {"GOST", "ТУ, ГОСТ", 90, true},
        {"NAMEGOST", "Наименование по ТУ, ГОСТ", 200, true}, {"NKEI", "Ед.изм.", 60, true},
        {"KL_OP", "Кл.оп.", 45, true},            {"KOD_OV", "Код оп.в-ва", 70, true},
        {"AGR", "Агр.сост.", 70, false},          {"PRESS", "Давление,МПа", 80, false},
        {"TEMPL", "Темп-ра,°С", 75, false},       {"KOLT", "К-во  в произ-ве", 90, false},
        {"KOLS", "К-во  на складе", 90, false},   {"KOLTY", "Годовой расход", 90, false},
        {"OBOZN", "Продукт,п/ф", 150, true}};
    // Columns are later addressed by position: 0 and 1 are the OKP and OKPD2 codes, 4 is the name
    // by TU or GOST, and the last one is the purpose. Inserting or moving a column means adjusting
    // those places too.
    for (const auto& [field, title, width, readOnly] : rawColumns)
        AddGridColumn(SrGrid, QLatin1String(field), QString::fromUtf8(title), QString(), readOnly)->SetWidth(width);
    // The purpose column is found as the last one, both here and in StripClassifierClick, so
    // nothing may be added after it.
    SrGrid->Column(SrGrid->Columns().Count() - 1)->ButtonStyle = cbsEllipsis;
    // What a unit's raw material is used for: a product (typp 0) or a part or semi-finished product.
    sr->AddField<TStringField>(QStringLiteral("OBOZN"), fkCalculated)->Size = 500;
    // Works out the text of the purpose for a row. IDP is looked up with FindField because the
    // set's query changes with the node and the field may be absent; then, or when it is null, the
    // text stays empty. The type selects the table: 0 reads the product's codes from sprppr,
    // another value reads the code of the part from sprdet. Each row with a purpose costs one
    // query.
    sr->OnCalcFields = [](TDataSet* row) {
        const TField* idp = row->FindField(QStringLiteral("IDP"));
        if (!idp || idp->IsNull())
            return;
        const bool part = row->FieldByName(QStringLiteral("TYPP"))->AsInteger() != 0;
        row->FieldByName(QStringLiteral("OBOZN"))->SetAsString(DM->GetSQL(
            part ? QStringLiteral("select kod from sprdet where id=?")
                 : QStringLiteral("select gs(okp||' ')||gs(gost) from sprppr where id=?"),
            {idp->AsString()}));
    };
    // StripClassifierClick pops this menu up for the purpose column. The first two entries start
    // from the current IDP and pass on the picked id; when nothing was picked, value(0) of an
    // empty list is an empty string, which SetRawPurpose ignores. The third entry passes -1 to
    // clear the field.
    PurposeMenu = new QMenu(this);
    connect(PurposeMenu->addAction(QStringLiteral("на выпуск продукции")), &QAction::triggered, this,
            ShowingErrors(this, [this] {
                SetRawPurpose(0, PickInReferenceWindow([] { return new TFProdrefP; }, false,
                                                       sr->FieldByName(QStringLiteral("IDP"))->AsString())
                                     .value(0));
            }));
    connect(PurposeMenu->addAction(QStringLiteral("на выпуск деталей, полуфабрикатов, промежуточных продуктов")),
            &QAction::triggered, this, ShowingErrors(this, [this] {
                SetRawPurpose(1, SelectFromClassifier(QStringLiteral("sprdet"), EnterpriseFilter(),
                                                      sr->FieldByName(QStringLiteral("IDP"))->AsString(), !MS.ReadOnly,
                                                      !MS.ReadOnly, true));
            }));
    connect(PurposeMenu->addAction(QStringLiteral("очистить поле")), &QAction::triggered, this,
            ShowingErrors(this, [this] { SetRawPurpose(-1, QString()); }));
    const std::tuple<const char*, const char*, int> productColumns[] = {
        {"OKP", "ОКП", 70},         {"KOD34", "ОКПД2", 90},        {"KODTNVED", "Код ТН ВЭД", 80},
        {"GOST", "ТУ, ГОСТ", 90},   {"NAMEGOST", "Наименование по ТУ, ГОСТ", 200}, {"NKEI", "Ед.изм.", 60},
        {"PRMOSH", "Пр.мощность", 80}, {"KOLT", "Факт.выпуск", 90}};
    // Only the actual output, KOLT, is editable among the product columns; the last argument is
    // true, read-only, for the other fields.
    for (const auto& [field, title, width] : productColumns)
        AddGridColumn(PrGrid, QLatin1String(field), QString::fromUtf8(title), QString(), QByteArray(field) != "KOLT")
            ->SetWidth(width);
    // The classification columns by the year: OKP up to 2015, OKPD2 from 2014.
    const int year = MS.CalendarYear();
    for (TKVGrid* grid : {SrGrid, PrGrid}) {
        // In 2014 and 2015 both conditions hold and the two codes stand side by side. Up to 2013
        // only the first is shown, from 2016 only the second.
        grid->Column(0)->SetVisible(year <= 2015);
        grid->Column(1)->SetVisible(year >= 2014);
        // Column 4 is the name by TU or GOST in both grids. It is the column that takes up the
        // width left by the others, and fitStrips uses the same index.
        KeepGridColumnFitted(*grid, [] { return 4; }, 100);
        // Colours a cell while it is painted: a read-only grid gets a darker background and a
        // marked row red text. Nothing about the marks is stored in the grid, so RepaintMarks only
        // has to ask for a repaint. The handler captures the window, which is why the destructor
        // takes it away.
        grid->OnGetCellParams = [this, grid](QObject*, TField*, QFont&, QColor& fontColor, QColor& background, bool) {
            TkvIBDataSet* data = grid == SrGrid ? sr : pr;
            if (grid->ReadOnly)
                background = palette().color(QPalette::Midlight);
            if (data->Active() && !data->IsEmpty()) {
                // Marks are grouped by the id of a structure node. For raw materials this is the
                // selected node; a product row that carries ID1 names its node itself, so in a set
                // covering several units each row is looked up under its own.
                const QString node = grid == SrGrid || !data->FindField(QStringLiteral("ID1"))
                                         ? Tree.Items.value(SelectedIndex()).Id
                                         : data->FieldByName(QStringLiteral("ID1"))->AsString();
                const TRowMarks& marks = grid == SrGrid ? RawMarks : ProductMarks;
                if (const TField* id = data->FindField(QStringLiteral("ID")); id && marks.value(node).contains(id->AsString()))
                    fontColor = Qt::red;
            }
        };
    }
    // The quantities of a year live in a table of their own, keyed by the row's id and the year,
    // and the strips' update statements do not write them there. They are therefore saved just
    // before the row is posted, under the MS.Year of that moment, so the year must not change
    // while a strip has an unposted edit.
    const auto saveQuantities = [](TDataSet* row, const char* kolt, const char* kols) {
        SaveYearQuantity(*DM, row->FieldByName(QStringLiteral("ID"))->AsString(), MS.Year,
                         row->FieldByName(QLatin1String(kolt))->AsFloat(),
                         row->FieldByName(QLatin1String(kols))->AsFloat(), true);
    };
    // The raw material's own record already has KOLT and KOLS, so the query returns the year's
    // values as KOLTY and KOLSY. Products get the year's values directly as KOLT and KOLS, hence
    // the different names for the same routine.
    sr->BeforePost = [saveQuantities](TDataSet* row) { saveQuantities(row, "KOLTY", "KOLSY"); };
    pr->BeforePost = [saveQuantities](TDataSet* row) { saveQuantities(row, "KOLT", "KOLS"); };
    // The queries of the strips are replaced with each node, so the format is set again at each
    // opening. A name that is absent, or whose field is not a TFloatField, fails the cast and is
    // skipped.
    for (TkvIBDataSet* data : {sr, pr})
        data->AfterOpen = [](TDataSet* opened) {
            for (const char* name : {"KOLT", "KOLS", "KOLTY", "KOLSY", "PRESS", "TEMPL"})
                if (auto* field = dynamic_cast<TFloatField*>(opened->FindField(QLatin1String(name))))
                    field->DisplayFormat = QStringLiteral("#######0.######");
        };
    splitter->addWidget(treePanel);
    rightScroll->setWidget(right);
    // Page 0 holds the details and strips, page 1 is the empty place where dockGroupWindow puts
    // the equipment window. Both are addressed by number, so the order of the two addWidget calls
    // counts.
    RightSide = new QStackedWidget(splitter);
    RightSide->setObjectName(QStringLiteral("RightSide"));
    RightSide->addWidget(rightScroll);
    auto* groupPage = new QWidget(RightSide);
    groupPage->setObjectName(QStringLiteral("GroupPage"));
    (new QVBoxLayout(groupPage))->setContentsMargins(0, 0, 0, 0);
    RightSide->addWidget(groupPage);
    splitter->addWidget(RightSide);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({340, 860});
    content->addWidget(splitter, 1);

    MarkAct->setVisible(MS.MultiSelect);
    for (QAction* action : {EnterAct, DeleteAct})
        action->setVisible(!MS.ReadOnly);
    buildPeriodMenu();
    ShowPickerBars();
    setWindowState(Qt::WindowMaximized);

    const auto slot = [this](auto body) { return ShowingErrors(this, body); };
    // Kind 6, equipment, is absent because its item opens a submenu whose two actions have
    // handlers of their own.
    for (int kind : {0, 1, 2, 3, 4, 5, 7})
        connect(EnterItems[kind], &QAction::triggered, this, slot([this, kind] { AddNodeOfKind(kind); }));
    connect(N7, &QAction::triggered, this, slot([this] { N7Click(); }));
    connect(DeleteAct, &QAction::triggered, this, slot([this] { ToolButton16Click(); }));
    connect(UpAct, &QAction::triggered, this, slot([this] { ToolButton2Click(); }));
    connect(DownAct, &QAction::triggered, this, slot([this] { ToolButton21Click(); }));
    connect(ClassifierAct, &QAction::triggered, this, slot([this] { ToolButton17Click(); }));
    connect(FilterAct, &QAction::triggered, this, slot([this] { FilterClick(); }));
    connect(FindAct, &QAction::triggered, this, slot([this] { FindClick(); }));
    connect(SelectAct, &QAction::triggered, this, slot([this] { ToolButton10Click(); }));
    connect(MarkAct, &QAction::triggered, this, slot([this] { MarkClick(); }));
    for (QAction* back : {BackAct, TopBackAct})
        connect(back, &QAction::triggered, this, [this] { ToolButton4Click(); });
    // Opens a module window for the selected node. With the root selected the initial value is
    // empty, so the window is not pointed at a node.
    const auto openWindow = [this](const QString& table) {
        const int index = SelectedIndex();
        openModuleWindow(table, index > 0 ? Tree.Items[index].Id : QString());
    };
    connect(TableAct, &QAction::triggered, this, slot([openWindow] {
                // The flag tells the table window where it was opened from. The guard resets it
                // when the slot ends, also when opening the window throws, so it can't linger for
                // a later opening.
                MS.TableFromStructure = true;
                const auto done = qScopeGuard([] { MS.TableFromStructure = false; });
                openWindow(QStringLiteral("SPRINVP"));
            }));
    const std::tuple<QAction*, const char*, int> lists[] = {{SitesAct, "LIM_PROM", nkSite},
                                                            {WorkshopsAct, "b0100", nkWorkshop},
                                                            {SectionsAct, "klobj", nkSection},
                                                            {ProcessesAct, "sprtpr", nkProcess}};
    // The init captures copy the structured bindings, which C++17 does not let a lambda capture by
    // name. Each list opens at the code of the nearest node of its kind, as nearestCode finds it
    // from the selection.
    for (const auto& [action, classifier, kind] : lists)
        connect(action, &QAction::triggered, this, slot([this, classifier = classifier, kind = kind] {
                    SelectFromClassifier(QLatin1String(classifier), EnterpriseFilter(), nearestCode(kind), !MS.ReadOnly,
                                         !MS.ReadOnly, true);
                }));
    connect(ProductionsAct, &QAction::triggered, this,
            slot([this] { openModuleWindow(QStringLiteral("PRODREF"), nearestCode(nkProduction)); }));
    connect(MaterialsAct, &QAction::triggered, this, slot([this] {
                openModuleWindow(QStringLiteral("SPRPSR"),
                                 sr->Active() && !sr->IsEmpty() ? sr->FieldByName(QStringLiteral("IDS"))->AsString() : QString());
            }));
    connect(ProductsAct, &QAction::triggered, this, slot([this] {
                openModuleWindow(QStringLiteral("SPRPPR"),
                                 pr->Active() && !pr->IsEmpty() ? pr->FieldByName(QStringLiteral("ID2"))->AsString() : QString());
            }));
    connect(EquipmentAct, &QAction::triggered, this, slot([this] {
                const int index = SelectedIndex();
                // The node's sets are posted and closed before the equipment window opens, since
                // that window may change the same records. The inner block ends both the window
                // and the kept picker flags before selectNode loads the node again.
                LeaveNode();
                {
                    const TPickerFlagsKept kept;
                    MS.CanSelect = MS.MultiSelect = false;
                    TFProdrefO equipment;
                    equipment.InitialCode = index > 0 && Tree.Items[index].Kind == nkEquipment ? Tree.Items[index].Kod
                                                                                               : QString();
                    equipment.OpenForFactory();
                    if (HazardFilter)
                        equipment.ToolButton16Click();
                    equipment.exec();
                }
                selectNode(index);
            }));
    connect(SourceButton, &QPushButton::clicked, this, slot([this] { SourceClick(); }));
    connect(DetailButton, &QPushButton::clicked, this, slot([this] { DetailClick(); }));
    connect(InfoAct, &QAction::triggered, this, slot([this] { InfoClick(); }));
    connect(N19, &QAction::triggered, this, slot([this] { N19Click(); }));
    connect(HideTreeButton, &QPushButton::clicked, this, [this] { SetTreeHidden(true); });
    connect(ShowTreeButton, &QPushButton::clicked, this, [this] { SetTreeHidden(false); });
    connect(HideDetailsButton, &QPushButton::clicked, this, [this] { SetDetailsHidden(true); });
    connect(ShowDetailsButton, &QPushButton::clicked, this, [this] { SetDetailsHidden(false); });
    connect(SrFilterAct, &QAction::triggered, this, [this] { applyStripFilter(); });
    connect(SrFindAct, &QAction::triggered, this, [this] { SrGrid->ShowFindDialog(); });
    connect(SrClassifierAct, &QAction::triggered, this, slot([this] { StripClassifierClick(false); }));
    connect(PrClassifierAct, &QAction::triggered, this, slot([this] { StripClassifierClick(true); }));
    // Both grids send the button in a cell here. The comparison with PrGrid tells the handler
    // which strip is meant.
    for (TKVGrid* grid : {SrGrid, PrGrid})
        grid->OnEditButtonClick = [this, grid](QObject*) {
            ShowingErrors(this, [this, grid] { StripClassifierClick(grid == PrGrid); })();
        };
    connect(BalanceAct, &QAction::triggered, this, slot([openWindow] { openWindow(QStringLiteral("SPRBALS")); }));
    connect(SrEnterAct, &QAction::triggered, this, slot([this] { RawEnterClick(); }));
    connect(PrEnterAct, &QAction::triggered, this, slot([this] { ProductEnterClick(); }));
    connect(SrDeleteAct, &QAction::triggered, this, slot([this] {
                if (sr->Active() && !sr->IsEmpty())
                    ConfirmAndDeleteRecordLogged(*sr);
            }));
    connect(PrDeleteAct, &QAction::triggered, this, slot([this] {
                if (pr->Active() && !pr->IsEmpty())
                    ConfirmAndDeleteRecordLogged(*pr);
            }));
    connect(SrMarkAct, &QAction::triggered, this, [this] { ToggleRowMark(false); });
    connect(PrMarkAct, &QAction::triggered, this, [this] { ToggleRowMark(true); });
    connect(SrMarkAllAct, &QAction::triggered, this, [this] { MarkAllRows(false); });
    connect(PrMarkAllAct, &QAction::triggered, this, [this] { MarkAllRows(true); });
    for (const auto& [jump, products] : {std::pair{SrJumpAct, false}, std::pair{PrJumpAct, true}}) {
        auto* menu = new QMenu(this);
        jump->setMenu(menu);
        // The list of units depends on the current row of the strip, so it is built each time the
        // menu is about to open. Clearing the menu deletes the actions it owns together with their
        // connections, so they do not pile up.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, products = products] {
            menu->clear();
            for (const QString& unit : JumpTargets(products))
                connect(menu->addAction(unit), &QAction::triggered, this,
                        ShowingErrors(this, [this, products, unit] { JumpTo(products, unit); }));
        });
    }
    // Runs for a click, for the keyboard and for a selection made by the program. The last kind is
    // filtered out in nodeChanged while building_ is set.
    connect(TR, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
        ShowingErrors(this, [this, current, previous] { nodeChanged(current, previous); })();
    });
    // A double click counts as a mark only when the marking action is visible, that is, when the
    // window was opened for choosing several nodes.
    connect(TR, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (MarkAct->isVisible())
            MarkClick();
    });
}

// Posts what is still being edited, restores the global year and removes the callbacks. A
// destructor must not let an exception out, so a failed post is swallowed and the window still
// closes. LeaveNode has to come before the year is restored, because posting a strip saves its
// quantities under MS.Year.
TFProdrefSt::~TFProdrefSt()
{
    try {
        LeaveNode();
    } catch (...) {
    }
    // The group window holds a reference to this window, so it is deleted while this one is still
    // whole. If it was docked, its deletion also takes it out of the page, and Qt does not delete
    // it a second time.
    delete OwnGroupWindow;
    MS.Year = SavedYear;
    // These callbacks refer to the window, its tree or its combo boxes. Without clearing them, a
    // set that is posted or opened during the teardown could call into objects that no longer
    // exist.
    for (TkvIBDataSet* data : Details)
        data->AfterPost = data->AfterOpen = nullptr;
    for (TKVGrid* grid : {SrGrid, PrGrid})
        grid->OnGetCellParams = nullptr;
}

// Adds two combo boxes and a memo to the production's page. The codes SOOT and PRIZ are stored as
// the position of the word in the box, so the order of the words must not change. The click
// handlers keep a reference to the set, which therefore has to live as long as the boxes.
void TFProdrefSt::addProductionChoices(TkvIBDataSet& production, TDataSource& source, QFormLayout& form,
                                       bool editable)
{
    // Field, caption, the words of 0 and 1.
    const std::tuple<const char*, const char*, QStringList> choices[] = {
        {"SOOT", "Наилучшей технологии", {QStringLiteral("не соответствует"), QStringLiteral("соответствует")}},
        {"PRIZ", "", {QStringLiteral("основное"), QStringLiteral("вспомогательное")}}};
    QList<std::pair<QComboBox*, QString>> boxes;
    for (const auto& [field, caption, words] : choices) {
        auto* box = new QComboBox(form.parentWidget());
        box->setObjectName(QLatin1String(field) + QStringLiteral("Box"));
        box->addItems(words);
        box->setEnabled(editable);
        form.addRow(QString::fromUtf8(caption), box);
        boxes << std::pair{box, QString::fromLatin1(field)};
        // The signal activated comes only from a choice by the user. Filling a box from the record
        // with setCurrentIndex does not raise it, so opening a production writes nothing back. A
        // choice is posted and committed at once and does not wait for the node to be left.
        connect(box, &QComboBox::activated, this, [this, &production, box, name = QString::fromLatin1(field)](int index) {
            ShowingErrors(this, [&production, index, name] {
                DM->StartEdit(production);
                production.FieldByName(name)->SetAsInteger(index);
                DM->PostAndCommit(production, true);
            })();
        });
    }
    // The boxes are not bound to the data set, so they are filled by hand after each opening. A
    // null gives -1, which leaves the box without a selection, so that it is not mistaken for the
    // first word.
    production.AfterOpen = [boxes](TDataSet* row) {
        for (const auto& [box, field] : boxes) {
            const TField* value = row->FieldByName(field);
            box->setCurrentIndex(value->IsNull() ? -1 : value->AsInteger());
        }
    };
    auto* memo = new TDBMemo(form.parentWidget());
    memo->setObjectName(QStringLiteral("PRODMemo"));
    memo->SetDataSource(&source);
    memo->SetDataField(QStringLiteral("PROD"));
    memo->setReadOnly(!editable);
    memo->setFixedHeight(48);
    form.addRow(QStringLiteral("Описание продукции"), memo);
}

// Fills the period menu and the copy menu from the same list of years in one pass. Year 0 stands
// for the project year and is offered first in both. The year MS.Year holds when the menus are
// built is left out as a source, since copying it onto itself has no point.
void TFProdrefSt::buildPeriodMenu()
{
    PeriodMenu->clear();
    CopyMenu->clear();
    connect(PeriodMenu->addAction(QStringLiteral("Проектный год")), &QAction::triggered, this,
            ShowingErrors(this, [this] { SetWorkingYear(0); }));
    if (MS.Year != 0)
        connect(CopyMenu->addAction(QStringLiteral("из проектного года")), &QAction::triggered, this,
                ShowingErrors(this, [this] { CopyQuantitiesClick(0); }));
    // The years are those for which the database has quantities. Without a DM the list is empty
    // and only the project year and the entry for a new year remain.
    for (int year : DM ? QuantityYears(*DM) : QList<int>()) {
        connect(PeriodMenu->addAction(QString::number(year)), &QAction::triggered, this,
                ShowingErrors(this, [this, year] { SetWorkingYear(year); }));
        if (year != MS.Year)
            connect(CopyMenu->addAction(QStringLiteral("из ") + QString::number(year) + QStringLiteral(" года")),
                    &QAction::triggered, this, ShowingErrors(this, [this, year] { CopyQuantitiesClick(year); }));
    }
    connect(PeriodMenu->addAction(QStringLiteral("Новый")), &QAction::triggered, this,
            ShowingErrors(this, [this] { NewYearClick(); }));
    // An empty submenu would open nothing, so its entry is hidden with it.
    CopyAct->setVisible(!CopyMenu->isEmpty());
}

// Takes over the enterprise chosen in the navigator and shows its structure. An enterprise with
// subordinates has no tree of its own here: the open node is left and the splitter and its actions
// are hidden. MS.Factory has to be set first, because BuildTree and the queries read the
// enterprise from there.
void TFProdrefSt::RFOpenBase()
{
    MS.Factory = RF->Factory;
    MS.Region = RF->Region;
    const bool leaf = DM->CurrentEnterpriseIsLeaf();
    if (!leaf)
        LeaveNode();
    for (QAction* action : {ClassifierAct, PeriodAct, UpAct, DownAct, FilterAct, FindAct, PrintAct, InfoAct, SitesAct,
                            WorkshopsAct, SectionsAct, ProcessesAct, EquipmentAct})
        action->setVisible(leaf);
    // The table, the entry and delete actions and the balance depend on a second condition besides
    // the leaf, so they can't share the loop above; it would show them where they were meant to
    // stay hidden.
    TableAct->setVisible(leaf && !MS.HideStructureTable);
    for (QAction* action : {EnterAct, DeleteAct})
        action->setVisible(leaf && !MS.ReadOnly);
    BalanceAct->setVisible(leaf && BalanceOffered);
    Splitter->setVisible(leaf);
    if (leaf)
        BuildTree();
}

// Asks for the id of a single row, which is enough to know that the enterprise has a structure.
// Without a database the answer is false.
bool TFProdrefSt::HasData(const QString& factory)
{
    return DM && !DM->GetSQL(QStringLiteral("select first 1 id from sprstruc where kodp=?"), {factory}).isEmpty();
}

// Gives the position of the current item in the widget, which is also its index in Tree.Items: 0
// is the enterprise, 1 and up are its nodes. A negative value means no selection; methods that
// need a parent replace it with 0, the others return.
int TFProdrefSt::SelectedIndex() const
{
    return TR->AbsoluteIndex(TR->currentItem());
}

// Moves the current item, which also loads the node through nodeChanged unless building_ is set.
// FindClick, MoveNode and JumpTo count on that; showNode prevents it and loads the node itself.
void TFProdrefSt::SelectIndex(int index)
{
    TR->Select(TR->Item(index));
}

// Puts one item of the model into the widget. A negative parent makes it a top-level item. The
// parent must already be in the widget, so items are added in the order of the model, parents
// first.
void TFProdrefSt::addItem(int parentIndex, int treeIndex)
{
    QTreeWidgetItem* item = TR->AddItem(parentIndex < 0 ? nullptr : TR->Item(parentIndex), Tree.Items[treeIndex].Text);
    TR->SetImageIndex(item, ItemImage);
}

// Replaces the model and the widget together. The old node is left first, while the tree that
// describes it still exists. During the rebuild building_ keeps the signals from loading nodes,
// and repainting is switched off so that the items do not flicker in one by one. At the end the
// node with InitialCode is shown, or the root.
void TFProdrefSt::BuildTree()
{
    LeaveNode();
    building_ = true;
    TR->setUpdatesEnabled(false);
    TR->clear();
    Tree.Build(*DM, MS.Factory, HazardFilter);
    // Item i is added as the i-th of the model, which is what makes the indexes of Tree and TR
    // agree. It relies on the model listing a parent before its children.
    for (int i = 0; i < Tree.Count(); ++i)
        addItem(Tree.Items[i].Parent, i);
    TR->expandAll();
    TR->setUpdatesEnabled(true);
    PageControl->setCurrentIndex(RootPage);
    building_ = false;
    // The setting docks the group window, which the next equipment node shows.
    if (!OwnGroupWindow && !MS.IniFileName.isEmpty() &&
        TIniFile(MS.IniFileName).ReadString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF_5"), QStringLiteral("0")) ==
            QLatin1String("1")) {
        // The window is only created and marked as docked here. selectNode embeds it once an
        // equipment node is selected, since it has nothing to show for another kind.
        OwnGroupWindow = new TFProdrefStD(*this);
        OwnGroupWindow->Docked = true;
    }
    // An index of 0 or below, for an unknown or empty code, ends at the root.
    const int initial = Tree.IndexOfId(InitialCode);
    showNode(initial > 0 ? initial : 0);
}

// The signal is suppressed and selectNode called directly, so the node is loaded exactly once.
// Relying on the signal would load nothing when the item is already the current one.
void TFProdrefSt::showNode(int index)
{
    building_ = true;
    SelectIndex(index);
    building_ = false;
    selectNode(index);
}

// Ends the work on a node: posts the sets in edit or insert state, closes them all and commits
// while keeping the transaction open. Posting a strip runs its BeforePost, which saves quantities
// under MS.Year, so this has to be called before the year is changed. A second call finds the sets
// closed and posts nothing.
void TFProdrefSt::LeaveNode()
{
    for (TkvIBDataSet* detail : Details) {
        if (detail->Active() && (detail->State() == dsEdit || detail->State() == dsInsert))
            detail->Post();
        detail->Close();
    }
    for (TkvIBDataSet* strip : {sr, pr}) {
        if (strip->Active() && (strip->State() == dsEdit || strip->State() == dsInsert))
            strip->Post();
        strip->Close();
    }
    if (DM && DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

// Handles a change of the current item. While building_ is set the widget is being filled or
// emptied and its indexes need not match the model, so nothing is loaded then. Without a previous
// item there is no node to leave.
void TFProdrefSt::nodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (building_ || !current)
        return;
    if (previous)
        LeaveNode();
    selectNode(TR->AbsoluteIndex(current));
}

// Brings the right side in line with a node: captions, path, actions, detail page, strips and the
// docked group window. It expects the sets of the former node to be closed, which LeaveNode does.
// An index outside the tree is ignored. The method can be called again for the same node to reload
// it, as SetWorkingYear does.
void TFProdrefSt::selectNode(int index)
{
    if (index < 0 || index >= Tree.Count())
        return;
    for (QAction* item : EnterItems)
        item->setEnabled(true);
    const QString yearText = MS.Year == 0 ? QStringLiteral("проектный") : QString::number(MS.Year);
    for (QLabel* caption : {SrCaption, PrCaption})
        caption->setText(QStringLiteral("Данные по фактическому количеству приведены за ") + yearText +
                         QStringLiteral(" год"));
    // A kind that already occurs on the path can't be entered below it again. If the path holds a
    // workshop and a section, for example, these two entries are disabled and the rest stay
    // enabled.
    for (int i : Tree.Path(index))
        EnterItems[Tree.Items[i].Kind]->setEnabled(false);
    Memo1->setPlainText(Tree.PathLines(index).join(QLatin1Char('\n')));
    // A filtered tree shows only part of the nodes, so neighbours in it need not be neighbours in
    // the full structure, and moving is switched off. The root can't move, and node 1 has only the
    // root above it, so moving up starts at index 2.
    const bool movable = index > 0 && !MS.ReadOnly && !HazardFilter;
    UpAct->setEnabled(movable && index >= 2);
    DownAct->setEnabled(movable && index < TR->Count() - 1);
    const bool equipment = index > 0 && Tree.Items[index].Kind == nkEquipment;
    PageControl->setVisible(index > 0);
    PageControl->setCurrentIndex(index > 0 ? Tree.Items[index].Kind : RootPage);
    // The page gets exactly the height its fields need, so the strips below take the rest. A
    // stacked widget would otherwise reserve room for its tallest page.
    PageControl->setFixedHeight(qMax(0, PageControl->currentWidget()->sizeHint().height()));
    if (index > 0)
        openDetail(index);
    for (QAction* action : {SrEnterAct, SrDeleteAct, PrEnterAct, PrDeleteAct})
        action->setEnabled(equipment);
    // Narrows what the loop above has just set: with the hazard filter on, a new raw material
    // can't be entered, even for equipment.
    SrEnterAct->setEnabled(equipment && !HazardFilter);
    InfoAct->setEnabled(equipment);
    // The hidden button records whether the user has folded the details away. isHidden is used
    // because isVisible would also be false while the window itself is not on the screen yet.
    PageControl->setVisible(index > 0 && ShowDetailsButton->isHidden());
    loadStrips(index);
    fitStrips();
    if (OwnGroupWindow && OwnGroupWindow->Docked && equipment)
        dockGroupWindow();
    else
        RightSide->setCurrentIndex(0);
}

// Opens the record behind a node on the page of its kind. A node without a code has no record, so
// its set stays closed and the fields empty. The select is set anew each time because the sets are
// closed and reused from node to node.
void TFProdrefSt::openDetail(int index)
{
    const TStructureItem& node = Tree.Items[index];
    if (node.Kod.isEmpty())
        return;
    TkvIBDataSet* detail = Details[node.Kind];
    detail->CloseAndClearSql();
    detail->SelectSQL().SetText(QLatin1String(DetailPages()[node.Kind].Select));
    // Only the parameters that occur in the select are bound. A site is found by its id alone,
    // while an object or a workshop needs the enterprise too, as its number is paired with kodp
    // there.
    SetDataSetParams(*detail, detail->SelectSQL().Text().contains(QLatin1String(":kodp"))
                                  ? QVariantMap{{QStringLiteral("kod"), node.Kod}, {QStringLiteral("kodp"), MS.Factory}}
                                  : QVariantMap{{QStringLiteral("kod"), node.Kod}});
    detail->Open();
}

// Loads both strips in one of two modes. An equipment node shows its own rows, which can be
// edited. Any other node, the root included, shows sums over its branch, which are read-only. The
// statements of both modes go through the same two sets and grids, so the rights have to be set
// again each time.
void TFProdrefSt::loadStrips(int index)
{
    const bool equipment = index > 0 && Tree.Items[index].Kind == nkEquipment;
    const QString year = QString::number(MS.Year);   // an integer of the window's own
    for (TkvIBDataSet* strip : {sr, pr})
        strip->CloseAndClearSql();
    if (equipment) {
        // The head is shared by the select and the refresh, so that a refreshed row has the same
        // columns as the opened set. The left join keeps a row that has no quantity for the year,
        // with nulls; the join with sprpsr drops a row whose material does not exist.
        const QString rawHead = QStringLiteral("select a.*,b.kolt kolty,b.kols kolsy,c.ves from sprinvps a left join sprrsy "
                                               "b on a.id=b.id and b.year_=") +
                                year + QStringLiteral(" join sprpsr c on a.ids=c.id where ");
        sr->SelectSQL().SetText(rawHead + QStringLiteral("a.in_=:in_ and a.kodp=:kodp order by a.id"));
        sr->RefreshSQL().SetText(rawHead + QStringLiteral("a.id=:id"));
        sr->InsertSQL().SetText(QStringLiteral(
            "insert into sprinvps (id,id1,ids,agr,templ,press,kolt,kols,in_,kodp,idp,typp)values(:id,:id1,:ids,:agr,"
            ":templ,:press,:kolt,:kols,:in_,:kodp,:idp,:typp)"));
        sr->ModifySQL().SetText(QStringLiteral(
            "update sprinvps set ids=:ids,agr=:agr,templ=:templ,press=:press,kolt=:kolt,kols=:kols,idp=:idp,typp=:typp "
            "where id=:id"));
        sr->DeleteSQL().SetText(QStringLiteral("delete from sprinvps where id=:id"));
        const QString productHead = QStringLiteral("select a.*,b.kolt,b.kols,c.ves from sprpprs a left join sprrsy b on "
                                                   "a.id=b.id and b.year_=") +
                                    year + QStringLiteral(" join sprppr c on a.id2=c.id where ");
        pr->SelectSQL().SetText(productHead + QStringLiteral("a.in_=:in_ and a.kodp=:kodp order by a.id"));
        pr->RefreshSQL().SetText(productHead + QStringLiteral("a.id=:id"));
        pr->InsertSQL().SetText(QStringLiteral("insert into sprpprs (id,id1,id2,in_)values(:id,:id1,:id2,:in_)"));
        // The quantities are absent from this statement because they belong to the year:
        // BeforePost writes them separately.
        pr->ModifySQL().SetText(QStringLiteral("update sprpprs set id2=:id2 where id=:id"));
        pr->DeleteSQL().SetText(QStringLiteral("delete from sprpprs where id=:id"));
        for (TkvIBDataSet* strip : {sr, pr}) {
            strip->AutoGen = false;
            strip->ForcedRefresh = true;
            strip->CanInsert = false;   // rows come from "Ввод" only
            strip->CanEdit = strip->CanDelete = !MS.ReadOnly;
            SetDataSetParams(*strip, {{QStringLiteral("in_"), Tree.Items[index].Kod}, {QStringLiteral("kodp"), MS.Factory}});
        }
    } else {
        // Both statements are kept in locals because the loop below holds pointers to them until
        // their parameters are bound.
        const TBoundSql raw = RawMaterialSums(Tree, index, MS.Year);
        const TBoundSql products = ProductSums(Tree, index, MS.Year);
        for (const auto& [strip, sql] : {std::pair{sr, &raw}, std::pair{pr, &products}}) {
            strip->AutoGen = false;
            strip->CanInsert = strip->CanEdit = strip->CanDelete = false;
            strip->SelectSQL().SetText(sql->Text);
            SetDataSetParams(*strip, sql->Params());
        }
    }
    SrGrid->ReadOnly = PrGrid->ReadOnly = !equipment || MS.ReadOnly;
    // Accepts the rows that have a hazardous substance code. This only sets the condition; whether
    // it is applied is decided in applyStripFilter. KOD_OV has to be among the columns in both
    // modes, as FieldByName is used.
    sr->SetOnFilterRecord([](TDataSet* row, bool& accept) {
        accept = !row->FieldByName(QStringLiteral("KOD_OV"))->IsNull();
    });
    sr->Open();
    applyStripFilter();
    pr->Open();
}

// The filter of the whole tree overrides the strip's own button: while it is on, the raw materials
// are filtered regardless and the button, which would have no effect, is hidden. The button's
// state is kept and counts again when the tree filter is switched off.
void TFProdrefSt::applyStripFilter()
{
    SrFilterAct->setVisible(!HazardFilter);
    sr->SetFiltered(HazardFilter || SrFilterAct->isChecked());
}

// Finds the closest node of the given kind, starting from the selection or, with none, from the
// root. An empty string means that there is no such node, so the list opens without a preselected
// record.
QString TFProdrefSt::nearestCode(int kind) const
{
    const int nearest = Tree.NearestOfKinds(qMax(0, SelectedIndex()), {kind});
    return nearest < 0 ? QString() : Tree.Items[nearest].Kod;
}

// Opens another reference as a plain window. The picking flags are global, so they are switched
// off for its duration; otherwise it would offer choosing when this window was itself opened as a
// picker. The form that is returned is deleted here, so it must not be used after the call. Under
// the hazard filter "*" is passed in place of the enterprise condition.
void TFProdrefSt::openModuleWindow(const QString& table, const QString& initial)
{
    const TPickerFlagsKept kept;
    MS.CanSelect = MS.MultiSelect = false;
    delete OpenReferenceForm(table, HazardFilter ? QStringLiteral("*") : EnterpriseFilter(), initial, false, false);
}

// Changes the kind of equipment of the current unit. Several kinds make no sense for one unit, so
// multiple choice is off while picking. An empty optional means that nothing was picked and leaves
// the record alone.
void TFProdrefSt::SourceClick()
{
    TkvIBDataSet* unit = Details[nkEquipment];
    if (!unit->Active() || unit->IsEmpty())
        return;
    std::optional<int> kob;
    {
        const TPickerFlagsKept kept;
        MS.MultiSelect = false;
        kob = PickEquipmentKind(unit->FieldByName(QStringLiteral("KOB"))->AsString());
    }
    if (!kob)
        return;
    DM->StartEdit(*unit);
    unit->FieldByName(QStringLiteral("KOB"))->SetAsInteger(*kob);
    DM->PostAndCommit(*unit, true);
    unit->Refresh();
    const int index = SelectedIndex();
    // The node's text is derived from the saved record, so it is worked out after the commit and
    // then put into both the model and the widget.
    Tree.Items[index].Text = NodeText(*DM, nkEquipment, Tree.Items[index].Kod, MS.Factory);
    TR->Item(index)->setText(0, Tree.Items[index].Text);
}

// Handles the button of a cell in either strip. On an editable equipment node it replaces the
// material or product of the row, or opens the purpose menu for the last raw material column. On
// sums, or in a read-only session, it only shows the classifier entry behind the cell.
void TFProdrefSt::StripClassifierClick(bool products)
{
    TkvIBDataSet* data = products ? pr : sr;
    TKVGrid* grid = products ? PrGrid : SrGrid;
    if (!data->Active() || data->IsEmpty())
        return;
    const int index = SelectedIndex();
    if (index > 0 && Tree.Items[index].Kind == nkEquipment && !MS.ReadOnly) {
        if (!products && grid->SelectedIndex() == grid->Columns().Count() - 1) {   // "Продукт,п/ф"
            PurposeMenu->popup(QCursor::pos());
            return;
        }
        const QString key = products ? QStringLiteral("ID2") : QStringLiteral("IDS");
        const QString current = data->FieldByName(key)->AsString();
        const QString chosen = products ? PickProductOfStructureRow(current)
                                        : PickInReferenceWindow([] { return new TFProdrefSr; }, false, current).value(0);
        // Nothing picked, or the same record picked again, ends here without a write.
        if (chosen.isEmpty() || chosen == current)
            return;
        DM->StartEdit(*data);
        data->FieldByName(key)->SetAsString(chosen);
        DM->PostAndCommit(*data, true);
        // The codes and names in the row depend on the id that has just changed, so the row is
        // read again.
        data->Refresh();
        return;
    }
    // The sums show the classifier's entry behind the cell.
    const int column = grid->SelectedIndex();
    const QString field = column >= 0 && column < grid->Columns().Count() ? grid->Column(column)->FieldName().toUpper()
                                                                          : QString();
    const auto text = [data](const char* name) { return data->FieldByName(QLatin1String(name))->AsString(); };
    // The cell's column decides both the classifier and the code to open it at. The unit column
    // shows NKEI but is looked up by KEI. A substance code gets a prefix by PRIZ_OV: with "1" the
    // code 0301 becomes " 0301", otherwise, for enterprise 12, "*0301;12".
    QString classifier, code;
    if (field == QLatin1String("OKPS") || field == QLatin1String("OKP"))
        classifier = QStringLiteral("okp_pol"), code = text(products ? "OKP" : "OKPS");
    else if (field == QLatin1String("KOD34"))
        classifier = QStringLiteral("KLOK034"), code = text("KOD34");
    else if (field == QLatin1String("KODTNVED"))
        classifier = QStringLiteral("kltnved"), code = text("KODTNVED");
    else if (field == QLatin1String("NKEI"))
        classifier = QStringLiteral("kleik"), code = text("KEI");
    else if (field == QLatin1String("KOD_OV") && !products && !text("KOD_OV").isEmpty())
        classifier = QStringLiteral("klsv_"),
        code = text("PRIZ_OV") == QLatin1String("1") ? QLatin1Char(' ') + text("KOD_OV")
                                                      : QLatin1Char('*') + text("KOD_OV") + QLatin1Char(';') + MS.Factory;
    // Columns without a classifier, such as the quantities, leave the name empty, and then nothing
    // opens.
    if (!classifier.isEmpty())
        SelectFromClassifier(classifier, QString(), code, false, false, true);
}

// Stores what a raw material is used for: typp 0 for a product, 1 for a part, negative to clear.
// An empty idp with a typp of 0 or more means the picker was cancelled, and the old purpose stays.
// IDP and TYPP are written together because the type tells which table the id belongs to. The
// refresh then recalculates the purpose text.
void TFProdrefSt::SetRawPurpose(int typp, const QString& idp)
{
    if (!sr->Active() || sr->IsEmpty() || (typp >= 0 && idp.isEmpty()))
        return;
    DM->StartEdit(*sr);
    if (typp < 0) {
        sr->FieldByName(QStringLiteral("IDP"))->Clear();
        sr->FieldByName(QStringLiteral("TYPP"))->Clear();
    } else {
        sr->FieldByName(QStringLiteral("IDP"))->SetAsString(idp);
        sr->FieldByName(QStringLiteral("TYPP"))->SetAsInteger(typp);
    }
    DM->PostAndCommit(*sr, true);
    sr->Refresh();
}

void TFProdrefSt::fitStrips()
{
    for (TKVGrid* grid : {SrGrid, PrGrid})
        FitGridColumnToWidth(*grid, 4, 100);
}

// Lets the user choose the record for a new node and returns its code, empty when cancelled. A
// production is picked in its own window, the other kinds in a classifier. The classifier may
// still be open on return, so the caller has to close it.
QString TFProdrefSt::pickCode(int kind, const QString& current)
{
    if (kind == nkProduction)
        return PickInReferenceWindow([] { return new TFProdrefPr; }, false, current).value(0);
    if (kind == nkProcess && !MS.IdWaste.isEmpty()) {   // the waste's processes, by their klto code
        // The waste's id is passed to the classifier as a parameter and emptied again afterwards,
        // so it does not affect the next classifier. The code of the process is then read from the
        // chosen record's KTP field, which is why the classifier can't be closed before that.
        SetClassifierParam("ID1", MS.IdWaste);
        const QString chosen = SelectFromClassifier(QStringLiteral("isxpr"), WasteProcessFilter(), current,
                                                    !MS.ReadOnly, !MS.ReadOnly, false);
        SetClassifierParam("ID1", QString());
        return chosen.isEmpty() ? QString() : ClassifierField("KTP");
    }
    return SelectFromClassifier(QLatin1String(KindClassifier(kind).Classifier), EnterpriseFilter(), current,
                                !MS.ReadOnly, !MS.ReadOnly, false);
}

// Adds a node under the selected one, or under the root when nothing is selected. The model and
// database get the node first, then the widget gets its item at the same parent. The choice is
// made before anything is written, so cancelling leaves the structure unchanged.
void TFProdrefSt::AddNodeOfKind(int kind)
{
    const int parent = qMax(0, SelectedIndex());
    QString code;
    // The classifier is closed on both ways out. After an error it is closed before the exception
    // goes on, so that it does not stay behind.
    try {
        code = pickCode(kind, QString());
    } catch (...) {
        CloseClassifier();
        throw;
    }
    CloseClassifier();
    if (code.isEmpty())
        return;
    const bool wasteProcess = kind == nkProcess && !MS.IdWaste.isEmpty();
    QString text = wasteProcess ? DM->GetSQL(QStringLiteral("select name from klto where ktp=?"), {code})
                                : NodeText(*DM, kind, code, MS.Factory);
    // A node without a name gets the default text of its kind. Productions and waste processes are
    // exempt and may keep an empty text.
    if (text.isEmpty() && kind != nkProduction && !wasteProcess)
        text = QString::fromUtf8(NodeKindInfo(kind).DefaultText);
    const int index = AddStructureNode(*DM, Tree, parent, kind, code, text);
    addItem(parent, index);
    TR->Item(parent)->setExpanded(true);
    RF->SetHasData(MS.Factory, true);
}

// Opens the equipment window limited to the offered units and returns the chosen codes. The codes
// of the branch go in as defaults, so a unit entered there already fits the place in the tree. A
// missing section is passed as -1, because the default is a number and 0 could not be told from a
// real one.
QStringList TFProdrefSt::PickUnits(const TBoundSql& offer, bool many, const QString& current, const TBranchCodes& codes)
{
    return PickInReferenceWindow(
        [&] {
            auto* picker = new TFProdrefO;
            picker->Restriction = offer.Text;
            picker->RestrictionParams = offer.Params();
            picker->DefaultWorkshop = codes.Workshop;
            picker->DefaultProduction = codes.Production;
            picker->DefaultProcess = codes.Process;
            picker->DefaultSite = codes.Site;
            picker->DefaultSection = codes.Section.isEmpty() ? -1 : codes.Section.toInt();
            return picker;
        },
        many, current);
}

// Links the unit to the workshop, production and other codes of the branch, adds its node and
// commits before the widget shows it. Returns the index of the new node, which N19Click needs to
// open the group window on it.
int TFProdrefSt::AddEquipmentNode(int parent, const QString& unit, const TBranchCodes& codes)
{
    WriteEquipmentLinks(*DM, MS.Factory, unit, codes, true);
    const int index =
        AddStructureNode(*DM, Tree, parent, nkEquipment, unit, NodeText(*DM, nkEquipment, unit, MS.Factory));
    DM->MainTR.CommitRetaining();
    addItem(parent, index);
    RF->SetHasData(MS.Factory, true);
    return index;
}

// Adds the chosen units one after another under the same parent. The parent's index stays valid
// through the loop because new nodes are placed after it. In a read-only session only one unit can
// be picked at a time.
void TFProdrefSt::N7Click()
{
    const int parent = qMax(0, SelectedIndex());
    const TBranchCodes codes = BranchCodes(Tree, parent);
    for (const QString& unit : PickUnits(EquipmentOffer(*DM, MS.Factory, codes), !MS.ReadOnly, QString(), codes))
        AddEquipmentNode(parent, unit, codes);
}

// Starts a group of units of the same type from a single chosen unit. That unit gets its node
// first, so the group window has a member to work from; cancelling the choice leaves the tree as
// it was.
void TFProdrefSt::N19Click()
{
    const int parent = qMax(0, SelectedIndex());
    const TBranchCodes codes = BranchCodes(Tree, parent);
    const QString unit = PickUnits(EquipmentOffer(*DM, MS.Factory, codes), false, QString(), codes).value(0);
    if (unit.isEmpty())
        return;
    const int index = AddEquipmentNode(parent, unit, codes);
    TFProdrefStD group(*this);
    // The place is filled by position: workshop, section, production, process, site, and then the
    // id of the parent node.
    group.Place = {codes.Workshop, codes.Section, codes.Production, codes.Process, codes.Site, Tree.Items[parent].Id};
    group.Memo1->setPlainText(Memo1->toPlainText());
    group.SetMember(index, unit);
    group.ListBox1Click();
    group.exec();
}

// Shows the group window inside this one instead of the details and remembers it in the settings,
// so the next structure window docks it again. The window is created at the first use and kept for
// later nodes.
void TFProdrefSt::DetailClick()
{
    const int index = SelectedIndex();
    if (index <= 0 || Tree.Items[index].Kind != nkEquipment)
        return;
    if (!OwnGroupWindow)
        OwnGroupWindow = new TFProdrefStD(*this);
    OwnGroupWindow->Docked = true;
    dockGroupWindow();
    if (!MS.IniFileName.isEmpty())
        TIniFile(MS.IniFileName).WriteString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF_5"), QStringLiteral("1"));
}

// Embeds the group window into page 1 and loads the selected unit into it. The callers make sure
// that the window exists and that the node is equipment. The reparenting is done once; later calls
// only change the unit. SetMember comes before LoadEquipmentFlows, which loads for the unit set
// there.
void TFProdrefSt::dockGroupWindow()
{
    QWidget* page = RightSide->widget(1);
    if (OwnGroupWindow->parentWidget() != page) {
        OwnGroupWindow->MemberPanel->hide();
        OwnGroupWindow->TopBar->hide();
        OwnGroupWindow->Button3->show();
        // Qt::Widget turns the separate window into an ordinary child. Changing the parent also
        // hides a widget, so show has to follow.
        OwnGroupWindow->setParent(page, Qt::Widget);
        page->layout()->addWidget(OwnGroupWindow);
        OwnGroupWindow->show();
    }
    RightSide->setCurrentIndex(1);
    const int index = SelectedIndex();
    OwnGroupWindow->SetMember(index, Tree.Items[index].Kod);
    OwnGroupWindow->LoadEquipmentFlows();
}

// Returns from the docked window to the details and strips. Their sets stayed open meanwhile, so
// they are read again to show what was changed there. The setting goes back to 0, and the next
// structure window starts undocked.
void TFProdrefSt::ShowFirstPage()
{
    RightSide->setCurrentIndex(0);
    for (TkvIBDataSet* strip : {sr, pr, Details[nkEquipment]})
        if (strip->Active())
            strip->Refresh();
    if (!MS.IniFileName.isEmpty())
        TIniFile(MS.IniFileName).WriteString(QStringLiteral("PARAMS"), QStringLiteral("PRODREF_5"), QStringLiteral("0"));
}

// Shows the flows of the selected unit in a separate modal window without the list of members. The
// inner block destroys that window before the strips and the detail set are read again.
void TFProdrefSt::InfoClick()
{
    const int index = SelectedIndex();
    if (index <= 0 || Tree.Items[index].Kind != nkEquipment)
        return;
    {
        TFProdrefStD group(*this);
        group.setWindowTitle(QStringLiteral("Сведения о ресурсах, поступающих и производимых оборудованием"));
        group.MemberPanel->hide();
        group.SetMember(index, Tree.Items[index].Kod);
        group.LoadEquipmentFlows();
        group.exec();
    }
    for (TkvIBDataSet* strip : {sr, pr, Details[nkEquipment]})
        if (strip->Active())
            strip->Refresh();
}

// Folds the tree away together with the main toolbar; the short toolbar takes its place so that
// printing stays within reach.
void TFProdrefSt::SetTreeHidden(bool hidden)
{
    TreePanel->setVisible(!hidden);
    ToolBar->setVisible(!hidden);
    ShortBar->setVisible(hidden);
    HideTreeButton->setVisible(!hidden);
    ShowTreeButton->setVisible(hidden);
}

// Even when the details are unfolded the page stays hidden for the root, which has no record to
// show. selectNode reads the state back from ShowDetailsButton.
void TFProdrefSt::SetDetailsHidden(bool hidden)
{
    PageControl->setVisible(!hidden && SelectedIndex() > 0);
    HideDetailsButton->setVisible(!hidden);
    ShowDetailsButton->setVisible(hidden);
}

// Deletes the selected node after a confirmation and selects its parent. The root can't be
// deleted. Pending edits are posted first, while the node they belong to still exists.
void TFProdrefSt::ToolButton16Click()
{
    const int index = SelectedIndex();
    if (index <= 0)
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Ok)
        return;
    LeaveNode();
    // The parent is read before the deletion changes the model. It stands before its child, so its
    // index is still right afterwards.
    const int parent = Tree.Items[index].Parent;
    // Deleting the current item makes Qt move the current item and send a signal, at a moment when
    // the model and the widget may differ. The flag keeps nodeChanged from acting on it.
    building_ = true;
    DeleteStructureNode(*DM, Tree, index);
    // Deleting a tree item also deletes the items below it, so the model has to lose the same
    // branch for the indexes to agree.
    delete TR->Item(index);
    building_ = false;
    // The root always counts as one, so fewer than two means that no node is left and the
    // enterprise no longer has data.
    if (Tree.Count() < 2)
        RF->SetHasData(MS.Factory, false);
    showNode(parent);
}

// Exchanges the node with the one step places away; neither may be the root or lie outside the
// tree. The items stay where they are and only their texts change, so the shape of the tree is
// kept. Selecting the other index then follows the moved node and loads it.
void TFProdrefSt::MoveNode(int step)
{
    const int index = SelectedIndex(), other = index + step;
    if (index <= 0 || other <= 0 || other >= Tree.Count())
        return;
    LeaveNode();
    ExchangeStructureNodes(*DM, Tree, index, other);
    TR->Item(index)->setText(0, Tree.Items[index].Text);
    TR->Item(other)->setText(0, Tree.Items[other].Text);
    SelectIndex(other);
    TR->setFocus();
}

// Points the selected node at another record, or shows the enterprise's card for the root.
// Equipment is picked among the units offered for its branch and has its links rewritten;
// productions have their own window, the remaining kinds a classifier.
void TFProdrefSt::ToolButton17Click()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    if (index == 0) {   // the enterprise's card
        SelectFromClassifier(QStringLiteral("spisok"), QStringLiteral("kod=") + SqlTextLiteral(MS.Factory),
                             MS.Factory, false, false, true);
        return;
    }
    LeaveNode();
    // A copy and not a reference, because the node in the tree is rewritten below while the old
    // code and kind are still needed.
    const TStructureItem node = Tree.Items[index];
    QString code;
    if (node.Kind == nkEquipment) {
        TBranchCodes codes = BranchCodes(Tree, index);
        // The process and the site are dropped from the branch codes here, so neither the offer
        // nor the links written afterwards carry them.
        codes.Process.clear();
        codes.Site.clear();
        code = PickUnits(RepointOffer(*DM, MS.Factory, codes, node.Kod), false, node.Kod, codes).value(0);
        if (!code.isEmpty())
            WriteEquipmentLinks(*DM, MS.Factory, code, codes, false);
    } else if (node.Kind == nkProduction) {
        code = pickCode(node.Kind, node.Kod);
    } else {
        code = SelectFromClassifier(QLatin1String(KindClassifier(node.Kind).Classifier), EnterpriseFilter(), node.Kod,
                                    !MS.ReadOnly, !MS.ReadOnly, true);
    }
    // Without a choice the node keeps its code but still gets its text worked out again, which
    // picks up a name that was edited in the classifier.
    if (code.isEmpty())
        code = node.Kod;
    QString text = NodeText(*DM, node.Kind, code, MS.Factory);
    if (text.isEmpty())
        text = QString::fromUtf8(NodeKindInfo(node.Kind).DefaultText) + (node.Kind == nkEquipment ? code : QString());
    RepointStructureNode(*DM, Tree, index, code, text);
    TR->Item(index)->setText(0, text);
    // LeaveNode closed the sets above, so they have to be opened again even when the node did not
    // change.
    selectNode(index);
}

// Hands the choice back to the caller. While marking goes on, Choices holds the tree indexes of
// the marked nodes as text; here they are replaced by the texts made by PickerText. With no marked
// node the selected one is taken, and the root can't be chosen.
void TFProdrefSt::ToolButton10Click()
{
    QStringList chosen;
    if (!Choices.isEmpty()) {
        for (const QString& mark : std::as_const(Choices))
            chosen << PickerText(Tree, mark.toInt(), RawMarks, ProductMarks);
    } else if (const int index = SelectedIndex(); index > 0) {
        // The current row of a strip counts as chosen even if the user did not mark it. The check
        // is needed because ToggleRowMark would remove an existing mark.
        if (SrMarkAct->isVisible() && sr->Active() && !sr->IsEmpty() &&
            !RawMarks.value(Tree.Items[index].Id).contains(sr->FieldByName(QStringLiteral("ID"))->AsString()))
            ToggleRowMark(false);
        if (PrMarkAct->isVisible() && pr->Active() && !pr->IsEmpty() && pr->FindField(QStringLiteral("ID1")) &&
            !ProductMarks.value(pr->FieldByName(QStringLiteral("ID1"))->AsString())
                 .contains(pr->FieldByName(QStringLiteral("ID"))->AsString()))
            ToggleRowMark(true);
        chosen << PickerText(Tree, index, RawMarks, ProductMarks);
    }
    Choices = chosen;
    CloseWindowOrNavigator(InNavigator);
}

// Leaves without a choice: the list is emptied so that the marks made so far are not taken for a
// result.
void TFProdrefSt::ToolButton4Click()
{
    Choices.clear();
    CloseWindowOrNavigator(InNavigator);
}

// Marks or unmarks the selected nodes, or the current one when none is selected. A mark is the
// node's index as text, so node 12 is kept as "12" and ToolButton10Click turns it back into a
// number. The root is passed over.
void TFProdrefSt::MarkClick()
{
    QList<QTreeWidgetItem*> items = TR->SelectedItems();
    if (items.isEmpty() && TR->currentItem())
        items << TR->currentItem();
    for (QTreeWidgetItem* item : items) {
        const int index = TR->AbsoluteIndex(item);
        if (index <= 0)
            continue;
        const QString mark = QString::number(index);
        // removeOne tells whether the mark was there: if so it is now gone and the plain icon
        // returns, otherwise the node is added with the red icon.
        if (Choices.removeOne(mark))
            TR->SetImageIndex(item, ItemImage);
        else {
            Choices << mark;
            TR->SetImageIndex(item, MarkedImage);
        }
    }
    TR->clearSelection();
}

// Switches the whole tree between all nodes and those with hazardous substances by building it
// anew, which also starts again from the initial node. Entry is disabled meanwhile, since the
// filtered tree does not hold the full structure.
void TFProdrefSt::FilterClick()
{
    HazardFilter = !HazardFilter;
    FilterAct->setChecked(HazardFilter);
    EnterAct->setEnabled(!HazardFilter);
    BuildTree();
}

// Searches the node texts without regard to case, from the item after the selected one to the end,
// and does not start over from the top. The text is remembered and offered next time, so
// confirming it again finds the next match. An empty text matches the next item; without a match
// the selection stays.
void TFProdrefSt::FindClick()
{
    const std::optional<QString> text = AskText(this, QStringLiteral("Поиск по дереву"), QStringLiteral("Что искать:"),
                                                SearchText);
    if (!text)
        return;
    SearchText = *text;
    const QString wanted = SearchText.toUpper();
    for (int i = SelectedIndex() + 1; i < TR->Count(); ++i)
        if (TR->Item(i)->text(0).toUpper().contains(wanted)) {
            SelectIndex(i);
            TR->Item(i)->setExpanded(true);
            return;
        }
}

// The order matters: open edits are posted under the old year, then the year changes, and only
// then is the node loaded with the quantities of the new one.
void TFProdrefSt::SetWorkingYear(int year)
{
    LeaveNode();
    MS.Year = year;
    selectNode(SelectedIndex());
}

// Cancelling the question leaves the year as it is.
void TFProdrefSt::NewYearClick()
{
    const std::optional<QString> text = AskText(this, QStringLiteral("Выбор периода"), QStringLiteral("Укажите год:"),
                                                QString());
    if (text)
        SetWorkingYear(text->trimmed().toInt());   // 0, the project year, for a text that is no number
}

// Copies the quantities of the given year into the working year. Pending edits are posted and
// committed first, so they can't be written over the copied values afterwards.
void TFProdrefSt::CopyQuantitiesClick(int fromYear)
{
    LeaveNode();
    CopyQuantities(*DM, MS.Factory, fromYear, MS.Year);
}

void TFProdrefSt::RawEnterClick()
{
    appendFlowRows(false);
}

void TFProdrefSt::ProductEnterClick()
{
    appendFlowRows(true);
}

// Adds a row to a strip for each chosen material or product, on equipment nodes only. The rows are
// posted and committed one by one, so if one fails those before it remain.
void TFProdrefSt::appendFlowRows(bool products)
{
    const int index = SelectedIndex();
    if (index <= 0 || Tree.Items[index].Kind != nkEquipment)
        return;
    const QStringList chosen = products ? PickInReferenceWindow([] { return new TFProdrefP; }, true, QString())
                                        : PickInReferenceWindow([] { return new TFProdrefSr; }, true, QString());
    TkvIBDataSet* strip = products ? pr : sr;
    for (const QString& key : chosen) {
        // Inserting is allowed just for the Append call, so that a user can't start an empty row
        // in the grid.
        strip->CanInsert = true;
        strip->Append();
        strip->CanInsert = false;
        // The key is drawn here because the strips do not generate it themselves. It has to be set
        // before the post, as BeforePost saves the year's quantities under this id. ID1 ties the
        // row to the tree node and IN_ to the unit.
        const std::pair<const char*, QString> values[] = {{"ID", DM->NewId()},
                                                          {"ID1", Tree.Items[index].Id},
                                                          {products ? "ID2" : "IDS", key},
                                                          {"IN_", Tree.Items[index].Kod}};
        for (const auto& [field, value] : values)
            strip->FieldByName(QLatin1String(field))->SetAsString(value);
        if (!products)   // a product row takes its enterprise from the database
            strip->FieldByName(QStringLiteral("KODP"))->SetAsString(MS.Factory);
        DM->PostAndCommit(*strip, true);
    }
}

// Marks or unmarks the current row of a strip. The marks are kept by node id, so they survive
// moving to another node and back. A set without an ID column has rows that can't be identified,
// and nothing is marked.
void TFProdrefSt::ToggleRowMark(bool products)
{
    TkvIBDataSet* data = products ? pr : sr;
    if (!data->Active() || data->IsEmpty() || !data->FindField(QStringLiteral("ID")))
        return;
    const QString node = products && data->FindField(QStringLiteral("ID1"))
                             ? data->FieldByName(QStringLiteral("ID1"))->AsString()
                             : Tree.Items.value(SelectedIndex()).Id;
    QStringList& marks = (products ? ProductMarks : RawMarks)[node];
    const QString id = data->FieldByName(QStringLiteral("ID"))->AsString();
    if (!marks.removeOne(id))
        marks << id;
    RepaintMarks();
}

// Replaces the marks of the selected node with the ids of the rows in the strip. The controls are
// switched off during the walk so that the grid does not follow each step, and the bookmark brings
// the user back to the same row.
void TFProdrefSt::MarkAllRows(bool products)
{
    TkvIBDataSet* data = products ? pr : sr;
    if (!data->Active() || !data->FindField(QStringLiteral("ID")))
        return;
    QStringList ids;
    const TBookmark place = data->GetBookmark();
    data->DisableControls();
    for (data->First(); !data->Eof(); data->Next())
        ids << data->FieldByName(QStringLiteral("ID"))->AsString();
    if (!place.isEmpty())
        data->GotoBookmark(place);
    data->EnableControls();
    (products ? ProductMarks : RawMarks)[Tree.Items.value(SelectedIndex()).Id] = ids;
    RepaintMarks();
}

// Lists the units that use the material or product of the current row, looked up by its reference
// id and not by the id of the row. Without a current row the menu stays empty.
QStringList TFProdrefSt::JumpTargets(bool products) const
{
    TkvIBDataSet* data = products ? pr : sr;
    if (!data->Active() || data->IsEmpty())
        return {};
    return UnitsUsing(*DM, products, data->FieldByName(products ? QStringLiteral("ID2") : QStringLiteral("IDS"))->AsString());
}

// Goes to the node of another unit that uses the same material or product, and finds the row
// there. If the unit has no node in the tree, nothing happens.
void TFProdrefSt::JumpTo(bool products, const QString& unit)
{
    TkvIBDataSet* data = products ? pr : sr;
    if (!data->Active() || data->IsEmpty())
        return;
    const QString key = products ? QStringLiteral("ID2") : QStringLiteral("IDS");
    // The code is read before the selection moves, because selecting the node reloads this very
    // strip.
    const QString code = data->FieldByName(key)->AsString();
    // An ampersand marks the shortcut letter in a menu caption and is not part of the unit's
    // number, so it is taken out before the lookup.
    const int index = Tree.IndexOfId(EquipmentNodeId(*DM, MS.Factory, QString(unit).remove(QLatin1Char('&'))));
    if (index <= 0)
        return;
    SelectIndex(index);
    TR->Item(index)->setExpanded(true);
    data->Locate(key, code, {});
}

// The colours are worked out in OnGetCellParams when a cell is painted, so a repaint is enough and
// no data is read.
void TFProdrefSt::RepaintMarks()
{
    for (TKVGrid* grid : {SrGrid, PrGrid})
        grid->viewport()->update();
}

// Makes the window available to the dispatcher under "SPRSTRUC". The table name is passed on to
// the constructor, where its length decides whether the balance is offered.
void RegisterStructureWindow()
{
    TReferenceWindow window;
    window.Caption = QStringLiteral("Структура объекта");
    window.HelpTopic = QStringLiteral("struct.htm");
    window.Make = [](const QString& tableName) { return new TFProdrefSt(tableName); };
    RegisterReferenceWindow(QStringLiteral("SPRSTRUC"), window);
}

}   // namespace prodref
