/*
 * Edits the list of substances of one premises or outdoor installation and works out its fire and
 * explosion category. Rows live in FAILURE_CLCPARAMS, are added through the classifier pickers,
 * and get their pressure, heat and probability columns from register calculations picked in the
 * "Расчет параметров" menu or from the fire load window. The object type decides which columns,
 * menu items and tabs are shown, so one window serves both kinds of object. The constructor only
 * builds the controls and UpdateData opens the data, so it must run before the window is shown.
 * Edits are posted before a category run, printing and closing, because those steps work from
 * stored rows.
 */
#include "modules/hazard/ui/categories/FireHazardDetWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/categories/CategoryStore.h"
#include "modules/hazard/core/categories/CategoryTexts.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"
#include "modules/hazard/ui/categories/CategoryParts.h"
#include "modules/hazard/ui/categories/FireLoadWnd.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace heldra {

namespace {

// Which object type a menu item is offered for; prepareForm turns this into the visibility of the
// item's action.
enum class TItemScope { Both, Premises, Installation };

// The items of "Расчет параметров": the register calculations of the kinds listed in the picker mode
// give the row's columns the sums of their rows' columns times the factor. Pressure names the
// excess-pressure item (А.2..А.5) whose showing depends on the row's state.
struct TParameterItem
{
    // Stored as UTF-8 char pointers so that the table stays a plain static array; convert with
    // QString::fromUtf8 when used.
    const char* Caption;
    // Register kinds offered together in the picker. A 0 is a filler for an unused slot and is
    // skipped, so {1009, 1072} filters by two kinds and {1016, 0} by one.
    int Kinds[2];
    int Mode;
    // Column of the substance row that receives the result. Several items may share one, so a
    // later calculation overwrites an earlier one in the same column.
    const char* Column;
    // HELDRA_INFO column that is summed. It is null for the mixture and fire load items, which get
    // their value another way and must never reach the sum.
    const char* Source;
    // Applies to the first column pair only; Column2 receives its sum unscaled. The pressure items
    // use 1000 where the source is in kPa, since the grid shows Pa: 5.2 becomes 5200.
    double Factor;
    const char* Column2;
    const char* Source2;
    TItemScope Scope;
    // 0 for items whose showing does not depend on the state; otherwise the digit after "А." in
    // the caption, which PressureItemShown compares.
    int Pressure;
    int Group;   // 0 excess pressure, 1 heat radiation, 2 fire load, 3 probabilities
};

// Zero-based positions in ParameterItems of the two items handled specially in ClcItemClick.
// Inserting or reordering entries means updating both, and FireLoadItem also places the menu
// separator.
constexpr int MixtureItem = 2, FireLoadItem = 10;

// The order here is the order in the menus and the index passed to ClcItemClick. VAL03 serves two
// meanings, heat radiation for an installation and fire load for premises, which works because the
// scopes keep those items apart and prepareForm retitles the column.
const TParameterItem ParameterItems[] = {
    {"А.2 Расчет избыточного давления для горючих газов, паров легковоспламеняющихся и горючих жидкостей", {1016, 0}, 1003,
     "VAL02", "G", 1000, nullptr, nullptr, TItemScope::Both, 2, 0},
    {"А.3 Расчет избыточного давления взрыва для горючих пылей", {1017, 0}, 1003, "VAL02", "G", 1000, nullptr, nullptr,
     TItemScope::Both, 3, 0},
    {"А.4 Определение избыточного давления для смесей, содержащих горючие газы (пары) и пыли", {1018, 0}, 1003, "VAL02",
     nullptr, 1000, nullptr, nullptr, TItemScope::Both, 4, 0},
    {"А.5 Определение избыточного давления для веществ и материалов, способных сгорать при взаимодействии с водой, "
     "кислородом воздуха или друг с другом с образованием волн давления",
     {1019, 0}, 1003, "VAL02", "G", 1000, nullptr, nullptr, TItemScope::Both, 5, 0},
    {"В.3  Расчет избыточного давления и импульса волны давления ...", {1007, 0}, 1002, "VAL02", "K6", 1000, nullptr,
     nullptr, TItemScope::Installation, 0, 0},
    {"Методика оценки последствий аварийных взрывов топливно-воздушных смесей", {1001, 0}, 1002, "VAL02", "G1", 1,
     nullptr, nullptr, TItemScope::Both, 0, 0},
    {"Определение параметров волны давления при сгорании газо-, паро- или пылевоздушного облака", {1005, 0}, 1002,
     "VAL02", "G1", 1, nullptr, nullptr, TItemScope::Both, 0, 0},
    {"В.2 Расчет горизонтальных размеров зон...", {1008, 0}, 1002, "VAL04", "QE1", 1, nullptr, nullptr,
     TItemScope::Installation, 0, 1},
    {"В.5.1 Интенсивность теплового излучения. Пожар пролива", {1009, 1072}, 1003, "VAL03", "QE1", 1, nullptr, nullptr,
     TItemScope::Installation, 0, 1},
    {"В.5.6 Интенсивность теплового излучения. Огненный шар", {1010, 1076}, 1003, "VAL03", "QE1", 1, nullptr, nullptr,
     TItemScope::Installation, 0, 1},
    {"Б.2 Определение пожарной нагрузки", {0, 0}, 0, "VAL03", nullptr, 1, nullptr, nullptr, TItemScope::Premises, 0, 2},
    {"Г.2 Условная вероятность поражения человека избыточным давлением при сгорании газо-, паро-, пылевоздушных смесей",
     {1020, 0}, 1003, "VAL06", "G1", 1, "VAL07", "K8", TItemScope::Installation, 0, 3},
    {"Г.3 Условная вероятность поражения человека тепловым излучением при пожаре пролива горючей жидкости, пожаре "
     "твердого материала",
     {1023, 0}, 1003, "VAL06", "G1", 1, "VAL07", "CP", TItemScope::Installation, 0, 3},
    {"Г.3 Условная вероятность поражения человека тепловым излучением \"огненного шара\"", {1025, 0}, 1003, "VAL06", "G1", 1,
     "VAL07", "CP", TItemScope::Installation, 0, 3},
};

// Which excess-pressure items a state offers (none set: all of them).
bool PressureItemShown(int pressureItem, int condition)
{
    // For example, state 5 offers А.3 and А.5, while state 2 offers just А.2. А.4, the mixture,
    // appears only through the default branch, that is when the state is not set (0) or lies
    // outside 1..6.
    switch (condition) {
    case 1: case 2: case 3: return pressureItem == 2;
    case 4: return pressureItem == 5;
    case 5: case 6: return pressureItem == 3 || pressureItem == 5;
    default: return true;
    }
}

// The interaction flags of grid columns 8..10.
struct TFlagColumn
{
    // Integer column of the substance row: 1 means set, while both 0 and null count as not set.
    const char* Field;
    const char* SetText;
    const char* ClearText;
};
// Entry 0 belongs to grid column 8, entry 2 to column 10; the field is found as column minus
// FirstFlagColumn, so this order must follow the grid's.
const TFlagColumn FlagColumns[] = {
    {"CH01", "Взрывается и горит при взаимодействии с водой", "Не взрывается и не горит при взаимодействии с водой"},
    {"CH02", "Взрывается и горит при взаимодействии с кислородом воздуха",
     "Не взрывается и не горит при взаимодействии с кислородом воздуха"},
    {"CH03", "Взрывается и горит при взаимодействии с прочими вещ-вами",
     "Не взрывается и не горит при взаимодействии с прочими вещ-вами"},
};
// Must equal the position of the first of the three columns without a field name in buildGrid;
// painting, toggling and the selection menu all count from it.
constexpr int FirstFlagColumn = 8;

// Tells whether the dataset holds an unposted edit or a new row, so that callers post only when
// there is something pending.
bool Editing(const TDataSet& data)
{
    return data.State() == dsEdit || data.State() == dsInsert;
}

}   // namespace

// The build order matters: the menu actions and the separator must exist before prepareForm, as
// must the grid and the tabs, because it shows or hides them by object type. No substance rows are
// read here.
TFireHazardDetWnd::TFireHazardDetWnd(int objectType, const QString& objectId, int number)
    : type_(objectType), id_(objectId), number_(number)
{
    setObjectName(QStringLiteral("FireHazardDetWnd"));
    setWindowTitle(QStringLiteral("Определение категорий помещений, зданий и наружных установок по взрывопожарной и "
                                  "пожарной опасности. СП 12.13130.2009"));
    // The decoded path supplies both the caption and MainId, which narrows the query and is
    // written into new rows.
    const TObjectPath path = DecodeLevel(id_);
    MainId = path.MainId;

    auto* column = new QVBoxLayout(this);
    CaptionStaticText = NewCaptionLabel(path.Caption, this);
    column->addWidget(CaptionStaticText);

    auto* tools = new QHBoxLayout;
    const auto button = [this, tools](const char* name, const char* text, std::function<void()> action) {
        return AddToolButton(this, tools, name, text, std::move(action));
    };
    // The button gets no action of its own: InstantPopup makes a click open the menu attached
    // below.
    InsertButton = button("InsertAct", "Ввод", {});
    InsertButton->setPopupMode(QToolButton::InstantPopup);
    auto* insertMenu = new QMenu(InsertButton);
    insertMenu->addAction(QStringLiteral("Из справочника веществ"), this, ShowingErrors(this, [this] { InsertMaterial(true); }))
        ->setShortcut(QKeySequence(Qt::Key_Insert));
    insertMenu->addAction(QStringLiteral("Из справочника показателей горючих материалов"), this,
                          ShowingErrors(this, [this] { InsertCombustibleMaterial(); }));
    InsertButton->setMenu(insertMenu);
    button("SelectAct", "Выбор", [this] { showSelectionMenu(); });
    button("DelAct", "Удалить", [this] { DeleteRow(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ClcButton = button("ClcAct", "Расчет параметров", {});
    ClcButton->setPopupMode(QToolButton::InstantPopup);
    ClcMenu = new QMenu(ClcButton);
    ClcMenu->setObjectName(QStringLiteral("ClcMenu"));
    // Indexed by TParameterItem::Group. Groups 2 and 3 both point at the main menu, so fire load
    // and probabilities sit directly in it rather than in a submenu.
    QMenu* groups[] = {ClcMenu->addMenu(QStringLiteral("Избыточное давление")),
                       ClcMenu->addMenu(QStringLiteral("Интенсивность теплового излучения")), ClcMenu, ClcMenu};
    for (int i = 0; i < static_cast<int>(std::size(ParameterItems)); ++i) {
        const TParameterItem& item = ParameterItems[i];
        // The separator goes before item 11, the first probability item. Since those items are for
        // installations only, prepareForm hides the separator for premises.
        if (i == FireLoadItem + 1)
            separator_ = ClcMenu->addSeparator();
        // The index is captured by value, as the action fires long after the loop has ended.
        QAction* action = groups[item.Group]->addAction(QString::fromUtf8(item.Caption), this,
                                                        ShowingErrors(this, [this, i] { ClcItemClick(i); }));
        // Keeps actions and table entries at the same index; prepareForm and showParameterItems
        // rely on that pairing.
        parameterItems_ << action;
    }
    ClcButton->setMenu(ClcMenu);
    // The choice of pressure items depends on the current row's state, which may change between
    // two openings, so it is worked out each time the menu is about to appear.
    connect(ClcMenu, &QMenu::aboutToShow, this, [this] { showParameterItems(); });
    // The substance's card; the picker's answer is not used.
    button("InfoAct", "Доп. инф.", [this] {
        // The library entry may be absent, hence the check. The converted string is a temporary
        // that lives until the end of this call expression, so its pointer is valid only during
        // the call.
        if (Libraries.CatSetFactory)
            Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
        PickClassifierCode(QStringLiteral("KLSV_-1"), currentPosition());
    });
    button("CalcAct", "Расчет", [this] { CalcActExecute(); })->setToolTip(QStringLiteral("Расчет"));
    button("PrintAct", "Печать", [this] { PrintActExecuteNew(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The help topic follows the object type, read when the button is pressed.
    button("HelpAct", "Помощь", [this] {
        OpenHelpTopic(type_ == InstallationObject ? QStringLiteral("heldra_um.chm#um09.htm") : QStringLiteral("heldra_um.chm#um11.htm"));
    })->setShortcut(QKeySequence(Qt::Key_F1));
    button("NMDAct", "Нормативная документация", [] { OpenHelpTopic(QStringLiteral("heldra.chm#182.htm")); });
    button("FindAct", "Поиск", [this] {
        if (KVGrid->hasFocus())
            KVGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    tools->addStretch(1);
    button("CloseAct", "Выход", [this] { close(); });
    column->addLayout(tools);

    buildGrid();
    column->addWidget(KVGrid, 1);
    buildPages();
    column->addWidget(PageControl);

    auto* status = new QHBoxLayout;
    auto* columnTitle = new QLineEdit(this);
    columnTitle->setReadOnly(true);
    // Gives the grid the read-only line edit in the status row as its column label.
    KVGrid->SetColumnLabel(columnTitle);
    status->addWidget(columnTitle, 1);
    status->addWidget(new QLabel(QStringLiteral("Всего записей:"), this));
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(QStringLiteral("CountLabel"));
    status->addWidget(countLabel_);
    column->addLayout(status);
    prepareForm();
}

// The data sources are members and are destroyed before the base class deletes the child widgets.
// Detaching the grid and edits first keeps them from referring to a freed source; findChildren
// searches recursively, so it also reaches the edits on the tabs.
TFireHazardDetWnd::~TFireHazardDetWnd()
{
    KVGrid->SetDataSource(nullptr);
    for (TKVDBEdit* edit : findChildren<TKVDBEdit*>())
        edit->SetDataSource(nullptr);
    substances_->Close();
    addons_->Close();
}

// Creates the substance dataset with its event handlers, then the grid and the state menu. The
// dataset stays closed here, which matters because its handlers call updateActions, and that uses
// labels and buttons created later in the constructor.
void TFireHazardDetWnd::buildGrid()
{
    substances_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    substances_->SetTablename(QStringLiteral("FAILURE_CLCPARAMS"));
    substances_->AutoGen = true;
    // The state's text is not stored in the table: it is derived from CONDITION for each row, and
    // a null state gives an empty text.
    substances_->AddField<TStringField>(QStringLiteral("COND_STR"), fkCalculated)->Size = 150;
    substances_->OnCalcFields = [](TDataSet* row) {
        TField* condition = row->FieldByName(QStringLiteral("CONDITION"));
        row->FieldByName(QStringLiteral("COND_STR"))->SetAsString(condition->IsNull() ? QString() : ConditionText(condition->AsInteger()));
    };
    // Rows come only from the pickers: any other new row is given up at once.
    substances_->BeforeInsert = [this](TDataSet*) {
        if (insertGuard_)
            throw EAbort();
    };
    // Completes a new row just before it is stored. An empty ID marks the row as new; an existing
    // row keeps its keys. The values written here are the ones UpdateData filters by, so the fresh
    // row is found again by the requery in addRow.
    substances_->BeforePost = [this](TDataSet* row) {
        TField* id = row->FieldByName(QStringLiteral("ID"));
        if (!id->AsString().isEmpty())
            return;
        id->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(id_);
        row->FieldByName(QStringLiteral("MAINID"))->SetAsString(MainId);
        row->FieldByName(QStringLiteral("CLC_NMB"))->SetAsInteger(number_);
    };
    // Makes each post or delete permanent at once. CommitRetaining keeps the transaction context,
    // so the open datasets can go on working, and the buttons and row count are then brought up to
    // date.
    const auto commit = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        updateActions();
    };
    substances_->AfterPost = commit;
    substances_->AfterDelete = commit;
    substances_->AfterScroll = [this](TDataSet*) { updateActions(); };
    substanceSource_ = std::make_unique<TDataSource>(substances_.get());

    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(substanceSource_.get());
    // Column positions are used as numbers elsewhere: 0 substance, 1 state, 4 the retitled VAL03,
    // 5..7 installation only, 8..10 flags. The flag columns name no field because their boxes are
    // painted by OnDrawColumnCell.
    SetGridColumns(KVGrid, {{"ZV_NAME", "Вещество, материал", "Наименование вещества, материала", 220},
                            {"COND_STR", "Состояние", "Состояние", 110},
                            {"VAL01", "Твсп., °С", "Температура вспышки, °С", 70},
                            {"VAL02", "Изб. давл., Па", "Избыточнок давление, Па", 90},
                            {"VAL03", "Q, МДж", "Пожарная нагрузка  для категорий В1-В4, МДж", 80},
                            {"VAL04", "Rнкпр, м",
                             "Горизонтальные размеры зоны, м, ограничивающие область концентраций, превышающих нижний "
                             "концентрационный предел распространения пламени",
                             70},
                            {"VAL06", "Qd(a), %", "Условная вероятность поражения, %", 90},
                            {"VAL07", "Q, 1/год", "Частота реализации сценария, 1/год", 70},
                            {"", "Взаимод. с водой", "Взрывается и горит при взаимодействии с водой", 100},
                            {"", "Взаимод. с возд.", "Взрывается и горит при взаимодействии с кислородом воздуха", 100},
                            {"", "Прочие взаимод.", "Взрывается и горит при взаимодействии с другими веществами", 100}});
    FitColumnOnResize(KVGrid, 0, 120);
    KVGrid->Column(0)->SetReadOnly(true);
    KVGrid->Column(1)->SetReadOnly(true);
    // Gives the state column an ellipsis button; its click opens ConditionMenu, the cell itself
    // being read-only.
    KVGrid->Column(1)->ButtonStyle = cbsEllipsis;
    for (int i = FirstFlagColumn; i < FirstFlagColumn + 3; ++i)
        KVGrid->Column(i)->SetReadOnly(true);

    ConditionMenu = new QMenu(this);
    ConditionMenu->setObjectName(QStringLiteral("ConditionMenu"));
    const QStringList states = ConditionTexts();
    // States are stored counting from 1, so the first menu entry writes CONDITION 1; a null
    // CONDITION remains distinct as "not chosen".
    for (int i = 0; i < states.size(); ++i)
        ConditionMenu->addAction(states[i], this, ShowingErrors(this, [this, i] { SetCondition(i + 1); }));
    KVGrid->OnEditButtonClick = [this](QObject*) { ConditionMenu->popup(QCursor::pos()); };
    // A double click switches a flag only in columns 8..10. ShowingErrors returns a callable,
    // hence the trailing parentheses that run it at once.
    KVGrid->OnDblClick = [this](QObject*) {
        const int selected = KVGrid->SelectedIndex();
        if (selected >= FirstFlagColumn && selected < FirstFlagColumn + 3)
            ShowingErrors(this, [this, selected] { ToggleFlag(selected); })();
    };
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        if (dataCol < FirstFlagColumn || dataCol >= FirstFlagColumn + 3)
            return;
        // FindField may return null, and painting must cope with that, so a field that is not
        // found is drawn as an unset flag.
        TField* flag = substances_->FindField(QString::fromLatin1(FlagColumns[dataCol - FirstFlagColumn].Field));
        // Red only for the value 1; null and 0 look the same, a white box.
        const bool set = flag && !flag->IsNull() && flag->AsInteger() == 1;
        const QRect box(rect.left() + 2, rect.top() + 1, 12, 12);
        painter.fillRect(box, set ? QColor(Qt::red) : QColor(Qt::white));
        painter.setPen(Qt::gray);
        painter.drawRect(box);
    };
}

// Builds the three tabs: fire load, category and fire risk. The first and third hold edits bound
// to the object's additional row; prepareForm later shows just one of these two.
void TFireHazardDetWnd::buildPages()
{
    addons_ = OpenObjectAddons(id_);
    addonSource_ = std::make_unique<TDataSource>(addons_.get());

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setMaximumHeight(260);
    // Adds a labelled, data-bound edit to the given grid row. The edit is created without a parent
    // and gets one from addWidget, because the layout already belongs to a tab page.
    const auto edit = [this](QGridLayout* grid, int row, const char* name, const char* label, const char* field, bool readOnly) {
        grid->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
        auto* e = new TKVDBEdit;
        e->setObjectName(QLatin1String(name));
        e->SetDataSource(addonSource_.get());
        e->SetDataField(QLatin1String(field));
        e->setReadOnly(readOnly);
        grid->addWidget(e, row, 1);
        return e;
    };

    const auto formula = [](const char* caption) {
        auto* label = new TMathLabel;
        label->setText(QString::fromUtf8(caption));
        return label;
    };

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* load = new QGridLayout(TabSheet1);
    load->addWidget(new QLabel(QStringLiteral("Пожарная нагрузка: ")), 0, 0);
    load->addWidget(formula("Q \\ = \\ Σ (i = 1..n) \\ G _i \\cdot  Q ^p _нi"), 0, 1, 1, 2);
    load->addWidget(formula("G _i \\ - \\ количество \\ i-того \\ материала \\ пожарной \\ нагрузки, \\ кг "), 1, 1, 1, 2);
    load->addWidget(new QLabel(QStringLiteral("Удельная пожарная нагрузка:")), 2, 0);
    load->addWidget(formula("q = Q / S"), 2, 1, 1, 2);
    load->addWidget(new QLabel(QStringLiteral("где: S - площадь размещения пожарной нагрузки, м2")), 3, 1, 1, 2);
    // The area S is the one value of this tab the user may type; Q and q below are read-only and
    // are refreshed when CalcActExecute reopens the additional row.
    KVDBEdit2 = edit(load, 4, "KVDBEdit2", "S, м2:", "VAR8", false);
    KVDBEdit1 = edit(load, 5, "KVDBEdit1", "Q, МДж:", "VAR9", true);
    KVDBEdit3 = edit(load, 6, "KVDBEdit3", "q, МДж/м2:", "VAR10", true);
    load->setColumnStretch(2, 1);
    PageControl->addTab(TabSheet1, QStringLiteral("Критерий отнесения"));

    // The object type is copied into the lambda, so the page can look up descriptions without
    // holding a pointer to this window.
    page_ = new TCategoryPage(CategoryItems(type_), [type = type_](int index) { return CategoryDescription(type, index); },
                              QString());
    TabSheet2 = page_;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    ComboBox = page_->ComboBox;
    Memo = page_->Memo;
    NoteMemo = page_->NoteMemo;
    PageControl->addTab(TabSheet2, QString());

    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* risk = new QGridLayout(TabSheet3);
    risk->addWidget(new QLabel(QStringLiteral("Пожарный риск Р(а)")), 0, 0);
    risk->addWidget(formula("P ( a ) \\ = \\ Σ (j = 1..J) \\ Q _dj ( a ) \\cdot Q _j"), 0, 1, 1, 2);
    risk->addWidget(new QLabel(QStringLiteral("где: J - число сценариев развития аварий, возможных на наружной установке;\n"
                                              "Q(a) - условная вероятность поражения человека в определенной точке территории;\n"
                                              "Qj - частота реализации в течение года j-того сценария развития аварии, 1/год.")),
                    1, 0, 1, 3);
    // VAR9 is shared: it shows P(a) here and Q on the fire load tab. The two never appear
    // together, as the tabs are shown for different object types.
    KVDBEdit4 = edit(risk, 2, "KVDBEdit4", "P(a), 1/год:", "VAR9", true);
    risk->setColumnStretch(2, 1);
    PageControl->addTab(TabSheet3, QStringLiteral("Оценка пожарного риска"));
}

// Adapts the finished controls to the object type: titles, columns, menu items and tabs. Called
// last in the constructor because it touches what buildGrid, buildPages and the menu loop created.
void TFireHazardDetWnd::prepareForm()
{
    const bool installation = type_ == InstallationObject;
    if (installation) {
        KVGrid->Column(4)->SetTitle(QStringLiteral("q, кВт/м2"));
        KVGrid->Column(4)->FullName = QStringLiteral("Интенсивность теплового излучения, кВт/м2");
    }
    for (int i = 5; i <= 7; ++i)
        KVGrid->Column(i)->SetVisible(installation);
    separator_->setVisible(installation);
    for (int i = 0; i < static_cast<int>(std::size(ParameterItems)); ++i) {
        const TItemScope scope = ParameterItems[i].Scope;
        // An item for one type is visible when its scope and the window agree. Fire load has scope
        // Premises, so in an installation window the test is false == true and the item is hidden;
        // in a premises window it is false == false and the item is shown.
        parameterItems_[i]->setVisible(scope == TItemScope::Both || (scope == TItemScope::Installation) == installation);
    }
    PageControl->setTabVisible(PageControl->indexOf(TabSheet1), !installation);
    PageControl->setTabVisible(PageControl->indexOf(TabSheet3), installation);
    PageControl->setTabText(PageControl->indexOf(TabSheet2),
                            installation ? QStringLiteral("Категория установки") : QStringLiteral("Категория помещения"));
    PageControl->setCurrentWidget(installation ? TabSheet3 : TabSheet1);
}

// Reads the substances, the additional row and the category page afresh. The query is closed first
// because its text is replaced.
void TFireHazardDetWnd::UpdateData()
{
    substances_->Close();
    QString select = QStringLiteral("select * from FAILURE_CLCPARAMS where KODP=:KODP and IDM=:IDM");
    // Optional conditions are added under the same tests as their parameters below, so that no
    // parameter is set which the text lacks. With an empty MainId and number 0 the filter is just
    // KODP and IDM.
    if (!MainId.isEmpty())
        select += QStringLiteral(" and MAINID=:MAINID");
    if (number_ > 0)
        select += QStringLiteral(" and CLC_NMB=:CLC_NMB");
    substances_->SelectSQL().SetText(select + QStringLiteral(" order by ID"));
    substances_->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    substances_->Params().ParamByName(QStringLiteral("IDM")).SetAsString(id_);
    if (!MainId.isEmpty())
        substances_->Params().ParamByName(QStringLiteral("MAINID")).SetAsString(MainId);
    if (number_ > 0)
        substances_->Params().ParamByName(QStringLiteral("CLC_NMB")).SetAsInteger(number_);
    substances_->Open();
    // Fetches all rows so that the record count shown in the status row covers the whole list and
    // not merely the rows read so far.
    substances_->FetchAll();

    addons_->Close();
    addons_->Open();
    page_->Load(id_, PremisesParType);
    updateActions();
}

void TFireHazardDetWnd::ComboBoxChange(int index)
{
    page_->ShowDescription(index);
}

// An empty result means there is no current row; the editing methods use this as their common
// guard before touching the dataset.
QString TFireHazardDetWnd::currentId() const
{
    return substances_->Active() && !substances_->IsEmpty() ? substances_->FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

// Builds the position passed to the classifier picker: a one-character mark followed by the code.
// Only "*" is kept as a mark; another sign, such as the "-" of combustible materials, becomes a
// space. Sign "*" with code 12 gives "*12".
QString TFireHazardDetWnd::currentPosition() const
{
    if (!substances_->Active() || substances_->IsEmpty())
        return QString();
    const QString kod = substances_->FieldByName(QStringLiteral("KOD"))->AsString();
    if (kod.isEmpty())
        return QString();
    return (substances_->FieldByName(QStringLiteral("ZV_SIGN"))->AsString() == QLatin1String("*") ? QStringLiteral("*")
                                                                                                  : QStringLiteral(" ")) +
           kod;
}

// Runs after each scroll, post, delete and reload, so the buttons that need a current row follow
// the cursor.
void TFireHazardDetWnd::updateActions()
{
    const bool row = !currentId().isEmpty();
    ClcButton->setEnabled(row);
    // These buttons are found by object name, so the names must match the ones given in the
    // constructor.
    for (const char* name : {"DelAct", "SelectAct"})
        if (auto* button = findChild<QToolButton*>(QLatin1String(name)))
            button->setEnabled(row);
    countLabel_->setText(QString::number(substances_->Active() ? substances_->RecordCount() : 0));
}

// The one place that lifts the ban on new rows. A pending edit is posted first, while the ban
// still holds; the keys are filled in by BeforePost.
void TFireHazardDetWnd::addRow(const QString& kod, const QString& sign)
{
    if (Editing(*substances_))
        substances_->Post();
    insertGuard_ = false;
    // Restores the ban on every way out, including an exception from Append or Post; otherwise the
    // grid could start inserting rows by itself.
    auto guard = qScopeGuard([this] { insertGuard_ = true; });
    substances_->Append();
    substances_->FieldByName(QStringLiteral("ZV_SIGN"))->SetAsString(sign);
    substances_->FieldByName(QStringLiteral("KOD"))->SetAsString(kod);
    substances_->Post();
    // Re-reads the rows and returns to the new one by its ID, so columns not set here, such as the
    // name, show what the database holds.
    substances_->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Adds a substance from the classifier, or with adding false replaces the one in the current row.
// A replacement changes only the sign and code: the row keeps its ID, state, flags and calculated
// values.
void TFireHazardDetWnd::InsertMaterial(bool adding)
{
    if (!adding && currentId().isEmpty())
        return;
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(CurKODP).constData());
    const QString chosen = PickClassifierCode(QStringLiteral("KLSV_"), currentPosition());
    if (chosen.isEmpty())
        return;
    // A leading "*" in the answer is the sign and not part of the code: "*12" is stored as sign
    // "*" and code "12", while "12" gets a space as its sign.
    const bool own = chosen.startsWith(QLatin1Char('*'));
    const QString kod = own ? chosen.mid(1) : chosen;
    const QString sign = own ? QStringLiteral("*") : QStringLiteral(" ");
    if (adding) {
        addRow(kod, sign);
        return;
    }
    substances_->Edit();
    substances_->FieldByName(QStringLiteral("ZV_SIGN"))->SetAsString(sign);
    substances_->FieldByName(QStringLiteral("KOD"))->SetAsString(kod);
    substances_->Post();
    substances_->ReQueryAndRelocate(QStringLiteral("ID"));
}

// Rows from this reference book carry the sign "-", which tells them apart from classifier
// substances with "*" or a space. An empty answer means nothing was chosen and adds no row.
void TFireHazardDetWnd::InsertCombustibleMaterial()
{
    const QString chosen = PickClassifierCode(QStringLiteral("SPRGORMAT"), QString(), 0);
    if (!chosen.isEmpty())
        addRow(chosen, QStringLiteral("-"));
}

// Posting commits the state at once; the displayed text follows through the calculated field, and
// the pressure items follow when the menu next opens.
void TFireHazardDetWnd::SetCondition(int condition)
{
    if (currentId().isEmpty())
        return;
    substances_->Edit();
    substances_->FieldByName(QStringLiteral("CONDITION"))->SetAsInteger(condition);
    substances_->Post();
}

// Stores the given value in a flag field. The column is the grid position 8..10; anything else is
// ignored, since it would index outside FlagColumns.
void TFireHazardDetWnd::SetFlag(int column, int value)
{
    if (currentId().isEmpty() || column < FirstFlagColumn || column >= FirstFlagColumn + 3)
        return;
    substances_->Edit();
    substances_->FieldByName(QString::fromLatin1(FlagColumns[column - FirstFlagColumn].Field))->SetAsInteger(value);
    substances_->Post();
}

void TFireHazardDetWnd::ToggleFlag(int column)
{
    if (currentId().isEmpty() || column < FirstFlagColumn || column >= FirstFlagColumn + 3)
        return;
    TField* flag = substances_->FieldByName(QString::fromLatin1(FlagColumns[column - FirstFlagColumn].Field));
    const bool set = !flag->IsNull() && flag->AsInteger() == 1;
    substances_->Edit();
    // Switching off writes null, whereas the selection menu writes 0 through SetFlag. Code reading
    // these fields must treat both as not set.
    if (set)
        flag->Clear();
    else
        flag->SetAsInteger(1);
    substances_->Post();
}

// "Выбор" acts on the selected column: the substance is picked anew, the state comes from its
// menu, and a flag gets a two-line menu. In other columns it does nothing.
void TFireHazardDetWnd::showSelectionMenu()
{
    if (currentId().isEmpty())
        return;
    const int selected = KVGrid->SelectedIndex();
    if (selected == 0) {
        InsertMaterial(false);
    } else if (selected == 1) {
        ConditionMenu->popup(QCursor::pos());
    } else if (selected >= FirstFlagColumn && selected < FirstFlagColumn + 3) {
        const TFlagColumn& flag = FlagColumns[selected - FirstFlagColumn];
        auto* menu = new QMenu(this);
        // popup returns at once, so the menu must outlive this method; it deletes itself on
        // closing. For the same reason the lambdas capture the column by value.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(QString::fromUtf8(flag.SetText), this, ShowingErrors(this, [this, selected] { SetFlag(selected, 1); }));
        menu->addAction(QString::fromUtf8(flag.ClearText), this, ShowingErrors(this, [this, selected] { SetFlag(selected, 0); }));
        menu->popup(QCursor::pos());
    }
}

void TFireHazardDetWnd::DeleteRow()
{
    if (currentId().isEmpty())
        return;
    // Anything but "Да" leaves the row alone, including closing the box, which counts as Cancel.
    if (QMessageBox(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Удалить ") + substances_->FieldByName(QStringLiteral("ZV_NAME"))->AsString() + QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this)
            .exec()
        != QMessageBox::Yes)
        return;
    substances_->Delete();
    // With the last substance gone, the object's additional row goes too. The AfterDelete commit
    // has already run for the substance by then, so this second deletion is committed separately.
    if (substances_->IsEmpty() && addons_->Active() && !addons_->IsEmpty()) {
        addons_->Delete();
        DM->MainTR.CommitRetaining();
    }
}

// Changes just the items with a Pressure number. Their scope is Both, so this never brings back an
// item that prepareForm hid for the object type.
void TFireHazardDetWnd::showParameterItems()
{
    TField* condition = substances_->Active() && !substances_->IsEmpty() ? substances_->FieldByName(QStringLiteral("CONDITION")) : nullptr;
    // A null state and the absence of a row both become 0, for which all four pressure items are
    // offered.
    const int state = condition && !condition->IsNull() ? condition->AsInteger() : 0;
    for (int i = 0; i < static_cast<int>(std::size(ParameterItems)); ++i)
        if (ParameterItems[i].Pressure != 0) {
            const bool shown = PressureItemShown(ParameterItems[i].Pressure, state);
            parameterItems_[i]->setVisible(shown);
            parameterItems_[i]->setEnabled(shown);
        }
}

// Runs the chosen calculation for the current row and stores its result there. Fire load has its
// own window; the other items open the accident register filtered by kind, and the picked record
// supplies the value.
void TFireHazardDetWnd::ClcItemClick(int itemIndex)
{
    const QString rowId = currentId();
    if (rowId.isEmpty() || itemIndex < 0 || itemIndex >= static_cast<int>(std::size(ParameterItems)))
        return;
    const TParameterItem& item = ParameterItems[itemIndex];
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    if (itemIndex == FireLoadItem) {
        // The wait window is taken away before the fire load window opens, as that call is not
        // given the wait form to close.
        FreeWaitForm(wait);
        const double load = ShowFireLoadCalc(rowId);
        // The comparison is with the special cancel value, not with zero, so a computed load of 0
        // is stored like any other result.
        if (load == FireLoadCancelled)
            return;
        substances_->Edit();
        substances_->FieldByName(QStringLiteral("VAL03"))->SetAsFloat(load);
        substances_->Post();
        return;
    }
    // The filter is shared state, so kinds left by an earlier call must go before this item's
    // kinds are added.
    Heldra.KindFilter.Clear();
    QVariantList kinds;
    for (int kind : item.Kinds)
        if (kind != 0)
            kinds << kind;
    Heldra.KindFilter.Add({QStringLiteral("KIND"), kinds});
    TWindowCall call;
    call.WaitForm = wait;
    call.Mode = item.Mode;
    // Passes the substance row's ID as the object filter, which ties the picker call to this
    // substance and not to the whole object.
    call.ObjectFilter = rowId;
    call.FlagA = 1;
    // Only the part before the first semicolon is the record's ID: "A17;x" gives "A17". An empty
    // answer leaves the row as it was.
    const QString chosen = OpenWindowEntry(AccidentRegisterPickerEntry, call).section(QLatin1Char(';'), 0, 0);
    FreeWaitForm(wait);
    if (chosen.isEmpty())
        return;
    // A column name cannot be a bound parameter, so it is joined into the text and must come from
    // ParameterItems; the record ID is bound. Rows with G of 3 and 2.2 give 5.2, which the factor
    // 1000 turns into 5200.
    const auto sum = [&chosen](const char* column) {
        return static_cast<double>(ParseNumberText(DM->GetSqlValue(
            QStringLiteral("select sum(") + QLatin1String(column) + QStringLiteral(") from HELDRA_INFO where IDM=?"), {chosen}), ENumberSigns::Kept));
    };
    // A mixture keeps its pressure, kPa, in its own accident row rather than in calculation rows.
    const double value = itemIndex == MixtureItem
                             ? ParseNumberText(DM->GetSqlValue(QStringLiteral("select VAL01 from HELDRA_FAILURE where ID=?"), {chosen}), ENumberSigns::Kept) *
                                   item.Factor
                             : sum(item.Source) * item.Factor;
    substances_->Edit();
    // Remembers which register record the values came from; the fire load branch above leaves this
    // field untouched.
    substances_->FieldByName(QStringLiteral("ID_CLC"))->SetAsString(chosen);
    substances_->FieldByName(QLatin1String(item.Column))->SetAsFloat(value);
    if (item.Column2)
        substances_->FieldByName(QLatin1String(item.Column2))->SetAsFloat(sum(item.Source2));
    substances_->Post();
}

// Posts pending edits of both datasets, the substances first. A closed or merely browsed dataset
// is skipped, so it may be called at any time after construction.
void TFireHazardDetWnd::SaveAll()
{
    if (substances_->Active() && Editing(*substances_))
        substances_->Post();
    if (addons_->Active() && Editing(*addons_))
        addons_->Post();
}

void TFireHazardDetWnd::CalcActExecute()
{
    if (!substances_->Active() || substances_->IsEmpty())
        return;
    // The run is given only identifiers, so edits still pending in the grid or in the area field
    // have to be stored first.
    SaveAll();
    const TCategoryRun run = RunObjectCategory({id_, MainId, number_, type_});
    // If the run reports no change, the category and note on the page stay. A changed run without
    // a note still selects the category but leaves the note's text alone.
    if (run.Changed) {
        page_->Select(run.Category);
        if (run.Note)
            NoteMemo->setPlainText(*run.Note);
    }
    // Reopened whether or not the category changed, so that the read-only values on the tabs show
    // what is stored now.
    addons_->Close();
    addons_->Open();
    // Tells the caller that a calculation was completed; an exception earlier in this method
    // leaves the result empty.
    ResultText = id_;
}

// Prints when there is a substance row or an additional row; with neither, or without a template,
// it returns quietly.
void TFireHazardDetWnd::PrintActExecuteNew()
{
    if ((!substances_->Active() || substances_->IsEmpty()) && (!addons_->Active() || addons_->IsEmpty()))
        return;
    const QString path = ExistingTemplate(this, QStringLiteral("FireHazardDet.jdbr"));
    if (path.isEmpty())
        return;
    // Gives an empty text when there is no additional row, so the report can be printed from
    // substances alone.
    const auto addon = [this](const char* field) {
        return addons_->Active() && !addons_->IsEmpty() ? addons_->FieldByName(QLatin1String(field))->AsString() : QString();
    };
    // Saving is inside the block too, so a failed post is reported like a printing error. The
    // catch takes any exception type, as it passes the current exception on for its message.
    try {
        SaveAll();
        AddJavaReportDataSet(QStringLiteral("FAILURE_CLCPARAMS"), substances_.get());
        PrintJavaReport(path,
                        {QStringLiteral("PID=") + id_, QStringLiteral("PIDM=") + MainId, QStringLiteral("PKODP=") + CurKODP,
                         QStringLiteral("ObjName=") + CaptionStaticText->text(), QStringLiteral("VAR8=") + addon("VAR8"),
                         QStringLiteral("VAR9=") + addon("VAR9"), QStringLiteral("VAR10=") + addon("VAR10"),
                         QStringLiteral("_ОбъектРасчета=") + CaptionStaticText->text(),
                         QStringLiteral("_КритерийОтнесения=") + NoteMemo->toPlainText(),
                         QStringLiteral("_Категория=") + ComboBox->currentText(), QStringLiteral("_Описание=") + Memo->toPlainText()},
                        false);
    } catch (...) {
        ShowCategoryError(this, ExceptionMessage(std::current_exception()));
    }
}

// Enter saves pending edits when the grid has the focus and otherwise moves to the next field. It
// is not passed to the base class. Editors that accept the key themselves, such as a multi-line
// note, keep it and never bring it here.
void TFireHazardDetWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (KVGrid->hasFocus())
            ShowingErrors(this, [this] { SaveAll(); })();
        else
            focusNextChild();
        return;
    }
    TVestraForm::keyPressEvent(event);
}

// "Выход" also arrives here through close(), so pending edits are posted on this path before the
// base class handles the event.
void TFireHazardDetWnd::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] { SaveAll(); })();
    TVestraForm::closeEvent(event);
}

// Opens the window for one object, and returns its ID in result if a category calculation was
// completed, otherwise an empty string. An installation or premises type, an object ID and a
// current KODP are required.
void ShowPremisesHazardCategories(QPointer<QWidget> waitForm, const QString& objectId, int number, QString& result,
                                  int objectType)
{
    // Cleared before the checks so that an early return cannot leave the caller with an old value.
    result.clear();
    if ((objectType != PremisesObject && objectType != InstallationObject) || objectId.isEmpty() || CurKODP.isEmpty()) {
        // On this path the wait form is freed here; otherwise it is handed to RunCategoryWindow.
        FreeWaitForm(waitForm);
        return;
    }
    TFireHazardDetWnd window(objectType, objectId, number);
    // Must precede running or printing: until the data is open, both the calculation and the
    // printing return without doing anything.
    window.UpdateData();
    RunCategoryWindow(window, waitForm, [&window] { window.PrintActExecuteNew(); });
    result = window.ResultText;
}

}   // namespace heldra
