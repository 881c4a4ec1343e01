/*
 * Edits a smoke oven calculation, checks its fuel and flue gas shares, and computes the
 * pollutants. The oven's parameters sit in one row, while shares, flue gases and results share the
 * table PIPESBAKEZV, told apart by TYPEFUEL. A typed cell is written straight to that table, and
 * refill brings the stored values back to the three pages. Calculate alternates between the two
 * sides: it posts the row, checks sums in SQL, runs a stored procedure, computes in C++ and writes
 * the outcome back, so the order of its steps matters.
 */
#include "modules/methods/ui/PipesBakeForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/core/MethodReports.h"

#include "modules/methods/ui/MethodHelp.h"

#include "shared/data/debugUnit.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace methodbook {

namespace {

constexpr int SmokeOvenMethod = 60;
// Values of TYPEFUEL in PIPESBAKEZV. The SQL texts below repeat some of them as plain digits, so a
// change here has to be made there as well. Type 2 has no name here; Calculate reads it after the
// stored procedure.
constexpr int GasFuel = 0, LiquidFuel = 1, FlueGasRows = 3, ResultRows = 5;
// A gas share without a kind counts as a mass share, the same as TYPEDOL = 0.
const QString GasMassSumSql = QStringLiteral("select sum(DOLYA) from PIPESBAKEZV where ID = :ID and TYPEFUEL = 0 and "
                                             "coalesce(TYPEDOL, 0) = 0");

}   // namespace

TPipesBakeForm::TPipesBakeForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(SmokeOvenMethod, list, calculationId, QStringLiteral("Параметры дымовой печи"),
                     QStringLiteral("PIPESBAKEPAR"), QString())
{
    auto* oven = new QGroupBox(QStringLiteral("Печь"), this);
    auto* grid = new QGridLayout(oven);
    int line = 0;
    // The first entry spells out std::pair so that the type of the whole list can be deduced; the
    // others are plain braces. The order of the entries is the order of the lines in the box.
    for (const auto& [label, column] : {std::pair{"Расход газообразного топлива, кг/ч", "RASHG"},
                                        {"Расход жидкого топлива, кг/ч", "RASHL"},
                                        {"Относительная плотность жидкого топлива", "DENSL"},
                                        {"Расход пара на распыл жидкого топлива, кг/кг", "QF"},
                                        {"Время работы печи, ч/год", "PR"},
                                        {"Диаметр устья трубы, м", "D"},
                                        {"Атмосферное давление, мм рт.ст.", "P"},
                                        {"Температура дымовых газов в устье трубы, °C", "T"},
                                        {"Плотность водяного пара, г/м3", "RHO"}})
        AddEdit(grid, line++, QString::fromUtf8(label), QLatin1String(column));
    Body->addWidget(oven);
    Pages = new QTabWidget(this);
    Gas = new TValueTable({QStringLiteral("Компонент"), QStringLiteral("Доля, %"), QStringLiteral("Вид доли")}, Pages);
    Liquid = new TValueTable({QStringLiteral("Элемент"), QStringLiteral("Доля, %")}, Pages);
    FlueGas = new TValueTable({QStringLiteral("Компонент"), QStringLiteral("% объем"), QStringLiteral("% масс")}, Pages);
    auto* gasPage = new QWidget(Pages);
    auto* gasLayout = new QVBoxLayout(gasPage);
    gasLayout->addWidget(Gas, 1);
    MassSumLabel = new QLabel(gasPage);
    gasLayout->addWidget(MassSumLabel);
    Pages->addTab(gasPage, QStringLiteral("Газовое"));
    Pages->addTab(Liquid, QStringLiteral("Жидкое"));
    Pages->addTab(FlueGas, QStringLiteral("Дымовые газы"));
    Body->addWidget(Pages, 1);
    OpenRow([] {});
    Row->PostAfterEdit = true;
    // The first fill happens before the OnValue handlers are attached, so it cannot write the
    // loaded values back.
    refill();
    RefreshControls();
    Gas->OnValue = [this](const QVariant& kod, double value) { Guarded([&] { SetShare(GasFuel, kod.toInt(), value); }); };
    Liquid->OnValue = [this](const QVariant& kod, double value) { Guarded([&] { SetShare(LiquidFuel, kod.toInt(), value); }); };
    FlueGas->OnColumnValue = [this](const QVariant& kod, const QString& column, double value) {
        Guarded([&] { SetFlueGas(kod.toInt(), column, value); });
    };
    // "Методика" opens the method's help topic; the window has no help of its own.
    disconnect(MetAct, &QAction::triggered, this, nullptr);
    // Both actions lose the handlers of this window; "Методика" gets a new one below, the help
    // action does not.
    disconnect(HelpAct, &QAction::triggered, this, nullptr);
    connect(MetAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QStringLiteral("Metodics/met_bake.htm")); });
    // The earlier handler is dropped before the new one is connected, so one click prints once,
    // with the log entry ahead of it.
    disconnect(OpAct, &QAction::triggered, this, nullptr);
    connect(OpAct, &QAction::triggered, this, [this] {
        LogInfo(QStringLiteral("TPipesBakeForm.OpActExecute"));
        PrintAfterCalculation();
    });
}

void TPipesBakeForm::refill()
{
    // Reads the components of one TYPEFUEL with the wanted value columns. DOLYA and TYPEDOL become
    // "Z.DOLYA, Z.TYPEDOL" in the select. The column names and the filter go into the SQL as text,
    // so they must stay fixed strings of this method. The left join keeps components without a
    // stored value, and a null FORM leaves the bare name as the title.
    const auto rows = [this](int type, const QStringList& values, const QString& filter, int decimals) {
        auto list = QueryRows(QStringLiteral("select L.KOD, L.NAME || coalesce(' (' || L.FORM || ')', '') as TITLE, Z.%1 "
                                             "from SPRFUELLINK L left join PIPESBAKEZV Z on Z.KOD = L.KOD and Z.TYPEFUEL = "
                                             "L.FUELTYPE and Z.ID = :ID where L.TASK = :TASK and L.FUELTYPE = :TYPE %2 "
                                             "order by L.NUM, L.KOD")
                                  .arg(values.join(QStringLiteral(", Z.")), filter),
                              {IdParam(CalculationId()), SmokeOvenMethod, type});
        // Numbers become text with fixed decimals, 12.5 as "12.500", while nulls stay null and are
        // not shown as zero. TYPEDOL is left out because it is a code: as "1.000" it would fail
        // toInt below and read as 0, a mass share.
        for (QVariantMap& row : list)
            for (const QString& value : values)
                if (value != QLatin1String("TYPEDOL") && !row.value(value).isNull())
                    row[value] = QString::number(row.value(value).toDouble(), 'f', decimals);
        return list;
    };
    const auto gas = rows(GasFuel, {QStringLiteral("DOLYA"), QStringLiteral("TYPEDOL")}, QString(), 3);
    Gas->Fill(gas, QStringLiteral("KOD"), {QStringLiteral("TITLE")}, QStringLiteral("DOLYA"));
    for (int line = 0; line < static_cast<int>(gas.size()); ++line) {
        auto* kind = new QComboBox(Gas);
        kind->addItems({QStringLiteral("массовая"), QStringLiteral("объемная")});
        // Only 1 means by volume; 0 and null both show as by mass, in line with GasMassSumSql.
        kind->setCurrentIndex(gas[line].value(QStringLiteral("TYPEDOL")).toInt() == 1 ? 1 : 0);
        const int kod = gas[line].value(QStringLiteral("KOD")).toInt();
        // activated fires on the user's choice and not on setCurrentIndex, so showing a stored
        // kind writes nothing.
        connect(kind, &QComboBox::activated, this, [this, kod](int index) { Guarded([&] { SetShareKind(kod, index); }); });
        Gas->setCellWidget(line, 2, kind);
    }
    // Unlike the gases, the elements are limited to those with FSHOW = 1 and shown with four
    // decimals.
    Liquid->Fill(rows(LiquidFuel, {QStringLiteral("DOLYA")}, QStringLiteral("and L.FSHOW = 1"), 4), QStringLiteral("KOD"),
                 {QStringLiteral("TITLE")}, QStringLiteral("DOLYA"));
    FlueGas->FillValues(rows(FlueGasRows, {QStringLiteral("VOL"), QStringLiteral("MASS")}, QString(), 3), QStringLiteral("KOD"),
                        {QStringLiteral("TITLE")}, {QStringLiteral("VOL"), QStringLiteral("MASS")});
    // MASS can be typed just for the components that FlueGasMassEntered accepts; the lock is set
    // again after each fill. VOL is not locked here.
    for (int line = 0; line < FlueGas->rowCount(); ++line)
        FlueGas->Lock(line, QStringLiteral("MASS"), !FlueGasMassEntered(FlueGas->KeyOf(line).toInt()));
    showMassSum();
}

// The sum is read from the database, so call this after a share or its kind has been stored.
// Shares by volume are not part of it.
void TPipesBakeForm::showMassSum()
{
    MassSumLabel->setText(QStringLiteral("Сумма массовых долей, %: ") + QString::number(sum(GasMassSumSql), 'f', 3));
}

// Stores one share of the gas or the liquid fuel. TYPEDOL is not in the statement, so a kind
// chosen earlier survives a new share.
void TPipesBakeForm::SetShare(int typeFuel, int kod, double value)
{
    DM->ExecSQL(QStringLiteral("update or insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, DOLYA) values (:ID, :TF, :KOD, :V) "
                               "matching (ID, TYPEFUEL, KOD)"),
                {IdParam(CalculationId()), typeFuel, kod, value});
    // Liquid fuel has no kind of share and no sum label, so the rest concerns gas.
    if (typeFuel != GasFuel)
        return;
    // a gas row without a kind of share counts by mass
    DM->ExecSQL(QStringLiteral("update PIPESBAKEZV set TYPEDOL = 0 where ID = :ID and TYPEFUEL = 0 and KOD = :KOD and "
                               "TYPEDOL is null"),
                {IdParam(CalculationId()), kod});
    showMassSum();
}

// The index of the combo box is the stored kind: 0 by mass, 1 by volume. Choosing a kind before
// typing a share creates a row with a null DOLYA, which the SQL sum skips.
void TPipesBakeForm::SetShareKind(int kod, int kind)
{
    DM->ExecSQL(QStringLiteral("update or insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, TYPEDOL) values (:ID, 0, :KOD, :KIND) "
                               "matching (ID, TYPEFUEL, KOD)"),
                {IdParam(CalculationId()), kod, kind});
    // Changing the kind moves the share in or out of the mass sum: a share of 30 switched to
    // volume lowers the label by 30.
    showMassSum();
}

// Any column name other than MASS is stored as VOL. The 3 in the statement is FlueGasRows.
void TPipesBakeForm::SetFlueGas(int kod, const QString& column, double value)
{
    // The column is one of the table's two value columns, never typed text.
    DM->ExecSQL(QStringLiteral("update or insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, %1) values (:ID, 3, :KOD, :V) matching "
                               "(ID, TYPEFUEL, KOD)")
                    .arg(column == QLatin1String("MASS") ? QStringLiteral("MASS") : QStringLiteral("VOL")),
                {IdParam(CalculationId()), kod, value});
}

// The calculation's ID is the one parameter bound here, so the select passed in can have no other.
double TPipesBakeForm::sum(const QString& select) const
{
    return DM->GetFSQL(select, {IdParam(CalculationId())});
}

void TPipesBakeForm::Calculate()
{
    ZVDSOpen();
    // Earlier pollutants go before the checks, so they do not stand beside input that is then
    // refused.
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    // The edits must be in the posted row before the stored procedure runs, since it is given just
    // the ID.
    TakeTypedValues();
    PostRow();
    TSmokeOvenShares shares;
    shares.GasMass = sum(GasMassSumSql);
    // Rows with a null TYPEDOL do not match here; they are in the mass sum already, so no gas
    // share is counted twice.
    shares.GasVolume = sum(QStringLiteral("select sum(DOLYA) from PIPESBAKEZV where ID = :ID and TYPEFUEL = 0 and TYPEDOL = 1"));
    shares.Liquid = sum(QStringLiteral("select sum(DOLYA) from PIPESBAKEZV where ID = :ID and TYPEFUEL = 1"));
    shares.FlueGas = sum(QStringLiteral("select sum(VOL) from PIPESBAKEZV where ID = :ID and TYPEFUEL = 3"));
    const QString refused = SmokeOvenShareErrors(shares);
    // An empty text means the shares are accepted. Otherwise the exception ends the calculation
    // before the procedure has run and before new results are written.
    if (!refused.isEmpty())
        throw ECalcInput(refused, QString(), 0, QStringLiteral("Некорректные данные"));
    // Has to run before the reads below: the fuel rows of type 2 that they use are not written by
    // this class.
    DM->ExecSQL(QStringLiteral("execute procedure PIPESBAKE_CALC(:ID)"), {IdParam(CalculationId())});
    TSmokeOvenInput input;
    input.Row = InputRow();
    // Codes 100 to 105 fill Fuel[0] to Fuel[5] in order.
    for (int i = 0; i < 6; ++i)
        input.Fuel[i] = DM->GetFSQL(QStringLiteral("select MASS from PIPESBAKEZV where ID = :ID and TYPEFUEL = 2 and KOD = :KOD"),
                                    {IdParam(CalculationId()), 100 + i});
    const auto flue = [this](int kod) {
        return DM->GetFSQL(QStringLiteral("select VOL from PIPESBAKEZV where ID = :ID and TYPEFUEL = 3 and KOD = :KOD"),
                           {IdParam(CalculationId()), kod});
    };
    // The numbers are the KOD values of the flue gas rows; the shares by volume are used, not
    // MASS.
    input.N2 = flue(11), input.O2 = flue(18), input.H2 = flue(24), input.CO = flue(13), input.CH4 = flue(1), input.NO = flue(27);
    const TSmokeOvenResult result = CalculateSmokeOven(input);
    for (const QString& line : result.Trace)
        TraceLog(line);
    TraceLog(QStringLiteral("5"));
    // The computed values of the row are applied and posted before the result rows are written.
    ApplyRowChanges(result.RowChanges);
    PostRow();
    TraceLog(QStringLiteral("6"));
    // Rows of type 5 use the columns in their own way: DOLYA holds the flow, VOL the concentration
    // and MASS the tonnes per year. They must therefore stay out of sums over shares, which the
    // TYPEFUEL condition ensures.
    for (const TSmokeOvenPollutant& flow : result.Flows)
        DM->ExecSQL(QStringLiteral("update or insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, DOLYA, VOL, MASS) values (:ID, :TF, "
                                   ":KOD, :DOLYA, :VOL, :MASS) matching (ID, TYPEFUEL, KOD)"),
                    {IdParam(CalculationId()), ResultRows, flow.Kod, flow.Flow, flow.Concentration, flow.TonnesPerYear});
    for (const TPollutantRow& row : result.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
    // Shows the tables as they stand after the procedure and the calculation, including the locks
    // and the mass sum.
    refill();
    TraceLog(QStringLiteral("7"));
}

void TPipesBakeForm::PrintResults()
{
    // The report receives the ID alone and no figures from memory, which is why this form keeps no
    // result of its own.
    JReportShowList(QStringLiteral("PipesBakeZVMet.jdbr"), {{QStringLiteral("ID=%1").arg(CalculationId()), nullptr}});
}

}   // namespace methodbook
