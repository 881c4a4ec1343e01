/*
 * Runs the car-park window over a chain of rows: the calculation, its objects, the vehicle groups
 * of the current object and the month values of the current group. Moving to another object
 * reopens the groups, and moving to another group reopens the months and refills the boxes;
 * syncing_ silences those handlers while the code itself opens, moves or posts. A choice in a box
 * is written and posted at once, and several choices then let Data rework the stored groups or
 * months. Because Data works on stored rows, pending input is posted before it is called, and the
 * result is committed and reread afterwards.
 */
#include "modules/methods/ui/AVTF.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/AVTDialogs.h"
#include "modules/methods/ui/AVTReport.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

namespace methodbook {

namespace {

constexpr int CarParkMethod = 21;

const QString DayCountParking = QStringLiteral("Среднее количество автомобилей, выезжающих со стоянки в течение дня");
const QString PeakCountParking = QStringLiteral("Наибольшее количество автомобилей, выезжающих со стоянки в течение 1 часа");
const QString DayCountDrive = QStringLiteral("Среднее количество автомобилей,проезжающих по внутреннему проезду за день");
const QString PeakCountDrive = QStringLiteral("Наибольшее количество автомобилей,проезжающих по внутр. проезду за 1 час");
// The window opening in scheme 4 words the peak button slightly otherwise than a switch to it.
const QString PeakCountDriveOnOpening = QStringLiteral("Наибольшее количество автомобилей, проезжающих по внутр.проезду за 1 час");

// True while the dataset holds unposted input. It is asked before Post and Edit, and by Reread,
// which must not close a dataset the user is typing in.
bool editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// Stores the row IDs as item data and leaves the box without a choice, even if one was set before;
// syncBoxes has to follow to show the stored value again.
void fill(QComboBox* box, const std::vector<QVariantMap>& rows, const char* nameColumn = "NAME")
{
    const QSignalBlocker block(box);
    box->clear();
    for (const QVariantMap& row : rows)
        box->addItem(row.value(QLatin1String(nameColumn)).toString(), row.value(QStringLiteral("ID")));
    box->setCurrentIndex(-1);
}

// An ID that is not in the list gives index -1 and so an empty box. A null column arrives here as
// 0 through Of and shows as no choice unless the list has a row with ID 0.
void select(QComboBox* box, double id)
{
    const QSignalBlocker block(box);
    box->setCurrentIndex(box->findData(static_cast<int>(id)));
}

// A retaining commit makes the changes permanent but keeps the transaction context, so the open
// datasets can go on without being reopened.
void commitRetaining()
{
    DM->MainTR.CommitRetaining();
}

}   // namespace

// A closed dataset, an unknown column and a null all read as 0. The checks for "> 0" in this
// window rely on that to mean "not entered yet"; a stored zero cannot be told apart from a missing
// value.
double TAVTF::Of(const TDataSet& dataSet, const char* column)
{
    TField* field = dataSet.Active() ? dataSet.FindField(QLatin1String(column)) : nullptr;
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

TAVTF::TAVTF(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(CarParkMethod, list, calculationId, QStringLiteral("Расчет выбросов ЗВ от стоянок автомобилей"),
                     QStringLiteral("TABAVT1"), QStringLiteral("avt")),
      Data(&DM->MainDB, &DM->MainTR, calculationId), Objects(std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR)),
      Groups(std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR)),
      Months(std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR))
{
    // The sources have to exist before buildLayout, which binds the grids and edits to them.
    ObjectSource = new TDataSource(Objects.get());
    GroupSource = new TDataSource(Groups.get());
    MonthSource = new TDataSource(Months.get());
    buildLayout();
    OpenRow([this] {
        // Objects and groups are stored under IDS, so the row gets its key before openDataSets
        // uses it as a query parameter.
        if (IsNull(QStringLiteral("IDS"))) {
            EditRow();
            Row->FieldByName(QStringLiteral("IDS"))->SetAsString(DM->GetNewId());
        }
        DefaultWhereEmpty({{"IDSX", 1}, {"USL", 2}});
    });
    // Taken once the row is open and its defaults are set. SetScheme compares with it to decide
    // whether objects must be removed.
    PreviousScheme = Scheme();
    // These lists do not depend on the group and are filled once. They come before openDataSets
    // because that ends in syncBoxes, which can select nothing in an empty box. The engine, year
    // and characteristic lists follow the group and are filled in fillGroupLists.
    fill(SchemeBox, QueryRows(QStringLiteral("select ID, NAMEK from METAVT_SX order by ID")), "NAMEK");
    fill(StorageBox, QueryRows(QStringLiteral("select ID, NAME from METAVT_STOYAN order by ID")));
    fill(SettlementBox, QueryRows(QStringLiteral("select ID, NAME from METAVT_GOR order by NAME")));
    fill(ParkingBox, QueryRows(QStringLiteral("select ID, NAME from METAVT_DBC where IDK = 8 order by ID")));
    fill(CategoryBox, QueryRows(QStringLiteral("select ID, NAME from METAVT_KAT order by ID")));
    fill(ControlBox, QueryRows(QStringLiteral("select ID, NAME from METAVT_DBC where IDK = 5 order by ID")));
    fill(NeutralizerBox, QueryRows(QStringLiteral("select ID, NAME from METAVT_DBC where IDK = 7 order by ID")));
    openDataSets();
    captionCounts(true);
    UpdateVisibility();

    // Visibility and enabling depend on the focused grid and on values still being typed, for
    // which no handler is connected here, so they are polled every 300 ms.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateVisibility(); });
    idle->start(300);
}

TAVTF::~TAVTF()
{
    // Closed from the innermost detail outwards: months hang on the group, groups on the object.
    Months->Close();
    Groups->Close();
    Objects->Close();
}

void TAVTF::buildLayout()
{
    // The optional caption pointer hands the label back for those lines whose text or state
    // changes later, such as the characteristic, whose label follows the category.
    const auto lookup = [this](QGridLayout* grid, int line, const QString& label, const char* name, QLabel** caption = nullptr) {
        auto* text = new QLabel(label, this);
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        grid->addWidget(text, line, 0);
        grid->addWidget(box, line, 1);
        if (caption)
            *caption = text;
        return box;
    };
    const auto edit = [this](QGridLayout* grid, int line, int column, const QString& label, TDataSource* source,
                             const QString& field) {
        grid->addWidget(new QLabel(label, this), line, column);
        auto* control = new TDBEdit(this);
        control->setObjectName(field + QStringLiteral("Edit"));
        control->SetDataSource(source);
        control->SetDataField(field);
        grid->addWidget(control, line, column + 1);
        return control;
    };
    // The action runs inside Guarded, like the box and menu handlers below, so that every command
    // of the window goes through the same wrapper.
    const auto button = [this](const QString& text, const char* name, void (TAVTF::*action)()) {
        auto* push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        connect(push, &QPushButton::clicked, this, [this, action] { Guarded([&] { (this->*action)(); }); });
        return push;
    };

    auto* top = new QGridLayout;
    SchemeBox = lookup(top, 0, QStringLiteral("Расчетная схема"), "SchemeBox");
    StorageBox = lookup(top, 1, QStringLiteral("Условия хранения автомобилей"), "StorageBox", &StorageLabel);
    SettlementBox = lookup(top, 2, QStringLiteral("Населенный пункт"), "SettlementBox");
    Body->addLayout(top);
    RampPanel = new QWidget(this);
    auto* ramp = new QGridLayout(RampPanel);
    ramp->setContentsMargins(0, 0, 0, 0);
    edit(ramp, 0, 0, QStringLiteral("Длина пандуса, км"), RowSource, QStringLiteral("PAND"));
    ParkingBox = new QComboBox(RampPanel);
    ParkingBox->setObjectName(QStringLiteral("ParkingBox"));
    ramp->addWidget(new QLabel(QStringLiteral("Тип стоянки"), RampPanel), 0, 2);
    ramp->addWidget(ParkingBox, 0, 3);
    Body->addWidget(RampPanel);

    RunPanel = new QGroupBox(QStringLiteral("Пробег автомобиля по территории стоянки, км:"), this);
    auto* runs = new QGridLayout(RunPanel);
    edit(runs, 0, 0, QStringLiteral("при выезде"), RowSource, QStringLiteral("LP1"));
    ProbButton = button(QStringLiteral("..."), "ProbButton", &TAVTF::EditRunOut);
    runs->addWidget(ProbButton, 0, 2);
    edit(runs, 0, 3, QStringLiteral("при въезде"), RowSource, QStringLiteral("LP2"));
    Prob2Button = button(QStringLiteral("..."), "Prob2Button", &TAVTF::EditRunIn);
    runs->addWidget(Prob2Button, 0, 5);
    Body->addWidget(RunPanel);

    auto* lists = new QHBoxLayout;
    ObjectPanel = new QGroupBox(QStringLiteral("Объекты"), this);
    auto* objects = new QGridLayout(ObjectPanel);
    ObjectGrid = new TKVGrid(ObjectPanel);
    ObjectGrid->setObjectName(QStringLiteral("ObjectGrid"));
    ObjectGrid->SetDataSource(ObjectSource);
    TColumn* number = ObjectGrid->Columns().Add();
    number->SetFieldName(QStringLiteral("NOM"));
    number->SetTitle(QStringLiteral("Объект"));
    objects->addWidget(ObjectGrid, 0, 0, 1, 3);
    auto* objectBar = new QToolBar(ObjectPanel);
    AddObjectAct = objectBar->addAction(QStringLiteral("Добавить"));
    DelObjectAct = objectBar->addAction(QStringLiteral("Удалить"));
    objects->addWidget(objectBar, 1, 0, 1, 3);
    edit(objects, 2, 0, QStringLiteral("Пробег при выезде с объекта, км"), ObjectSource, QStringLiteral("LPT1"));
    edit(objects, 3, 0, QStringLiteral("Пробег при въезде на объект, км"), ObjectSource, QStringLiteral("LPT2"));
    DriveButton = button(QStringLiteral("Внутренний проезд"), "DriveButton", &TAVTF::EditDrive);
    objects->addWidget(DriveButton, 4, 0, 1, 3);
    lists->addWidget(ObjectPanel);

    GroupPanel = new QGroupBox(QStringLiteral("Транспортные средства"), this);
    auto* groups = new QGridLayout(GroupPanel);
    GroupGrid = new TKVGrid(GroupPanel);
    GroupGrid->setObjectName(QStringLiteral("GroupGrid"));
    GroupGrid->SetDataSource(GroupSource);
    for (const auto& [field, title] : {std::pair{"MARA", "Марка автомобиля"}, {"KOL", "Кол"}}) {
        TColumn* column = GroupGrid->Columns().Add();
        column->SetFieldName(QLatin1String(field));
        column->SetTitle(QString::fromUtf8(title));
    }
    OnResize(GroupGrid, [this] { FitGridColumns(GroupGrid, {4, 1}); });
    groups->addWidget(GroupGrid, 0, 0, 9, 1);
    auto* groupBar = new QToolBar(GroupPanel);
    AddGroupAct = groupBar->addAction(QStringLiteral("Добавить"));
    DelGroupAct = groupBar->addAction(QStringLiteral("Удалить"));
    groups->addWidget(groupBar, 9, 0);
    auto* choices = new QGridLayout;
    CategoryBox = lookup(choices, 0, QStringLiteral("Категория автомобиля"), "CategoryBox");
    EngineBox = lookup(choices, 1, QStringLiteral("Тип ДВС"), "EngineBox");
    CharBox = lookup(choices, 2, QStringLiteral("Рабочий объем ДВС, л"), "CharBox", &CharLabel);
    YearBox = lookup(choices, 3, QStringLiteral("Год или место выпуска автомобиля"), "YearBox");
    ControlBox = lookup(choices, 4, QStringLiteral("Экологический контроль"), "ControlBox");
    NeutralizerBox = lookup(choices, 5, QStringLiteral("Нейтрализатор"), "NeutralizerBox", &NeutralizerLabel);
    groups->addLayout(choices, 0, 1, 6, 1);
    SredButton = button(DayCountParking, "SredButton", &TAVTF::EditDailyCounts);
    MaxButton = button(PeakCountParking, "MaxButton", &TAVTF::EditPeakCounts);
    DaysButton = button(QStringLiteral("Количество дней работы автомобиля"), "DaysButton", &TAVTF::EditWorkingDays);
    groups->addWidget(SredButton, 6, 1);
    groups->addWidget(MaxButton, 7, 1);
    groups->addWidget(DaysButton, 8, 1);
    DrivePanel = new QWidget(GroupPanel);
    auto* drive = new QGridLayout(DrivePanel);
    drive->setContentsMargins(0, 0, 0, 0);
    edit(drive, 0, 0, QStringLiteral("Протяженность внутреннего проезда, км "), ObjectSource, QStringLiteral("LPVN"));
    groups->addWidget(DrivePanel, 9, 1);
    lists->addWidget(GroupPanel, 1);
    Body->addLayout(lists, 1);

    DelAct = new QAction(QStringLiteral("Удалить"), this);
    DelAct->setObjectName(QStringLiteral("DelAct"));
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    addAction(DelAct);
    OpAct->setToolTip(QStringLiteral("Печать отчета"));
    RecAct->setToolTip(QStringLiteral("Перенос данных"));
    MetAct->setToolTip(QStringLiteral("Методика расчета"));

    const auto onChoice = [this](QComboBox* box, std::function<void(int)> handler) {
        // The activated signal comes from the user's choice and not from setCurrentIndex, so
        // syncBoxes cannot start the handler again. The boxes are set back to the stored values
        // after each choice: if SetCategory refuses an unnamed group, its box returns to the old
        // category.
        connect(box, &QComboBox::activated, this, [this, box, handler](int index) {
            Guarded([&] { handler(box->itemData(index).toInt()); });
            syncBoxes();
        });
    };
    onChoice(SchemeBox, [this](int id) { SetScheme(id); });
    onChoice(StorageBox, [this](int id) { SetStorageCondition(id); });
    onChoice(SettlementBox, [this](int id) { SetSettlement(id); });
    onChoice(ParkingBox, [this](int id) { SetParkingType(id); });
    onChoice(CategoryBox, [this](int id) { SetCategory(id); });
    onChoice(EngineBox, [this](int id) { SetEngineType(id); });
    onChoice(YearBox, [this](int id) { SetGroupValue(QStringLiteral("IDGOD"), id); });
    onChoice(CharBox, [this](int id) { SetGroupValue(QStringLiteral("IDCHAR"), id); });
    onChoice(ControlBox, [this](int id) { SetGroupValue(QStringLiteral("KONT"), id); });
    onChoice(NeutralizerBox, [this](int id) { SetGroupValue(QStringLiteral("KNTR"), id); });
    connect(AddObjectAct, &QAction::triggered, this, [this] { Guarded([this] { AddObject(); }); });
    connect(AddGroupAct, &QAction::triggered, this, [this] { Guarded([this] { AddGroup(); }); });
    connect(DelObjectAct, &QAction::triggered, this, [this] { Guarded([this] { DeleteRow(Objects.get()); }); });
    connect(DelGroupAct, &QAction::triggered, this, [this] { Guarded([this] { DeleteRow(Groups.get()); }); });
    // Ctrl+Delete acts on whichever grid has the focus, so the same action serves objects and
    // groups; without a focused grid it does nothing.
    connect(DelAct, &QAction::triggered, this, [this] {
        auto* grid = qobject_cast<TKVGrid*>(focusWidget());
        if (grid && grid->DataSource())
            Guarded([&] { DeleteRow(grid->DataSource()->DataSet()); });
    });
}

QVariant TAVTF::rowIds() const
{
    return Row->FieldByName(QStringLiteral("IDS"))->AsVariant();
}

void TAVTF::openDataSets()
{
    Objects->SetTablename(QStringLiteral("TABAVT12"));
    Objects->AutoGen = true;
    Objects->SelectSQL().SetText(QStringLiteral("select * from TABAVT12 where IDS = :IDS order by NOM"));
    Objects->BeforePost = [this](TDataSet* data) {
        TField* nom = data->FieldByName(QStringLiteral("NOM"));
        // A missing or zero number becomes the highest one of this calculation plus 1. The first
        // object gets 1, and with objects 1, 2 and 4 the next gets 5, so gaps are not filled
        // again.
        if (nom->IsNull() || nom->AsInteger() == 0)
            nom->SetAsInteger(static_cast<int>(Data.Select(QStringLiteral("select coalesce(max(NOM), 0) + 1 N from TABAVT12 where IDS = :IDS"),
                                                           {rowIds()})
                                                   .front()
                                                   .value(QStringLiteral("N"))
                                                   .toInt()));
        if (data->FieldByName(QStringLiteral("IDS"))->IsNull())
            data->FieldByName(QStringLiteral("IDS"))->SetAsVariant(rowIds());
        if (data->FieldByName(QStringLiteral("IDSS"))->IsNull())
            data->FieldByName(QStringLiteral("IDSS"))->SetAsString(DM->GetNewId());
    };
    Objects->AfterPost = [](TDataSet*) { commitRetaining(); };
    // The groups belong to one object number and have to be reopened when the current object
    // changes, except while the code itself is moving or posting.
    Objects->AfterScroll = [this](TDataSet*) {
        if (!syncing_)
            reopenGroups();
    };

    Groups->SetTablename(QStringLiteral("TABAVT2"));
    Groups->AutoGen = true;
    // With NOM = 0, which Of yields for an object that has no number yet, the second condition
    // lets the groups of the whole calculation through.
    Groups->SelectSQL().SetText(
        QStringLiteral("select * from TABAVT2 where IDS = :IDS and (NOM = :NOM or :NOM = 0) order by IDK, MARA"));
    Groups->BeforePost = [this](TDataSet* data) {
        // A group needs the number of its object, so a still unsaved object is posted first and
        // gets NOM from its own BeforePost. Under syncing_ its scroll handler cannot reopen Groups
        // in the middle of this post.
        if (Objects->State() == dsInsert) {
            syncing_ = true;
            Objects->Post();
            syncing_ = false;
        }
        const double nom = Of(*Objects, "NOM");
        if (nom <= 0)
            return;
        // Fills gaps only, so posting an existing group again never overwrites what it holds.
        // Scheme and storage condition are therefore copied from the calculation when the group is
        // first saved. IDK starts at 0, which the rest of the window reads as "not classed yet".
        const auto setIfNull = [data](const char* column, const QVariant& value) {
            TField* field = data->FieldByName(QLatin1String(column));
            if (field->IsNull())
                field->SetAsVariant(value);
        };
        setIfNull("IDS", rowIds());
        setIfNull("IDSS", DM->GetNewId());
        setIfNull("IDSX", Scheme());
        setIfNull("USL", StorageCondition());
        setIfNull("IDK", 0);
        // A new group takes over the year still showing in the box; with no choice there the
        // column stays null.
        if (YearBox->currentIndex() >= 0)
            setIfNull("IDGOD", YearBox->currentData());
        setIfNull("NOM", static_cast<int>(nom));
        setIfNull("IDBE", 1);
        setIfNull("KOL", 1);
        setIfNull("KONT", 1);
    };
    Groups->AfterPost = [this](TDataSet* data) {
        commitRetaining();
        // A group without a category has nothing to average yet, and posts made under syncing_ are
        // left to the code that set it.
        if (Of(*data, "IDK") > 0 && !syncing_) {
            Data.RecountAverages(data->FieldByName(QStringLiteral("IDSS"))->AsVariant());
            commitRetaining();
            // Reread closes and reopens Groups, which must not happen while this very dataset is
            // still finishing its Post. The zero timer delays it until control is back in the
            // event loop.
            QTimer::singleShot(0, this, [this] { Reread(); });
            reopenMonths();
        }
    };
    Groups->AfterScroll = [this](TDataSet*) {
        if (syncing_)
            return;
        // On a stored row the view goes back to 0; the blank row of an empty list has no IDS and
        // leaves the view as it is.
        if (!Groups->FieldByName(QStringLiteral("IDS"))->IsNull())
            SetGroupView(0);
        reopenMonths();
        fillGroupLists();
        syncBoxes();
    };

    Months->SetTablename(QStringLiteral("TABAVT4"));
    Months->AutoGen = true;
    // Month rows come from Data.BuildMonths, so the grid may change their values but neither add
    // nor remove any.
    Months->CanInsert = false;
    Months->CanDelete = false;
    Months->SelectSQL().SetText(QStringLiteral("select * from TABAVT4 where IDSS = :IDSS order by MES"));
    Months->BeforePost = [this](TDataSet* data) {
        if (data->FieldByName(QStringLiteral("IDSS"))->IsNull())
            data->FieldByName(QStringLiteral("IDSS"))->SetAsVariant(Groups->FieldByName(QStringLiteral("IDSS"))->AsVariant());
        // IDS is a fresh ID here, whereas objects and groups carry the calculation's IDS in that
        // column. The link from a month to its group is IDSS.
        if (data->FieldByName(QStringLiteral("IDS"))->IsNull())
            data->FieldByName(QStringLiteral("IDS"))->SetAsString(DM->GetNewId());
        // No more cars can leave in a day than the group has: with KOL = 5, a typed 8 is stored as
        // 5.
        TField* sred = data->FieldByName(QStringLiteral("SRED"));
        const double count = Of(*Groups, "KOL");
        if (sred->AsFloat() > count)
            sred->SetAsFloat(count);
    };
    Months->AfterPost = [](TDataSet*) { commitRetaining(); };

    // Opened silently, so that the groups are not loaded from the scroll handler; reopenGroups
    // below does it once the object row is settled.
    syncing_ = true;
    Objects->Params()[0].SetValue(rowIds());
    Objects->Open();
    syncing_ = false;
    // Leaves an unposted object ready when the calculation has none. It is saved together with the
    // first group, in the BeforePost of Groups.
    if (Objects->IsEmpty())
        Objects->Append();
    reopenGroups();
}

// Loads the groups of the current object and returns to the group that was current before. If that
// group is not among the new rows, as after a change of object, Locate finds nothing and the
// cursor stays where Open put it. Closing drops unposted input, so callers post it beforehand or
// go through Reread.
void TAVTF::reopenGroups()
{
    const QVariant current = Groups->Active() ? Groups->FieldByName(QStringLiteral("IDSS"))->AsVariant() : QVariant();
    syncing_ = true;
    Groups->Close();
    Groups->Params()[0].SetValue(rowIds());
    Groups->Params()[1].SetValue(static_cast<int>(Of(*Objects, "NOM")));
    Groups->Open();
    if (current.isValid() && !current.isNull())
        Groups->Locate(QStringLiteral("IDSS"), current, {});
    syncing_ = false;
    // An empty list gets a blank row to type into; postGroup drops it again if it is left without
    // a name.
    if (Groups->IsEmpty())
        Groups->Append();
    // The scroll handler was silenced above, so its work is done here. The lists come before
    // syncBoxes, because a stored ID can be selected only once its item is there.
    reopenMonths();
    fillGroupLists();
    syncBoxes();
}

// A new group has no IDSS yet, and an SQL comparison with null matches nothing, so the month list
// is then empty.
void TAVTF::reopenMonths()
{
    Months->Close();
    Months->Params()[0].SetValue(Groups->Active() ? Groups->FieldByName(QStringLiteral("IDSS"))->AsVariant() : QVariant());
    Months->Open();
}

// Shows what Data has changed in the tables. While a group is being edited it does nothing, so the
// typed values survive.
void TAVTF::Reread()
{
    if (editing(*Groups))
        return;
    reopenGroups();
}

// The engine and characteristic lists depend on the category, the year list on the engine type as
// well. It therefore has to run again after either of them is stored.
void TAVTF::fillGroupLists()
{
    const int category = Category();
    const int engine = static_cast<int>(Of(*Groups, "IDBC"));
    fill(EngineBox, QueryRows(QStringLiteral("select ID, NAME from METAVT_DBC where IDK = :IDK order by ID"), {category}));
    fill(YearBox, QueryRows(QStringLiteral("select ID, NAME from METAVT_GOD where IDK = :IDK and IDBC = :IDBC order by ID"),
                            {category, engine}));
    fill(CharBox, QueryRows(QStringLiteral("select ID, NAME from METAVT_CHAR where IDK = :IDK order by ID"), {category}));
    // IDCHAR stands for a different measure in each category, so the label changes with the list:
    // load capacity for 2, overall length for 3, engine volume otherwise.
    CharLabel->setText(category == 2   ? QStringLiteral("Грузоподъемность, т")
                       : category == 3 ? QStringLiteral("Габаритная длина, м")
                                       : QStringLiteral("Рабочий объем ДВС, л"));
}

// Makes the boxes show what the calculation row and the current group hold. Nothing is written,
// and signals stay blocked inside select.
void TAVTF::syncBoxes()
{
    select(SchemeBox, Scheme());
    select(StorageBox, StorageCondition());
    select(SettlementBox, Value(QStringLiteral("REG")));
    select(ParkingBox, Value(QStringLiteral("TIPST")));
    select(CategoryBox, Of(*Groups, "IDK"));
    select(EngineBox, Of(*Groups, "IDBC"));
    select(YearBox, Of(*Groups, "IDGOD"));
    select(CharBox, Of(*Groups, "IDCHAR"));
    select(ControlBox, Of(*Groups, "KONT"));
    select(NeutralizerBox, Of(*Groups, "KNTR"));
}

// The button texts follow the scheme: 4 speaks of the internal drive, 2 of an object, the others
// of the parking. The flag matters for the peak button in scheme 4 alone.
void TAVTF::captionCounts(bool opening)
{
    const bool drive = Scheme() == 4;
    const bool objects = Scheme() == 2;
    SredButton->setText(drive ? DayCountDrive
                        : objects ? QStringLiteral("Количество автомобилей,выезжающих с объекта в течение дня")
                                  : DayCountParking);
    MaxButton->setText(drive ? (opening ? PeakCountDriveOnOpening : PeakCountDrive)
                       : objects ? QStringLiteral("Наибольшее количество автомобилей, выезжающих с объекта в течение 1 часа")
                                 : PeakCountParking);
}

int TAVTF::Category() const
{
    return static_cast<int>(Of(*Groups, "IDK"));
}

// Ends any pending edit of the group, by Post or by Cancel. True means that nothing failed, even
// if a blank new row was dropped; false means that Post threw and the typed values were given up.
// Callers can reopen the groups after either result, and BuildMonths stops on false.
bool TAVTF::postGroup()
{
    if (!editing(*Groups))
        return true;
    try {
        // A new row left blank, or one with nowhere to go, is dropped.
        const bool blank = Groups->FieldByName(QStringLiteral("IDSS"))->IsNull() &&
                           Groups->FieldByName(QStringLiteral("MARA"))->AsString().trimmed().isEmpty();
        // A missing object number is accepted while the object itself is still being inserted,
        // since the BeforePost of Groups saves that object first and so obtains the number.
        if (Groups->State() == dsInsert && (blank || (Of(*Objects, "NOM") <= 0 && Objects->State() != dsInsert)))
            Groups->Cancel();
        else
            Groups->Post();
        return true;
    } catch (...) {
        Groups->Cancel();
        return false;
    }
}

// The view is passed on by BuildMonths as a flag, true for 1. A pending group is posted only when
// the view really changes, so code that needs the post in any case calls postGroup itself.
void TAVTF::SetGroupView(int view)
{
    if (GroupView == view)
        return;
    postGroup();
    GroupView = view;
}

// Posts at once, which runs the handlers of Groups: for a group with a category that means
// recounted averages and a delayed reread.
void TAVTF::SetGroupValue(const QString& column, const QVariant& value)
{
    if (!editing(*Groups))
        Groups->Edit();
    Groups->FieldByName(column)->SetAsVariant(value);
    Groups->Post();
}

void TAVTF::SetScheme(int scheme)
{
    SetValue(QStringLiteral("IDSX"), scheme);
    // The storage box is hidden in scheme 4, so the condition is fixed here and not left at an
    // earlier choice.
    if (scheme == 4)
        SetValue(QStringLiteral("USL"), 2);
    PostRow();
    captionCounts(false);
    // A previous scheme of 0 means that none was chosen before, so there is nothing to clear away.
    if (PreviousScheme != 0 && scheme != PreviousScheme) {
        postGroup();
        if (PreviousScheme == 2) {
            // The other schemes keep object 1 alone; the groups of the others go with them.
            const QVariantList ids = {rowIds()};
            // The months go first, because they are found through the groups that the next
            // statement deletes. Coming from scheme 2 with objects 1 to 3, everything under 2 and
            // 3 is removed and object 1 keeps its groups.
            Data.Exec(QStringLiteral("delete from TABAVT4 where IDSS in (select IDSS from TABAVT2 where IDS = :IDS and NOM > 1)"), ids);
            Data.Exec(QStringLiteral("delete from TABAVT2 where IDS = :IDS and NOM > 1"), ids);
            Data.Exec(QStringLiteral("delete from tabavt12 where IDS = :IDS and NOM > 1"), ids);
            commitRetaining();
            syncing_ = true;
            // The deletes went past the dataset, which still holds the removed objects until it is
            // reopened.
            Objects->Close();
            Objects->Open();
            syncing_ = false;
        }
    }
    // Groups are stored under an object number in every scheme, so object 1 has to exist even
    // where the object panel is hidden. An insert already under way is used for it instead of
    // appending a second row.
    if (Objects->IsEmpty() || Objects->State() == dsInsert) {
        if (Objects->State() != dsInsert)
            Objects->Append();
        Objects->FieldByName(QStringLiteral("NOM"))->SetAsInteger(1);
        syncing_ = true;
        Objects->Post();
        syncing_ = false;
    }
    PreviousScheme = scheme;
    reopenGroups();
    UpdateVisibility();
}

void TAVTF::SetStorageCondition(int storage)
{
    SetValue(QStringLiteral("USL"), storage);
    PostRow();
    // Groups need an object to belong to, so the first one is created here as number 1.
    if (Objects->IsEmpty() && !IsNull(QStringLiteral("IDS"))) {
        Objects->Append();
        Objects->FieldByName(QStringLiteral("NOM"))->SetAsInteger(1);
        Objects->Post();
    }
    reopenGroups();
    SetGroupView(1);
    // Without IDS the current row is the blank one of an empty list, and there is no stored group
    // to prepare.
    if (!Groups->FieldByName(QStringLiteral("IDS"))->IsNull())
        PrepareGroups();
}

void TAVTF::SetSettlement(int settlement)
{
    setPeriodSource(QStringLiteral("REG"), settlement);
}

void TAVTF::SetParkingType(int type)
{
    setPeriodSource(QStringLiteral("TIPST"), type);
}

// Shared by settlement and parking type, which are both stored in the calculation row. The row is
// posted before PrepareGroups, since Data was built from the connection and the calculation ID and
// does not see unposted values.
void TAVTF::setPeriodSource(const QString& column, int id)
{
    SetValue(column, id);
    SetGroupView(1);
    PostRow();
    if (!Groups->FieldByName(QStringLiteral("IDS"))->IsNull())
        PrepareGroups();
}

void TAVTF::SetCategory(int category)
{
    if (Groups->FieldByName(QStringLiteral("MARA"))->AsString().trimmed().isEmpty())
        return;   // a group is named before it is classed
    SetGroupValue(QStringLiteral("IDK"), category);
    // The engine and characteristic lists of the former category no longer fit.
    fillGroupLists();
    SetGroupView(0);
    reopenMonths();
    // Months are built only for a group that has none, so changing the category keeps the values
    // already entered.
    if (Months->IsEmpty() && !Groups->FieldByName(QStringLiteral("IDSS"))->IsNull())
        BuildMonths();
}

void TAVTF::SetEngineType(int engine)
{
    const int category = Category();
    if (!editing(*Groups))
        Groups->Edit();
    Groups->FieldByName(QStringLiteral("IDBC"))->SetAsInteger(engine);
    // For these pairs UpdateVisibility disables the year box, so the year is set along with the
    // engine: category 2 with engine 2 gets year 2, with engine 4 year 1. Both columns go into one
    // edit, so the group is posted and recounted once.
    if ((category == 1 && engine == 3 && Scheme() != 2) || (category == 2 && engine == 2) || (category == 3 && engine == 2))
        Groups->FieldByName(QStringLiteral("IDGOD"))->SetAsInteger(2);
    else if (category == 2 && engine == 4)
        Groups->FieldByName(QStringLiteral("IDGOD"))->SetAsInteger(1);
    Groups->Post();
    fillGroupLists();
}

void TAVTF::AddObject()
{
    // The pending object is saved first so that its number counts: if it becomes 1, the new one
    // gets 2. Posting right after Append lets BeforePost assign the number and the keys.
    if (editing(*Objects))
        Objects->Post();
    Objects->Append();
    Objects->Post();
    reopenGroups();
}

// The new row stays unposted until the user has typed something; its keys and defaults are filled
// in when it is posted.
void TAVTF::AddGroup()
{
    postGroup();
    Groups->Append();
}

// Asks first and deletes nothing without a clear yes; read-only mode and an empty or closed
// dataset end it silently.
void TAVTF::DeleteRow(TDataSet* dataSet)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty() || ReadOnlyMode)
        return;
    if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить запись?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    // A row that was never posted is not in the database, so cancelling the insert is enough.
    if (dataSet->State() == dsInsert) {
        dataSet->Cancel();
        return;
    }
    if (dataSet == Objects.get())
        Data.Exec(QStringLiteral("delete from TABAVT2 where IDS = :IDS and NOM = :NOM"), {rowIds(), static_cast<int>(Of(*Objects, "NOM"))});
    // The months are deleted while the group is still current, because its IDSS is their only
    // link.
    if (dataSet == Groups.get())
        Data.Exec(QStringLiteral("delete from TABAVT4 where IDSS = :IDSS"), {Groups->FieldByName(QStringLiteral("IDSS"))->AsVariant()});
    dataSet->Delete();
    commitRetaining();
    // Another object is current now, so the groups on screen have to be replaced by its own.
    if (dataSet == Objects.get())
        reopenGroups();
}

// Works on the stored group, hence the post first. It gives up if that failed or if a dropped
// blank row leaves no group key to build for.
void TAVTF::BuildMonths()
{
    if (!postGroup() || Groups->FieldByName(QStringLiteral("IDSS"))->IsNull())
        return;
    Data.BuildMonths(Groups->FieldByName(QStringLiteral("IDSS"))->AsVariant(), GroupView == 1);
    commitRetaining();
    Reread();
}

// TIPVP holds the index from the box in MakeDriveDialog, where 1 is the cold drive. Outside scheme
// 2 the answer is false whatever the object holds.
bool TAVTF::coldDrive() const
{
    return Scheme() == 2 && static_cast<int>(Of(*Objects, "TIPVP")) == 1;
}

// Hands the stored groups to Data, then commits and rereads them. The post comes first, or the row
// being edited would be reread without its changes or not at all.
void TAVTF::PrepareGroups()
{
    postGroup();
    Data.PrepareGroups(coldDrive());
    commitRetaining();
    Reread();
}

// Common ending of the daily count and working day dialogs. The last month may still be in edit
// when the dialog closes, so it is posted before the averages are taken from the stored months.
void TAVTF::afterMonthDialog()
{
    if (editing(*Months))
        Months->Post();
    const QVariant group = Groups->FieldByName(QStringLiteral("IDSS"))->AsVariant();
    Data.StoreAverages(group);
    // Without a scheme (0) the window goes the way of scheme 2, just as EditDailyCounts opens the
    // same two-column dialog for both.
    if (Scheme() == 2 || Scheme() == 0)
        Data.StoreDriveAverages(group, Objects->FieldByName(QStringLiteral("IDSS"))->AsVariant());
    commitRetaining();
    // The averages are stored past the dataset, so the current object is read again to show them.
    Objects->Refresh();
    Reread();
}

void TAVTF::EditDailyCounts()
{
    SetGroupView(0);
    // The month grid cannot add rows, so they have to exist before the dialog opens.
    BuildMonths();
    const bool parking = Scheme() == 1 || Scheme() == 3 || Scheme() == 4;
    std::unique_ptr<TAvtDialog> dialog(
        parking ? MakeMonthDialog(QStringLiteral("TAVT_SREDF"), MonthSource, Scheme() == 4 ? DayCountDrive : DayCountParking)
                : MakeMonthDialog(QStringLiteral("TAVT_SRED2F"), MonthSource));
    dialog->exec();
    afterMonthDialog();
}

void TAVTF::EditWorkingDays()
{
    SetGroupView(0);
    BuildMonths();
    std::unique_ptr<TAvtDialog> dialog(MakeMonthDialog(QStringLiteral("TAVT_VREF"), MonthSource));
    dialog->exec();
    if (editing(*Months))
        Months->Post();
    // The months are posted by now, so the build starts from the days just typed. Data is called
    // directly, because the reread in afterMonthDialog is enough for both steps.
    Data.BuildMonths(Groups->FieldByName(QStringLiteral("IDSS"))->AsVariant(), false);   // the days per period
    afterMonthDialog();
}

void TAVTF::EditPeakCounts()
{
    std::unique_ptr<TAvtDialog> dialog;
    if (Scheme() == 2) {
        dialog.reset(MakeMonthDialog(QStringLiteral("TAVT_MAX2F"), MonthSource));
    } else {
        SetGroupView(0);
        BuildMonths();
        // Schemes 1 and 4 ask for a single peak value, MAXI; the remaining case adds the entering
        // cars in MAX2.
        if (Scheme() == 1 || Scheme() == 4)
            dialog.reset(MakeMonthDialog(QStringLiteral("TAVT_MAX1F"), MonthSource,
                                         Scheme() == 4 ? QStringLiteral("Наибольшее количество автомобилей, проезжающих по внутреннему проезду за 1 час")
                                                       : QStringLiteral("Наибольшее количество автомобилей, выезжающих со стоянки за 1 час")));
        else
            dialog.reset(MakeMonthDialog(QStringLiteral("TAVT_MAXF"), MonthSource));
    }
    dialog->exec();
    // The shares are derived from the stored months, so a month still in edit has to be posted
    // first.
    if (editing(*Months))
        Months->Post();
    Data.StorePeakShares(Groups->FieldByName(QStringLiteral("IDSS"))->AsVariant());
    commitRetaining();
    reopenMonths();
}

void TAVTF::EditRunOut()
{
    editRun(false);
}

void TAVTF::EditRunIn()
{
    editRun(true);
}

// The prefix selects the fields: LP1 takes its value from LP11 and LP12, LP2 from LP21 and LP22.
// Typed values are taken over before they are read, and the run is overwritten only if RunAverage
// succeeds; otherwise the value entered by hand stays.
void TAVTF::editRun(bool returning)
{
    std::unique_ptr<TAvtDialog> dialog(MakeRunDialog(returning, RowSource));
    dialog->exec();
    TakeTypedValues();
    const QString prefix = returning ? QStringLiteral("LP2") : QStringLiteral("LP1");
    double run = 0;
    if (RunAverage(Value(prefix + QLatin1Char('1')), Value(prefix + QLatin1Char('2')), run))
        SetValue(prefix, run);
    PostRow();
}

void TAVTF::EditDrive()
{
    std::unique_ptr<TAvtDialog> dialog(
        MakeDriveDialog(this, ObjectSource, static_cast<int>(Of(*Objects, "NOM")), static_cast<int>(Of(*Objects, "TIPVP"))));
    dialog->exec();
    // The bound edits may already have put the object into edit mode. The drive type comes from an
    // unbound box and is added here, so that one post saves both.
    if (!editing(*Objects))
        Objects->Edit();
    Objects->FieldByName(QStringLiteral("TIPVP"))->SetAsInteger(dialog->TypeBox->currentIndex());
    Objects->Post();
}

// Looks at the current object and group: the object needs a number, the group a category, engine
// and year. The lengths then depend on the scheme: 4 needs the drive length alone, 1 and 3 both
// runs, 2 both object runs and the drive. Without a scheme the answer is no.
bool TAVTF::ResultsReady() const
{
    if (!Objects->Active() || !Groups->Active() || Of(*Objects, "NOM") <= 0 || Of(*Groups, "IDK") <= 0 ||
        Of(*Groups, "IDGOD") <= 0 || Of(*Groups, "IDBC") <= 0)
        return false;
    switch (Scheme()) {
    case 2:
        return Of(*Objects, "LPT1") > 0 && Of(*Objects, "LPT2") > 0 && Of(*Objects, "LPVN") > 0;
    case 1:
    case 3:
        return Value(QStringLiteral("LP1")) > 0 && Value(QStringLiteral("LP2")) > 0;
    case 4:
        return Of(*Objects, "LPVN") > 0;
    default:
        return false;
    }
}

// Runs several times a second from the timer, so it must stay cheap and must not write to the
// datasets.
void TAVTF::UpdateVisibility()
{
    const int scheme = Scheme();
    RampPanel->setVisible(scheme == 3);
    ObjectPanel->setVisible(scheme == 2);
    GroupPanel->setTitle(scheme == 2 ? QStringLiteral("Транспортные средства объекта") : QStringLiteral("Транспортные средства"));
    DrivePanel->setVisible(scheme == 4);
    RunPanel->setVisible(scheme != 2 && scheme != 4);
    StorageBox->setVisible(scheme != 4);
    StorageLabel->setVisible(scheme != 4);
    ControlBox->setEnabled(scheme != 4);
    const int category = Category();
    const int engine = static_cast<int>(Of(*Groups, "IDBC"));
    const int year = static_cast<int>(Of(*Groups, "IDGOD"));
    // The year is open to choice for these pairs of category and engine; SetEngineType fills it in
    // for several of the others.
    YearBox->setEnabled((category == 1 && engine < 3) || ((category == 2 || category == 3) && (engine == 1 || engine == 3)));
    CategoryBox->setEnabled(Groups->Active() && !Groups->FieldByName(QStringLiteral("MARA"))->AsString().trimmed().isEmpty());
    const bool petrol = engine == 1 || engine == 2;
    // The year ID that allows a neutralizer differs by category: 2 in category 1, but 1 in the
    // higher ones, in both cases with engine 1 or 2.
    NeutralizerLabel->setEnabled((category == 1 && petrol && year == 2) || (category > 1 && petrol && year == 1));
    NeutralizerBox->setVisible(static_cast<int>(Of(*Groups, "IDBE")) == 1 &&
                               ((category == 1 && engine < 3 && year == 2) || (category > 1 && engine < 3 && year == 1)));
    DelObjectAct->setEnabled(Objects->Active() && !Objects->IsEmpty());
    auto* grid = qobject_cast<TKVGrid*>(focusWidget());
    DelAct->setEnabled(grid && grid->DataSource() && grid->DataSource()->DataSet() &&
                       !grid->DataSource()->DataSet()->IsEmpty() && !ReadOnlyMode);
    UpdateActions();
}

void TAVTF::Calculate()
{
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    GroupGrid->setUpdatesEnabled(false);
    // The guard takes the message down and lets the grid repaint even if the calculation throws.
    auto restore = qScopeGuard([this] {
        HideMessageWindow();
        GroupGrid->setUpdatesEnabled(true);
    });
    // Posted explicitly, because SetGroupView does nothing if view 1 is already set, and the
    // edited group would then miss the calculation.
    postGroup();
    SetGroupView(1);
    Data.CalculateEmissions(Results, coldDrive());
    Reread();
}

void TAVTF::PrintResults()
{
    PrintCarParkReport(*this);
}

// Saves pending edits before the base class closes the window, the object ahead of its group. A
// row that cannot be posted is cancelled, so a failed save does not keep the window open. An
// appended object nobody filled in is in insert state and is not saved here.
void TAVTF::done(int result)
{
    try {
        if (Objects->State() == dsEdit && !IsNull(QStringLiteral("IDS")) && Of(*Objects, "NOM") > 0)
            Objects->Post();
    } catch (...) {
        Objects->Cancel();
    }
    try {
        if (editing(*Groups) && !Groups->FieldByName(QStringLiteral("IDSS"))->IsNull())
            Groups->Post();
    } catch (...) {
        Groups->Cancel();
    }
    TMethodRowForm::done(result);
}

}   // namespace methodbook
