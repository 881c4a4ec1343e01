#include "modules/methods/ui/PipesBakeForm.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/core/MethodReports.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

namespace methodbook {

namespace {

constexpr int SmokeOvenMethod = 60;
constexpr int GasFuel = 0, LiquidFuel = 1, FlueGasRows = 3, ResultRows = 5;

QVariant Id(std::int64_t id) { return QVariant::fromValue<qlonglong>(id); }

}   // namespace

TPipesBakeForm::TPipesBakeForm(TListRastForm* list, std::int64_t calculationId)
    : TMethodRowForm(SmokeOvenMethod, list, calculationId, QStringLiteral("Параметры дымовой печи"),
                     QStringLiteral("PIPESBAKEPAR"), QStringLiteral("air\\airnormdoc"))
{
    auto* oven = new QGroupBox(QStringLiteral("Печь"), this);
    auto* grid = new QGridLayout(oven);
    int line = 0;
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
    Gas = new TValueTable({QStringLiteral("Компонент"), QStringLiteral("Массовая доля, %")}, Pages);
    Liquid = new TValueTable({QStringLiteral("Элемент"), QStringLiteral("Доля, %")}, Pages);
    FlueGas = new TValueTable({QStringLiteral("Компонент"), QStringLiteral("% объем")}, Pages);
    Pages->addTab(Gas, QStringLiteral("Газовое"));
    Pages->addTab(Liquid, QStringLiteral("Жидкое"));
    Pages->addTab(FlueGas, QStringLiteral("Дымовые газы"));
    Body->addWidget(Pages, 1);
    OpenRow([] {});
    Row->PostAfterEdit = true;
    refill();
    RefreshControls();
    Gas->OnValue = [this](const QVariant& kod, double value) { Guarded([&] { SetShare(GasFuel, kod.toInt(), value); }); };
    Liquid->OnValue = [this](const QVariant& kod, double value) { Guarded([&] { SetShare(LiquidFuel, kod.toInt(), value); }); };
    FlueGas->OnValue = [this](const QVariant& kod, double value) { Guarded([&] { SetShare(FlueGasRows, kod.toInt(), value); }); };
}

void TPipesBakeForm::refill()
{
    const auto rows = [this](int type, const QString& value, const QString& filter) {
        return QueryRows(QStringLiteral("select L.KOD, L.NAME || coalesce(' (' || L.FORM || ')', '') as TITLE, Z.%1 from "
                                        "SPRFUELLINK L left join PIPESBAKEZV Z on Z.KOD = L.KOD and Z.TYPEFUEL = L.FUELTYPE and "
                                        "Z.ID = :ID where L.TASK = :TASK and L.FUELTYPE = :TYPE %2 order by L.NUM, L.KOD")
                             .arg(value, filter),
                         {Id(CalculationId()), SmokeOvenMethod, type});
    };
    Gas->Fill(rows(GasFuel, QStringLiteral("DOLYA"), QString()), QStringLiteral("KOD"), {QStringLiteral("TITLE")},
              QStringLiteral("DOLYA"));
    Liquid->Fill(rows(LiquidFuel, QStringLiteral("DOLYA"), QStringLiteral("and L.FSHOW = 1")), QStringLiteral("KOD"),
                 {QStringLiteral("TITLE")}, QStringLiteral("DOLYA"));
    FlueGas->Fill(rows(FlueGasRows, QStringLiteral("VOL"), QString()), QStringLiteral("KOD"), {QStringLiteral("TITLE")},
                  QStringLiteral("VOL"));
}

void TPipesBakeForm::SetShare(int typeFuel, int kod, double value)
{
    const QString column = typeFuel == FlueGasRows ? QStringLiteral("VOL") : QStringLiteral("DOLYA");
    DM->ExecSQL(QStringLiteral("update or insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, %1, TYPEDOL) values (:ID, :TF, :KOD, :V, "
                               "0) matching (ID, TYPEFUEL, KOD)")
                    .arg(column),
                {Id(CalculationId()), typeFuel, kod, value});
}

double TPipesBakeForm::sum(const QString& select) const
{
    return DM->GetFSQL(select, {Id(CalculationId())});
}

void TPipesBakeForm::Calculate()
{
    ZVDSOpen();
    while (!ZVDS.IsEmpty())
        ZVDS.Delete();
    TakeTypedValues();
    PostRow();
    TSmokeOvenShares shares;
    shares.GasMass = sum(QStringLiteral("select sum(DOLYA) from PIPESBAKEZV where ID = :ID and TYPEFUEL = 0 and "
                                        "coalesce(TYPEDOL, 0) = 0"));
    shares.GasVolume = sum(QStringLiteral("select sum(DOLYA) from PIPESBAKEZV where ID = :ID and TYPEFUEL = 0 and TYPEDOL = 1"));
    shares.Liquid = sum(QStringLiteral("select sum(DOLYA) from PIPESBAKEZV where ID = :ID and TYPEFUEL = 1"));
    shares.FlueGas = sum(QStringLiteral("select sum(VOL) from PIPESBAKEZV where ID = :ID and TYPEFUEL = 3"));
    const QString refused = SmokeOvenShareErrors(shares);
    if (!refused.isEmpty())
        throw ECalcInput(refused, QString(), 0, QStringLiteral("Некорректные данные"));
    DM->ExecSQL(QStringLiteral("execute procedure PIPESBAKE_CALC(:ID)"), {Id(CalculationId())});
    TSmokeOvenInput input;
    input.Row = InputRow();
    for (int i = 0; i < 6; ++i)
        input.Fuel[i] = DM->GetFSQL(QStringLiteral("select MASS from PIPESBAKEZV where ID = :ID and TYPEFUEL = 2 and KOD = :KOD"),
                                    {Id(CalculationId()), 100 + i});
    const auto flue = [this](int kod) {
        return DM->GetFSQL(QStringLiteral("select VOL from PIPESBAKEZV where ID = :ID and TYPEFUEL = 3 and KOD = :KOD"),
                           {Id(CalculationId()), kod});
    };
    input.N2 = flue(11), input.O2 = flue(18), input.H2 = flue(24), input.CO = flue(13), input.CH4 = flue(1), input.NO = flue(27);
    const TSmokeOvenResult result = CalculateSmokeOven(input);
    ApplyRowChanges(result.RowChanges);
    PostRow();
    for (const TSmokeOvenPollutant& flow : result.Flows)
        DM->ExecSQL(QStringLiteral("update or insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, DOLYA, VOL, MASS) values (:ID, :TF, "
                                   ":KOD, :DOLYA, :VOL, :MASS) matching (ID, TYPEFUEL, KOD)"),
                    {Id(CalculationId()), ResultRows, flow.Kod, flow.Flow, flow.Concentration, flow.TonnesPerYear});
    for (const TPollutantRow& row : result.Pollutants)
        AddPollutant(row.Code, row.GramsPerSecond, row.TonnesPerYear);
    refill();
}

void TPipesBakeForm::PrintResults()
{
    JReportShowList(QStringLiteral("PipesBakeZVMet.jdbr"), {{QStringLiteral("ID=%1").arg(CalculationId()), nullptr}});
}

}   // namespace methodbook
