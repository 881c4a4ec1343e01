// The condensed-charge law, the condensed explosive method on the test database (its check, the
// distance table in pascals whatever the unit, the zones by the rough estimate and by the table, the
// boundaries beyond the table and the wave parameters) and the destruction radii by the TNT
// equivalent.
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/CondensedExplosion.h"
#include "modules/hazard/core/explosion/TntRadii.h"
#include "modules/hazard/core/kernels/CondensedCharge.h"

#include <cmath>

using namespace heldra;

TEST(CondensedCharge, ThousandKilogramsAtHundredMetres)
{
    const TChargeWave wave = ChargeWaveAt(1000, 100);
    ASSERT_TRUE(wave.Valid);
    EXPECT_NEAR(wave.Scaled, 10, 1e-12);
    EXPECT_NEAR(wave.Overpressure, 11800, 1e-6);
    EXPECT_NEAR(wave.Impulse, 400, 1e-9);
    EXPECT_NEAR(ChargeCompressionTime(1000, 100), 0.04743, 1e-5);
    EXPECT_NEAR(ChargeRarefactionTime(1000), 0.13, 1e-12);
    EXPECT_NEAR(ChargeRarefactionPressure(100), -0.3, 1e-12);
    // No charge or no distance gives no wave rather than a division by zero or a root of a negative.
    for (const auto& [charge, distance] : {std::pair{0.0, 100.0}, {-5.0, 100.0}, {1000.0, 0.0}})
        EXPECT_FALSE(ChargeWaveAt(charge, distance).Valid) << charge << " " << distance;
    EXPECT_EQ(ChargeCompressionTime(-1, 100), 0);
    EXPECT_EQ(ChargeRarefactionTime(0), 0);
}

class CondensedMethod : public HazardFixture
{
protected:
    void SetUp() override { CreateDM(); }

    // A stored method row of 1000 kg (or the given charge and unit), the table to 2000 m by 100 m.
    static TMethodRow storedRow(const QString& accident, std::initializer_list<std::pair<const char*, double>> changes = {})
    {
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {accident});
        DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID=?"), {accident});
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG) values (?, '0000001', '50')"), {accident});
        TMethodRow row = InsertMethodRow(accident, CondensedExplosiveKind);
        for (const auto& [column, value] : {std::pair{"K1", 1000.0}, {"CL03", 1.0}, {"METEO_PPA", 101325.0}, {"C0", 330.0},
                                            {"V", 2000.0}, {"WIND_TEMP", 100.0}, {"X", 500.0}})
            row.Set(QLatin1String(column), value);
        for (const auto& [column, value] : changes)
            row.Set(QLatin1String(column), value);
        SaveMethodRow(row);
        return *LoadMethodRow(accident, CondensedExplosiveKind, TCondensedMethod().Columns());
    }
    static std::vector<QVariantList> table(const TMethodRow& row)
    {
        return DM->GetRows(QStringLiteral("select VAR1, VAR2, VAR8, VAR9, VAR3, VAR11 from HELDRA_ADDONS where IDM=? order by VAR1"),
                           {row.Id});
    }
    static std::vector<double> radii(const TMethodRow& row)
    {
        std::vector<double> values;
        for (const TCondensedZone& zone : CondensedZones)
            values.push_back(row.IsNull(QLatin1String(zone.Column)) ? -1 : row.Value(QLatin1String(zone.Column)));
        return values;
    }

    const TCondensedMethod method{};
};

TEST_F(CondensedMethod, CheckListsEveryFailedInput)
{
    struct TCase
    {
        std::initializer_list<std::pair<const char*, double>> Changes;
        QStringList Lines;
    };
    const TMethodRow base = storedRow(QStringLiteral("C0"));
    for (const TCase& c : std::initializer_list<TCase>{
             {{}, {}},
             {{{"K2", 1.5}}, {QStringLiteral("- расход энергии на образование воронки не должен превышать 1;")}},
             // η 0 is refused only for a ground explosion.
             {{{"K2", 0}, {"CL02", 1}}, {QStringLiteral("- расход энергии на образование воронки не должен быть равен 0;")}},
             {{{"K2", 0}, {"CL02", 0}}, {}},
             {{{"K1", 0}}, {QStringLiteral("- не указан тротиловый эквивалент;")}},
             {{{"K1", -1}}, {QStringLiteral("- тротиловый эквивалент должен быть больше 0;")}},
             // A step that drops to 0 as whole metres, and a negative one.
             {{{"WIND_TEMP", 0.5}}, {QStringLiteral("- не указан шаг расчета;")}},
             {{{"WIND_TEMP", -10}}, {QStringLiteral("- шаг расчета должен быть больше 0;")}},
             {{{"K2", 2}, {"K1", 0}, {"WIND_TEMP", 0}},
              {QStringLiteral("- расход энергии на образование воронки не должен превышать 1;"),
               QStringLiteral("- не указан тротиловый эквивалент;"), QStringLiteral("- не указан шаг расчета;")}},
         }) {
        TMethodRow row = base;
        for (const auto& [column, value] : c.Changes)
            row.Set(QLatin1String(column), value);
        EXPECT_EQ(method.CheckAllParam(row), c.Lines) << c.Lines.join(QLatin1Char(' ')).toStdString();
    }
    TMethodRow row = base;
    row.Clear(QStringLiteral("V"));
    EXPECT_EQ(method.CheckAllParam(row), QStringList{QStringLiteral("- не указано максимальное удаление для расчета;")});
}

TEST_F(CondensedMethod, TableInPascalsWhateverTheUnit)
{
    for (const auto& [charge, unit] : {std::pair{1000.0, 1.0}, {1.0, 2.0}, {0.001, 3.0}}) {
        TMethodRow row = storedRow(QStringLiteral("C1"), {{"K1", charge}, {"CL03", unit}});
        EXPECT_DOUBLE_EQ(method.Charge(row), 1000) << unit;
        method.CalcParams(row);
        const auto rows = table(row);
        ASSERT_EQ(rows.size(), 20u) << unit;
        EXPECT_EQ(rows.front().value(0).toDouble(), 100);
        EXPECT_NEAR(rows.front().value(2).toDouble(), 11800, 1e-6) << unit;
        EXPECT_NEAR(rows.front().value(3).toDouble(), 400, 1e-9) << unit;
        // Red at the first distance, green at the last, the steps between.
        EXPECT_EQ(rows.front().value(1).toInt(), 255);
        EXPECT_EQ(rows.back().value(1).toInt(), 65280);
        EXPECT_EQ(rows[1].value(1).toInt(), 255 + 3251);
        EXPECT_FALSE(rows.front().value(4).isNull());
        // The rough radii take the charge in kilograms too.
        method.SetZones(row, TCondensedZoneMode::Rough);
        const std::vector<double> expected{25.44, 37.49, 64.26, 187.44, 374.88, 25.44};
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(radii(row)[i], expected[i], 0.005) << unit << " zone " << i + 1;
        EXPECT_EQ(row.Value(QStringLiteral("CL04")), 1);
    }
    EXPECT_NEAR(OverpressureInUnit(11800, 2), 11.8, 1e-12);
    EXPECT_NEAR(ImpulseInUnit(400, 3), 0.0004, 1e-15);
    EXPECT_EQ(OverpressureInUnit(11800, 1), 11800);
}

TEST_F(CondensedMethod, ShortTablesAndTheRowsOfOthers)
{
    // A last distance below the step gives no rows, yet the rough radii.
    TMethodRow row = storedRow(QStringLiteral("C2"), {{"V", 50.0}});
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR8) values ('other', ?, 777777)"), {row.Id});
    method.CalcParams(row);
    EXPECT_EQ(table(row).size(), 1u);   // only the row of another user
    method.SetZones(row, TCondensedZoneMode::Rough);
    EXPECT_NEAR(radii(row)[0], 25.44, 0.005);
    EXPECT_EQ(method.SetZones(row, TCondensedZoneMode::Table), QList<int>());
    EXPECT_EQ(radii(row), std::vector<double>(6, -1));
    EXPECT_EQ(row.Value(QStringLiteral("CL04")), 2);

    // One row is red: the first-row rule wins over the last-row rule.
    row = storedRow(QStringLiteral("C2"), {{"V", 100.0}});
    method.CalcParams(row);
    ASSERT_EQ(table(row).size(), 1u);
    EXPECT_EQ(table(row).front().value(1).toInt(), 255);

    // No zone mode chosen: every radius goes, and the mode with them.
    method.SetZones(row, TCondensedZoneMode::None);
    EXPECT_EQ(radii(row), std::vector<double>(6, -1));
    EXPECT_TRUE(row.IsNull(QStringLiteral("CL04")));
}

TEST_F(CondensedMethod, TableZonesAndBoundariesBeyondTheTable)
{
    TMethodRow row = storedRow(QStringLiteral("C3"));
    method.CalcParams(row);
    EXPECT_TRUE(method.SetZones(row, TCondensedZoneMode::Table).isEmpty());
    // 11.8 kPa at 100 m: zones 1, 2, 3 and 6 are exceeded nowhere; 7 kPa falls by 200 m, 2.5 kPa by
    // 400 m.
    EXPECT_EQ(radii(row), (std::vector<double>{-1, -1, -1, 200, 400, -1}));

    // The boundary of zone 5 at the last distance drops its radius and warns.
    row = storedRow(QStringLiteral("C3"), {{"V", 400.0}});
    method.CalcParams(row);
    EXPECT_EQ(method.SetZones(row, TCondensedZoneMode::Table), QList<int>{5});
    EXPECT_EQ(radii(row)[4], -1);
    // ... and so does a threshold still exceeded at the last distance.
    row = storedRow(QStringLiteral("C3"), {{"V", 300.0}});
    method.CalcParams(row);
    EXPECT_EQ(method.SetZones(row, TCondensedZoneMode::Table), QList<int>{5});
    EXPECT_EQ(BeyondRangeText({5}), QStringLiteral("Граница порога 50% выживания находится за пределами расчета.\r\n"
                                                   "Для получения достоверных данных увеличте значение поля "
                                                   "\"Расчет для макс. удаления\""));
    EXPECT_TRUE(BeyondRangeText({}).isEmpty());

    // A fine step finds the near zones.
    row = storedRow(QStringLiteral("C3"), {{"WIND_TEMP", 10.0}});
    method.CalcParams(row);
    method.SetZones(row, TCondensedZoneMode::Table);
    EXPECT_EQ(radii(row)[0], 40);
}

TEST_F(CondensedMethod, WaveParametersOverDistance)
{
    const TMethodRow row = storedRow(QStringLiteral("C4"), {{"K1", 1.0}, {"CL03", 2.0}});
    auto values = [&](TWaveParameter parameter) {
        method.CalcWaveParams(row, parameter);
        return DM->GetRows(QStringLiteral("select VAL01, VAL03 from HELDRA_ADDITION where IDM=? and DELTAT=0 and DELAYT=? "
                                          "order by VAL01"),
                           {row.Id, static_cast<int>(parameter)});
    };
    const auto compression = values(TWaveParameter::CompressionTime);
    ASSERT_EQ(compression.size(), 20u);
    EXPECT_NEAR(compression.front().value(1).toDouble(), 0.04743, 1e-5);
    EXPECT_NEAR(values(TWaveParameter::RarefactionPressure).front().value(1).toDouble(), -0.3, 1e-12);
    const auto rarefaction = values(TWaveParameter::RarefactionTime);
    EXPECT_NEAR(rarefaction.back().value(1).toDouble(), 0.13, 1e-12);
    // A second run replaces the parameter's rows, and leaves the others.
    EXPECT_EQ(values(TWaveParameter::CompressionTime).size(), 20u);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDITION where IDM=?"), {row.Id}),
              QStringLiteral("60"));
}

class TntRadiusMethod : public HazardFixture
{
protected:
    void SetUp() override { CreateDM(); }
    const TTntRadiusMethod method;
};

TEST_F(TntRadiusMethod, MassEquivalentAndRadiiByMode)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG) values ('T1', '0000001', '50')"));
    TMethodRow row = InsertMethodRow(QStringLiteral("T1"), 189);
    for (const auto& [column, value] : {std::pair{"TR_TOP", 1.0}, {"M", 1000.0}, {"Q0", 0.1}, {"QE1", 46000.0}})
        row.Set(QLatin1String(column), value);
    method.Calculate(row);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("ZM")), 100);
    EXPECT_NEAR(row.Value(QStringLiteral("QE2")), 452.31, 0.005);
    const std::array<double, 5> expected{15.18, 22.36, 38.34, 111.82, 223.64};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(row.Value(QLatin1String(TntRadiusZones[i].Column)), expected[i], 0.005) << i;

    // The unstable compound above 5000 kg takes R = K·∛W.
    row.Set(QStringLiteral("TR_TOP"), 2);
    row.Set(QStringLiteral("M"), 6000);
    row.Set(QStringLiteral("QE1"), TntExplosionHeat);
    EXPECT_TRUE(TTntRadiusMethod::SimpleLaw(row));
    method.Calculate(row);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("ZM")), 6000);
    EXPECT_NEAR(row.Value(QStringLiteral("K1")), 3.8 * std::cbrt(6000.0), 1e-9);

    // 8000 kg of a cloud of which half takes part: the law follows the 4000 kg.
    row.Set(QStringLiteral("TR_TOP"), 1);
    row.Set(QStringLiteral("M"), 8000);
    row.Set(QStringLiteral("Q0"), 0.5);
    EXPECT_FALSE(TTntRadiusMethod::SimpleLaw(row));
    method.Calculate(row);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("ZM")), 4000);
    const double tnt = row.Value(QStringLiteral("QE2"));
    EXPECT_NEAR(row.Value(QStringLiteral("K1")), 3.8 * std::cbrt(tnt) / std::pow(1 + std::pow(3180 / tnt, 2), 1.0 / 6), 1e-9);

    // No heat leaves no radius of the run before.
    row.Set(QStringLiteral("QE1"), 0);
    method.Calculate(row);
    EXPECT_EQ(row.Value(QStringLiteral("QE2")), 0);
    for (const TTntRadiusZone& zone : TntRadiusZones)
        EXPECT_TRUE(row.IsNull(QLatin1String(zone.Column))) << zone.Column;

    SaveMethodRow(row);
    method.SetColorTable(row);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select SCOLOR from HELDRA_ANIMATION where IDM=? and G=1"), {row.Id}),
              QStringLiteral("16711680"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select SCOLOR from HELDRA_ANIMATION where IDM=? and G=4"), {row.Id}),
              QStringLiteral("32896"));
    EXPECT_TRUE(IsTntRadiusKind(1148));
    EXPECT_FALSE(IsTntRadiusKind(150));
}
