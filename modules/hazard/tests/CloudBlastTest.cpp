// The fuel-air cloud explosion: the effective energy and its factors, the wave laws of gas and
// heterogeneous clouds, the distance table with its colours and probabilities, the radii of the zones
// of harm, the degrees of building destruction and the headless risk run on the test database.

#include "HazardFixture.h"
#include "MethodRowInputs.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/CloudBlast.h"
#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/mapwindow/MapMethods.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"

#include <cmath>

using namespace heldra;

namespace {

// 1000 kg of a gas of 46 MJ/kg at its stoichiometric concentration, detonating, the table to 100 m
// by 10 m.
TMethodRow Cloud(std::initializer_list<std::pair<const char*, double>> changes = {})
{
    return Inputs({{"M", 1000}, {"Q0", 46}, {"K1", 0.07}, {"K2", 0.07}, {"METEO_PPA", 0.101}, {"C0", 330},
                   {"CL01", 1}, {"CL02", 1}, {"CL03", 3}, {"KATM", 2}, {"CL05", 0}, {"WIND_TEMP", 0}, {"T", 100},
                   {"WIND_DEGREE", 10}},
                  changes);
}

double Number(const TWaveRow& row, const char* column)
{
    return row.ValueOf(QLatin1String(column)).toDouble();
}

}   // namespace

class CloudBlast : public HazardFixture
{
protected:
    void SetUp() override { CreateDM(); }
    TCloudBlastMethod method;
};

TEST_F(CloudBlast, EffectiveEnergyFactorsAndKeptInputs)
{
    TMethodRow row = Cloud({{"K2", 0.08}});
    ASSERT_TRUE(method.Calculate(row));
    // The ratio applies whichever concentration is larger.
    EXPECT_NEAR(row.Value(QStringLiteral("K3")), 1000 * 46 * 0.08 / 0.07, 1e-9);
    EXPECT_NEAR(row.Value(QStringLiteral("K9")), 43 * std::pow(1000.0, 1.0 / 6), 1e-9);
    EXPECT_EQ(row.Value(QStringLiteral("K4")), 3);
    // The inputs stay as entered: the concentrations and the user's sensitivity class.
    EXPECT_EQ(row.Value(QStringLiteral("K1")), 0.07);
    EXPECT_EQ(row.Value(QStringLiteral("K2")), 0.08);
    EXPECT_EQ(row.Value(QStringLiteral("KATM")), 2);

    TMethodRow ground = Cloud({{"CL05", 1}});
    method.Calculate(ground);
    EXPECT_DOUBLE_EQ(ground.Value(QStringLiteral("K3")), 2 * 46000);
    // Only a heterogeneous deflagration takes 3/4.
    for (const auto& [kind, regime, share] : {std::tuple{2, 2, 0.75}, {2, 1, 1.0}, {1, 2, 1.0}}) {
        TMethodRow varied = Cloud({{"CL02", double(kind)}, {"CL01", double(regime)}});
        method.Calculate(varied);
        EXPECT_DOUBLE_EQ(varied.Value(QStringLiteral("K3")), share * 46000) << kind << ' ' << regime;
    }
    // Without с_г the stored E stays, also for a heterogeneous deflagration, whose share it holds already;
    // without с_ст E is 0.
    TMethodRow noMean = Cloud({{"K1", 0}, {"K3", 123}, {"CL01", 2}, {"CL02", 2}});
    EXPECT_FALSE(method.Calculate(noMean));
    EXPECT_EQ(noMean.Value(QStringLiteral("K3")), 123);
    TMethodRow noStoichiometric = Cloud({{"K2", 0}});
    method.Calculate(noStoichiometric);
    EXPECT_EQ(noStoichiometric.Value(QStringLiteral("K3")), 0);
    EXPECT_TRUE(method.Rows(noStoichiometric).isEmpty());
}

TEST_F(CloudBlast, TableFollowsTheGasDetonationLaws)
{
    TMethodRow row = Cloud();
    method.Calculate(row);
    const QList<TWaveRow> rows = method.Rows(row);
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0].Distance, 10);
    EXPECT_EQ(rows[9].Distance, 100);
    EXPECT_EQ(rows[0].Colour, 255);
    EXPECT_EQ(rows[8].Colour, 65280);
    EXPECT_EQ(rows[9].Colour, 65280);
    EXPECT_EQ(rows[1].Colour, 255 + 6502);
    // At 50 m: Rx = 50/(E/P0)^(1/3) with E in MJ and P0 in MPa; the impulse curve takes 0.009.
    const double e = 46000, p0 = 0.101;
    const double rx = 50 / std::cbrt(e / p0);
    const double l = std::log(rx);
    const double dp = p0 * std::exp(-1.124 - 1.66 * l + 0.26 * l * l);
    const double impulse = std::exp(-3.4217 - 0.898 * l - 0.009 * l * l) * std::pow(p0, 2.0 / 3) * std::cbrt(e) / 330;
    EXPECT_NEAR(Number(rows[4], "VAR8"), dp, 1e-12);
    EXPECT_NEAR(Number(rows[4], "VAR9"), impulse, 1e-15);
    // Probits of Pa and Pa·s.
    EXPECT_NEAR(Number(rows[4], "VAR3"), ProbitToPercent(1, WallDamageProbit(dp * 1e6, impulse * 1e6)), 1e-9);
    EXPECT_NEAR(Number(rows[4], "VAR11"), ProbitToPercent(1, ThrowProbit(dp * 1e6, impulse * 1e6)), 1e-9);
    EXPECT_NEAR(Number(rows[4], "VAR5"), ProbitToPercent(1, KnockdownProbit(dp * 1e6, impulse * 1e6, p0 * 1e6)), 1e-9);
}

TEST_F(CloudBlast, DeflagrationBoundsAndZeroWave)
{
    // Rx below 0.34 takes the values of 0.34: 5 m and 10 m are both inside.
    TMethodRow row = Cloud({{"CL01", 2}, {"T", 10}, {"WIND_DEGREE", 5}});
    method.Calculate(row);
    const QList<TWaveRow> rows = method.Rows(row);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_GT(Number(rows[0], "VAR8"), 0);
    EXPECT_DOUBLE_EQ(Number(rows[0], "VAR8"), Number(rows[1], "VAR8"));
    EXPECT_DOUBLE_EQ(Number(rows[0], "VAR9"), Number(rows[1], "VAR9"));
    // A heterogeneous detonation near the cloud: Px 18.
    TMethodRow heterogeneous = Cloud({{"CL02", 2}, {"T", 10}});
    method.Calculate(heterogeneous);
    EXPECT_NEAR(Number(method.Rows(heterogeneous)[0], "VAR8"), 18 * 0.101, 1e-12);
    // A deflagration whose flame speed was never computed has no wave: the probabilities stay empty.
    TMethodRow still = Cloud({{"CL01", 2}, {"K3", 46000}, {"K9", 0}});
    const QList<TWaveRow> empty = method.Rows(still);
    ASSERT_FALSE(empty.isEmpty());
    EXPECT_EQ(Number(empty[0], "VAR8"), 0);
    for (const char* column : {"VAR3", "VAR4", "VAR5", "VAR10", "VAR11"})
        EXPECT_TRUE(empty[0].ValueOf(QLatin1String(column)).isNull()) << column;
}

TEST_F(CloudBlast, ZoneRadiiAreTheFarthestDistancesReaching90)
{
    const auto tableRow = [](double r, double walls, double thrown) {
        return TWaveRow{r, 0, {{QStringLiteral("VAR3"), walls}, {QStringLiteral("VAR4"), QVariant()}, {QStringLiteral("VAR11"), thrown}}};
    };
    TMethodRow row = Cloud();
    method.StoreZoneRadii(row, {tableRow(10, 100, 95), tableRow(20, 90, 89.9), tableRow(30, 10, 0)});
    EXPECT_EQ(row.Value(QStringLiteral("G1")), 20);
    EXPECT_EQ(row.Value(QStringLiteral("G2")), 0);
    EXPECT_EQ(row.Value(QStringLiteral("K7")), 10);
    EXPECT_EQ(row.Value(QStringLiteral("K5")), 0);
    const QList<TDescriptorLine> lines = method.Descriptors(row);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].Value, 20);
    EXPECT_EQ(lines[4].Colour, 0x00FF00);
}

TEST_F(CloudBlast, ChecksInOrder)
{
    EXPECT_EQ(method.CheckAllParam(Inputs({{"CL01", 2}, {"Q0", 1000.5}})),
              (QStringList{QStringLiteral("- не указана масса горючего вещества"), QStringLiteral("- не указано атмосферное давление"),
                           QStringLiteral("- не указанa скорость звука в воздухе"),
                           QStringLiteral("- не указан класс загроможденности окружающего пространства"),
                           QStringLiteral("- не указан класс горючего вещества по степени  чувствительности:"),
                           QStringLiteral("- не указано максимальное удаление для расчета"), QStringLiteral("- не указан шаг расчета"),
                           QStringLiteral("- не указана стехиометрическая конц. горюч. газа с воздухом"),
                           QStringLiteral("- проверьте правильность указания теплоты сгорания, МДж/кг")}));
    // Detonation asks for neither class; 1000 MJ/kg passes.
    EXPECT_TRUE(method.CheckAllParam(Cloud({{"CL03", 0}, {"KATM", 0}, {"Q0", 1000}})).isEmpty());
}

TEST(BuildingDestruction, BandsAndRadii)
{
    // Industrial light frames: 0.01 .. 0.025 .. 0.035 .. 0.045 MPa.
    const TBuildingType& light = BuildingTypes[0];
    // An upper limit belongs to the lower band.
    for (const auto& [pressure, degree] : {std::pair{0.009, TDestruction::None}, {0.01, TDestruction::Weak}, {0.025, TDestruction::Weak},
                                          {0.0251, TDestruction::Medium}, {0.035, TDestruction::Medium}, {0.045, TDestruction::Strong},
                                          {0.0451, TDestruction::Complete}})
        EXPECT_EQ(DestructionOf(light, pressure), degree) << pressure;
    const std::vector<std::pair<double, double>> table{{10, 0.2}, {20, 0.05}, {30, 0.04}, {40, 0.03}, {50, 0.02}, {60, 0.015}};
    const TDestructionRadii radii = DestructionRadii(light, table);
    EXPECT_EQ(radii.Complete, 20);
    EXPECT_EQ(radii.Strong, 30);
    EXPECT_EQ(radii.Medium, 40);
    EXPECT_EQ(radii.Weak, 50);
    // Cable lines: everything up to 0.8 MPa is weak, nothing above.
    const TDestructionRadii cables = DestructionRadii(BuildingTypes[9], table);
    EXPECT_EQ(cables.Weak, 10);
    EXPECT_FALSE(cables.Medium);
    EXPECT_EQ(cables.Complete, 0);
    // An empty table leaves the degrees empty and complete 0.
    TMethodRow row = Cloud();
    TCloudBlastMethod::StoreDestructionRadii(row, 0, {});
    for (const char* column : {"G1_1", "G1_2", "G2_1"})
        EXPECT_TRUE(row.IsNull(QLatin1String(column))) << column;
    EXPECT_EQ(row.Value(QStringLiteral("G2_2")), 0);
    EXPECT_FALSE(row.IsNull(QStringLiteral("G2_2")));
    // Another type recomputes from the same table.
    TCloudBlastMethod::StoreDestructionRadii(row, 3, table);
    EXPECT_EQ(row.Value(QStringLiteral("G1_1")), 20);
    EXPECT_EQ(row.Value(QStringLiteral("G1_2")), 0);
    EXPECT_TRUE(row.IsNull(QStringLiteral("G1_2")));
    EXPECT_EQ(row.Value(QStringLiteral("G2_1")), 10);
}

// ---------------------------------------------------------------------------------------------
// The headless risk run

class CloudBlastRisk : public CloudBlast
{
protected:
    void SetUp() override
    {
        CloudBlast::SetUp();
        Heldra.Risk.RiskCalcStopped = false;
        for (const char* table : {"HELDRA_QPOINT", "HELDRA_CHANGE"})
            DM->ExecSql(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        for (const char* id : {"B1", "B2"}) {
            DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {QLatin1String(id)});
            DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID=?"), {QLatin1String(id)});
        }
    }
    // The scenario's stored row: the detonating cloud of the table above.
    static void store(const QString& accident, std::optional<int> kind, int pkind)
    {
        if (kind)
            DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values (?, '0000001', '50', ?)"), {accident, *kind});
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, M, Q0, K1, K2, METEO_PPA, C0, CL01, CL02, T, WIND_DEGREE) "
                                   "values (?, ?, ?, 1000, 46, 0.07, 0.07, 0.101, 330, 1, 1, 100, 10)"),
                    {accident + QStringLiteral("I"), accident, pkind});
    }
    static QList<QVariantList> nodes(const QString& accident)
    {
        const auto rows = DM->GetRows(QStringLiteral("select X, Y, Q, RL from HELDRA_QPOINT where TI_ID=? order by X, Y"), {accident});
        return {rows.begin(), rows.end()};
    }
};

TEST_F(CloudBlastRisk, GridAroundThePointOfALineOrder)
{
    store(QStringLiteral("B1"), 137, 137);
    // A line order from (0, 0) to (4, 0): the cloud's run takes the point (0, 0) alone.
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, SCALEX) "
                               "values (next value for GEN_GENID, 'B1', 'O1', 0, 4, 0, 0, 0, 0, 4, 0, 2, 1, 10)"));
    ASSERT_EQ(RunRiskField(*MapMethodOfKind(137), QStringLiteral("B1"), QStringLiteral("O1"), 1), 1);
    const QList<QVariantList> written = nodes(QStringLiteral("B1"));
    ASSERT_EQ(written.size(), 3);
    // The source node: Q 0. Near the cloud the walls are damaged for certain: Q 1 at frequency 1.
    EXPECT_EQ(written[0].value(2).toDouble(), 0);
    EXPECT_EQ(written[1].value(2).toDouble(), 1);
    // The farthest node, 40 m at the scale, by the wall probit.
    TMethodRow row = Cloud();
    method.RecomputeForRisk(row);
    const TBlastWave wave = CloudWaveAt(row, 40);
    EXPECT_NEAR(written[2].value(2).toDouble(), ProbitToPercent(1, WallDamageProbit(wave.Overpressure, wave.Impulse)) / 100, 1e-9);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_CHANGE")), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(DM->GetRows(QStringLiteral("select K3 from HELDRA_INFO where ID='B1I'")).front().value(0).toDouble(), 46000);
}

TEST_F(CloudBlastRisk, KindsAndFallbackFindTheirRows)
{
    EXPECT_NE(dynamic_cast<TCloudBlastMethod*>(MapMethodOfKind(1152).get()), nullptr);
    EXPECT_EQ(MapMethodOfKind(138), nullptr);
    // No accident header: the row of 1137; the distance profile at frequency 0.5.
    store(QStringLiteral("B2"), std::nullopt, 1137);
    ASSERT_EQ(RunRiskField(TCloudBlastMethod(), QStringLiteral("B2"), QStringLiteral("O1"), 0.5), 1);
    const QList<QVariantList> profile = nodes(QStringLiteral("B2"));
    ASSERT_EQ(profile.size(), 1001);
    EXPECT_EQ(profile[0].value(2).toDouble(), 0);
    EXPECT_EQ(profile[1].value(2).toDouble(), 0.5);
    // A row of another code is not the scenario's: the check of an empty row refuses.
    QString message;
    EXPECT_EQ(RunRiskField(TCloudBlastMethod(), QStringLiteral("B1"), QStringLiteral("O1"), 1, &message,
                           TRiskRunOptions{0, TSourceNode::Write, false}),
              0);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Расчет не выполнен т.к.:\r\n- не указана масса")));
}
