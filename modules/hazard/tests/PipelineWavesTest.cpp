// The compression wave of a ruptured gas pipeline and the air wave of an ignited gas-air cloud: the
// worked example, the table, its colours and probabilities, the regimes and units of the air wave,
// the checks, the rupture length's starting row and the headless risk runs on the test database.

#include "HazardFixture.h"
#include "MethodRowInputs.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/mapwindow/MapMethods.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/pipeline/AirWavePipe.h"
#include "modules/hazard/core/pipeline/DeltaPPipe.h"

#include <cmath>

using namespace heldra;

namespace {

// The worked example: 5000 kPa in a 1000 mm pipe, 10 m of rupture, the table from 0.5 to 50 m.
TMethodRow Pipe(std::initializer_list<std::pair<const char*, double>> changes = {})
{
    // The changes replace defaults of the same column, so a case names just what differs. Units
    // are those of the input form: P and METEO_PPA in kPa, D in mm, X in m.
    return Inputs({{"P", 5000}, {"METEO_PPA", 101}, {"D", 1000}, {"X", 10}, {"G2_1", 1.31}, {"QE1", 50}, {"N", 0.65},
                   {"WIND_TEMP", 0}, {"T", 50}, {"WIND_DEGREE", 0.5}},
                  changes);
}

// 100 kg of methane of 50 MJ/kg at its stoichiometric concentration, fuel class 2 in a space of class 3.
TMethodRow Cloud(std::initializer_list<std::pair<const char*, double>> changes = {})
{
    // WIND_SPEED carries the speed of sound here, 330 m/s, whatever the column's name says. K1 is
    // the concentration C and K2 the stoichiometric one; KATM is the fuel class and CL03 the class
    // of the space.
    return Inputs({{"K1", 0.07}, {"K2", 0.07}, {"Q0", 50}, {"METEO_PPA", 101}, {"M", 100}, {"WIND_SPEED", 330},
                   {"CL03", 3}, {"KATM", 2}, {"TR_TOP", 1}, {"CL02", 0}, {"WIND_TEMP", 0}, {"T", 50},
                   {"WIND_DEGREE", 0.5}},
                  changes);
}

double Number(const TWaveRow& row, const char* column)
{
    return row.ValueOf(QLatin1String(column)).toDouble();
}

}   // namespace

class PipelineWaves : public HazardFixture
{
protected:
    // The plain cases need the database just for STO_LD; the risk fixture below builds on this
    // connection.
    void SetUp() override { CreateDM(); }
};

TEST_F(PipelineWaves, RuptureWorkedExample)
{
    // The expected figures can be followed by hand. 10 m of pipe of radius 0.5 m hold 7.854 m³;
    // (5000 − 101) kPa / (1.31 − 1) times that volume is 1.2412·10⁸ J, and 50 kg/m³ times it is
    // 392.7 kg.
    const TPipeGas gas = PipeGasOf(Pipe());
    EXPECT_DOUBLE_EQ(gas.Radius, 0.5);
    EXPECT_NEAR(gas.Energy, 1.2412e8, 0.0001e8);
    EXPECT_NEAR(gas.GasMass, 392.7, 0.05);
    EXPECT_NEAR(gas.TntMass, 36.15, 0.005);
    // Rows works from the plain inputs, with no recomputation beforehand, unlike the air wave's
    // below. With a start of 0 the first row lies one step out, so row i stands at 0.5·(i + 1) m:
    // row 19 is 10 m and row 99 is 50 m.
    const QList<TWaveRow> rows = TDeltaPPipeMethod().Rows(Pipe());
    ASSERT_EQ(rows.size(), 100);
    EXPECT_EQ(rows.front().Distance, 0.5);
    EXPECT_EQ(rows.back().Distance, 50);
    EXPECT_EQ(rows.front().Colour, 255);
    EXPECT_EQ(rows.back().Colour, 65280);
    const TWaveRow& at10 = rows[19];
    ASSERT_EQ(at10.Distance, 10);
    const std::optional<TPipeWavePoint> point = PipeWaveAt(gas.TntMass, 10);
    ASSERT_TRUE(point);
    // The scaled distance is R over the cube root of the TNT mass: 10 / ∛36.15 = 10 / 3.3065 =
    // 3.0243.
    EXPECT_NEAR(point->Scaled, 3.0243, 5e-5);
    EXPECT_NEAR(Number(at10, "VAR4"), 0.08260, 5e-6);
    EXPECT_NEAR(Number(at10, "VAR3"), 0.4373, 5e-5);
    EXPECT_NEAR(Number(at10, "VAR9"), 0.008625, 5e-7);
    // The probits take Pa and Pa·s; the knockdown's pressures are both in Pa.
    const double dp = Number(at10, "VAR4") * 1e6, impulse = Number(at10, "VAR3") * 1e3;
    // The table keeps VAR4 in MPa and VAR3 in kPa·s, hence the factors above: 0.0826 becomes 82
    // 600 Pa and 0.4373 becomes 437.3 Pa·s. The impulse sits in VAR3 here but in VAR9 in the air
    // wave's table.
    EXPECT_NEAR(Number(at10, "VAR13"), ProbitToPercent(1, WallDamageProbit(dp, impulse)), 1e-9);
    EXPECT_NEAR(Number(at10, "VAR5"), ProbitToPercent(1, KnockdownProbit(dp, impulse, 101000)), 1e-9);
    // The throw probit's first term is 7.38·10³/ΔP with ΔP in Pa.
    EXPECT_NEAR(Number(at10, "VAR11"), ProbitToPercent(1, ThrowProbit(dp, impulse)), 1e-9);
}

TEST_F(PipelineWaves, RuptureTableEdges)
{
    // A table through R = 0 leaves that row empty; the colour step counts from the first distance.
    const QList<TWaveRow> rows = TDeltaPPipeMethod().Rows(Pipe({{"WIND_TEMP", -1}, {"T", 2}, {"WIND_DEGREE", 1}}));
    // The distances are −1, 0, 1 and 2. A start of 0 would step past the source, so a negative
    // start is used to make the walk land on R = 0.
    ASSERT_EQ(rows.size(), 4);
    // The values at the source must be null rather than 0, and the walk must go on to the next
    // distance.
    for (const char* column : {"VAR4", "VAR3", "VAR9", "VAR13", "VAR14", "VAR5", "VAR10", "VAR11"})
        EXPECT_TRUE(rows[1].ValueOf(QLatin1String(column)).isNull()) << column;
    EXPECT_GT(Number(rows[2], "VAR4"), 0);
    EXPECT_EQ(rows[0].Colour, 255);
    EXPECT_EQ(rows[3].Colour, 65280);
}

TEST_F(PipelineWaves, RuptureChecksListEveryMissingItem)
{
    const TDeltaPPipeMethod method;
    // Comparing whole lists fixes the order of the lines as well as their text. An index of 1 is
    // refused because γ − 1 would be 0 in the energy's divisor. The empty D, X and N bring no
    // line.
    EXPECT_EQ(method.CheckAllParam(Inputs({{"G2_1", 1}})),
              (QStringList{QStringLiteral("- не указано давление газа в трубе"), QStringLiteral("- не указана плотность воздуха"),
                           QStringLiteral("- показатель адиабаты не может принимать такого значения"),
                           QStringLiteral("- максимальное удаление от эпицентра для расчета"), QStringLiteral("- шаг расчета")}));
    // An index of 0 counts as not given and has its own text, separate from the refusal of 1.
    EXPECT_EQ(method.CheckAllParam(Pipe({{"G2_1", 0}})), QStringList{QStringLiteral("- не указан показатель адиабаты")});
    EXPECT_TRUE(method.CheckAllParam(Pipe()).isEmpty());
}

TEST_F(PipelineWaves, RuptureLengthStartsAtTheNominalDiameter)
{
    // A diameter between two nominal sizes goes up to the next one (1201 to 1400, 450 to 500), an
    // exact size stays, and anything below the smallest, even 0, starts at 150.
    for (const auto& [diameter, key] : {std::pair{1200.0, 1200}, {1201.0, 1400}, {150.0, 150}, {100.0, 150}, {450.0, 500}, {0.0, 150}})
        EXPECT_EQ(StoLdStartKey(diameter), key) << diameter;
    // The table is emptied first so that the answers depend on the one row inserted here.
    DM->ExecSql(QStringLiteral("delete from STO_LD"));
    DM->ExecSql(QStringLiteral("insert into STO_LD (D, L) values (1200, 15.5)"));
    EXPECT_EQ(StoLdRuptureLength(QStringLiteral("1200")), 15.5);
    // The lookup wants the exact key: a missing diameter gives 0, not the length of a neighbouring
    // size.
    EXPECT_EQ(StoLdRuptureLength(QStringLiteral("1400")), 0);
}

TEST_F(PipelineWaves, AirWaveRegimesAndFlameSpeeds)
{
    // Each case is fuel class, space class, expected regime and expected flame speed. Regime 6
    // depends on the fuel mass: 26·100^(1/6) is about 56 m/s. An unset fuel class gives regime 0
    // and speed 0 instead of falling into a real regime.
    for (const auto& [fuel, space, regime, speed] :
         {std::tuple{2, 3, 3, 300.0}, {1, 1, 1, 500.0}, {1, 2, 1, 500.0}, {4, 4, 6, 26 * std::pow(100.0, 1.0 / 6)}, {0, 3, 0, 0.0}}) {
        // The casts are needed: a braced list does not accept an int variable where a double is
        // expected.
        const TAirWaveEnergy energy = AirWaveEnergyOf(Cloud({{"KATM", double(fuel)}, {"CL03", double(space)}}));
        EXPECT_EQ(energy.Regime, regime) << fuel << ' ' << space;
        EXPECT_DOUBLE_EQ(energy.FlameSpeed, speed) << fuel << ' ' << space;
    }
    // C = C_ст gives f·M·q; the ground doubles it; a rich mixture takes C_ст/C.
    EXPECT_DOUBLE_EQ(AirWaveEnergyOf(Cloud()).Energy, 5000);
    EXPECT_DOUBLE_EQ(AirWaveEnergyOf(Cloud({{"CL02", 1}})).Energy, 10000);
    // C is twice C_ст here, so the factor is 0.07 / 0.14 = 0.5 and 5000 MJ becomes 2500.
    EXPECT_DOUBLE_EQ(AirWaveEnergyOf(Cloud({{"K1", 0.14}})).Energy, 2500);
    EXPECT_EQ(ExplosiveTypeText(1), QStringLiteral("Детонация"));
    EXPECT_EQ(ExplosiveTypeText(6), QStringLiteral("Дефлаграция"));
    EXPECT_EQ(ExplosiveTypeText(0), QStringLiteral("Не определен"));
}

TEST_F(PipelineWaves, AirWaveTableInSiUnits)
{
    const TAirWavePipeMethod method;
    TMethodRow row = Cloud({{"KATM", 1}, {"CL03", 1}});
    // The recomputation comes before Rows and AirWaveAt in each air-wave case, as it puts the
    // derived values into the row that they read.
    method.RecomputeForRisk(row);
    const QList<TWaveRow> rows = method.Rows(row);
    ASSERT_EQ(rows.size(), 100);
    // The detonation of E = 5·10⁹ J under 101 000 Pa at 20 m.
    const TWaveRow& at20 = rows[39];
    ASSERT_EQ(at20.Distance, 20);
    // Rx = 20 / ∛(5·10⁹ / 101 000) = 20 / 36.72, about 0.545. The formulas take its natural
    // logarithm, about −0.608, and give roughly 99 kPa and 631 Pa·s.
    const double rx = 20 / std::cbrt(5e9 / 101000);
    const double l = std::log(rx);
    const double dp = 101000 * std::exp(-1.124 - 1.66 * l + 0.26 * l * l);
    const double impulse = std::exp(-3.4217 - 0.898 * l - 0.0096 * l * l) * std::pow(101000.0, 2.0 / 3) * std::cbrt(5e9) / 330;
    EXPECT_NEAR(Number(at20, "VAR4"), dp / 1e6, 1e-12);
    EXPECT_NEAR(Number(at20, "VAR9"), impulse / 1e3, 1e-12);
    // AirWaveAt answers in Pa while the table column is in MPa.
    EXPECT_DOUBLE_EQ(Number(at20, "VAR4"), AirWaveAt(row, 20).Overpressure / 1e6);
    EXPECT_NEAR(Number(at20, "VAR13"), ProbitToPercent(1, WallDamageProbit(dp, impulse)), 1e-9);
    // The throw probit's first term is 7.38·10³/ΔP with ΔP in Pa.
    EXPECT_NEAR(Number(at20, "VAR11"), ProbitToPercent(1, ThrowProbit(dp, impulse)), 1e-9);

    // Deflagration: every distance of Rx below 0.34 has the values of 0.34.
    TMethodRow slow = Cloud();
    method.RecomputeForRisk(slow);
    const QList<TWaveRow> near = method.Rows(slow);
    // The first two rows, 0.5 and 1 m, have Rx of about 0.014 and 0.027. With this energy the
    // limit of 0.34 lies near 12.5 m, so both get the same values.
    EXPECT_DOUBLE_EQ(Number(near[0], "VAR4"), Number(near[1], "VAR4"));
    EXPECT_DOUBLE_EQ(Number(near[0], "VAR9"), Number(near[1], "VAR9"));
    // No energy, no rows.
    TMethodRow none = Cloud({{"M", 0}});
    method.RecomputeForRisk(none);
    EXPECT_TRUE(method.Rows(none).isEmpty());
}

TEST_F(PipelineWaves, AirWaveChecksInOrder)
{
    // The order of the lines is part of the expectation. A mass of 0 passes these checks and shows
    // itself as the empty table tested above.
    EXPECT_EQ(TAirWavePipeMethod().CheckAllParam(Inputs({})),
              (QStringList{QStringLiteral("- не указана концентрация горючего газа в смеси"),
                           QStringLiteral("- не указано атмосферное давление"), QStringLiteral("- не указанa скорость звука в воздухе"),
                           QStringLiteral("- не указан класс горючего вещества по степени  чувствительности"),
                           QStringLiteral("- не указан класс загроможденности окружающего пространства"),
                           QStringLiteral("- не указано максимальное удаление для расчета"), QStringLiteral("- не указан шаг расчета")}));
    // M, q and C_ст are not asked for.
    EXPECT_TRUE(TAirWavePipeMethod().CheckAllParam(Cloud({{"M", 0}, {"Q0", 0}, {"K2", 0}})).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The headless risk runs

class PipelineWavesRisk : public PipelineWaves
{
protected:
    void SetUp() override
    {
        // The base set-up must come first, because the deletions below need the open database.
        PipelineWaves::SetUp();
        // The stop flag is global and the stop case sets it, so it is cleared before each run.
        Heldra.Risk.RiskCalcStopped = false;
        for (const char* table : {"HELDRA_QPOINT", "HELDRA_CHANGE"})
            DM->ExecSql(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        // Input rows are found by the accident they belong to (IDM), headers by their own ID.
        for (const char* id : {"W1", "W2", "W3"}) {
            DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {QLatin1String(id)});
            DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID=?"), {QLatin1String(id)});
        }
    }
    static void header(const QString& accident, int kind)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values (?, '0000001', '50', ?)"), {accident, kind});
    }
    static void storePipe(const QString& accident, int pkind)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, P, METEO_PPA, D, X, G2_1, QE1, N, T, WIND_DEGREE) "
                                   "values (?, ?, ?, 5000, 101, 1000, 10, 1.31, 50, 0.65, 50, 0.5)"),
                    {accident + QStringLiteral("I"), accident, pkind});
    }
    // Matches Cloud() except that both classes are 1, so expected values must be computed from
    // Cloud with KATM and CL03 set to 1.
    static void storeCloud(const QString& accident, int pkind)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, K1, K2, Q0, METEO_PPA, M, WIND_SPEED, CL03, KATM, TR_TOP, "
                                   "T, WIND_DEGREE) values (?, ?, ?, 0.07, 0.07, 50, 101, 100, 330, 1, 1, 1, 50, 0.5)"),
                    {accident + QStringLiteral("I"), accident, pkind});
    }
    // Sorting by X, then Y fixes the node indexes the tests use. Columns 2 to 6 are Q, PR, VAL01,
    // RL and IS_PIPE.
    static std::vector<QVariantList> nodes(const QString& accident)
    {
        return DM->GetRows(QStringLiteral("select X, Y, Q, PR, VAL01, RL, IS_PIPE from HELDRA_QPOINT where TI_ID=? order by X, Y"),
                           {accident});
    }
};

TEST_F(PipelineWavesRisk, RuptureGridAroundThePoint)
{
    header(QStringLiteral("W1"), 98);
    storePipe(QStringLiteral("W1"), 98);
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, SCALEX) "
                               "values (next value for GEN_GENID, 'W1', 'O1', 0, 20, 0, 0, 0, 0, -1, -1, 10, 1, 0.25)"));
    // The order spans 0 to 20 pixels in steps of 10 at 0.25 m per pixel: three nodes at 0, 2.5 and
    // 5 m. An end point of (−1, −1) means a point source.
    ASSERT_EQ(RunRiskField(*MapMethodOfKind(98), QStringLiteral("W1"), QStringLiteral("O1"), 1), 1);
    const auto written = nodes(QStringLiteral("W1"));
    ASSERT_EQ(written.size(), 3u);
    // The source: Q, PR and VAL01 0. At 2.5 m the wall probit is above 8.09: Q 1 at frequency 1.
    for (int column : {2, 3, 4})
        EXPECT_EQ(written[0].value(column).toDouble(), 0) << column;
    EXPECT_EQ(written[1].value(5).toDouble(), 2.5);
    EXPECT_GT(written[1].value(3).toDouble(), 8.09);
    EXPECT_EQ(written[1].value(2).toDouble(), 1);
    const std::optional<TPipeWavePoint> at5 = PipeWaveAt(PipeGasOf(Pipe()).TntMass, 5);
    // This overpressure is stored as it comes, whereas the air wave's is divided by 10⁶ first.
    EXPECT_NEAR(written[2].value(4).toDouble(), at5->Overpressure, 1e-12);
    EXPECT_LT(written[2].value(2).toDouble(), 1);
    // The run writes the TNT mass back to the input row; storePipe left K3 empty.
    EXPECT_NEAR(DM->GetRows(QStringLiteral("select K3 from HELDRA_INFO where ID='W1I'")).front().value(0).toDouble(), 36.15, 0.005);
}

TEST_F(PipelineWavesRisk, AirWaveLineSourceAndFallback)
{
    header(QStringLiteral("W2"), 103);
    storeCloud(QStringLiteral("W2"), 103);
    // A pipeline from (0, 0) to (0, 10) pixels: the node beyond its end stays unevaluated.
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, SCALEX) "
                               "values (next value for GEN_GENID, 'W2', 'O1', 0, 5, 0, 20, 0, 0, 0, 10, 5, 20, 2)"));
    ASSERT_EQ(RunRiskField(*MapMethodOfKind(103), QStringLiteral("W2"), QStringLiteral("O1"), 0.5), 1);
    const auto written = nodes(QStringLiteral("W2"));
    // Sorted, the nodes are (0, 0), (0, 20), (5, 0) and (5, 20).
    ASSERT_EQ(written.size(), 4u);
    for (const QVariantList& node : written)
        EXPECT_EQ(node.value(6).toInt(), 1);
    // (0, 0) lies on the line; (0, 20) beyond its end; (5, 0) is 10 m from it.
    for (int i : {0, 1})
        for (int column : {2, 3, 4})
            EXPECT_EQ(written[size_t(i)].value(column).toDouble(), 0) << i << ' ' << column;
    EXPECT_EQ(written[2].value(5).toDouble(), 10);
    TMethodRow row = Cloud({{"KATM", 1}, {"CL03", 1}});
    TAirWavePipeMethod().RecomputeForRisk(row);
    const TBlastWave wave = AirWaveAt(row, 10);
    // The percentage becomes a fraction and is multiplied by the frequency of 0.5 given to the
    // run.
    EXPECT_NEAR(written[2].value(2).toDouble(), ProbitToPercent(1, WallDamageProbit(wave.Overpressure, wave.Impulse)) * 0.5 / 100, 1e-9);
    EXPECT_NEAR(written[2].value(4).toDouble(), wave.Overpressure / 1e6, 1e-12);

    // Without a kind the run takes the row of 1103; a stop request ends early, answers 1 and drops the order.
    storeCloud(QStringLiteral("W3"), 1103);
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, SCALEX) "
                               "values (next value for GEN_GENID, 'W3', 'O1', 0, 100, 0, 0, 0, 0, -1, -1, 1, 1, 0)"));
    // The stop is asked for from inside the run, when point 3 is announced. The space after the 3
    // keeps points such as 30 from matching.
    Heldra.Risk.Progress = [](const QString& text) {
        if (text.startsWith(QStringLiteral("Обрабатывается точка 3 ")))
            Heldra.Risk.RiskCalcStopped = true;
    };
    EXPECT_EQ(RunRiskField(TAirWavePipeMethod(), QStringLiteral("W3"), QStringLiteral("O1"), 1), 1);
    // The callback is global too and would otherwise stay in place for later runs.
    Heldra.Risk.Progress = nullptr;
    // The order covers 101 nodes. The point being announced is still finished, so three are
    // stored.
    EXPECT_EQ(nodes(QStringLiteral("W3")).size(), 3u);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_CHANGE")), QStringLiteral("0"));
    // The recomputed inputs are saved even though the run was stopped: storeCloud does not set
    // CL01, and 1 agrees with the regime of classes 1 and 1.
    EXPECT_EQ(DM->GetRows(QStringLiteral("select CL01 from HELDRA_INFO where ID='W3I'")).front().value(0).toDouble(), 1);
}
