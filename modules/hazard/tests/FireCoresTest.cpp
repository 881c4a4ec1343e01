// The fire cores on the test database: the jet flame and its radiation table, the pool fire with its
// distance table and reference levels, the spill fire, the flame shape's emitters and table, and the
// flame tilt, against worked values.
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/fire/FlameShape.h"
#include "modules/hazard/core/fire/FlameTilt.h"
#include "modules/hazard/core/fire/JetFire.h"
#include "modules/hazard/core/fire/PoolFire.h"
#include "modules/hazard/core/fire/SpillFire.h"
#include "modules/hazard/core/kernels/ViewFactors.h"

#include <cmath>
#include <numbers>

using namespace heldra;

namespace {

using TColumnValues = std::initializer_list<std::pair<const char*, double>>;

}   // namespace

// Runs the hazard calculations both on plain in-memory method rows and on rows stored in the test
// database, and compares the results with hand-worked numbers. A TMethodRow is the shared carrier:
// a test sets inputs by column name, a core writes its results into other columns of the same row,
// and the test reads them there. Runs that build tables also write to HELDRA_ADDONS, and the pool
// fire to HELDRA_ANIMATION, so those tests query by the row's Id. Column names do not tell the
// meaning, since the same column serves different purposes in different cores. Each stored case
// has its own accident key, which keeps the counts of one test apart from another's.
class FireCores : public HazardFixture
{
protected:
    // GoogleTest calls this before each test body, so DM is ready by the time storedRow and rows
    // use it.
    void SetUp() override { CreateDM(); }

    // A fresh accident with its method row holding the values, read back with the columns.
    static TMethodRow storedRow(const QString& accident, int code, const QStringList& columns, TColumnValues values)
    {
        // Rows left under this accident key by an earlier run are removed first, so the inserts
        // below start from a known state.
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {accident});
        DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID=?"), {accident});
        // KIND gets the same code as the method row, so the accident and its method agree on which
        // calculation applies.
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values (?, '0000001', '50', ?)"),
                    {accident, code});
        TMethodRow row = InsertMethodRow(accident, code);
        // Columns not listed in values keep whatever InsertMethodRow gave them; a test that
        // depends on a zero therefore lists it explicitly, as the jet table test does with its
        // limits.
        for (const auto& [column, value] : values)
            row.Set(QLatin1String(column), value);
        SaveMethodRow(row);
        // Loading again makes the test start from what the database holds, limited to the columns
        // the core asks for, so a column missing from a core's Columns() would show up as a wrong
        // result.
        return *LoadMethodRow(accident, code, columns);
    }
    static std::vector<QVariantList> rows(const QString& sql, const QVariantList& params)
    {
        return DM->GetRows(sql, params);
    }
};

// ---- jet fire ----

TEST_F(FireCores, JetFlameFromTheFlowAndATypedLengthKept)
{
    const TJetFire jet;
    TMethodRow row;
    row.Set(QStringLiteral("N"), JetLengthCoefficient(1));
    row.Set(QStringLiteral("K1"), 10);
    row.Set(QStringLiteral("CL02"), 1);
    jet.CalcFlame(row);
    // The length is N·K1^0.4 = 12.5·10^0.4 = 31.40, and the width is 0.15 of it, 4.71.
    EXPECT_NEAR(row.Value(QStringLiteral("QE1")), 31.40, 0.005);
    EXPECT_NEAR(row.Value(QStringLiteral("QE2")), 4.71, 0.005);
    EXPECT_EQ(JetLengthCoefficient(2), 13.5);
    EXPECT_EQ(JetLengthCoefficient(4), 15);

    // Outflow kind 5: the typed length stays, the width follows it.
    row.Set(QStringLiteral("CL02"), 5);
    // Without the kind 5 rule this 20 would be overwritten by 31.40, because N and K1 are still
    // set from above; the width becomes 0.15·20 = 3.
    row.Set(QStringLiteral("QE1"), 20);
    jet.CalcFlame(row);
    EXPECT_EQ(row.Value(QStringLiteral("QE1")), 20);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("QE2")), 3);
}

TEST_F(FireCores, JetRadiationAtADistanceAndInsideTheFlame)
{
    const TJetFire jet;
    TMethodRow row;
    row.Set(QStringLiteral("QE1"), 20);
    row.Set(QStringLiteral("QE2"), 3);
    row.Set(QStringLiteral("V"), 100);
    const TFlameRadiation r = jet.CalcForX(row, 10);
    // Both are scaled by the flame's half-width of 1.5: a = 20/1.5 = 13.333 and b = 10/1.5 =
    // 6.667.
    EXPECT_NEAR(r.a, 13.333, 5e-4);
    EXPECT_NEAR(r.b, 6.667, 5e-4);
    EXPECT_NEAR(r.Fv, 0.0728, 5e-5);
    EXPECT_NEAR(r.Fh, 0.0402, 5e-5);
    // The total factor is the root of the squares, √(0.0728² + 0.0402²) = 0.0832.
    EXPECT_NEAR(r.Fq, 0.0832, 5e-5);
    EXPECT_NEAR(r.Tau, 0.9941, 5e-5);
    // The flux is V·Fq·Tau = 100·0.0832·0.9941 = 8.27, so V is the surface emission here.
    EXPECT_NEAR(r.Q, 8.27, 5e-3);
    // On the flame's surface (b = 1) and inside it: no flux, and no NaN.
    for (const double x : {1.5, 1.0, 0.0}) {
        // x = 1.5 gives b = 1.5/1.5 = 1, the limit itself; 1.0 and 0.0 lie inside. Tau must stay
        // finite too, since it is reported even where the flux is 0.
        const TFlameRadiation inside = jet.CalcForX(row, x);
        EXPECT_EQ(inside.Q, 0) << x;
        EXPECT_EQ(inside.Fq, 0) << x;
        EXPECT_TRUE(std::isfinite(inside.Tau)) << x;
    }
}

TEST_F(FireCores, JetTableDefaultsRefusalsAndRows)
{
    const TJetFire jet;
    // WIND_TEMP, T and WIND_DEGREE are the table's start, end and step here. They are zero so that
    // CalcHR has to fill in its own defaults from the flame width.
    TMethodRow row = storedRow(QStringLiteral("J1"), 12, jet.Columns(),
                               {{"CL01", 2}, {"QE1", 20}, {"QE2", 3}, {"V", 100}, {"WIND_TEMP", 0}, {"T", 0}, {"WIND_DEGREE", 0}});
    // From Round(1.5) = 2 by 1 m to 2·3 + 1 = 7.
    ASSERT_EQ(jet.CalcHR(row), TJetTableOutcome::Built);
    auto table = rows(QStringLiteral("select VAR1, VAR4, VAR5 from HELDRA_ADDONS where IDM=? order by VAR1"), {row.Id});
    // Distances 2, 3, 4, 5, 6 and 7 make six rows, both ends included.
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table.front().value(0).toDouble(), 2);
    EXPECT_EQ(table.back().value(0).toDouble(), 7);
    // VAR5 holds the flux, and it has to equal a direct CalcForX at the same distance, so the
    // table and the single-point result cannot drift apart.
    EXPECT_NEAR(table.front().value(2).toDouble(), jet.CalcForX(row, 2).Q, 1e-12);

    // A negative step is refused and the table stays; a missing width is reported, the table stays.
    row.Set(QStringLiteral("WIND_DEGREE"), -1);
    EXPECT_EQ(jet.CalcHR(row), TJetTableOutcome::NegativeStep);
    // The step is still -1 here, so this also fixes the precedence: a missing flame dimension is
    // reported before a bad step.
    row.Set(QStringLiteral("QE2"), 0);
    EXPECT_EQ(jet.CalcHR(row), TJetTableOutcome::CheckFailed);
    // Still the six rows built above: neither refusal may delete the table before it returns.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {row.Id}).front().value(0).toInt(), 6);
    row.Set(QStringLiteral("QE1"), 0);
    EXPECT_EQ(TJetFire::CheckParamsText(jet.CheckParams(row)),
              QStringLiteral("Необходимо расчитать значения следующих параметров:\r\nDf - ширина факела\r\nLf - длина факела"));

    // Ef 0 empties the table; a horizontal torch gets none and keeps what is there.
    row.Set(QStringLiteral("QE1"), 20);
    row.Set(QStringLiteral("QE2"), 3);
    // The step goes back to 0, which asks for the default. Left at -1, the call would be refused
    // and the table would not be emptied.
    row.Set(QStringLiteral("WIND_DEGREE"), 0);
    row.Set(QStringLiteral("V"), 0);
    EXPECT_EQ(jet.CalcHR(row), TJetTableOutcome::Built);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {row.Id}).front().value(0).toInt(), 0);
    row.Set(QStringLiteral("CL01"), 1);
    row.Set(QStringLiteral("N"), 12.5);
    row.Set(QStringLiteral("K1"), 10);
    EXPECT_EQ(jet.Calculate(row), TJetTableOutcome::NoTable);
    // Read back from the database rather than from row: Calculate saves the flame length even when
    // it builds no table.
    EXPECT_NEAR(LoadMethodRow(QStringLiteral("J1"), 12, {QStringLiteral("QE1")})->Value(QStringLiteral("QE1")), 31.4, 0.005);
}

TEST_F(FireCores, JetSectorsAroundTheBearing)
{
    const TJetSectors ten = JetSectors(10);
    // The flame sector reaches 15° to each side of the bearing and the zone 22.5°. For bearing 10
    // that is -5, wrapped to 355, up to 25, and -12.5, wrapped to 347.5, up to 32.5.
    EXPECT_DOUBLE_EQ(ten.FlameFrom, 355);
    EXPECT_DOUBLE_EQ(ten.FlameTo, 25);
    EXPECT_DOUBLE_EQ(ten.ZoneFrom, 347.5);
    EXPECT_DOUBLE_EQ(ten.ZoneTo, 32.5);
    // A bearing of 360 must act as 0, so the upper bound is 15 and not 375.
    EXPECT_DOUBLE_EQ(JetSectors(360).FlameFrom, JetSectors(0).FlameFrom);
    EXPECT_DOUBLE_EQ(JetSectors(360).FlameTo, 15);
}

// ---- pool fire ----

TEST_F(FireCores, PoolDiameterWindAndFlame)
{
    // The diameter of a circle of equal area: √(4·100/π) = 11.284.
    EXPECT_NEAR(PoolDiameter(100), 11.284, 5e-4);
    // No wind: u* 0, no tilt and the still flame's formula.
    const TPoolWind still = PoolWind(0.06, 10, 3, 0);
    EXPECT_EQ(still.UStar, 0);
    EXPECT_EQ(still.ThetaDeg, 0);
    // Exact equality is intended: with u* 0 the wind function has to return the still flame's
    // height itself, not a value close to it.
    EXPECT_EQ(WindFlameLength(10, 0.06, 1.22, still.UStar), StillFlameHeight(10, 0.06, 1.22));
    // A negative wind counts as u* 1: no tilt, the wind formula.
    const TPoolWind negative = PoolWind(0.06, 10, 3, -2);
    EXPECT_EQ(negative.UStar, 1);
    EXPECT_EQ(negative.ThetaDeg, 0);
    // The expected value has no u* factor because a power of 1 is 1; the 98.1 under the root is
    // 9.81·10, gravity times the diameter.
    EXPECT_NEAR(WindFlameLength(10, 0.06, 1.22, 1), 55 * 10 * std::pow(0.06 / (1.22 * std::sqrt(98.1)), 0.67), 1e-9);
    // No vapour density: u* 0 rather than a division by zero.
    EXPECT_EQ(PoolWind(0.06, 10, 0, 5).UStar, 0);
    // The inputs make the scale velocity ∛(1·9.81·1/9.81) = 1, so u* = 4, cos θ = 1/√4 = 0.5 and θ
    // = 60°.
    EXPECT_NEAR(PoolWind(1, 1, 9.81, 4).ThetaDeg, 60, 1e-9);
    // An absurd wind speed still gives a result, but it is flagged through Suspicious.
    EXPECT_TRUE(PoolWind(1, 1, 9.81, 1e9).Suspicious);
}

TEST_F(FireCores, UprightCylinderFactorsMatchTheTiltedFlameAtNoTilt)
{
    // Flame height 15, pool diameter 10, distance 20 from the pool's centre.
    const TCylinderFactors upright = UprightFlameFactors(15, 10, 20);
    ASSERT_TRUE(upright.Valid);
    EXPECT_NEAR(upright.Fv, 0.1000, 5e-5);
    EXPECT_NEAR(upright.Fh, 0.0380, 5e-5);
    EXPECT_NEAR(upright.Fq, 0.1070, 5e-5);
    const TFlameRadiation tilted = TiltedFlameRadiation(15, 10, 1, 20, 0);
    // Two separate formulas have to meet at zero tilt, so the tight tolerance catches a change
    // made to only one of them.
    EXPECT_NEAR(tilted.Fv, upright.Fv, 1e-12);
    EXPECT_NEAR(tilted.Fh, upright.Fh, 1e-12);
    // The view factor stays positive far off (a "+" before the h/S term turns it negative).
    EXPECT_GT(UprightFlameFactors(15, 10, 40).Fv, 0);
    // On and inside the pool's edge the factors are not defined.
    EXPECT_FALSE(UprightFlameFactors(15, 10, 5).Valid);
    EXPECT_FALSE(UprightFlameFactors(15, 10, 2).Valid);
}

TEST_F(FireCores, PoolRunWritesTheTableAndTwelveLevels)
{
    const TPoolFire pool;
    // TG is the pool area, WIND_TEMP, Z2 and WIND_DEGREE are the table's start, end and step, and
    // CP is the factor that G2 is scaled by. No wind speed is given, as code 9 does not need one.
    TMethodRow row = storedRow(QStringLiteral("P1"), 9, pool.Columns(),
                               {{"TG", 100}, {"ANGLE_DELTA", 0.06}, {"D", 1.22}, {"V", 40}, {"X", 0}, {"G", 5}, {"CP", 1e-4},
                                {"WIND_TEMP", 10}, {"Z2", 60}, {"WIND_DEGREE", 5}});
    EXPECT_TRUE(pool.Calculate(row).isEmpty());
    EXPECT_EQ(row.Value(QStringLiteral("X")), 10);   // X 0 takes the table's start
    EXPECT_NEAR(row.Value(QStringLiteral("S1")), 11.284, 5e-4);
    // TVE holds u*. At 1 it means no tilt, the value used for a code without wind.
    EXPECT_EQ(row.Value(QStringLiteral("TVE")), 1);
    EXPECT_GT(row.Value(QStringLiteral("QE1")), 0);
    // G1 is a percentage, so it is divided by 100 before it multiplies CP: at G1 = 100 the result
    // would be the whole 1e-4.
    EXPECT_NEAR(row.Value(QStringLiteral("G2")), 1e-4 * row.Value(QStringLiteral("G1")) / 100, 1e-15);

    const auto table = rows(QStringLiteral("select VAR1, VAR2, VAR5, VAR10, VAR13, VAR14 from HELDRA_ADDONS where IDM=? "
                                           "order by VAR1"),
                            {row.Id});
    // From 10 to 60 by 5 with both ends gives 11 distances.
    ASSERT_EQ(table.size(), 11u);
    EXPECT_EQ(table.front().value(1).toInt(), TableRed);
    for (const QVariantList& line : table) {
        EXPECT_DOUBLE_EQ(line.value(2).toDouble(), line.value(3).toDouble());   // the same with and without wind
        EXPECT_TRUE(line.value(4).isNull());                                   // no volume, no equipment
        EXPECT_TRUE(line.value(5).isNull());
    }
    EXPECT_EQ(table.back().value(1).toInt(), TableGreen);

    const auto levels = rows(QStringLiteral("select G, SF, FTIME, SCOLOR from HELDRA_ANIMATION where IDM=? order by G"), {row.Id});
    ASSERT_EQ(levels.size(), 12u);
    // The query sorts by G, so this is the smallest reference flux. The order inside Levels() is
    // different, as the next pool test shows by its indexes.
    EXPECT_EQ(levels.front().value(0).toDouble(), 1.4);
    // 4.2 kW/m² is yellow (65535), stored with red and blue exchanged.
    EXPECT_EQ(levels[1].value(3).toInt(), 0xFFFF00);
    EXPECT_EQ(levels[1].value(2).toString(), QStringLiteral("1"));
    // 10.5 kW/m² is red: 255 becomes 0xFF0000.
    const auto red = rows(QStringLiteral("select SCOLOR from HELDRA_ANIMATION where IDM=? and G=10.5"), {row.Id});
    EXPECT_EQ(red.front().value(0).toInt(), 0xFF0000);
    EXPECT_EQ(PoolLevelName(15.0, 9), QStringLiteral("Экструдированный поливинилхлорид: воспламенение"));
    EXPECT_TRUE(PoolLevelName(15.0, 22).isEmpty());

    // Codes 22 and 23 have no levels.
    TMethodRow other = storedRow(QStringLiteral("P2"), 22, pool.Columns(),
                                 {{"TG", 100}, {"ANGLE_DELTA", 0.06}, {"D", 1.22}, {"V", 40}, {"X", 10}, {"G", 5},
                                  {"WIND_TEMP", 10}, {"Z2", 60}, {"WIND_DEGREE", 5}});
    pool.Calculate(other);
    // Codes without levels leave the animation table empty but still get the full distance table,
    // again 11 rows.
    EXPECT_TRUE(rows(QStringLiteral("select ID from HELDRA_ANIMATION where IDM=?"), {other.Id}).empty());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {other.Id}).front().value(0).toInt(), 11);
}

TEST_F(FireCores, PoolLevelsTakeTheNearestDistanceAndRoundedValues)
{
    const TPoolFire pool;
    // The pairs are distance and flux. For each reference level the row whose flux is closest
    // supplies the distance, without interpolation.
    const std::vector<TPoolLevelRow> levels = pool.Levels({{10, 20.0}, {20, 15.2}, {30, 14.9}, {40, 4.2}}, 28);
    ASSERT_EQ(levels.size(), 12u);
    // |14.9 - 15.0| = 0.1 beats |15.2 - 15.0| = 0.2, so 30 is taken and not 20, although 14.9 lies
    // below the level.
    EXPECT_EQ(levels[11].Distance, 30);   // 15.0: 14.9 is nearer than 15.2
    EXPECT_EQ(levels[1].Distance, 40);
    // The largest flux offered is 20.0, so a level of 100 falls back to its distance instead of
    // being left out.
    EXPECT_EQ(levels[7].Distance, 10);    // 100: the nearest is still the largest flux
    // Code 28 takes DP30 for 4.2 kW/m².
    EXPECT_EQ(levels[1].SColour, 0xCDE77E);   // DP30 0x7EE7CD

    // Stored rounded: G to 0.01, SF to 0.001.
    TMethodRow row = storedRow(QStringLiteral("P3"), 28, pool.Columns(), {});
    // The table row is written by hand so that GetLevels works on one known distance; being the
    // only candidate, it serves the 4.2 level, and 12.34567 is stored as 12.346.
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR5) values ('P3A', ?, 12.34567, 4.2)"), {row.Id});
    pool.GetLevels(row);
    EXPECT_EQ(rows(QStringLiteral("select SF from HELDRA_ANIMATION where IDM=? and G=4.2"), {row.Id}).front().value(0).toDouble(),
              12.346);
}

TEST_F(FireCores, PoolChecksAndTheUndeterminedFactor)
{
    const TPoolFire pool;
    TMethodRow empty;
    // The code matters to the check: 72 uses wind, so the vapour density is asked for as well.
    empty.MethodCode = 72;
    // With a diameter of 10 the limit is 5, so the unset X and the unset table limits, read as 0,
    // count as lying inside the pool.
    empty.Set(QStringLiteral("S1"), 10);
    const QStringList lines = pool.CheckParams(empty);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Pa - плотность окружающего воздуха"),
                                  QStringLiteral("X - расстояние от геометрического центра пролива до облучаемого объекта "
                                                 "меньше 1/2 диаметра пролива"),
                                  QStringLiteral(" - границы расчета меньше 1/2 диаметра пролива"),
                                  QStringLiteral("u - скорость движения человека"),
                                  QStringLiteral("pn - плотность насыщенных паров топлива при температуре кипения")}));

    // At X = d/2 the upright flame's factor is not defined: the box, q 0 and Qd 100 %.
    TMethodRow row = storedRow(QStringLiteral("P4"), 9, pool.Columns(),
                               {{"TG", 100}, {"ANGLE_DELTA", 0.06}, {"D", 1.22}, {"V", 40}, {"X", PoolDiameter(100) / 2},
                                {"G", 5}, {"CP", 1e-4}, {"WIND_TEMP", 10}, {"Z2", 20}, {"WIND_DEGREE", 5}});
    // X equals the radius exactly. The message only informs: the run goes on, writes its results
    // and builds the table from 10 to 20 by 5, the three rows counted at the end.
    const QList<TFireMessage> messages = pool.Calculate(row);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().Information);
    EXPECT_EQ(messages.front().Text, QStringLiteral("Фактор облученности для данного расстояния не может быть определен."));
    EXPECT_EQ(row.Value(QStringLiteral("QE1")), 0);
    EXPECT_EQ(row.Value(QStringLiteral("G1")), 100);

    // A negative step is refused with a warning and the table stays.
    row.Set(QStringLiteral("X"), 10);
    row.Set(QStringLiteral("WIND_DEGREE"), -5);
    const QList<TFireMessage> refused = pool.Calculate(row);
    ASSERT_FALSE(refused.isEmpty());
    // The refusal is expected as the last message, after whatever the single-point calculation
    // reports.
    EXPECT_EQ(refused.back().Text, NegativeStepText);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {row.Id}).front().value(0).toInt(), 3);
}

TEST_F(FireCores, PoolWindCodeTiltsTheFlame)
{
    const TPoolFire pool;
    // HISP is the vapour density, WIND_SPEED the wind and K10 the volume that enables the
    // equipment's probit.
    TMethodRow row = storedRow(QStringLiteral("P5"), 72, pool.Columns(),
                               {{"TG", 100}, {"ANGLE_DELTA", 0.06}, {"D", 1.22}, {"HISP", 3}, {"WIND_SPEED", 5}, {"V", 40},
                                {"X", 20}, {"G", 5}, {"K10", 100}, {"WIND_TEMP", 10}, {"Z2", 30}, {"WIND_DEGREE", 10}});
    EXPECT_TRUE(pool.Calculate(row).isEmpty());
    const double uStar = row.Value(QStringLiteral("TVE"));
    EXPECT_GT(uStar, 1);
    // Here the scale velocity is ∛(0.06·9.81·11.284/3) = 1.303, so u* = 5/1.303 = 3.84 and the
    // tilt in C0 is about 59.3°.
    EXPECT_NEAR(row.Value(QStringLiteral("C0")), std::acos(1 / std::sqrt(uStar)) * 180 / std::numbers::pi, 1e-9);
    const TFlameRadiation r = pool.CalcForX(row, 20, 0);
    EXPECT_NEAR(row.Value(QStringLiteral("QE1")), r.Q, 1e-9);
    EXPECT_NEAR(row.Value(QStringLiteral("TOX")), HeatExposureProbit(9, r.Q), 1e-9);
    const auto table = rows(QStringLiteral("select VAR5, VAR10, VAR13 from HELDRA_ADDONS where IDM=? order by VAR1"), {row.Id});
    // From 10 to 30 by 10 there are three rows, so table[1] is the one at 20.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_NE(table[1].value(0).toDouble(), table[1].value(1).toDouble());   // the wind tilts and lengthens the flame
    EXPECT_FALSE(table[1].value(2).isNull());                                // a volume gives the equipment's probit
}

// ---- spill fire ----

TEST_F(FireCores, SpillDiameterTiltAndFlame)
{
    const TSpillFire spill;
    TMethodRow row;
    // C0 is the wind speed here, while WIND_DEGREE receives the computed tilt; in the jet and pool
    // tests that column is the table's step.
    for (const auto& [column, value] : {std::pair{"G1_1", 1000.0}, {"G1_2", 800.0}, {"G2_1", 0.0}, {"CL01", 1.0},
                                        {"G2_2", 10.0}, {"C0", 2.0}, {"K1", 0.05}, {"K9", 1.2}, {"K10", 3.0}})
        row.Set(QLatin1String(column), value);
    spill.CalcFlame(row);
    EXPECT_EQ(row.Value(QStringLiteral("G2")), 20);
    EXPECT_EQ(row.Value(QStringLiteral("H")), 0);   // no tray
    // The liquid's volume is 1000/800 = 1.25, and the spill area in G comes to 25.
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("G")), 25);
    row.Set(QStringLiteral("CL01"), 2);
    spill.CalcFlame(row);
    // With CL01 at 2 the diameter follows from that area: √(4·25/π) = 5.642.
    EXPECT_NEAR(row.Value(QStringLiteral("G2")), 5.642, 5e-4);
    EXPECT_GT(row.Value(QStringLiteral("G1")), 0);

    EXPECT_EQ(SpillFlameTilt(0.59), 0);
    // At u* = 1 the angle is arccos 0.75 = 41.41°, so this tilt law, unlike the pool's, already
    // leans the flame at 1.
    EXPECT_NEAR(SpillFlameTilt(1), 41.41, 5e-3);
    // No wind: no tilt and no infinite flame length.
    row.Set(QStringLiteral("C0"), 0);
    spill.CalcFlame(row);
    EXPECT_EQ(row.Value(QStringLiteral("WIND_DEGREE")), 0);
    EXPECT_TRUE(std::isfinite(row.Value(QStringLiteral("G1"))));
}

TEST_F(FireCores, SpillFactorsEmptyOutsideTheirRange)
{
    const TSpillFire spill;
    TMethodRow row = storedRow(QStringLiteral("S1"), 180, spill.Columns(), {{"G2", 0}, {"G1", 0}, {"V", 50}, {"X", 10}});
    spill.CalcFq(row);
    // The factors and flux must be null rather than 0, so that "not computable" stays
    // distinguishable from a real zero.
    for (const char* column : {"K6", "K7", "K8", "QE1"})
        EXPECT_TRUE(row.IsNull(QLatin1String(column))) << column;
    EXPECT_EQ(row.Value(QStringLiteral("K3")), 0);
    // Inside the spill: no factors, no flux.
    row.Set(QStringLiteral("G2"), 20);
    row.Set(QStringLiteral("G1"), 30);
    // Distance 8 is less than the radius 20/2 = 10.
    const TSpillFactors inside = spill.CalcForX(row, 8);
    EXPECT_FALSE(inside.Fq.has_value());
    EXPECT_FALSE(inside.Q.has_value());
    const TSpillFactors outside = spill.CalcForX(row, 40);
    ASSERT_TRUE(outside.Q.has_value());
    // Surface emission 50 times the upright flame's factor times the air's transmittance: the
    // spill shares the pool's view factor.
    EXPECT_NEAR(*outside.Q, 50 * UprightFlameFactors(30, 20, 40).Fq * FlameTransmittance(40, 20), 1e-12);
}

TEST_F(FireCores, SpillTableColoursAndKeptTables)
{
    const TSpillFire spill;
    // WIND_TEMP and T are the start and end, but the step is in WIND_SPEED, unlike in the other
    // cores. From 10 to 50 by 10 gives five rows.
    TMethodRow row = storedRow(QStringLiteral("S2"), 180, spill.Columns(),
                               {{"G2", 8}, {"G1", 12}, {"V", 50}, {"X", 20}, {"WIND_TEMP", 10}, {"T", 50}, {"WIND_SPEED", 10},
                                {"K17", 50}});
    ASSERT_TRUE(spill.WriteTable(row));
    const auto table = rows(QStringLiteral("select VAR1, VAR2, VAR5, VAR8, VAR13 from HELDRA_ADDONS where IDM=? order by VAR1"),
                            {row.Id});
    ASSERT_EQ(table.size(), 5u);
    // The colours run from red, 255, to green, 65280, and the last two rows are both green.
    const int colours[] = {255, 16511, 32767, 65280, 65280};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(table[i].value(1).toInt(), colours[i]) << i;
    EXPECT_FALSE(table[0].value(4).isNull());
    // A step of 0, or a start not before the end, keeps the table.
    row.Set(QStringLiteral("WIND_SPEED"), 0);
    EXPECT_FALSE(spill.WriteTable(row));
    row.Set(QStringLiteral("WIND_SPEED"), 10);
    // Start and end are now both 50: equal limits are refused as well, not just reversed ones.
    row.Set(QStringLiteral("WIND_TEMP"), 50);
    EXPECT_FALSE(spill.WriteTable(row));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {row.Id}).front().value(0).toInt(), 5);

    // A row inside the spill has no flux and probit 0.
    row.Set(QStringLiteral("WIND_TEMP"), 2);
    row.Set(QStringLiteral("T"), 12);
    const std::vector<TSpillTableRow> near = spill.DistanceTable(row);
    ASSERT_FALSE(near.empty());
    EXPECT_FALSE(near.front().Q.has_value());
    EXPECT_EQ(near.front().Probit, 0);
    EXPECT_FALSE(near.front().EquipmentProbit.has_value());

    TMethodRow missing;
    EXPECT_EQ(TSpillFire::CheckAllParamText(spill.CheckAllParam(missing)),
              QStringLiteral("Расчет не выполнен т.к.:\r\n- не указана плотность разлившейся жидкости\r\n"
                             "- не указана плотность пара\r\n- не указана плотность воздуха"));
    EXPECT_FALSE(spill.Calculate(missing));
}

// ---- flame shape ----

TEST_F(FireCores, FlameShapeHumidityWindAndDiameter)
{
    EXPECT_EQ(HumidityCoefficient(20), 1.0);
    // The bands include their upper bound: exactly 50 is still 0.96, and anything just above it
    // falls to 0.92.
    EXPECT_EQ(HumidityCoefficient(50), 0.96);
    EXPECT_EQ(HumidityCoefficient(50.01), 0.92);

    const TFlameShape shape;
    TMethodRow row;
    row.Set(QStringLiteral("CL05"), 2);
    row.Set(QStringLiteral("K13"), 100);
    row.Set(QStringLiteral("K12"), 40);
    shape.CalcDekv(row);
    // The equivalent diameter is four times the area over the perimeter, 4·100/40 = 10; M is its
    // half.
    EXPECT_EQ(row.Value(QStringLiteral("G2")), 10);
    EXPECT_EQ(row.Value(QStringLiteral("M")), 5);
    // Still flame: u* and θ 0; wind 0 with the wind formula: L 0.
    row.Set(QStringLiteral("CL06"), 1);
    row.Set(QStringLiteral("G1_1"), 0.06);
    row.Set(QStringLiteral("K9"), 1.2);
    row.Set(QStringLiteral("HISP"), 3);
    shape.CalcLF(row);
    EXPECT_EQ(row.Value(QStringLiteral("K14")), 0);
    EXPECT_EQ(row.Value(QStringLiteral("K16")), 0);
    EXPECT_GT(row.Value(QStringLiteral("K15")), 0);
    row.Set(QStringLiteral("CL06"), 2);
    shape.CalcLF(row);
    EXPECT_EQ(row.Value(QStringLiteral("K15")), 0);
    // A zero diameter leaves no NaN behind.
    row.Set(QStringLiteral("G2"), 0);
    // The wind is set so that the zero length below comes from the missing diameter, not from calm
    // air as in the check above.
    row.Set(QStringLiteral("WIND_SPEED"), 3);
    shape.CalcLF(row);
    shape.CalcRStar(row);
    EXPECT_EQ(row.Value(QStringLiteral("K15")), 0);
    EXPECT_EQ(row.Value(QStringLiteral("K26")), 0);
}

TEST_F(FireCores, FlameShapeEmittersAtTheirLimits)
{
    const TFlameShape shape;
    TMethodRow row;
    row.Set(QStringLiteral("Q0"), 100);
    row.Set(QStringLiteral("K4"), 1);
    // The sphere of β 60: θ 20 sees it whole, θ 40 in part.
    row.Set(QStringLiteral("M"), 5);
    row.Set(QStringLiteral("K6"), 60);
    row.Set(QStringLiteral("K5"), 20);
    const double nu = 1 - 0.12 * std::log10(20.0);
    // K5 is θ. With ν = 1 - 0.12·lg 20 = 0.844, the flux is 100·0.844·(5/20)²·cos 20° ≈ 4.956.
    EXPECT_NEAR(shape.CountQ(row, 2, 20), 100 * nu * std::pow(5.0 / 20, 2) * std::cos(20 * std::numbers::pi / 180), 1e-9);
    row.Set(QStringLiteral("K5"), 40);
    EXPECT_NEAR(shape.CountQ(row, 2, 20), 100 * nu * SphereViewFactor(20, 40, 60, 5), 1e-9);
    // Near the sphere the partial view differs from the whole one.
    EXPECT_GT(std::fabs(SphereViewFactor(6, 40, 60, 5) - std::pow(5.0 / 6, 2) * std::cos(40 * std::numbers::pi / 180)), 1e-3);
    // Half-cylinders, rays Л1-Л6, at x = R: 0.
    row.Set(QStringLiteral("CL02"), 1);
    row.Set(QStringLiteral("K5"), 10);
    row.Set(QStringLiteral("K6"), 10);
    EXPECT_EQ(shape.CountQ(row, 3, 5), 0);
    EXPECT_GT(shape.CountQ(row, 3, 20), 0);
    // The cone where ρ ≤ s·tg β leaves its formula's domain: 0, not NaN; no shape: 0.
    row.Set(QStringLiteral("CL04"), 1);
    row.Set(QStringLiteral("K5"), 45);
    row.Set(QStringLiteral("K6"), 10);
    row.Set(QStringLiteral("K7"), 20);
    EXPECT_EQ(shape.CountQ(row, 5, 5), 0);
    EXPECT_EQ(shape.CountQ(row, 0, 20), 0);
}

TEST_F(FireCores, FlameShapeTableOfTheWindowsDefaults)
{
    const TFlameShape shape;
    // WIND_DEGREE is the step here, and the range 0 to 50 by 0.5 has to give 100 rows.
    TMethodRow row = storedRow(QStringLiteral("G1"), 182, shape.Columns(),
                               {{"CL05", 2}, {"K13", 100}, {"K12", 40}, {"CL06", 1}, {"G1_1", 0.06}, {"K9", 1.2}, {"K1", 60},
                                {"G1", 50000}, {"K2", 0.3}, {"SF", 300}, {"CL01", 3}, {"CL02", 2}, {"K5", 10}, {"K6", 10},
                                {"G2", 10}, {"WIND_TEMP", 0}, {"T", 50}, {"WIND_DEGREE", 0.5}});
    ASSERT_TRUE(shape.Calculate(row).isEmpty());
    // Matches 0.3·50000/300 = 50. K4 then comes from the humidity of 60, which is in the band
    // above 50.
    EXPECT_EQ(row.Value(QStringLiteral("Q0")), 50);
    EXPECT_EQ(row.Value(QStringLiteral("K4")), 0.92);
    const auto table = rows(QStringLiteral("select VAR1, VAR2, VAR4, VAR5 from HELDRA_ADDONS where IDM=? order by VAR1"), {row.Id});
    ASSERT_EQ(table.size(), 100u);
    // The colour span from 255 to 65280 is shared over 99 steps: 65025/99 = 656.8, rounded to 657.
    // The rows then go 255, 912, 1569.
    EXPECT_EQ(ColourIncrement(99), 657);
    // The table begins one step after the start 0, where the logarithm and the division by
    // distance have no value; row i is at 0.5·(i + 1).
    EXPECT_EQ(table[0].value(0).toDouble(), 0.5);
    EXPECT_EQ(table[0].value(1).toInt(), 255);
    EXPECT_EQ(table[1].value(1).toInt(), 912);
    EXPECT_EQ(table[2].value(1).toInt(), 1569);
    EXPECT_NE(table[97].value(1).toInt(), 65280);
    EXPECT_EQ(table[98].value(0).toDouble(), 49.5);
    // Plain stepping would give 255 + 98·657 = 64641 here, so the last two rows are set to green
    // rather than reached by the increment.
    EXPECT_EQ(table[98].value(1).toInt(), 65280);
    EXPECT_EQ(table[99].value(1).toInt(), 65280);
    // Row 19 is at 10 m, so the transmittance is 0.92 - 0.12·1 = 0.80.
    EXPECT_NEAR(table[19].value(2).toDouble(), 0.92 - 0.12 * std::log10(10.0), 1e-12);
    EXPECT_NEAR(table[19].value(3).toDouble(), shape.CountQ(row, 3, 10), 1e-12);

    // A step of 0 is refused and the table stays.
    row.Set(QStringLiteral("WIND_DEGREE"), 0);
    const QList<TFireMessage> refused = shape.Calculate(row);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.front().Text, NonPositiveStepText);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {row.Id}).front().value(0).toInt(), 100);
}

TEST_F(FireCores, FlameShapeChecks)
{
    const TFlameShape shape;
    TMethodRow row;
    row.Set(QStringLiteral("CL01"), 1);
    row.Set(QStringLiteral("WIND_TEMP"), 10);
    EXPECT_EQ(shape.CheckAllParam(row).size(), 6);
    row.Set(QStringLiteral("CL01"), 4);
    row.Set(QStringLiteral("T"), 20);
    row.Set(QStringLiteral("SF"), 1);
    row.Set(QStringLiteral("G2"), 30);
    // The start 10 is less than the radius 30/2 = 15, the one complaint left once the other inputs
    // are given.
    EXPECT_EQ(shape.CheckAllParam(row),
              QStringList{QStringLiteral("- начальная точка расчета должна быть за пределами факела, т.е. больше r")});
    row.Set(QStringLiteral("CL01"), 5);   // the cone has no test of its own
    EXPECT_TRUE(shape.CheckAllParam(row).isEmpty());
}

// ---- flame tilt ----

TEST_F(FireCores, FlameTiltAndItsMissingInputs)
{
    // The scale velocity is 1 with these inputs, so u* equals the wind speed, 4, and cos θ = 1/√4
    // = 0.5.
    const TFlameTilt four = FlameTilt(4, 1, 9.81, 1);
    EXPECT_NEAR(four.UStar, 4, 1e-12);
    EXPECT_NEAR(four.CosTheta, 0.5, 1e-12);
    EXPECT_NEAR(four.ThetaDeg, 60, 1e-9);
    // u* = 1 is the last value without a tilt; a negative wind also ends up upright.
    const TFlameTilt one = FlameTilt(1, 1, 9.81, 1);
    EXPECT_EQ(one.CosTheta, 1);
    EXPECT_EQ(one.ThetaDeg, 0);
    EXPECT_EQ(FlameTilt(-3, 1, 9.81, 1).ThetaDeg, 0);
    // A zero counts as not given, and each of the three inputs adds its own line in a fixed order.
    EXPECT_EQ(FlameTiltMissing(0, 0, 0),
              (QStringList{QStringLiteral("- не указана массовая скорость выгорания"),
                           QStringLiteral("- не указана плотность насыщенных паров топлива при температуре кипения"),
                           QStringLiteral("- не указан диаметр пролива")}));
    EXPECT_TRUE(FlameTiltMissing(1, 1, 1).isEmpty());
}
