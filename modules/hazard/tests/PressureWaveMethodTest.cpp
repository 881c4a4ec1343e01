// The pressure-wave method on the test database: the reduced mass of both families, the wave and
// probit at 30 m, the distance table with its colours, the listed overpressures, the damage levels,
// the refused ranges, the summary lines, the calculators' formulas and the headless risk run.
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/LiquidPhaseFormulas.h"
#include "modules/hazard/core/explosion/PressureWave.h"
#include "modules/hazard/core/kernels/DamageProbits.h"

#include <cmath>

using namespace heldra;

class PressureWaveMethod : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        Heldra.Risk.RiskCalcStopped = false;
    }

    // A cloud of 1000 kg at Z 0.1 and 46 MJ/kg (kind 20 and alike) or a tank of 10 t at 350 K boiling
    // at 300 K (tank-burst kinds), at 101 kPa, the table from 0 to 30 m by 10 m.
    static TMethodRow storedRow(const QString& accident, int kind, std::initializer_list<std::pair<const char*, double>> changes = {})
    {
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {accident});
        DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID=?"), {accident});
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values (?, '0000001', '50', ?)"),
                    {accident, kind});
        TMethodRow row = InsertMethodRow(accident, kind);
        const bool tank = IsTankBurstKind(kind);
        for (const auto& [column, value] :
             {std::pair{"K3", tank ? 10000.0 : 1000.0}, {"V", tank ? 0.5 : 0.1}, {"K4", tank ? 2000.0 : 46e6},
              {"T", 350.0}, {"N", 300.0}, {"METEO_PPA", 101.0}, {"WIND_DEGREE", 0.0}, {"TG", 30.0},
              {"WIND_TEMP", 10.0}, {"K8", 0.01}})
            row.Set(QLatin1String(column), value);
        for (const auto& [column, value] : changes)
            row.Set(QLatin1String(column), value);
        SaveMethodRow(row);
        return *LoadMethodRow(accident, kind, TPressureWaveMethod(kind).Columns());
    }
    static std::vector<QVariantList> rows(const QString& sql, const QVariantList& params = {})
    {
        return DM->GetRows(sql, params);
    }
    static double number(const QString& sql, const QVariantList& params = {})
    {
        const auto found = rows(sql, params);
        return found.empty() ? 0 : found.front().value(0).toDouble();
    }
};

TEST_F(PressureWaveMethod, CloudCombustionAtThirtyMetres)
{
    const TPressureWaveMethod method(20);
    TMethodRow row = storedRow(QStringLiteral("W1"), 20);
    ASSERT_EQ(method.Calculate(row), TWaveOutcome::Done);
    EXPECT_NEAR(row.Value(QStringLiteral("QE2")), 1017.70, 0.005);
    EXPECT_NEAR(row.Value(QStringLiteral("K6")), 78034, 1);
    EXPECT_NEAR(row.Value(QStringLiteral("K7")), 396.11, 0.005);
    EXPECT_NEAR(row.Value(QStringLiteral("TOX")), 5.754, 0.0005);
    // The risk is the frequency times the stored percentage.
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("G1")), ProbitToPercent(1, row.Value(QStringLiteral("TOX"))));
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("G2")), 0.01 * row.Value(QStringLiteral("G1")));
    // The row as stored holds the same.
    EXPECT_NEAR(number(QStringLiteral("select K6 from HELDRA_INFO where ID=?"), {row.Id}), 78034, 1);
}

TEST_F(PressureWaveMethod, ReducedMassByKind)
{
    // The tank burst takes its energy; kind 197 has the tank captions but the cloud formula.
    TMethodRow tank = storedRow(QStringLiteral("W2"), 7);
    ASSERT_EQ(TPressureWaveMethod(7).Calculate(tank), TWaveOutcome::Done);
    EXPECT_NEAR(tank.Value(QStringLiteral("QE1")), 500, 1e-9);
    EXPECT_NEAR(tank.Value(QStringLiteral("QE2")), 110.62, 0.005);
    // Its probit at 30 m is the knock-down form with the excess pressure ratio and 70 kg.
    EXPECT_DOUBLE_EQ(tank.Value(QStringLiteral("TOX")),
                     KnockdownProbit(tank.Value(QStringLiteral("K6")), tank.Value(QStringLiteral("K7")), 101000, 70, 0));

    TMethodRow flash = storedRow(QStringLiteral("W3"), 197, {{"K3", 1000}, {"V", 0.1}, {"K4", 46e6}, {"T", 0}, {"N", 400}});
    ASSERT_EQ(TPressureWaveMethod(197).Calculate(flash), TWaveOutcome::Done);
    EXPECT_NEAR(flash.Value(QStringLiteral("QE2")), 1017.70, 0.005);
    EXPECT_TRUE(flash.IsNull(QStringLiteral("QE1")));

    // Below the boiling temperature: zeros, the message and no table.
    TMethodRow cold = storedRow(QStringLiteral("W4"), 1007, {{"T", 290}});
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR1) values ('OLD', ?, 5)"), {cold.Id});
    EXPECT_EQ(TPressureWaveMethod(1007).Calculate(cold), TWaveOutcome::ColdLiquid);
    EXPECT_EQ(WaveOutcomeText(TWaveOutcome::ColdLiquid), QStringLiteral("Уточните величины температуры кипения и жидкой фазы"));
    EXPECT_EQ(number(QStringLiteral("select QE1 from HELDRA_INFO where ID=?"), {cold.Id}), 0);
    EXPECT_EQ(number(QStringLiteral("select QE2 from HELDRA_INFO where ID=?"), {cold.Id}), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=? and ID<>'OLD'"), {cold.Id}), 0);
}

TEST_F(PressureWaveMethod, InputsAndRangesAreChecked)
{
    struct TCase
    {
        std::pair<const char*, double> Change;
        TWaveOutcome Outcome;
    };
    for (const TCase& check : {TCase{{"K3", 0}, TWaveOutcome::NoMass}, TCase{{"K4", -1}, TWaveOutcome::NoHeat},
                               TCase{{"TG", 0}, TWaveOutcome::NoRange}, TCase{{"WIND_TEMP", 0}, TWaveOutcome::NoRange},
                               TCase{{"WIND_TEMP", -10}, TWaveOutcome::BadRange},
                               TCase{{"WIND_DEGREE", 40}, TWaveOutcome::BadRange}}) {
        TMethodRow row = storedRow(QStringLiteral("W5"), 21, {check.Change});
        EXPECT_EQ(TPressureWaveMethod(21).Calculate(row), check.Outcome) << check.Change.first;
        EXPECT_FALSE(WaveOutcomeText(check.Outcome).isEmpty());
        EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {row.Id}), 0);
    }
    EXPECT_EQ(WaveOutcomeText(TWaveOutcome::NoRange),
              QStringLiteral("Укажите начальное и конечное расстояние от центра резервуара и шаг"));

    // No reduced mass: no wave at 30 m and no probit of it.
    TMethodRow none = storedRow(QStringLiteral("W6"), 20, {{"V", 0}});
    ASSERT_EQ(TPressureWaveMethod(20).Calculate(none), TWaveOutcome::Done);
    EXPECT_EQ(none.Value(QStringLiteral("K6")), 0);
    for (const char* column : {"TOX", "G1", "G2"})
        EXPECT_TRUE(rows(QStringLiteral("select %1 from HELDRA_INFO where ID=?").arg(QLatin1String(column)), {none.Id})
                        .front()
                        .value(0)
                        .isNull())
            << column;
}

TEST_F(PressureWaveMethod, DistanceTableRowsAndColours)
{
    TMethodRow row = storedRow(QStringLiteral("W7"), 20);
    ASSERT_EQ(TPressureWaveMethod(20).Calculate(row), TWaveOutcome::Done);
    auto table = rows(QStringLiteral("select VAR1, VAR2, VAR4, VAR5, VAR8, VAR3, VAR9, VAR13 from HELDRA_ADDONS where IDM=? "
                                     "order by VAR1"),
                      {row.Id});
    ASSERT_EQ(table.size(), 4u);
    const double distances[] = {0.1, 10, 20, 30};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(table[i].value(0).toDouble(), distances[i]);
    EXPECT_NEAR(table[3].value(2).toDouble(), 78034, 1);
    EXPECT_DOUBLE_EQ(table[3].value(4).toDouble(), row.Value(QStringLiteral("TOX")));
    EXPECT_DOUBLE_EQ(table[3].value(5).toDouble(), table[3].value(6).toDouble());
    // The knock-down of the table takes the excess pressure ratio and 70 kg for an empty C0.
    EXPECT_DOUBLE_EQ(table[3].value(7).toDouble(),
                     ProbitToPercent(1, KnockdownProbit(table[3].value(2).toDouble(), table[3].value(3).toDouble(), 101000, 70, 0)));

    // Red within one step of the start, green within one step of the end, the running colour between.
    row = storedRow(QStringLiteral("W7"), 20, {{"TG", 50}});
    ASSERT_EQ(TPressureWaveMethod(20).Calculate(row), TWaveOutcome::Done);
    table = rows(QStringLiteral("select VAR2 from HELDRA_ADDONS where IDM=? order by VAR1"), {row.Id});
    const int step = static_cast<int>(std::nearbyint(65025 / 4.99));
    const int colours[] = {255, 255, 255 + 2 * step, 255 + 3 * step, 65280, 65280};
    ASSERT_EQ(table.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(table[i].value(0).toInt(), colours[i]) << i;
}

TEST_F(PressureWaveMethod, ListedPressuresAndDamageLevels)
{
    TMethodRow row = storedRow(QStringLiteral("W8"), 30, {{"TG", 1500}, {"WIND_TEMP", 25}});
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDITION (ID, IDM, VAL04) values ('A1', ?, 1)"), {row.Id});
    DM->ExecSql(QStringLiteral("insert into HELDRA_ANIMATION (ID, IDM, G) values ('OLD', ?, 1)"), {row.Id});
    const TPressureWaveMethod method(30);
    ASSERT_EQ(method.Calculate(row), TWaveOutcome::Done);
    // 1 kPa is searched as 1000 Pa: the found distance has that overpressure.
    const double distance = number(QStringLiteral("select DELTAT from HELDRA_ADDITION where ID='A1'"));
    EXPECT_GT(distance, 0);
    EXPECT_NEAR(method.WaveAt(row, method.GetRForDP(row, 1000)).Overpressure, 1000, 10);
    EXPECT_NEAR(distance, method.GetRForDP(row, 1000), 0.5);
    // Below every tabulated pressure the search stops at half the last distance.
    EXPECT_DOUBLE_EQ(method.GetRForDP(row, 1), 750);

    // Six levels with their indexes, replacing the old rows.
    const auto levels = rows(QStringLiteral("select G, SF, FTIME from HELDRA_ANIMATION where IDM=? order by G desc"), {row.Id});
    ASSERT_EQ(levels.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(levels[i].value(0).toDouble(), DamageLevels[i].Pressure);
        EXPECT_EQ(levels[i].value(2).toString(), QString::number(i));
    }
    const double at3kPa = levels[5].value(1).toDouble();
    EXPECT_NEAR(method.WaveAt(row, at3kPa).Overpressure, 3000, 400);
    EXPECT_EQ(DamageLevelName(53000), QStringLiteral("50 %-ное разрушение зданий"));
    EXPECT_TRUE(DamageLevelName(53001).isEmpty());

    // A level the table never reaches keeps distance 0; other kinds write no levels.
    TMethodRow far = storedRow(QStringLiteral("W9"), 1030, {{"WIND_DEGREE", 200}, {"TG", 300}, {"WIND_TEMP", 50}});
    ASSERT_EQ(TPressureWaveMethod(1030).Calculate(far), TWaveOutcome::Done);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_ANIMATION where IDM=?"), {far.Id}), 6);
    EXPECT_EQ(number(QStringLiteral("select SF from HELDRA_ANIMATION where IDM=? and G=100000"), {far.Id}), 0);
    TMethodRow cloud = storedRow(QStringLiteral("W10"), 21);
    ASSERT_EQ(TPressureWaveMethod(21).Calculate(cloud), TWaveOutcome::Done);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_ANIMATION where IDM=?"), {cloud.Id}), 0);
}

TEST_F(PressureWaveMethod, SummaryLinesByKind)
{
    TMethodRow row = storedRow(QStringLiteral("W11"), 20);
    ASSERT_EQ(TPressureWaveMethod(20).Calculate(row), TWaveOutcome::Done);
    for (const int kind : {20, 1020, 21, 30, 7}) {
        const auto lines = TPressureWaveMethod(kind).Descriptors(row);
        const bool risk = kind == 20 || kind == 1020;
        ASSERT_EQ(lines.size(), risk ? 5 : 3) << kind;
        EXPECT_EQ(lines[1].Name, QStringLiteral("Импульс волны давления на расстоянии 30 м."));
        EXPECT_EQ(lines.back().Number, 1000);
        if (risk)
            EXPECT_EQ(lines[3].Name, QStringLiteral("Пожарный риск"));
    }
}

TEST_F(PressureWaveMethod, ArchivedMasses)
{
    struct TCase
    {
        const char* Accident;
        int Kind;
        double Expected;
    };
    for (const TCase& pick : {TCase{"WA1", 1110, 2500}, TCase{"WA2", 1035, 7}, TCase{"WA3", 1045, 9}, TCase{"WA4", 1020, 0}}) {
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, M, K3, Q0) values (?, ?, ?, 2.5, 7, 9)"),
                    {QString::fromLatin1(pick.Accident) + QLatin1Char('i'), QString::fromLatin1(pick.Accident), pick.Kind});
        EXPECT_DOUBLE_EQ(ArchivedMassOf(QString::fromLatin1(pick.Accident)), pick.Expected) << pick.Kind;
    }
}

TEST_F(PressureWaveMethod, CalculatorFormulas)
{
    EXPECT_NEAR(LiquidPhaseTemperature(100, 6, 1000, 50), 473.15, 1e-9);
    EXPECT_EQ(LiquidPhaseTemperature(100, 2, 1000, 50), 0);
    EXPECT_EQ(FlashFraction(300, 300, 2000, 400000), 0);
    const double delta = FlashFraction(231, 293, 2500, 426000);
    EXPECT_GT(delta, 0);
    EXPECT_LT(delta, 1);
    EXPECT_DOUBLE_EQ(delta, 1 - std::pow(2.7182, -62.0 * 2500 / 426000));
    EXPECT_EQ(FlashFraction(231, 293, 2500, 0), 0);
}

TEST_F(PressureWaveMethod, RiskRunWalksTheGrid)
{
    TMethodRow row = storedRow(QStringLiteral("W12"), 20);
    ASSERT_EQ(TPressureWaveMethod(20).Calculate(row), TWaveOutcome::Done);
    // Unit steps ignore SCALEX; the source node (100, 100) gets no row.
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values ('C1', 'W12', 'O1', 100, 101, 100, 101, 100, 100, -1, -1, 1, 1, 10)"));
    ASSERT_EQ(RunPressureWaveRiskField(20, QStringLiteral("W12"), QStringLiteral("O1"), 0.01), 1);
    auto nodes = rows(QStringLiteral("select X, Y, Q, PR, RL, IS_PIPE from HELDRA_QPOINT where TI_ID='W12' order by X, Y"));
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].value(1).toInt(), 101);
    EXPECT_EQ(nodes[0].value(4).toDouble(), 1);
    EXPECT_EQ(nodes[0].value(5).toInt(), 0);
    // Q is the probability of harm times the frequency (a probit of 5 at 0.01 stores 0.005).
    for (const QVariantList& node : nodes)
        EXPECT_NEAR(node.value(2).toDouble(), ProbitToPercent(1, node.value(3).toDouble()) / 100 * 0.01, 1e-6);
    // At the distance of probit 5 the frequency 0.01 gives 0.005.
    const TPressureWaveMethod method(20);
    double near = 1, far = 1000;
    while (far - near > 1e-9) {
        const double r = (near + far) / 2;
        const TReducedMassWave wave = method.WaveAt(row, r);
        (WallDamageProbit(wave.Overpressure, wave.Impulse) > 5 ? near : far) = r;
    }
    EXPECT_NEAR(method.HarmAt(row, near, 0.01).Q, 0.005, 1e-6);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_CHANGE where TI_ID='W12'")), 0);

    // A linear source marks every node as a pipe node.
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values ('C2', 'W12', 'O1', 0, 2, 5, 5, 0, 0, 10, 0, 1, 1, 0)"));
    ASSERT_EQ(RunPressureWaveRiskField(20, QStringLiteral("W12"), QStringLiteral("O1"), 1), 1);
    nodes = rows(QStringLiteral("select IS_PIPE, RL from HELDRA_QPOINT where TI_ID='W12'"));
    ASSERT_EQ(nodes.size(), 3u);
    for (const QVariantList& node : nodes) {
        EXPECT_EQ(node.value(0).toInt(), 1);
        EXPECT_EQ(node.value(1).toDouble(), 5);
    }

    // An incomplete range gives 0 with the message and no node.
    storedRow(QStringLiteral("W13"), 21, {{"TG", 0}});
    QString message;
    EXPECT_EQ(RunPressureWaveRiskField(21, QStringLiteral("W13"), QStringLiteral("O1"), 1, &message), 0);
    EXPECT_EQ(message, WaveOutcomeText(TWaveOutcome::NoRange));
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='W13'")), 0);
}
