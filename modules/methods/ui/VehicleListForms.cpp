/*
 * Runs two calculation windows whose inputs are lists of vehicles or road machines kept in
 * database tables. The lists are edited in grids, but Calculate reads them again with its own
 * queries, passes them to the calculation functions, keeps the results in members and books them.
 * PrintResults works only from those members, so a calculation has to come before a print. In the
 * maintenance window three pages share one tool bar, and CurrentList decides which list its
 * actions touch.
 */
#include "modules/methods/ui/VehicleListForms.h"

#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QAction>
#include <QGridLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace methodbook {

namespace {

// A page of the zone window: its inputs of the calculation row over its list.
QWidget* ZonePage(QTabWidget* pages, const QString& caption)
{
    auto* page = new QWidget(pages);
    // The layout installs itself on the page. It must stay a QVBoxLayout, because the tool bar is
    // later inserted through a cast to that type.
    new QVBoxLayout(page);
    pages->addTab(page, caption);
    return page;
}

// These two columns open the dead-end, flow line and exhaust check lists; the count columns are
// appended to a copy, so they start at index 2.
const std::vector<std::pair<QString, QString>> VehicleColumns = {{QStringLiteral("POWER"), QStringLiteral("Вид автомобиля")},
                                                                  {QStringLiteral("NTIPDV"), QStringLiteral("Тип ДВС")}};

}   // namespace

// The calculation id is bound as a parameter, but the table name is pasted into the SQL text and
// must be a constant of the program. No rows give an empty vector.
std::vector<TListedVehicle> ListedVehicles(const QString& table, const char* countColumn, std::int64_t calculationId)
{
    std::vector<TListedVehicle> vehicles;
    for (const QVariantMap& row : TMethodRowForm::QueryRows(
             QStringLiteral("select * from %1 where id=:ID order by cat, tipdv").arg(table),
             {QVariant::fromValue<qlonglong>(calculationId)}))
        vehicles.push_back({row.value(QStringLiteral("CAT")).toInt(), row.value(QStringLiteral("TIPDV")).toInt(),
                            row.value(QLatin1String(countColumn)).toDouble(), row.value(QStringLiteral("POWER")).toString(),
                            row.value(QStringLiteral("NTIPDV")).toString()});
    return vehicles;
}

TToTrForm::TToTrForm(TListRastForm* list, std::int64_t calculationId)
    : TMaintenanceForm(28, list, calculationId, QStringLiteral("ТО и ТР автомобилей и дорожной техники"), QStringLiteral("TOTR"),
                       QStringLiteral("totr"))
{
    Pages = new QTabWidget(this);
    Body->addWidget(Pages, 1);
    auto* bar = new QToolBar(this);
    // The list is looked up at the moment of the click, so one action serves whichever page is
    // open then.
    AddAct = bar->addAction(QStringLiteral("Добавить"), this, [this] {
        AppendDetail(CurrentList());
    });
    DelAct = bar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteDetail(CurrentList(), true); });
    ChooseAct = bar->addAction(QStringLiteral("Выбор"), this, [this] { CurrentList().Grid->ShowLookupList(); });

    // Places the page's edits one under another in the order given, each tied to a column of the
    // calculation row by its name.
    const auto inputs = [this](QWidget* page, std::initializer_list<std::pair<const char*, const char*>> edits) {
        auto* grid = new QGridLayout;
        int line = 0;
        for (const auto& [column, caption] : edits)
            AddEdit(grid, line++, QString::fromUtf8(caption), QLatin1String(column));
        page->layout()->addItem(grid);
    };
    QWidget* posts = ZonePage(Pages, QStringLiteral("Тупиковые посты"));
    inputs(posts, {{"COUNTAM1", "Максимальное количество автомобилей, находящихся в зоне ТО и ТР на тупиковых постах в течение часа"},
                   {"ST", "Расстояние от ворот помещения до поста ТО и ТР, км"}});
    auto vehicleColumns = VehicleColumns;
    vehicleColumns.push_back({QStringLiteral("COUNTTO"), QStringLiteral("Кол-во ТО")});
    Posts = NewDetailList(posts, QStringLiteral("TOTRPOST"), QStringLiteral("select * from totrpost where id=:ID"), vehicleColumns);
    posts->layout()->addWidget(Posts->Grid);
    const QString maintenanceCount = QStringLiteral("Количество ТО и ТР за год");
    // The count column was appended last, so its index is the size less one: three columns give
    // index 2. The short title stays in the grid header, and FullName holds the long wording.
    Posts->Grid->Column(static_cast<int>(vehicleColumns.size()) - 1)->FullName = maintenanceCount;
    MakeVehicleList(*Posts, {"COUNTTO"}, true, true);

    QWidget* lines = ZonePage(Pages, QStringLiteral("Поточная линия"));
    inputs(lines, {{"COUNTAM2", "Максимальное количество автомобилей, находящихся в зоне ТО и ТР на поточной линии в течение часа"},
                   {"SN", "Расстояние от въездных ворот помещения зоны ТО и ТР до выездных ворот, км"},
                   {"COUNTPOST", "Число постов на поточной линии"}});
    Lines = NewDetailList(lines, QStringLiteral("TOTRLINE"), QStringLiteral("select * from totrline where id=:ID"), vehicleColumns);
    lines->layout()->addWidget(Lines->Grid);
    Lines->Grid->Column(static_cast<int>(vehicleColumns.size()) - 1)->FullName = maintenanceCount;
    MakeVehicleList(*Lines, {"COUNTTO"}, true, false);

    QWidget* machines = ZonePage(Pages, QStringLiteral("Дорожная техника"));
    inputs(machines, {{"COUNTDM", "Наибольшее количество ДМ, одновременно находящихся в зоне ТО и ТР"}});
    Machines = NewDetailList(machines, QStringLiteral("TOTRDM"), QStringLiteral("select * from totrdm where id=:ID"),
                             {{QStringLiteral("CAT"), QStringLiteral("Категория")},
                              {QStringLiteral("POWER"), QStringLiteral("Мощность, кВт")},
                              {QStringLiteral("LEN"), QStringLiteral("Длина пути, км")},
                              {QStringLiteral("COUNTTO"), QStringLiteral("Кол-во ТО и ТР за год")}});
    machines->layout()->addWidget(Machines->Grid);
    // The category is not typed; it comes from the picker set up below.
    Machines->Grid->Columns()[0]->SetReadOnly(true);
    // Only column 0 offers a picker; elsewhere it is set to null. The query leaves out categories
    // already in this calculation's list, so a category that has been entered is not offered a
    // second time, and it takes only those below 10.
    Machines->Grid->OnSelectedList = [this](QObject*, TLookupList*& picker) {
        picker = Machines->Grid->SelectedIndex() == 0
                     ? PickerList(Machines->Source.get(), QStringLiteral("CAT,CAT"), QStringLiteral("CAT;POWER"),
                                  QStringLiteral("select * from totrspr where cat<10 and not exists(select id from totrdm "
                                                 "where id=:ID and cat=totrspr.cat) order by cat"),
                                  QStringLiteral("Категория,\"Мощность, кВт\""),
                                  {{QStringLiteral("ID"), QVariant::fromValue<qlonglong>(CalculationId())}})
                     : nullptr;
    };
    // the tool bar goes with the page shown
    const auto moveBar = [this, bar](int page) {
        // Inserting the bar into another page's layout also moves it out of the previous one, so a
        // single bar is enough. The check covers an index without a page, such as the -1 Qt sends
        // when no tab is left.
        if (QWidget* shown = Pages->widget(page))
            static_cast<QVBoxLayout*>(shown->layout())->insertWidget(0, bar);
    };
    connect(Pages, &QTabWidget::currentChanged, this, moveBar);
    // The first page became current while the tabs were being added, before the connection was
    // made, so no signal will place the bar on it. This call does.
    moveBar(0);

    OpenRow([] {});
    for (TDetailList* detail : {Posts.get(), Lines.get(), Machines.get()})
        detail->Data->Open();
}

// The case numbers follow the order in which the constructor adds the pages: 0 dead-end posts, 1
// flow line, 2 road machines. Reordering the tabs means changing them here as well.
TDetailList& TToTrForm::CurrentList() const
{
    switch (Pages->currentIndex()) {
    case 1:
        return *Lines;
    case 2:
        return *Machines;
    default:
        return *Posts;
    }
}

void TToTrForm::UpdateActions()
{
    TMethodRowForm::UpdateActions();
    // Set after the base class has run, so this overrides whatever state it gave the action.
    OpAct->setEnabled(true);
    const TDetailList& list = CurrentList();
    // Add, delete and choose need the focus in the grid of the page shown; while an input field
    // above it has the focus they are off.
    const bool focused = list.Grid->hasFocus();
    const int column = list.Grid->SelectedIndex();
    AddAct->setEnabled(focused);
    // Active is tested first, so a closed list is not asked whether it is empty.
    DelAct->setEnabled(focused && list.Data->Active() && !list.Data->IsEmpty());
    // Both vehicle lists allow a choice in columns 0 and 1, the machine list only in column 0,
    // since its picker is null elsewhere. With column 1 current the action is thus on for the
    // posts and off for the machines.
    ChooseAct->setEnabled(focused && (column == 0 || (column == 1 && &list != Machines.get())));
}

// Works out the three pages one after another with a single lookup, then books the three results
// together. A page with an empty list is still passed on, as an empty vector.
void TToTrForm::Calculate()
{
    StartCalculation();
    const TSpecificLookup lookup = SpecificLookup();
    // COUNTTO is handed over as the number of visits. The distance and the hourly maximum come
    // from the inputs of the same page, so ST and COUNTAM1 belong to the posts, while SN, COUNTAM2
    // and COUNTPOST belong to the flow line.
    PostResult = CalculateZoneVehicles(ListedVehicles(QStringLiteral("TOTRPOST"), "COUNTTO", CalculationId()),
                                       DeadEndPosts(Value(QStringLiteral("ST")), Value(QStringLiteral("COUNTAM1"))), lookup);
    LineResult = CalculateZoneVehicles(ListedVehicles(QStringLiteral("TOTRLINE"), "COUNTTO", CalculationId()),
                                       FlowLine(Value(QStringLiteral("COUNTPOST")), Value(QStringLiteral("SN")),
                                                Value(QStringLiteral("COUNTAM2"))),
                                       lookup);
    // Machines have their own structure, because they carry a path length per row and no engine
    // type; ListedVehicles would not fit them.
    std::vector<TRoadMachine> machines;
    for (const QVariantMap& row : QueryRows(QStringLiteral("select * from totrdm where id=:ID order by cat"),
                                            {QVariant::fromValue<qlonglong>(CalculationId())}))
        machines.push_back({row.value(QStringLiteral("CAT")).toInt(), row.value(QStringLiteral("POWER")).toString(),
                            row.value(QStringLiteral("LEN")).toDouble(), row.value(QStringLiteral("COUNTTO")).toDouble()});
    MachineResult = CalculateZoneMachines(machines, Value(QStringLiteral("COUNTDM")), lookup);
    for (const TZoneResult* result : {&PostResult, &LineResult, &MachineResult})
        Book(*result);
}

void TToTrForm::PrintResults()
{
    // The data sets of the filled pages are all added before the first template is named. A page
    // without rows gets neither data nor template, while the closing template is added in every
    // case. If only the road machines have rows, the report consists of RastetToTr3.dbr and
    // RastetToTrZv.dbr.
    Print([this](TMethodReport& report) {
        const std::pair<const TZoneResult*, const char*> layouts[] = {
            {&PostResult, "RastetToTr1.dbr"}, {&LineResult, "RastetToTr2.dbr"}, {&MachineResult, "RastetToTr3.dbr"}};
        for (const auto& [result, name] : layouts)
            if (!result->Rows.Rows.empty()) {
                report.AddDataSet(Table(result->Rows), result->Rows.Id);
                report.AddDataSet(Table(result->OneTime), result->OneTime.Id);
            }
        for (const auto& [result, name] : layouts)
            if (!result->Rows.Rows.empty())
                report.Template(QLatin1String(name));
        report.Template(QStringLiteral("RastetToTrZv.dbr"));
    });
}

// One list and no tabs, so the tool bar stays in place and its actions name the list directly.
TToksForm::TToksForm(TListRastForm* list, std::int64_t calculationId)
    : TMaintenanceForm(30, list, calculationId, QStringLiteral("Контроль токсичности автомобилей"), QStringLiteral("TOKSAM"),
                       QStringLiteral("toks"))
{
    auto* bar = new QToolBar(this);
    Body->addWidget(bar);
    auto columns = VehicleColumns;
    columns.push_back({QStringLiteral("COUNTAM"), QStringLiteral("Кол-во в год")});
    columns.push_back({QStringLiteral("COUNTH"), QStringLiteral("Кол-во в час")});
    Vehicles = NewDetailList(this, QStringLiteral("TOKSAM"), QStringLiteral("select * from toksam where id=:ID"), columns);
    // Columns 2 and 3 are the two counts appended after the shared vehicle columns; a change to
    // VehicleColumns shifts these indexes.
    Vehicles->Grid->Column(2)->FullName = QStringLiteral("Количество проверок данного автомобиля в год");
    Vehicles->Grid->Column(3)->FullName = QStringLiteral("Количество проверок данного автомобиля в час");
    Body->addWidget(Vehicles->Grid, 1);
    MakeVehicleList(*Vehicles, {"COUNTAM", "COUNTH"}, false, true);
    AddAct = bar->addAction(QStringLiteral("Добавить"), this, [this] {
        AppendDetail(*Vehicles, 0);
    });
    DelAct = bar->addAction(QStringLiteral("Удалить"), this, [this] { DeleteDetail(*Vehicles); });
    ChooseAct = bar->addAction(QStringLiteral("Выбор"), this, [this] { Vehicles->Grid->ShowLookupList(); });
    Vehicles->Data->Open();
}

void TToksForm::UpdateActions()
{
    TMethodRowForm::UpdateActions();
    // The calculation may be started on an empty list, but sending and deleting below need at
    // least one row.
    OpAct->setEnabled(true);
    RecAct->setEnabled(!Vehicles->Data->IsEmpty() && CanSendData());
    DelAct->setEnabled(!Vehicles->Data->IsEmpty());
}

void TToksForm::Calculate()
{
    StartCalculation();
    std::vector<TCheckedVehicle> vehicles;
    // This window reads its table itself because a row has two counts, and ListedVehicles carries
    // only one. The yearly COUNTAM goes into the nested vehicle where the other window puts its
    // visits, and the hourly COUNTH follows it as a separate member. Swapping them would still
    // compile, since both are doubles.
    for (const QVariantMap& row : QueryRows(QStringLiteral("select * from toksam where id=:ID order by cat, tipdv"),
                                            {QVariant::fromValue<qlonglong>(CalculationId())}))
        vehicles.push_back({{row.value(QStringLiteral("CAT")).toInt(), row.value(QStringLiteral("TIPDV")).toInt(),
                             row.value(QStringLiteral("COUNTAM")).toDouble(), row.value(QStringLiteral("POWER")).toString(),
                             row.value(QStringLiteral("NTIPDV")).toString()},
                            row.value(QStringLiteral("COUNTH")).toDouble()});
    Result = CalculateExhaustChecks(vehicles, SpecificLookup());
    Book(Result);
}

void TToksForm::PrintResults()
{
    Print(
        [this](TMethodReport& report) {
            // Unlike the maintenance report, this one is built even when the result has no rows.
            report.AddDataSet(Table(Result.Rows), Result.Rows.Id);
            NitrogenVars(report);
            report.Template(QStringLiteral("RastetToks.dbr"));
        },
        2);
}

}   // namespace methodbook
