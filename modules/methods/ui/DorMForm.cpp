/*
 * Builds a three-level editor: machine groups on top, and below them the periods and makes of the
 * group under the cursor. The two detail lists are tied to the group by IDM and TIP, so
 * openDetails posts and reopens them when the group cursor moves. The heating and load flags are
 * shared state that decides how many periods may be added, whether a climate zone is needed, which
 * time fields show and which report is printed. Calculate reads the stored rows again through
 * groups() and keeps its outcome in Result, from which PrintResults takes the report tables.
 */
#include "modules/methods/ui/DorMForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/data/ObFunc.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace methodbook {

namespace {

// Tests for null only: a stored 0 counts as filled in, so the defaults set before posting do not
// overwrite it.
bool IsEmpty(TDataSet* row, const char* column)
{
    return row->FieldByName(QLatin1String(column))->IsNull();
}

// Null reads as 0, so a caller that must tell the two apart asks IsEmpty first.
int IntOf(TDataSet* row, const char* column)
{
    TField* field = row->FieldByName(QLatin1String(column));
    return field->IsNull() ? 0 : field->AsInteger();
}

void SetInt(TDataSet* row, const char* column, int value)
{
    row->FieldByName(QLatin1String(column))->SetAsInteger(value);
}

// A list panel: its tool bar over its grid.
QToolBar* ListBar(QWidget* panel)
{
    // The panel's layout has to stay a QVBoxLayout: the constructor casts it back to that type to
    // add the count row. The bar goes in first, so the grid added later lies under it.
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(panel);
    layout->addWidget(bar);
    return bar;
}

}   // namespace

// The order of building matters. The group handlers reach into Periods and Makes, so both lists
// must exist before Groups is opened near the end, and the row must be open before the flags are
// read for the load panel.
TDorMForm::TDorMForm(TListRastForm* list, std::int64_t calculationId)
    : TMaintenanceForm(29, list, calculationId, QStringLiteral("Дорожные машины"), QStringLiteral("DORT"), QStringLiteral("dorm"))
{
    auto* parking = new QGridLayout;
    HeatedBox = AddFlag(QStringLiteral("Закрытая отапливаемая стоянка"), QStringLiteral("ISTEPL"));
    LoadBox = AddFlag(QStringLiteral("С учетом нагрузки"), QStringLiteral("ISNAGR"));
    parking->addWidget(HeatedBox, 0, 0);
    parking->addWidget(LoadBox, 0, 1);
    ZoneBox = new QComboBox(this);
    ZoneBox->setObjectName(QStringLiteral("CITYBox"));
    parking->addWidget(new QLabel(QStringLiteral("Климатическая зона"), this), 1, 0);
    parking->addWidget(ZoneBox, 1, 1);
    AddEdit(parking, 2, QStringLiteral("Расстояние от центра площадки до выездных ворот, м"), QStringLiteral("LEN1"));
    AddEdit(parking, 3, QStringLiteral("Расстояние от центра площадки до въездных ворот, м"), QStringLiteral("LEN2"));
    Body->addLayout(parking);

    auto* lists = new QSplitter(Qt::Vertical, this);
    Body->addWidget(lists, 1);
    auto* groupPanel = new QWidget(lists);
    QToolBar* groupBar = ListBar(groupPanel);
    // Groups depend on the calculation alone; the period and make queries further down also need
    // IDM and TIP, which openDetails supplies.
    Groups = NewDetailList(groupPanel, QStringLiteral("DORM"), QStringLiteral("select * from dorm where id=:ID order by idm"),
                           {{QStringLiteral("IDM"), QStringLiteral("Категория")},
                            {QStringLiteral("POWER"), QStringLiteral("Мощность, кВт")},
                            {QStringLiteral("NTIP"), QStringLiteral("Тип ДМ")}});
    groupPanel->layout()->addWidget(Groups->Grid);
    auto* maxCount = new QHBoxLayout;
    MaxCountLabel = new QLabel(MaxCountCaption(), groupPanel);
    auto* maxCountEdit = new TDBEdit(groupPanel);
    maxCountEdit->setObjectName(QStringLiteral("MAXCOUNTDMEdit"));
    maxCountEdit->SetDataSource(Groups->Source.get());
    maxCountEdit->SetDataField(QStringLiteral("MAXCOUNTDM"));
    maxCount->addWidget(MaxCountLabel, 1);
    maxCount->addWidget(maxCountEdit);
    static_cast<QVBoxLayout*>(groupPanel->layout())->addLayout(maxCount);
    // The numbers follow the column list given above: 0 and 1 (category and power) share one
    // picker over totrspr, and 2 picks the machine type. Another column gets a null picker.
    // Reordering the columns means changing these tests.
    Groups->Grid->OnSelectedList = [this](QObject*, TLookupList*& picker) {
        const int column = Groups->Grid->SelectedIndex();
        if (column == 0 || column == 1)
            picker = PickerList(Groups->Source.get(), QStringLiteral("IDM,CAT"), QStringLiteral("CAT;POWER"),
                                QStringLiteral("select * from totrspr where cat<10 order by cat"),
                                QStringLiteral("Категория,\"Мощность, кВт\""));
        else if (column == 2)
            picker = PickerList(Groups->Source.get(), QStringLiteral("TIP,VAL"), QStringLiteral("NAME"),
                                QStringLiteral("select * from spr01 where id=130 order by val"), QStringLiteral("\"Тип машин\""));
        else
            picker = nullptr;
    };
    // Assigning BeforePost replaces the handler that NewDetailList left there, so that one is kept
    // and run first.
    const auto groupKeys = Groups->Data->BeforePost;
    Groups->Data->BeforePost = [groupKeys](TDataSet* row) {
        groupKeys(row);
        // The new number is taken over the whole dorm table, not just this calculation: a highest
        // IDM of 12 gives 13. A result with no number in it converts to 0 and so gives 1.
        if (IsEmpty(row, "IDM"))
            SetInt(row, "IDM", DM->GetSQL(QStringLiteral("select max(idm) from dorm")).toInt() + 1);
        // 0 means that no type is chosen yet; UpdateActions keeps both detail lists disabled until
        // TIP is above 0.
        if (IsEmpty(row, "TIP"))
            SetInt(row, "TIP", 0);
    };
    // The error is shown here and the post is then aborted. The period list takes over this same
    // handler.
    Groups->Data->OnPostError = [](TDataSet*, EDatabaseError& error, TDataAction& action) {
        ShowErrorBox(error.Message);
        action = daAbort;
    };
    // The details follow the group cursor. The handler uses both detail lists, which do not exist
    // yet at this point, so Groups must stay closed until they do.
    Groups->Data->AfterScroll = [this](TDataSet*) { openDetails(); };
    AddGroupAct = groupBar->addAction(QStringLiteral("Добавить"), this, [this] {
        AppendDetail(*Groups, 0);
    });
    DelGroupAct = groupBar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteDetail(*Groups); });

    auto* details = new QSplitter(Qt::Horizontal, lists);
    auto* periodPanel = new QWidget(details);
    QToolBar* periodBar = ListBar(periodPanel);
    Periods = NewDetailList(periodPanel, QStringLiteral("DORMPERIOD"),
                            QStringLiteral("select * from dormperiod where id=:ID and idm=:IDM and tip=:TIP order by period"),
                            {{QStringLiteral("NPERIOD"), QStringLiteral("Период")},
                             {QStringLiteral("COUNTDAY"), QStringLiteral("Кол-во дней")},
                             {QStringLiteral("COUNTDM"), QStringLiteral("Кол-во ДМ")},
                             {QStringLiteral("VRPR"), QStringLiteral("Вр. прогрева")}});
    periodPanel->layout()->addWidget(Periods->Grid);
    // Column numbers again follow the list passed to NewDetailList: 1 is COUNTDAY, 2 is COUNTDM
    // and 3 is VRPR.
    Periods->Grid->Column(1)->FullName = QStringLiteral("Суммарное количество дней работы ДМ данной группы в расчетный период года");
    Periods->Grid->Column(2)->FullName = QStringLiteral("Среднее кол-во ДМ данной группы, ежедневно выходящих на линию");
    Periods->Grid->Column(3)->FullName = QStringLiteral("Среднее время прогрева двигателя, мин");
    // The period can be picked in column 0 unless the parking is heated and load is not counted.
    // Heated with load, unheated with load and unheated without load all offer the picker.
    Periods->Grid->OnSelectedList = [this](QObject*, TLookupList*& picker) {
        picker = Periods->Grid->SelectedIndex() == 0 && !(Heated() && !UnderLoad())
                     ? PickerList(Periods->Source.get(), QStringLiteral("PERIOD,VAL"), QStringLiteral("NAME"),
                                  QStringLiteral("select * from spr01 where id=129 order by val"), QStringLiteral("Период"))
                     : nullptr;
    };
    const auto periodKeys = Periods->Data->BeforePost;
    Periods->Data->BeforePost = [this, periodKeys](TDataSet* row) {
        periodKeys(row);
        // Empty keys are copied from the current group. Without them the row would not match the
        // :IDM and :TIP filter and would be gone from the list after the next reopening.
        for (const char* key : {"IDM", "TIP"})
            if (IsEmpty(row, key))
                row->FieldByName(QLatin1String(key))->SetAsVariant(Groups->Data->FieldByName(QLatin1String(key))->AsVariant());
        // The three time defaults make up the half hour: 12 + 13 + 5 = 30 minutes. They are filled
        // in one by one, so a value already entered stays.
        const std::pair<const char*, int> defaults[] = {{"PERIOD", 0}, {"VRDV_", 12}, {"VRN_", 13}, {"VRXX_", 5}};
        for (const auto& [column, value] : defaults)
            if (IsEmpty(row, column))
                SetInt(row, column, value);
        // Read after the defaults, so a row without a period is handled as period 0 from here on.
        const int period = IntOf(row, "PERIOD");
        // The entered warm-up time passes through PeriodWarmUp together with the period, and a
        // blank goes in as 0. The result is written back, so the column is not null after this
        // step.
        SetInt(row, "VRPR", PeriodWarmUp(period, IntOf(row, "VRPR")));
        const auto zone = ZoneDays();
        // Only a heated parking without load can do without a zone. The message does not stop the
        // post: PeriodCountDays then gets an empty zone and still decides the number of days.
        if ((!Heated() || UnderLoad()) && !zone)
            ShowInformation(QStringLiteral("Укажите климатическую зону"), this);
        SetInt(row, "COUNTDAY", PeriodCountDays(period, IntOf(row, "COUNTDAY"), Heated(), UnderLoad(), zone));
    };
    Periods->Data->OnPostError = Groups->Data->OnPostError;
    // The text handlers are attached after each opening because openDetails closes and reopens
    // this data set for every group. The captured column names are string literals, so the
    // pointers stay valid after the loop.
    Periods->Data->AfterOpen = [this](TDataSet* data) {
        for (const char* column : {"VRDV_", "VRN_", "VRXX_"})
            data->FieldByName(QLatin1String(column))->OnSetText = [this, column](TField*, const QString& text) {
                EnterThirtyMinutes(column, text);
            };
    };
    AddPeriodAct = periodBar->addAction(QStringLiteral("Добавить"), this, [this] {
        AppendDetail(*Periods, 0);
    });
    DelPeriodAct = periodBar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteDetail(*Periods); });
    LoadPanel = new QWidget(periodPanel);
    auto* load = new QGridLayout(LoadPanel);
    load->addWidget(new QLabel(QStringLiteral("Суммарное время движения всей техники данного типа в течение рабочего дня, мин."), LoadPanel), 0, 0, 1, 2);
    load->addWidget(new QLabel(QStringLiteral("Время движения техники данного типа в течение 30 мин."), LoadPanel), 0, 2, 1, 2);
    const char* const loadCaptions[] = {"при движении без нагрузки", "при движении с нагрузкой", "на холостом ходу"};
    const char* const dayColumns[] = {"VRDV", "VRN", "VRXX"};
    const char* const halfHourColumns[] = {"VRDV_", "VRN_", "VRXX_"};
    for (int i = 0; i < 3; ++i) {
        // Row 0 holds the two headings, so time i goes to row i + 1. The day value takes columns 0
        // and 1, the half-hour value columns 2 and 3: i = 1 with half = 1 puts VRN_ in row 2, its
        // label in column 2 and its edit in column 3.
        for (int half = 0; half < 2; ++half) {
            auto* edit = new TDBEdit(LoadPanel);
            const QString column = QLatin1String(half ? halfHourColumns[i] : dayColumns[i]);
            edit->setObjectName(column + QStringLiteral("Edit"));
            edit->SetDataSource(Periods->Source.get());
            edit->SetDataField(column);
            // The captions are Cyrillic in plain char arrays and need fromUtf8; the Latin-1
            // conversion used for the column names would garble them.
            load->addWidget(new QLabel(QString::fromUtf8(loadCaptions[i]), LoadPanel), i + 1, half * 2);
            load->addWidget(edit, i + 1, half * 2 + 1);
        }
    }
    periodPanel->layout()->addWidget(LoadPanel);

    auto* makePanel = new QWidget(details);
    QToolBar* makeBar = ListBar(makePanel);
    Makes = NewDetailList(makePanel, QStringLiteral("DORMMARKA"),
                          QStringLiteral("select * from dormmarka where id=:ID and idm=:IDM and tip=:TIP order by num"),
                          {{QStringLiteral("MARKA"), QStringLiteral("Марка ДМ")}, {QStringLiteral("COUNTDM"), QStringLiteral("Кол-во")}});
    makePanel->layout()->addWidget(Makes->Grid);
    Makes->Grid->Column(1)->FullName = QStringLiteral("Количество дорожных машин данной марки");
    const auto makeKeys = Makes->Data->BeforePost;
    Makes->Data->BeforePost = [this, makeKeys](TDataSet* row) {
        makeKeys(row);
        for (const char* key : {"IDM", "TIP"})
            if (IsEmpty(row, key))
                row->FieldByName(QLatin1String(key))->SetAsVariant(Groups->Data->FieldByName(QLatin1String(key))->AsVariant());
        // A make stands for at least one machine: blank, 0 and -3 are each stored as 1.
        if (IntOf(row, "COUNTDM") < 1)
            SetInt(row, "COUNTDM", 1);
    };
    AddMakeAct = makeBar->addAction(QStringLiteral("Добавить"), this, [this] {
        AppendDetail(*Makes);
    });
    DelMakeAct = makeBar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteDetail(*Makes); });

    // A row whose flags are still empty starts as an unheated parking without load.
    OpenRow([this] { DefaultWhereEmpty({{"ISTEPL", 0}, {"ISNAGR", 0}}); });
    // The handler below uses the box index as an index into zones_, so the vector must keep the
    // order in which the box was filled.
    zones_ = QueryRows(QStringLiteral("select * from metavt_gor order by name"));
    FillBox(ZoneBox, zones_, QStringLiteral("ID"), QStringLiteral("CITY"));
    // The activated signal comes from a choice by the user, not from code setting the index, so
    // showing the stored zone does not write it back.
    connect(ZoneBox, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(zones_.size()))
            Guarded([&] {
                SetValue(QStringLiteral("CITY"), zones_[index].value(QStringLiteral("ID")).toDouble());
                PostRow();
            });
    });
    RefreshControls();
    // Groups must be open before openDetails, which takes the detail keys from the current group.
    Groups->Data->Open();
    openDetails();
    showLoad();
}

// Gives no value in two cases: CITY is null, or it names a zone that is not among the loaded ones.
// Callers have to handle both as "no zone".
std::optional<std::array<double, 12>> TDorMForm::ZoneTemperatures() const
{
    if (IsNull(QStringLiteral("CITY")))
        return std::nullopt;
    for (const QVariantMap& zone : zones_)
        if (zone.value(QStringLiteral("ID")).toDouble() == Value(QStringLiteral("CITY"))) {
            // Months count from 0 here and from 1 in the columns: index 0 reads TE1 and index 11
            // reads TE12. An empty temperature reads as 0 degrees.
            std::array<double, 12> temperatures{};
            for (int month = 0; month < 12; ++month)
                temperatures[month] = zone.value(QStringLiteral("TE%1").arg(month + 1)).toDouble();
            return temperatures;
        }
    return std::nullopt;
}

std::optional<std::array<int, 3>> TDorMForm::ZoneDays() const
{
    const auto temperatures = ZoneTemperatures();
    if (!temperatures)
        return std::nullopt;
    // The days are worked out from the temperatures on each call and not kept, so the next period
    // posted uses the zone chosen at that time.
    return PeriodDays(*temperatures);
}

QString TDorMForm::MaxCountCaption() const
{
    // The one column MAXCOUNTDM has two meanings: machines working at once within 30 minutes when
    // load is counted, otherwise machines leaving the parking within one hour. The caption tells
    // the user which one to enter.
    return UnderLoad() ? QStringLiteral("Наибольшее количество ДМ, работающих одновременно в течении 30 минут")
                       : QStringLiteral("Наибольшее количество ДМ, выезжающих со стоянки в течении одного часа");
}

void TDorMForm::EnterThirtyMinutes(const char* column, const QString& typed)
{
    TkvIBDataSet* periods = Periods->Data.get();
    TField* field = periods->FieldByName(QLatin1String(column));
    const QString text = typed.trimmed();
    // Fields can be written only in the edit or insert state, so a row that is merely being viewed
    // is switched to editing first.
    if (periods->State() != dsEdit && periods->State() != dsInsert)
        periods->Edit();
    // Clearing one time leaves the other two as they are. If the field is still blank when the row
    // is posted, BeforePost gives it its default again.
    if (text.isEmpty()) {
        field->Clear();
        return;
    }
    bool whole = false;
    const int value = text.toInt(&whole);
    // Text such as "12.5" or "abc" ends here, before a time field has been written, so the three
    // values stay as they were.
    if (!whole)
        throw EDatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    // The position in this list is cast to TThirtyMinuteField, so the order must match that
    // enumeration: VRDV_ is 0, VRN_ is 1 and VRXX_ is 2. The constructor attaches this method to
    // just these three columns; another name would give 3.
    static const char* const order[] = {"VRDV_", "VRN_", "VRXX_"};
    const int entered = static_cast<int>(std::find_if(std::begin(order), std::end(order),
                                                      [column](const char* name) { return qstrcmp(name, column) == 0; }) -
                                         std::begin(order));
    // The namespace must be spelled out, as the bare name would find this member function instead.
    // The free function gets the three current times, with blanks as 0, and the one just typed.
    const TThirtyMinutes times = methodbook::EnterThirtyMinutes(
        {IntOf(periods, "VRDV_"), IntOf(periods, "VRN_"), IntOf(periods, "VRXX_")}, static_cast<TThirtyMinuteField>(entered),
        value);
    // The three times are written back together, since entering one may change the others.
    SetInt(periods, "VRDV_", times.Free);
    SetInt(periods, "VRN_", times.Loaded);
    SetInt(periods, "VRXX_", times.Idle);
}

// Moves both detail lists to the current group.
void TDorMForm::openDetails()
{
    for (TDetailList* detail : {Periods.get(), Makes.get()}) {
        // Pending edits are posted while the list still stands on its old rows. If that fails, the
        // method stops before closing this list, so the unsaved row stays on screen.
        if (!PostDetail(*detail))
            return;
        TkvIBDataSet* data = detail->Data.get();
        data->Close();
        // With no group at all the keys become -1, so the lists do not go on showing the rows of a
        // group that is gone.
        for (const char* key : {"IDM", "TIP"})
            data->Params().FindParam(QLatin1String(key))->SetValue(
                Groups->Data->IsEmpty() ? QVariant(-1) : Groups->Data->FieldByName(QLatin1String(key))->AsVariant());
        data->Open();
    }
}

void TDorMForm::showLoad()
{
    LoadPanel->setVisible(UnderLoad());
    LoadPanel->setEnabled(UnderLoad());
    MaxCountLabel->setText(MaxCountCaption());
}

void TDorMForm::ChoiceChanged(const QString& column)
{
    // The row is posted before showLoad asks it for the flag. Only ISNAGR changes the panel and
    // the caption; the heating flag takes effect through UpdateActions and the posting rules.
    PostRow();
    if (column == QStringLiteral("ISNAGR"))
        showLoad();
}

void TDorMForm::UpdateActions()
{
    // The inherited part goes first, so the action states set below are the ones that remain.
    TMethodRowForm::UpdateActions();
    const bool typed = Groups->Data->Active() && !Groups->Data->IsEmpty() &&
                       Groups->Data->FieldByName(QStringLiteral("TIP"))->AsInteger() > 0;
    const int periods = Periods->Data->Active() ? Periods->Data->RecordCount() : 0;
    const int makes = Makes->Data->Active() ? Makes->Data->RecordCount() : 0;
    Periods->Grid->setEnabled(typed);
    Makes->Grid->setEnabled(typed);
    // At most three periods, and only one for a heated parking without load. With a typed group,
    // an unheated parking may add to 2 periods but not to 3, and a heated one without load may add
    // to 0 but not to 1.
    AddPeriodAct->setEnabled(typed && periods < 3 && !(Heated() && !UnderLoad() && periods > 0));
    // Deleting needs more than one row, so the last one stays; makes and groups follow the same
    // rule. A closed list counts as 0 rows.
    DelPeriodAct->setEnabled(periods > 1);
    AddMakeAct->setEnabled(typed);
    DelMakeAct->setEnabled(makes > 1);
    DelGroupAct->setEnabled(Groups->Data->Active() && Groups->Data->RecordCount() > 1);
    RecAct->setEnabled(Groups->Data->Active() && !Groups->Data->IsEmpty() && CanSendData());
}

// Reads the tables and not the open lists, so an edit that has not been posted is missing from the
// calculation input.
std::vector<TMachineGroup> TDorMForm::groups() const
{
    const QVariant id = IdParam(CalculationId());
    std::vector<TMachineGroup> result;
    for (const QVariantMap& row : QueryRows(QStringLiteral("select * from dorm where id=:ID order by idm"), {id})) {
        TMachineGroup& group = result.emplace_back();
        group.Category = row.value(QStringLiteral("IDM")).toInt();
        group.Type = row.value(QStringLiteral("TIP")).toInt();
        group.Power = row.value(QStringLiteral("POWER")).toString();
        group.MaxMachines = row.value(QStringLiteral("MAXCOUNTDM")).toDouble();
        // LEN1 is the way to the exit gate and LEN2 the way back from the entry gate. Where
        // MovementMinutes has no answer for the type, the group gets 0 minutes of travel.
        group.ToExit = MovementMinutes(Value(QStringLiteral("LEN1")), group.Type).value_or(0);
        group.FromEntry = MovementMinutes(Value(QStringLiteral("LEN2")), group.Type).value_or(0);
        // The values are matched to the placeholders by position: ID, IDM, TIP. Both detail
        // queries below rely on this order.
        const QVariantList keys = {id, group.Category, group.Type};
        for (const QVariantMap& p : QueryRows(QStringLiteral("select * from dormperiod where id=:ID and idm=:IDM and tip=:TIP "
                                                             "order by period"),
                                              keys)) {
            // A null number becomes 0.
            const auto number = [&p](const char* column) { return p.value(QLatin1String(column)).toDouble(); };
            // The fields are filled by position, so the order must match the period structure. The
            // whole-day times come first, then the half-hour times, whose columns end in an
            // underscore.
            group.Periods.push_back({p.value(QStringLiteral("PERIOD")).toInt(), p.value(QStringLiteral("NPERIOD")).toString(),
                                     number("COUNTDAY"), number("COUNTDM"), number("VRPR"), number("VRDV"), number("VRN"),
                                     number("VRXX"), number("VRDV_"), number("VRN_"), number("VRXX_")});
        }
        for (const QVariantMap& make : QueryRows(QStringLiteral("select * from dormmarka where id=:ID and idm=:IDM and tip=:TIP "
                                                                "order by num"),
                                                 keys))
            group.Makes.push_back({make.value(QStringLiteral("MARKA")).toString(), make.value(QStringLiteral("COUNTDM")).toDouble()});
    }
    return result;
}

void TDorMForm::Calculate()
{
    StartCalculation();
    // Result is kept as a member because the report tables are built from it later; Book gets the
    // same object.
    Result = CalculateRoadMachines(groups(), Heated(), UnderLoad(), SpecificLookup());
    Book(Result);
}

void TDorMForm::PrintResults()
{
    Print([this](TMethodReport& report) {
        // The stored 301 and 304 rows already hold their shares of the nitrogen oxides.
        for (int code : {NitrogenDioxideCode, NitrogenOxideCode})
            if (ZVDS.Locate(QStringLiteral("KDZV"), code, {})) {
                report.Var(QStringLiteral("MOS%1").arg(code), ZVDS.FieldByName(QStringLiteral("MOS"))->AsFloat());
                report.Var(QStringLiteral("MOG%1").arg(code), ZVDS.FieldByName(QStringLiteral("MOG"))->AsFloat());
            }
        // Locate moved the cursor of ZVDS, so it is put back on the first row before the report
        // goes on.
        ZVDS.First();
        for (const TReportRows* rows : {&Result.Rows, &Result.Periods, &Result.OneTime, &Result.Makes})
            report.AddDataSet(Table(*rows), rows->Id);
        report.Var(QStringLiteral("ISTEPL"), Heated() ? QStringLiteral("1") : QStringLiteral("0"));
        report.Var(QStringLiteral("ISNAGR"), UnderLoad() ? QStringLiteral("1") : QStringLiteral("0"));
        // Without a zone the MONTH and DAY variables are not set at all.
        if (const auto temperatures = ZoneTemperatures()) {
            const std::array<int, 3> days = PeriodDays(*temperatures);
            // Periods count from 0 in the code and from 1 in the report: period 0 fills MONTH1 and
            // DAY1.
            for (int period = 0; period < 3; ++period) {
                report.Var(QStringLiteral("MONTH%1").arg(period + 1), PeriodMonths(*temperatures, period));
                report.Var(QStringLiteral("DAY%1").arg(period + 1), QString::number(days[period]));
            }
        }
        report.Template(UnderLoad() ? QStringLiteral("RastetDorMN.dbr") : QStringLiteral("RastetDorM.dbr"));
    });
}

}   // namespace methodbook
