/*
 * Edits, calculates and prints one waste-burning calculation. The constructor builds the inputs
 * and the component grid, opens the row, and hooks the posts so that the share total and the state
 * of the fuel controls follow each stored change. CalcComposition turns the stored components and,
 * when FuelCounts allows it, the additional fuel into one mix, which feeds the wet collector
 * helper, the vanadium action and the calculation. Calculate leaves its figures in result_, and
 * PrintResults takes the printed values from there.
 */
#include "modules/methods/ui/TBOForm.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/PlantResults.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace methodbook {

namespace {

constexpr int HouseholdWasteMethod = 17;

// The values are positional, so their order must match the fields of TWasteComposition, with QDG
// going last. A column that is missing from the row or NULL reads as 0.
TWasteComposition compositionOf(const QVariantMap& row)
{
    const auto v = [&row](const char* name) { return row.value(QLatin1String(name)).toDouble(); };
    return {v("C"), v("H"), v("O"), v("N"), v("S"), v("A"), v("W"), v("QDG")};
}

}   // namespace

TTBOForm::TTBOForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(HouseholdWasteMethod, list, calculationId, QStringLiteral("Сжигание ТБО"), QStringLiteral("tbo"),
                     QStringLiteral("TBO"))
{
    auto* columns = new QHBoxLayout;
    auto* plant = new QGroupBox(QStringLiteral("Установка"), this);
    auto* grid = new QGridLayout(plant);
    int line = 0;
    AddEdit(grid, line++, QStringLiteral("Производительность установки, т/ч"), QStringLiteral("B"));
    AddEdit(grid, line++, QStringLiteral("Содержание кислорода в дымовых газах, %"), QStringLiteral("O2"));
    AddEdit(grid, line++, QStringLiteral("Температура продуктов сгорания, °С"), QStringLiteral("TR"));
    AddEdit(grid, line++, QStringLiteral("Время работы установки, ч/год"), QStringLiteral("T"));
    AddEdit(grid, line++, QStringLiteral("Доля твердых частиц, улавливаемых в золоуловителях"), QStringLiteral("N3"));
    AddEdit(grid, line++, QStringLiteral("Доля золы в уносе"), QStringLiteral("AUN"));
    // The collector helper gets the sulphur of the burnt mix per unit of its heat, worked out anew
    // at each call. Without any heat, for example with no components entered, it gets no value,
    // which also avoids dividing by zero.
    const TWetCollector collector = AddWetCollector(*this, grid, line, [this]() -> std::optional<double> {
        const TWasteMix mix = CalcComposition();
        if (mix.Burnt.Q <= 0)
            return std::nullopt;
        return mix.Burnt.S / mix.Burnt.Q;
    });
    // The helper received the line number by itself and its controls take two grid lines, so the
    // counter is moved on here. Without this the next input would land on top of them.
    line += 2;
    N2Panel = collector.Panel;
    SeraButton = collector.Button;
    AddEdit(grid, line++, QStringLiteral("Доля оксидов серы, связываемых летучей золой"), QStringLiteral("N1"));
    AddEdit(grid, line++, QStringLiteral("Потери тепла от химической неполноты сгорания q3, %"), QStringLiteral("Q3"));
    AddEdit(grid, line++, QStringLiteral("Потери тепла от механической неполноты сгорания q4, %"), QStringLiteral("Q4"));
    AddEdit(grid, line++, QStringLiteral("Номинальная паропроизводительность котла, т/ч"), QStringLiteral("DNOM"));
    // The line is not advanced here, because the vanadium button goes into the third column of the
    // same line; the counter moves on after that button is placed.
    AddEdit(grid, line, QStringLiteral("Содержание оксидов ванадия в отходах, г/т"), QStringLiteral("GV"));
    auto* vanadium = new QToolBar(plant);
    VanAct = vanadium->addAction(QStringLiteral("V"));
    VanAct->setObjectName(QStringLiteral("VanAct"));
    VanAct->setToolTip(QStringLiteral("Расчет содержание оксидов ванадия (при содержании серы в рабочей массе отходов> 0.4 %)"));
    grid->addWidget(vanadium, line++, 2);
    AddEdit(grid, line++, QStringLiteral("Доля твердых частиц продуктов сгорания жидкого топлива"), QStringLiteral("NU"));
    grid->addWidget(AddFlag(QStringLiteral("С учетом дополнительного топлива"), QStringLiteral("DOPTOP")), line++, 0, 1, 2);
    Fuel = std::make_unique<TRowLookup>(this, grid, line++, QStringLiteral("Дополнительное топливо"), QStringLiteral("ID"),
                                        QStringLiteral("TOPL"));
    AddEdit(grid, line++, QStringLiteral("Весовая доля дополнительного топлива"), QStringLiteral("DOLITOP"));
    columns->addWidget(plant);

    // Each computed column is the component's part in the whole waste: a share of 40 % with 30 %
    // carbon gives CT = 40 * 30 / 100 = 12. Where the share or the content is not above zero the
    // case yields NULL, not 0. The left join keeps a row on show even if its component is absent
    // from SPRTBO.
    Components = std::make_unique<TDetailRows>(
        this, QStringLiteral("Компонентный состав ТБО"),
        QStringLiteral("select k.ID, k.KOMP, k.PR, s.NAME, s.C, s.H, s.O, s.N, s.S, s.W, s.A, s.LO, s.QDG, "
                       "case when k.PR > 0 and s.C > 0 then k.PR * s.C / 100 end as CT, "
                       "case when k.PR > 0 and s.H > 0 then k.PR * s.H / 100 end as HT, "
                       "case when k.PR > 0 and s.O > 0 then k.PR * s.O / 100 end as OT, "
                       "case when k.PR > 0 and s.N > 0 then k.PR * s.N / 100 end as NT, "
                       "case when k.PR > 0 and s.S > 0 then k.PR * s.S / 100 end as ST, "
                       "case when k.PR > 0 and s.A > 0 then k.PR * s.A / 100 end as \"AT\", "
                       "case when k.PR > 0 and s.W > 0 then k.PR * s.W / 100 end as WT, "
                       "case when k.PR > 0 and s.QDG > 0 then k.PR * s.QDG / 100 end as QDGT "
                       "from TBOKOMP k left join SPRTBO s on s.ID = k.KOMP where k.ID = :ID order by s.NAME"),
        QStringLiteral("tbokomp"),
        std::vector<std::pair<QString, QString>>{{QStringLiteral("NAME"), QStringLiteral("Компонентный состав ТБО")},
                                                 {QStringLiteral("PR"), QStringLiteral("Процент по массе, %")},
                                                 {QStringLiteral("CT"), QStringLiteral("C")},
                                                 {QStringLiteral("HT"), QStringLiteral("H")},
                                                 {QStringLiteral("OT"), QStringLiteral("O")},
                                                 {QStringLiteral("NT"), QStringLiteral("N")},
                                                 {QStringLiteral("ST"), QStringLiteral("S")},
                                                 {QStringLiteral("AT"), QStringLiteral("A")},
                                                 {QStringLiteral("WT"), QStringLiteral("W")},
                                                 {QStringLiteral("QDGT"), QStringLiteral("Q")}});
    auto* right = new QVBoxLayout;
    right->addWidget(Components->Panel, 1);
    SumLabel = new QLabel(this);
    SumLabel->setObjectName(QStringLiteral("SumLabel"));
    right->addWidget(SumLabel);
    columns->addLayout(right, 1);
    Body->addLayout(columns, 1);

    TkvIBDataSet* rows = Components->Data.get();
    // The post is committed first, then the total is taken from the table. componentPosted may
    // change the row and post it again, so this handler can run a second time inside itself.
    rows->AfterPost = [this](TDataSet* row) {
        CommitRetaining(row);
        componentPosted();
    };
    rows->AfterDelete = [this](TDataSet* row) {
        CommitRetaining(row);
        showSum();
    };
    // The list offers just the components that this calculation does not have yet, so the same one
    // cannot be picked for a second row.
    Components->Grid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        list = PickerList(Components->Source, QStringLiteral("KOMP,ID"), QStringLiteral("NAME"),
                          QStringLiteral("select id,name from sprtbo where not exists(select id from tbokomp where "
                                         "id=:ID and komp=sprtbo.id) order by name"),
                          QStringLiteral("Наименование"), {{QStringLiteral("ID"), QVariant::fromValue<qlonglong>(CalculationId())}});
    };

    OpenRow([this] {
        DefaultWhereEmpty({{"N3", 0}, {"AUN", 0.1}, {"ISMOKRZV", 0}, {"N1", 0.3}, {"Q3", 0.2}, {"Q4", 4}, {"DNOM", 0},
                           {"DOPTOP", 0}});
    });
    Row->PostAfterEdit = true;
    // The handler already set on the row is kept and called first; assigning a new one without it
    // would lose the work done there. It has to be captured after OpenRow and before the
    // replacement.
    Row->AfterPost = [this, commit = Row->AfterPost](TDataSet* row) {
        commit(row);
        showFuelInputs();   // the fuel's share and choice decide the vanadium action
    };
    Components->Open(CalculationId());
    // The lookup is filled before showFuelInputs runs, since FuelCounts asks it for the chosen
    // fuel. The composition columns and ISGAZ are selected because CalcComposition reads them from
    // the chosen row; a column left out here would count as 0 there.
    Fuel->Fill(QStringLiteral("select ID, NAME, C, H, O, N, S, A, W, QDG, ISGAZ from SPRTBOTOPL order by NAME"));
    RefreshControls();
    showSum();
    showFuelInputs();
    connect(VanAct, &QAction::triggered, this, [this] { Guarded([this] { SetVanadium(); }); });
    resize(1000, 600);
}

// Takes the total from the table rather than from the grid. With no components the query returns a
// single NULL, which reads as 0. The stored sum_ also decides whether a share must be cut and
// whether the calculation may start.
void TTBOForm::showSum()
{
    sum_ = 0;
    for (const QVariantMap& row : QueryRows(QStringLiteral("select sum(PR) as PR from TBOKOMP where ID = :ID"),
                                            {QVariant::fromValue<qlonglong>(CalculationId())}))
        sum_ = row.value(QStringLiteral("PR")).toDouble();
    SumLabel->setText(QStringLiteral("Всего: %1 %").arg(sum_));
}

// Runs after each committed component. With 70 % stored and 50 % entered the total is 120, so the
// share just posted is the one that gets reduced, not the earlier ones. The second post re-enters
// this method with the new total, and that inner call does the requery, hence the early return.
void TTBOForm::componentPosted()
{
    TkvIBDataSet* rows = Components->Data.get();
    // The component is remembered before the requery, because its key is needed afterwards to
    // bring the cursor back to the same row.
    const QVariant component = rows->FieldByName(QStringLiteral("KOMP"))->AsVariant();
    showSum();
    if (sum_ > 100) {
        rows->Edit();
        TField* share = rows->FieldByName(QStringLiteral("PR"));
        share->SetAsFloat(ShareWithin100(sum_, share->AsFloat()));
        rows->Post();   // posts again, which shows the sum anew
        return;
    }
    rows->ReQuery();   // the component's name and composition come with the join
    rows->Locate(QStringLiteral("KOMP"), component, {});
}

// The fuel box and its share depend on the flag alone, while the vanadium action needs the
// stricter FuelCounts. The wet collector panel follows its own flag, ISMOKRZV, and is hidden
// rather than disabled.
void TTBOForm::showFuelInputs()
{
    const bool on = Int(QStringLiteral("DOPTOP")) == 1;
    Fuel->Box->setEnabled(on);
    EnableColumn(QStringLiteral("DOLITOP"), on);
    N2Panel->setVisible(Int(QStringLiteral("ISMOKRZV")) == 1);
    VanAct->setEnabled(FuelCounts());
}

// The choice is posted at once, whichever column it was. The controls are refreshed here too, so
// that they do not depend on the post running its handler.
void TTBOForm::ChoiceChanged(const QString& column)
{
    Q_UNUSED(column);
    PostRow();
    showFuelInputs();
}

// The flag, a chosen fuel, a stored TOPL and a positive share are all required. The calculation,
// the vanadium action and the choice of print template share this test, so they agree on whether
// there is fuel; CalcComposition also relies on it before it dereferences the chosen row.
bool TTBOForm::FuelCounts() const
{
    return Int(QStringLiteral("DOPTOP")) > 0 && Fuel->Chosen() && !IsNull(QStringLiteral("TOPL")) &&
           Value(QStringLiteral("DOLITOP")) > 0;
}

// Works from the stored components, so an edit not yet posted does not count. The inner join
// leaves out a component that has no row in SPRTBO, as it has no composition to add.
TWasteMix TTBOForm::CalcComposition() const
{
    std::vector<TWasteComponent> components;
    for (const QVariantMap& row :
         QueryRows(QStringLiteral("select k.PR, s.C, s.H, s.O, s.N, s.S, s.A, s.W, s.QDG from TBOKOMP k join SPRTBO s "
                                  "on s.ID = k.KOMP where k.ID = :ID order by s.NAME"),
                   {QVariant::fromValue<qlonglong>(CalculationId())}))
        components.push_back({row.value(QStringLiteral("PR")).toDouble(), compositionOf(row)});
    std::optional<TWasteFuel> fuel;
    if (FuelCounts()) {
        fuel.emplace();
        fuel->Element = compositionOf(*Fuel->Chosen());
        fuel->Gas = Fuel->Of(QStringLiteral("ISGAZ")) != 0;
        fuel->Portion = Value(QStringLiteral("DOLITOP"));
        // Each row gives one pair of Q and X for the chosen fuel; if the table has none for it,
        // the list stays empty.
        for (const QVariantMap& row : QueryRows(QStringLiteral("select Q, X from SPRTBORAST where TOPL = :TOPL"),
                                                {Value(QStringLiteral("TOPL"))}))
            fuel->Consumption.emplace_back(row.value(QStringLiteral("Q")).toDouble(), row.value(QStringLiteral("X")).toDouble());
    }
    return WasteMix(components, fuel);
}

// Uses the sulphur of the burnt mix, additional fuel included. When WasteVanadium gives no value,
// GV keeps what it had and nothing is posted.
void TTBOForm::SetVanadium()
{
    if (const std::optional<double> gv = WasteVanadium(CalcComposition().Burnt.S)) {
        SetValue(QStringLiteral("GV"), *gv);
        PostRow();
    }
}

// A component still being edited is posted before the base class closes the window, while the
// grid, the label and the handlers that the post uses still exist.
void TTBOForm::done(int result)
{
    Components->PostPending();
    TMethodRowForm::done(result);
}

// An empty component list gives a total of 0, so it blocks the calculation just as a missing
// working time or output does.
bool TTBOForm::CanCalculate() const
{
    return sum_ > 0 && Value(QStringLiteral("T")) > 0 && Value(QStringLiteral("B")) > 0;
}

// The old result is cleared first, so a calculation that stops halfway does not leave the figures
// of the previous one for the print. The lambda fills result_ by reference.
void TTBOForm::Calculate()
{
    result_ = THouseholdWasteResult();
    ReplaceResults(*this, result_, [this] { CalculateHouseholdWaste(InputRow(), CalcComposition(), result_); });
}

// The templates find their data by number: 1 the row, 2 the pollutants, 3 the components, 4 the
// fuel, which is added only when it counts. The numbers of the mix come from the last calculation
// made in this window, not from a new one.
void TTBOForm::PrintResults()
{
    ZVDSOpen();
    PrintMethodReport([&](TMethodReport& report) {
        const bool withFuel = FuelCounts();
        const bool vanadium = Value(QStringLiteral("GV")) > 0;
        report.AddDataSet(Row.get(), 1);
        ZVDS.First();
        report.AddDataSet(&ZVDS, 2);
        Components->Data->First();
        report.AddDataSet(Components->Data.get(), 3);
        // Declared outside the condition so that it is still alive when the template runs below.
        TkvIBDataSet fuel(&DM->MainDB, &DM->MainTR);
        if (withFuel) {
            fuel.SelectSQL().SetText(QStringLiteral("select * from SPRTBOTOPL where ID = :ID"));
            fuel.Params()[0].SetValue(Value(QStringLiteral("TOPL")));
            fuel.Open();
            report.AddDataSet(&fuel, 4);
        }
        report.SourceVars(*this);
        // Under the name DOPTOP the template receives the fuel's name from the box, not the flag
        // that the column of that name holds.
        report.Var(QStringLiteral("DOPTOP"), Fuel->Box->currentText());
        const TWasteComposition& waste = result_.Mix.Waste;
        const TWasteComposition& burnt = result_.Mix.Burnt;
        report.Vars({{QStringLiteral("Qn"), waste.Q}, {QStringLiteral("Qnt"), burnt.Q}, {QStringLiteral("Ct"), burnt.C},
                     {QStringLiteral("Ht"), burnt.H}, {QStringLiteral("Ot"), burnt.O}, {QStringLiteral("Nt"), burnt.N},
                     {QStringLiteral("St"), burnt.S}, {QStringLiteral("At"), burnt.A}, {QStringLiteral("Wt"), burnt.W},
                     {QStringLiteral("a"), result_.Alpha}, {QStringLiteral("V1"), result_.V1},
                     {QStringLiteral("Cco"), result_.Cco}, {QStringLiteral("Knox"), result_.Knox},
                     {QStringLiteral("Xtopl"), result_.Mix.X}, {QStringLiteral("M2902"), result_.M2902},
                     {QStringLiteral("M330"), result_.M330}, {QStringLiteral("M301"), result_.M301},
                     {QStringLiteral("M316"), result_.M316}, {QStringLiteral("M342"), result_.M342},
                     {QStringLiteral("M337"), result_.M337}, {QStringLiteral("M110"), result_.M110}});
        // Two yes-or-no facts choose among four templates: with fuel and GV at 0 it is
        // RastetTBOdoptopN.dbr, without fuel and GV above 0 it is RastetTBOvanN.dbr.
        report.Template(withFuel && vanadium ? QStringLiteral("RastetTBOvandoptopN.dbr")
                        : withFuel           ? QStringLiteral("RastetTBOdoptopN.dbr")
                        : vanadium           ? QStringLiteral("RastetTBOvanN.dbr")
                                             : QStringLiteral("RastetTBON.dbr"));
    });
}

}   // namespace methodbook
