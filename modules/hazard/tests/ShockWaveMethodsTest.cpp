// The shock-wave methods on the test database: the condensed-explosive law and its table, the
// preliminary estimate in both modes, the underground tank, the gas-air cloud, and the detonation
// risk run over a requested grid and over the default profile.

#include "HazardFixture.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/kernels/CondensedBlast.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/shockwave/DetonationWave.h"
#include "modules/hazard/core/shockwave/ExplosionEstimate.h"
#include "modules/hazard/core/shockwave/GasCloudWave.h"
#include "modules/hazard/core/shockwave/UndergroundTank.h"

#include <cmath>

using namespace heldra;

namespace {

TMethodRow Inputs(std::initializer_list<std::pair<const char*, double>> values)
{
    TMethodRow row;
    for (const auto& [column, value] : values)
        row.Set(QLatin1String(column), value);
    row.Changed.clear();
    return row;
}

double Number(const TWaveRow& row, const char* column)
{
    return row.ValueOf(QLatin1String(column)).toDouble();
}

}   // namespace

class ShockWaveMethods : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        Heldra.Risk.RiskCalcStopped = false;
    }
};

TEST_F(ShockWaveMethods, CondensedChargeBranchesByReducedDistance)
{
    // 1000 kg of TNT: the cube root is 10, so R̄ = R / 10.
    const TCondensedBlast at50 = CondensedBlastAt(1000, 50);
    EXPECT_FALSE(at50.NearZone);
    EXPECT_NEAR(at50.ReducedDistance, 5, 1e-12);
    EXPECT_NEAR(at50.Overpressure, 40.88, 1e-9);
    EXPECT_NEAR(at50.Duration, 38.01, 0.005);
    EXPECT_NEAR(at50.Impulse, 700, 1e-9);
    // The upper branches start at exactly 17.8 and 10.
    EXPECT_NEAR(CondensedBlastAt(1000, 178).Overpressure, 420 * std::pow(17.8, -1.45), 1e-9);
    EXPECT_NEAR(CondensedBlastAt(1000, 100).Duration, 6.594 * 10 * std::pow(std::log10(4.0), 0.4), 1e-9);
    EXPECT_NEAR(CondensedBlastAt(1000, 100).Overpressure, 100 * (0.92 + (3.5 + 1.06) / 10) / 10, 1e-9);
    EXPECT_TRUE(CondensedBlastAt(1000, 11.9).NearZone);
    EXPECT_TRUE(CondensedBlastAt(0, 50).NearZone);
}

TEST_F(ShockWaveMethods, DetonationTableFromOneStepWithNearZoneAndColours)
{
    const TMethodRow row = Inputs({{"K1", 0}, {"K2", 1}, {"K3", 1000}, {"TG", 0}, {"WIND_TEMP", 50}, {"WIND_DEGREE", 10},
                                   {"METEO_PPA", 101.325}});
    EXPECT_TRUE(DetonationCheck(row).isEmpty());
    const QList<TWaveRow> rows = DetonationRows(row);
    ASSERT_EQ(rows.size(), 5);
    // 10 m is R̄ 1: the near zone's fixed row, without a colour.
    EXPECT_EQ(rows[0].Distance, 10);
    EXPECT_FALSE(rows[0].Colour);
    for (const auto& [column, expected] : {std::pair{"VAR4", 1000.0}, {"VAR3", 100.0}, {"VAR9", 10000.0}, {"VAR13", 100.0},
                                           {"VAR14", 100.0}, {"VAR5", 100.0}, {"VAR10", 100.0}, {"VAR11", 100.0}})
        EXPECT_EQ(Number(rows[0], column), expected) << column;
    // The scale still advanced for it: 65025 / 5 = 13005 a distance.
    EXPECT_EQ(*rows[1].Colour, 255 + 13005);
    EXPECT_EQ(*rows[3].Colour, 65280);   // within one step of the limit
    EXPECT_EQ(*rows[4].Colour, 65280);
    EXPECT_NEAR(Number(rows[4], "VAR4"), 40.88, 1e-9);
    EXPECT_NEAR(Number(rows[4], "VAR9"), 700, 1e-9);
    // The probabilities follow the probits of the row.
    EXPECT_NEAR(Number(rows[4], "VAR10"), ProbitToPercent(1, -12.6 + 1.524 * std::log(40.88)), 1e-9);

    // A start of its own.
    const QList<TWaveRow> from = DetonationRows(Inputs({{"K2", 1}, {"K3", 1000}, {"TG", 25}, {"WIND_TEMP", 50},
                                                        {"WIND_DEGREE", 10}, {"METEO_PPA", 101.325}}));
    ASSERT_EQ(from.size(), 3);
    EXPECT_EQ(from[0].Distance, 25);
}

TEST_F(ShockWaveMethods, DetonationChecksInOrderAndRefusesNoCharge)
{
    EXPECT_EQ(DetonationCheck(Inputs({{"METEO_PPA", 0}})),
              QStringList({QStringLiteral("- масса ВВ должна быть отлична от нуля"),
                           QStringLiteral("- граница расчета должна быть отлична от нуля"),
                           QStringLiteral("- шаг расчета должен быть отличен от нуля"),
                           QStringLiteral("- атмосферное давление должно быть отлично от нуля")}));
    // ε = 1 leaves no effective mass.
    const QStringList noCharge = DetonationCheck(
        Inputs({{"K1", 1}, {"K2", 1}, {"K3", 1000}, {"WIND_TEMP", 50}, {"WIND_DEGREE", 10}, {"METEO_PPA", 101.325}}));
    ASSERT_EQ(noCharge.size(), 1);
    EXPECT_TRUE(noCharge[0].startsWith(QStringLiteral("- эффективная масса ВВ должна быть больше нуля")));
}

TEST_F(ShockWaveMethods, EstimateOverTheRangeAndForAGivenPressure)
{
    const double at10 = EstimatePressure(101.325, 2763, 100, 10);
    const double m = 0.0605 * std::cbrt(1000 * 2763 * 100 / 10.0);
    EXPECT_NEAR(at10, 101.325 * (0.8 * m + 2.2 * m * m + 1.2 * m * m * m), 1e-9);

    TMethodRow row = Inputs({{"CL01", 1}, {"METEO_PPA", 101.325}, {"Q0", 2763}, {"K3", 100}, {"WIND_TEMP", 35}, {"WIND_DEGREE", 10}});
    const QList<TWaveRow> rows = ExplosionEstimateRows(row);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].Distance, 10);
    EXPECT_NEAR(Number(rows[0], "VAR4"), at10, 1e-9);
    EXPECT_EQ(ExplosionEstimateCheck(Inputs({{"CL01", 2}}), 2).last(), QStringLiteral("- не указано избыточное давление"));

    // Above the pressure at 1 m nothing is found; a pressure met at a whole metre goes on to the next.
    row.Set(QStringLiteral("K1"), EstimatePressure(101.325, 2763, 100, 1) + 1);
    EXPECT_FALSE(GivenPressureDistance(row));
    row.Set(QStringLiteral("K1"), EstimatePressure(101.325, 2763, 100, 5));
    EXPECT_EQ(GivenPressureDistance(row), 6);
    row.Set(QStringLiteral("K1"), EstimatePressure(101.325, 2763, 100, 5) + 1e-6);
    EXPECT_EQ(GivenPressureDistance(row), 5);
}

TEST_F(ShockWaveMethods, UndergroundTankFromTheSoilThickness)
{
    TMethodRow row = Inputs({{"V", 50}, {"H", 2}, {"K1", 0.01}, {"K2", 1800}, {"K3", 7800}, {"K4", 3.46}, {"K5", 1.3},
                             {"WIND_TEMP", 20}, {"WIND_DEGREE", 5}});
    EXPECT_TRUE(UndergroundTankCheck(row).isEmpty());
    const TUndergroundTankTable table = UndergroundTankRows(row);
    ASSERT_EQ(table.Rows.size(), 4);   // 2, 7, 12, 17
    EXPECT_EQ(table.Rows[0].Distance, 2);
    const double b = std::cbrt(50.0) / (2 + 0.01 * 7800 / 1800);
    const double first = 37.5 * 3.46 * 1.3 * std::cbrt(b) * std::pow(std::cbrt(50.0) / 2, 2.07);
    EXPECT_NEAR(Number(table.Rows[0], "VAR4"), first, 1e-9);
    EXPECT_NEAR(row.Value(QStringLiteral("QE1")), first, 1e-9);
    EXPECT_EQ(UndergroundTankDescriptors(row)[0].Decimals, 3);
    EXPECT_EQ(UndergroundTankDescriptors(row)[0].Colour, -2147483643);

    // A step equal to the limit is refused; K5 = 0 passes and gives zero pressures.
    row.Set(QStringLiteral("WIND_DEGREE"), 20);
    EXPECT_EQ(UndergroundTankCheck(row), QStringList(QStringLiteral("- граница расчета должна быть больше шага расчета")));
    row.Set(QStringLiteral("WIND_DEGREE"), 5);
    row.Set(QStringLiteral("K5"), 0);
    EXPECT_EQ(Number(UndergroundTankRows(row).Rows[0], "VAR4"), 0);
}

TEST_F(ShockWaveMethods, GasCloudAndItsWaveByReducedDistance)
{
    TMethodRow row = Inputs({{"K1", 1000}, {"K2", 0.5}, {"K3", 293}, {"K4", 16}, {"K5", 9.45}, {"K6", 1.256}, {"K7", 2763},
                             {"K8", 3404}, {"METEO_PPA", 101.325}, {"WIND_TEMP", 400}, {"WIND_DEGREE", 20}});
    EXPECT_TRUE(GasCloudCheck(row).isEmpty());
    const TGasCloud cloud = GasCloudOf(row);
    EXPECT_NEAR(cloud.Volume, 2240 * 0.5 * 1000 * 293 / (16 * 9.45 * 273), 1e-9);
    EXPECT_NEAR(cloud.Radius, 0.78 * std::cbrt(cloud.Volume), 1e-9);
    EXPECT_NEAR(cloud.DetonationPressure, 2.586 * 0.256 * 2763, 1e-9);
    EXPECT_NEAR(cloud.Share, 1 - std::pow(2 * 101.325 / cloud.DetonationPressure, 0.256 / 1.256), 1e-12);
    EXPECT_NEAR(cloud.Energy, 2 * cloud.Share * 3404 * cloud.Volume, 1e-6);

    const QList<TWaveRow> rows = GasCloudRows(row);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_NEAR(rows[0].Distance, cloud.Radius + 20, 1e-9);
    // The knockdown takes 1 + ΔP/Po, like the detonation.
    const double dp = Number(rows[0], "VAR4"), impulse = Number(rows[0], "VAR9");
    const double pi = impulse / (std::sqrt(101.325) * std::cbrt(80.0));
    EXPECT_NEAR(Number(rows[0], "VAR5"),
                ProbitToPercent(1, 5 - 5.74 * std::log(4.2 / (1 + dp / 101.325) + 1.3 / pi)), 1e-9);

    // The reduced-distance bounds: none up to 0.05, no duration up to 0.052, none beyond 6.634.
    const double e = 1e6, root = 100;
    EXPECT_EQ(GasCloudWaveAt(e, 0.05 * root).Overpressure, 0);
    EXPECT_EQ(GasCloudWaveAt(e, 0.05 * root).Duration, 0.0);
    EXPECT_GT(GasCloudWaveAt(e, 0.051 * root).Overpressure, 0);
    EXPECT_EQ(GasCloudWaveAt(e, 0.051 * root).Duration, 0.0);
    EXPECT_GT(*GasCloudWaveAt(e, 0.053 * root).Duration, 0);
    EXPECT_FALSE(GasCloudWaveAt(e, 7 * root).Duration);
    EXPECT_GT(GasCloudWaveAt(e, 7 * root).Overpressure, 0);
}

TEST_F(ShockWaveMethods, GasCloudWithoutFuelOrEnergy)
{
    // No fuel: no cloud, the distances would start at one step, and no energy gives no rows.
    TMethodRow row = Inputs({{"K1", 0}, {"K2", 0.5}, {"K3", 293}, {"K4", 16}, {"K5", 9.45}, {"K6", 1.256}, {"K7", 2763},
                             {"K8", 3404}, {"METEO_PPA", 101.325}, {"WIND_TEMP", 100}, {"WIND_DEGREE", 20}});
    EXPECT_TRUE(GasCloudCheck(row).isEmpty());
    EXPECT_EQ(GasCloudOf(row).Volume, 0);
    EXPECT_EQ(GasCloudOf(row).Radius, 0);
    EXPECT_TRUE(GasCloudRows(row).isEmpty());
    // γl ≤ 1 and an energy that is not positive are refused.
    row.Set(QStringLiteral("K6"), 1);
    EXPECT_EQ(GasCloudCheck(row).last(), QStringLiteral("- показатель адиабаты исходной смеси должен быть больше единицы"));
    row.Set(QStringLiteral("K6"), 1.256);
    row.Set(QStringLiteral("K1"), 1000);
    row.Set(QStringLiteral("K8"), 0);
    ASSERT_EQ(GasCloudCheck(row).size(), 1);
    EXPECT_TRUE(GasCloudCheck(row)[0].startsWith(QStringLiteral("- энергия взрыва, перешедшая в ВУВ")));
    EXPECT_EQ(GasCloudCheck(Inputs({})).size(), 5);
}

// ---------------------------------------------------------------------------------------------
// The detonation risk run

class DetonationRiskRun : public ShockWaveMethods
{
protected:
    void SetUp() override
    {
        ShockWaveMethods::SetUp();
        for (const char* table : {"HELDRA_QPOINT", "HELDRA_CHANGE"})
            DM->ExecSql(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM='D1'"));
        DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID='D1'"));
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values ('D1', '0000001', '50', 1124)"));
    }
    static void inputs(double mass)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, K1, K2, K3, WIND_TEMP, WIND_DEGREE, METEO_PPA) "
                                   "values ('D1I', 'D1', 1124, 0, 1, ?, 100, 10, 101.325)"),
                    {mass});
    }
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
};

TEST_F(DetonationRiskRun, RequestedGridSkipsTheSourceAndDeletesTheRequest)
{
    inputs(1000);
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values (next value for GEN_GENID, 'D1', 'O1', 0, 2, 0, 2, 1, 1, -1, -1, 1, 1, 0)"));
    ASSERT_EQ(RunDetonationRiskField(1124, QStringLiteral("D1"), QStringLiteral("O1"), 0.5), 1);
    // Eight nodes around the source, each in the charge's near zone.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='D1' and OS_ID='O1'")), QStringLiteral("8"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT where X=1 and Y=1")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT where Q=1 and PR=1 and VAL01=1000")), QStringLiteral("8"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_CHANGE")), QStringLiteral("0"));
}

TEST_F(DetonationRiskRun, DefaultProfileTakesAPersonOf70Kg)
{
    inputs(1000);
    ASSERT_EQ(RunDetonationRiskField(1124, QStringLiteral("D1"), QStringLiteral("O1"), 1), 1);
    // Nodes (0, 1) to (0, 1000); the source node (0, 0) is skipped.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT")), QStringLiteral("1000"));
    const auto rows = DM->GetRows(QStringLiteral("select Q, PR, VAL01, RL from HELDRA_QPOINT where Y=50"));
    ASSERT_EQ(rows.size(), 1u);
    const double overpressure = 40.88, impulse = 700;
    const double probit = 5 - 5.74 * std::log(4.2 / (1 + overpressure / 101.325) +
                                              1.3 / (impulse / (std::sqrt(101.325) * std::cbrt(70.0))));
    EXPECT_NEAR(rows[0][1].toDouble(), probit, 1e-4);
    EXPECT_NEAR(rows[0][0].toDouble(), ProbitToPercent(1, probit) / 100, 1e-5);
    EXPECT_NEAR(rows[0][2].toDouble(), overpressure, 1e-3);
    EXPECT_EQ(rows[0][3].toDouble(), 50);
}

TEST_F(DetonationRiskRun, StopFlagAndRefusedInputs)
{
    inputs(1000);
    Heldra.Risk.RiskCalcStopped = true;
    ASSERT_EQ(RunDetonationRiskField(1124, QStringLiteral("D1"), QStringLiteral("O1"), 1), 1);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT")), QStringLiteral("0"));
    Heldra.Risk.RiskCalcStopped = false;

    // Refused: nothing is written, the request stays, and a missing calculation row is not made.
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set K3=0 where ID='D1I'"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values (next value for GEN_GENID, 'D1', 'O1', 0, 2, 0, 2, 1, 1, -1, -1, 1, 1, 0)"));
    QString message;
    EXPECT_EQ(RunDetonationRiskField(1124, QStringLiteral("D1"), QStringLiteral("O1"), 1, &message), 0);
    EXPECT_EQ(message, QStringLiteral("Расчет не выполнен т.к.:\r\n- масса ВВ должна быть отлична от нуля"));
    EXPECT_EQ(RunDetonationRiskField(124, QStringLiteral("D1"), QStringLiteral("O1"), 1), 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_CHANGE")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='D1'")), QStringLiteral("1"));
}

TEST_F(DetonationRiskRun, GasCloudMemberMeasuresInMetres)
{
    // No runner calls it; the member walks like the others, with the distance after the scale.
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, K1, K2, K3, K4, K5, K6, K7, K8, METEO_PPA, WIND_TEMP, "
                               "WIND_DEGREE) values ('D1G', 'D1', 125, 1000, 0.5, 293, 16, 9.45, 1.256, 2763, 3404, 101.325, "
                               "400, 20)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values (next value for GEN_GENID, 'D1', 'O2', 0, 0, 0, 20, 0, 0, -1, -1, 10, 10, 5)"));
    TRiskRunOptions options;
    options.MethodCode = 125;
    options.SourceNode = TSourceNode::Skip;
    ASSERT_EQ(RunRiskField(TGasCloudMethod(), QStringLiteral("D1"), QStringLiteral("O2"), 1, nullptr, options), 1);
    const auto rows = DM->GetRows(QStringLiteral("select RL, VAL01, PR, Q from HELDRA_QPOINT where OS_ID='O2' order by Y"));
    ASSERT_EQ(rows.size(), 2u);   // (0, 10) and (0, 20); the source node is skipped
    EXPECT_EQ(rows[0][0].toDouble(), 50);
    TMethodRow row = *LoadMethodRow(QStringLiteral("D1"), 125, TGasCloudMethod().Columns());
    const TGasCloudWave wave = GasCloudWaveAt(row.Value(QStringLiteral("G1")), 50);
    EXPECT_NEAR(rows[0][1].toDouble(), wave.Overpressure, 1e-4 * wave.Overpressure);
    const auto [probit, share] = KnockdownRisk(wave.Overpressure, wave.Impulse, 101.325, 70);
    EXPECT_NEAR(rows[0][2].toDouble(), probit, 1e-4);
    EXPECT_NEAR(rows[0][3].toDouble(), share, 1e-5);
}
