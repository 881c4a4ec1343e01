// The fuel-air explosion method on the test database: the energy, regime and flame speed, the
// distance table with its colours and probabilities, the zones by both estimates, the distances of
// listed overpressures and the headless risk-field run.
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/FuelAirExplosion.h"
#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/mapwindow/MapMethods.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"

#include <cmath>

using namespace heldra;

class FuelAirMethod : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        Heldra.Risk.RiskCalcStopped = false;
        Heldra.Risk.HideMessageBoxes = true;
    }
    void TearDown() override { Heldra.Risk.HideMessageBoxes = false; }

    // A stored method row of the accident: 1000 kg of gas of 46 MJ/kg at stoichiometric concentration,
    // fuel class 1 on territory class 1 (detonation), the table to 2000 m by 100 m.
    static TMethodRow storedRow(const QString& accident, int kind, std::initializer_list<std::pair<const char*, double>> changes = {})
    {
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {accident});
        DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID=?"), {accident});
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values (?, '0000001', '50', ?)"),
                    {accident, kind});
        TMethodRow row = InsertMethodRow(accident, kind);
        for (const auto& [column, value] :
             {std::pair{"CL01", 1.0}, {"K1", 0.08}, {"K2", 0.08}, {"K3", 1000.0}, {"Q0", 46e6}, {"CL03", 1.0},
              {"KATM", 1.0}, {"METEO_PPA", 101325.0}, {"C0", 330.0}, {"CL02", 0.0}, {"V", 2000.0}, {"WIND_TEMP", 100.0},
              {"X", 500.0}})
            row.Set(QLatin1String(column), value);
        for (const auto& [column, value] : changes)
            row.Set(QLatin1String(column), value);
        SaveMethodRow(row);
        return *LoadMethodRow(accident, kind, TFuelAirMethod().Columns());
    }
    static double number(const QString& sql, const QVariantList& params)
    {
        const auto rows = DM->GetRows(sql, params);
        return rows.empty() ? 0 : rows.front().value(0).toDouble();
    }
};

TEST_F(FuelAirMethod, EnergyRegimeAndFlameSpeed)
{
    const TFuelAirMethod method(1);
    TMethodRow row = storedRow(QStringLiteral("F1"), 1);
    method.CalculateEnergy(row);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("QE1")), 46000);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("CP")), 12500);
    EXPECT_EQ(row.Value(QStringLiteral("T")), 1);
    EXPECT_EQ(row.Value(QStringLiteral("SF")), 500);

    // A richer cloud burns the stoichiometric share; a ground cloud doubles the energy.
    row.Set(QStringLiteral("K1"), 0.16);
    method.CalculateEnergy(row);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("QE1")), 23000);
    row.Set(QStringLiteral("K1"), 0.08);
    row.Set(QStringLiteral("CL02"), 1);
    method.CalculateEnergy(row);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("QE1")), 92000);

    // Classes 5 and 6 leave the regime undetermined and the flame still; regime 5 of a million kg.
    row.Set(QStringLiteral("KATM"), 5);
    method.CalculateEnergy(row);
    EXPECT_EQ(row.Value(QStringLiteral("T")), 0);
    EXPECT_EQ(row.Value(QStringLiteral("SF")), 0);
    row.Set(QStringLiteral("KATM"), 3);
    row.Set(QStringLiteral("CL03"), 4);
    row.Set(QStringLiteral("K3"), 1e6);
    method.CalculateEnergy(row);
    EXPECT_EQ(row.Value(QStringLiteral("T")), 5);
    EXPECT_NEAR(row.Value(QStringLiteral("SF")), 430, 1e-9);

    // A kind of neither group keeps its stored energy.
    const TFuelAirMethod other(217);
    row.Set(QStringLiteral("QE1"), 7);
    other.CalculateEnergy(row);
    EXPECT_EQ(row.Value(QStringLiteral("QE1")), 7);
}

TEST_F(FuelAirMethod, ChecksNameEveryMissingInputInOrder)
{
    const TFuelAirMethod method;
    TMethodRow empty;
    const QStringList lines = method.CheckAllParam(empty);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.first(), QStringLiteral("- не выбрано агрегатное состояние ТВС;"));
    EXPECT_EQ(lines.last(), QStringLiteral("- не указан шаг расчета;"));
    EXPECT_EQ(method.LocalCheckParam(empty).size(), 5);
    // A negative step would never end the table.
    TMethodRow row = storedRow(QStringLiteral("F2"), 1, {{"WIND_TEMP", -100}});
    EXPECT_EQ(method.CheckAllParam(row), QStringList{QStringLiteral("- не указан шаг расчета;")});
}

TEST_F(FuelAirMethod, TableRowsColoursProbabilitiesAndForeignRows)
{
    const TFuelAirMethod method(1);
    TMethodRow row = storedRow(QStringLiteral("F3"), 1);
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR8) values ('FOREIGN', ?, 5, 777777)"), {row.Id});
    method.CalculateEnergy(row);
    method.CalcParams(row);
    const auto rows = DM->GetRows(QStringLiteral("select VAR1, VAR2, VAR8, VAR9, VAR3, VAR10 from HELDRA_ADDONS "
                                                 "where IDM=? and VAR8<>777777 order by VAR1"),
                                  {row.Id});
    ASSERT_EQ(rows.size(), 20u);   // R = 0 gives no reduced distance
    EXPECT_EQ(rows.front().value(0).toDouble(), 100);
    EXPECT_EQ(rows.back().value(0).toDouble(), 2000);
    EXPECT_EQ(rows.front().value(1).toInt(), 255);
    EXPECT_EQ(rows.back().value(1).toInt(), 65280);
    EXPECT_EQ(rows[1].value(1).toInt(), 255 + 3251);   // the running colour grows with each row
    EXPECT_NEAR(rows.front().value(2).toDouble(), 21.658, 5e-4);
    EXPECT_NEAR(rows.front().value(3).toDouble(), 608.0, 0.05);
    EXPECT_NEAR(rows.front().value(4).toDouble(), ProbitToPercent(1, WallDamageProbit(21658.0, 608.0)), 0.05);
    EXPECT_NEAR(rows.front().value(5).toDouble(), ProbitToPercent(1, 2.614), 0.05);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_ADDONS where ID='FOREIGN'"), {}), 1);

    // Recalculating rewrites the rows.
    method.CalcParams(row);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"), {row.Id}), 21);
}

TEST_F(FuelAirMethod, ZonesByTheTntEstimateAndByTheTable)
{
    const TFuelAirMethod method(1);
    TMethodRow row = storedRow(QStringLiteral("F4"), 1);
    method.TotallCalc(row, TZoneEstimate::TntLaw);
    const double radii[] = {58.89, 86.79, 148.78, 433.93, 867.86, 58.89};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(row.Value(QLatin1String(FuelAirZoneColumns[i])), radii[i], 0.005) << i;
    EXPECT_EQ(row.Value(QStringLiteral("CL04")), 1);

    // By the table: the nearest row at or below the threshold, none where the table starts below it
    // or reaches it only at its end.
    method.SetZones(row, TZoneEstimate::Table);
    EXPECT_EQ(row.Value(QStringLiteral("CL04")), 2);
    EXPECT_TRUE(row.IsNull(QStringLiteral("H")));   // 100 kPa is above the first row (21.7 kPa)
    EXPECT_EQ(row.Value(QStringLiteral("M")), 200);  // 12 kPa
    EXPECT_EQ(row.Value(QStringLiteral("S1")), 400);
    EXPECT_EQ(row.Value(QStringLiteral("S2")), 700);

    // A kind without zones clears them.
    const TFuelAirMethod cloud35(35);
    cloud35.SetZones(row, TZoneEstimate::TntLaw);
    EXPECT_TRUE(row.IsNull(QStringLiteral("D")));
}

// The published method's worked cases through the full calculation: a gas cloud on the ground with
// C0 340 m/s; the table keeps ΔP in kPa and the probabilities of the probits.
TEST_F(FuelAirMethod, PublishedCasesThroughTheFullCalculation)
{
    const TFuelAirMethod method(1);
    auto tableRow = [](const TMethodRow& row, double distance) {
        const auto rows = DM->GetRows(QStringLiteral("select VAR8, VAR9, VAR3, VAR4, VAR10, VAR11 from HELDRA_ADDONS "
                                                     "where IDM=? and VAR1=?"),
                                      {row.Id, distance});
        return rows.empty() ? QVariantList() : rows.front();
    };
    auto expectPercent = [](const QVariant& stored, double probit) { EXPECT_NEAR(stored.toDouble(), ProbitToPercent(1, probit), 0.04) << probit; };

    // 1000 kg, Cg 0.05 under Cst 0.07, fuel class 2 on territory class 1: detonation of E = 9.2·10¹⁰ J.
    TMethodRow small = storedRow(QStringLiteral("F10"), 1, {{"K1", 0.05}, {"K2", 0.07}, {"KATM", 2}, {"CL02", 1}, {"C0", 340}});
    method.TotallCalc(small, TZoneEstimate::TntLaw);
    EXPECT_DOUBLE_EQ(small.Value(QStringLiteral("QE1")), 92000);
    QVariantList at = tableRow(small, 100);
    ASSERT_FALSE(at.isEmpty());
    EXPECT_NEAR(at[0].toDouble(), 31.2238, 31.2238e-4);
    EXPECT_NEAR(at[1].toDouble(), 915.548, 915.548e-4);
    expectPercent(at[2], 6.26373);
    expectPercent(at[3], 4.59673);
    expectPercent(at[4], 3.17178);
    expectPercent(at[5], -4.32655);
    // Close to the cloud the impulse is read at Rx 0.14; the throw constant is 7.38·10³.
    const std::optional<TBlastWave> near = method.CalcOneStep(small, 5);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->Rx, 0.0516352, 0.0516352e-4);
    EXPECT_NEAR(near->Ix, 0.183923, 0.183923e-4);
    EXPECT_NEAR(near->Overpressure, 1.82385e6, 1.82385e2);
    EXPECT_NEAR(near->Impulse, 5307.58, 5307.58e-4);
    EXPECT_NEAR(ThrowProbit(near->Overpressure, near->Impulse), 9.82641, 1e-3);

    // 10⁶ kg of fuel class 3 on territory class 3: regime 4 with u = 43·M^(1/6) = 430 m/s, above the
    // class maximum of 200 m/s.
    TMethodRow large = storedRow(QStringLiteral("F11"), 1,
                                 {{"K1", 0.07}, {"K2", 0.07}, {"K3", 1e6}, {"KATM", 3}, {"CL03", 3}, {"CL02", 1}, {"C0", 340}});
    method.TotallCalc(large, TZoneEstimate::TntLaw);
    EXPECT_EQ(large.Value(QStringLiteral("T")), 4);
    EXPECT_NEAR(large.Value(QStringLiteral("SF")), 430, 1e-9);
    at = tableRow(large, 1000);
    ASSERT_FALSE(at.isEmpty());
    EXPECT_NEAR(at[0].toDouble(), 31.2238, 31.2238e-4);
    EXPECT_NEAR(at[1].toDouble(), 9155.48, 9155.48e-4);
    expectPercent(at[2], 6.26449);
    expectPercent(at[5], 1.18078);
}

TEST_F(FuelAirMethod, DistancesOfListedOverpressures)
{
    const TFuelAirMethod method(1);
    TMethodRow row = storedRow(QStringLiteral("F5"), 1);
    DM->ExecSql(QStringLiteral("insert into HELDRA_ANIMATION (ID, IDM, G) values ('AN1', ?, 10)"), {row.Id});
    DM->ExecSql(QStringLiteral("insert into HELDRA_ANIMATION (ID, IDM, G) values ('AN2', ?, 50)"), {row.Id});
    method.TotallCalc(row, TZoneEstimate::TntLaw);
    const double at10 = number(QStringLiteral("select SF from HELDRA_ANIMATION where ID='AN1'"), {});
    ASSERT_TRUE(method.CalcOneStep(row, at10));
    EXPECT_NEAR(method.CalcOneStep(row, at10)->Overpressure / 1000, 10, 0.1);
    EXPECT_GT(at10, 100);
    EXPECT_LT(at10, 200);
    // Above every tabulated value: a distance short of the first row.
    EXPECT_LT(number(QStringLiteral("select SF from HELDRA_ANIMATION where ID='AN2'"), {}), 100);
}

TEST_F(FuelAirMethod, RiskRunWritesEveryNodeSilently)
{
    const TFuelAirMethod method(1);
    TMethodRow row = storedRow(QStringLiteral("F6"), 1);
    method.CalculateEnergy(row);
    SaveMethodRow(row);
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values ('C1', 'F6', 'O1', 100, 103, 100, 104, 100, 100, -1, -1, 3, 4, 10)"));
    ASSERT_EQ(RunRiskField(*MapMethodOfKind(1), QStringLiteral("F6"), QStringLiteral("O1"), 1), 1);
    const auto nodes = DM->GetRows(QStringLiteral("select X, Y, Q, RL, VAL01, PR from HELDRA_QPOINT where TI_ID='F6' order by X, Y"));
    ASSERT_EQ(nodes.size(), 4u);
    // At the source: no wave, Q 0.
    EXPECT_EQ(nodes[0].value(2).toDouble(), 0);
    EXPECT_EQ(nodes[0].value(4).toDouble(), 0);
    // (103, 104) is 5 pixels away, 50 m at the scale; a frequency of 1 stores the probability.
    EXPECT_EQ(nodes[3].value(3).toDouble(), 50);
    const auto wave = method.CalcOneStep(row, 50);
    ASSERT_TRUE(wave);
    EXPECT_DOUBLE_EQ(nodes[3].value(4).toDouble(), wave->Overpressure);
    EXPECT_NEAR(nodes[3].value(2).toDouble(),
                ProbitToPercent(1, WallDamageProbit(wave->Overpressure, wave->Impulse)) / 100, 1e-9);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_CHANGE where TI_ID='F6'"), {}), 0);

    // Unit steps ignore the scale; the missing distance X fails every step silently: Q 0 at every node.
    TMethodRow noX = *LoadMethodRow(QStringLiteral("F6"), 1, {QStringLiteral("X")});
    noX.Clear(QStringLiteral("X"));
    SaveMethodRow(noX);
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values ('C2', 'F6', 'O1', 100, 103, 100, 104, 100, 100, -1, -1, 1, 1, 10)"));
    ASSERT_EQ(RunRiskField(method, QStringLiteral("F6"), QStringLiteral("O1"), 1), 1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='F6'"), {}), 20);
    EXPECT_EQ(number(QStringLiteral("select max(Q) from HELDRA_QPOINT where TI_ID='F6'"), {}), 0);
    EXPECT_EQ(number(QStringLiteral("select RL from HELDRA_QPOINT where TI_ID='F6' and X=103 and Y=104"), {}), 5);
}

TEST_F(FuelAirMethod, RiskRunWithoutRequestWalksTheProfileAndNeedsTheEnergy)
{
    const TFuelAirMethod method(1);
    TMethodRow row = storedRow(QStringLiteral("F7"), 1);
    // No energy yet: nothing is walked and no message is asked for.
    QString message;
    EXPECT_EQ(RunRiskField(method, QStringLiteral("F7"), QStringLiteral("O2"), 0.5, &message), 0);
    EXPECT_TRUE(message.isEmpty());
    method.CalculateEnergy(row);
    SaveMethodRow(row);
    ASSERT_EQ(RunRiskField(method, QStringLiteral("F7"), QStringLiteral("O2"), 0.5), 1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='F7'"), {}), 1001);
    EXPECT_LE(number(QStringLiteral("select max(Q) from HELDRA_QPOINT where TI_ID='F7'"), {}), 0.5);

    // An accident without a kind of its own falls back to the typical fuel-air calculation.
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG) values ('F8', '0000001', '50')"));
    EXPECT_EQ(RunRiskField(method, QStringLiteral("F8"), QStringLiteral("O3"), 1, &message), 0);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Расчет не выполнен т.к.:")));
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_INFO where IDM='F8' and PKIND=1085"), {}), 1);
}
