// The rupture methods of a gas pipeline and a pressure vessel: their worked examples, the table and
// its colours, the near zone, the isoline radii, the checks and the headless risk run over a
// requested grid on the test database.

#include "HazardFixture.h"
#include "MethodRowInputs.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"
#include "modules/hazard/core/shockwave/RuptureWave.h"

#include <cmath>

using namespace heldra;

namespace {

TMethodRow Pipeline(double soilShare = 0, double trestle = 0)
{
    return Inputs({{"P", 7.5}, {"D", 1.4}, {"G2_1", 1.31}, {"V", 0.65}, {"C0", soilShare}, {"CL02", trestle},
                   {"METEO_PPA", 101.325}, {"T", 100}, {"WIND_DEGREE", 30}});
}

TMethodRow Vessel()
{
    return Inputs({{"P", 1.6}, {"D", 10}, {"G2_1", 1.4}, {"V", 0.65}, {"METEO_PPA", 0.101325}, {"T", 30}, {"WIND_DEGREE", 10}});
}

double Number(const TWaveRow& row, const char* column)
{
    return row.ValueOf(QLatin1String(column)).toDouble();
}

}   // namespace

// The probabilities read the probit table of the data module.
class RuptureWave : public HazardFixture
{
protected:
    void SetUp() override { CreateDM(); }
};

TEST_F(RuptureWave, PipelineWorkedExample)
{
    const TGasPipelineRupture pipeline;
    const TRuptureEnergy energy = pipeline.EnergyOf(Pipeline());
    EXPECT_NEAR(energy.Energy, 37.243, 5e-4);
    EXPECT_NEAR(energy.Mass, 10.848, 5e-4);
    EXPECT_NEAR(energy.InitialRadius, 1.6329, 5e-5);
    const TRupturePoint at30 = RupturePointAt(pipeline, energy, 101.325, 30);
    EXPECT_NEAR(at30.Scaled, 49.483, 5e-4);
    EXPECT_NEAR(at30.Overpressure, 0.0018136, 5e-8);
    // The soil share takes 30 % of the energy; on a trestle r1 scales by E rather than 2E.
    EXPECT_NEAR(pipeline.EnergyOf(Pipeline(30)).Mass, 7.594, 5e-4);
    EXPECT_NEAR(pipeline.EnergyOf(Pipeline(0, 1)).InitialRadius, 1.6329 * std::sqrt(2.0), 1e-4);
}

TEST_F(RuptureWave, VesselWorkedExample)
{
    const TPressureVesselRupture vessel;
    const TRuptureEnergy energy = vessel.EnergyOf(Vessel());
    EXPECT_NEAR(energy.Energy, 40, 1e-12);
    EXPECT_NEAR(energy.Mass, 11.6509, 5e-5);
    EXPECT_NEAR(energy.InitialRadius, 0.5033, 5e-5);
    const TRuptureTable table = RuptureTable(vessel, Vessel());
    ASSERT_EQ(table.Rows.size(), 3);
    const TWaveRow& at30 = table.Rows[2];
    EXPECT_EQ(at30.Distance, 30);
    EXPECT_NEAR(vessel.ScaledDistance(energy, 0.101325, 30), 13.2333, 5e-5);
    EXPECT_NEAR(Number(at30, "VAR8"), 0.008191, 5e-7);
    EXPECT_NEAR(Number(at30, "VAR9"), 0.06852, 5e-6);
    EXPECT_NEAR(Number(at30, "VAR3"), 0.01237, 5e-6);
    // The probabilities take ΔP in Pa and I in Pa·s.
    EXPECT_NEAR(Number(at30, "VAR13"), ProbitToPercent(1, WallDamageProbit(8191.495, 68.5245)), 1e-3);
}

TEST_F(RuptureWave, TableDistancesColoursAndEmptyCases)
{
    const TGasPipelineRupture pipeline;
    const TRuptureTable table = RuptureTable(pipeline, Pipeline());
    ASSERT_EQ(table.Rows.size(), 3);
    ASSERT_EQ(table.Isolines.size(), 3);
    const double distances[] = {30, 60, 90};
    const int colours[] = {255, 10008, 19761};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.Rows[i].Distance, distances[i]);
        EXPECT_EQ(table.Isolines[i].Radius, distances[i]);
        EXPECT_EQ(table.Isolines[i].Colour, colours[i]);
        EXPECT_EQ(table.Isolines[i].Overpressure, Number(table.Rows[i], "VAR8"));
    }
    // All the energy into the soil leaves no TNT equivalent; a limit below the step leaves no distance.
    EXPECT_TRUE(RuptureTable(pipeline, Pipeline(100)).Rows.isEmpty());
    TMethodRow shortRange = Pipeline();
    shortRange.Set(QStringLiteral("T"), 20);
    EXPECT_TRUE(RuptureTable(pipeline, shortRange).Rows.isEmpty());
}

TEST_F(RuptureWave, NearZoneKeepsImpulseAndDuration)
{
    // √(E/P_атм) = 0.606, so 0.1 m is r̄ 0.165, within 0.25.
    TMethodRow row = Pipeline();
    row.Set(QStringLiteral("T"), 0.1);
    row.Set(QStringLiteral("WIND_DEGREE"), 0.1);
    const TRuptureTable table = RuptureTable(TGasPipelineRupture(), row);
    ASSERT_EQ(table.Rows.size(), 1);
    const TWaveRow& near = table.Rows[0];
    EXPECT_EQ(Number(near, "VAR8"), 0);
    EXPECT_GT(Number(near, "VAR9"), 0);
    EXPECT_GT(Number(near, "VAR3"), 0);
    for (const char* column : {"VAR13", "VAR14", "VAR5", "VAR10", "VAR11"})
        EXPECT_TRUE(near.ValueOf(QLatin1String(column)).isNull()) << column;
}

TEST_F(RuptureWave, DimensionlessSchemeBranchesAndGaps)
{
    // Beyond r3 = 2 the polynomial in ln r̄ holds.
    const double l = std::log(10.0);
    EXPECT_NEAR(DimensionlessOverpressure(5, 1, 10),
                -0.0003 * std::pow(l, 5) + 0.0064 * std::pow(l, 4) - 0.055 * std::pow(l, 3) + 0.2445 * l * l - 0.5946 * l + 0.672,
                1e-12);
    // Between r1 and r2 the power law passes through (r1, p1).
    EXPECT_NEAR(DimensionlessOverpressure(5, 0.01, 0.01), 5, 1e-9);
    // A zero input, p2 ≤ 0 (p1 below about 0.09) and r̄ beyond 200 give 0.
    for (const auto& [p1, r1, scaled] : {std::tuple{0.0, 1.0, 5.0}, {5.0, 0.0, 5.0}, {0.05, 0.01, 5.0}, {5.0, 1.0, 250.0}})
        EXPECT_EQ(DimensionlessOverpressure(p1, r1, scaled), 0) << p1 << ' ' << r1 << ' ' << scaled;
}

TEST_F(RuptureWave, IsolineRadiusBisectsBetweenRows)
{
    const TGasPipelineRupture pipeline;
    TMethodRow row = Pipeline();
    row.Set(QStringLiteral("WIND_DEGREE"), 10);
    const TRuptureEnergy energy = pipeline.EnergyOf(row);
    const QList<TWaveRow> rows = RuptureTable(pipeline, row).Rows;
    // A tabulated overpressure gets its row's distance.
    EXPECT_EQ(RadiusForOverpressure(pipeline, energy, 101.325, rows, Number(rows[3], "VAR8")), 40);
    // Between two rows the radius is found to within a metre of where ΔP equals it.
    const double wanted = RupturePointAt(pipeline, energy, 101.325, 47.3).Overpressure;
    EXPECT_NEAR(RadiusForOverpressure(pipeline, energy, 101.325, rows, wanted), 47.3, 1);
    // Above every row: lo is 0, hi the first row.
    EXPECT_NEAR(RadiusForOverpressure(pipeline, energy, 101.325, rows, 10), 0.625, 1e-12);
}

TEST_F(RuptureWave, ChecksInOrder)
{
    EXPECT_EQ(TGasPipelineRupture().Check(Inputs({{"G2_1", 1}, {"C0", 101}})),
              (QStringList{QStringLiteral("- постоянная адиабаты не может быть равна 1"),
                           QStringLiteral("- не указано атмосферное давление"),
                           QStringLiteral("- не указано давление в газопроводе до аварии"),
                           QStringLiteral("- не указан внутренний диаметр трубопровода"),
                           QStringLiteral("- затраты энергии на выброс грунта не могут превышать 100%"),
                           QStringLiteral("- не указана удельная энергия, затрачиваемая на образование ВУВ"),
                           QStringLiteral("- не указано предельное расстояние для расчета"),
                           QStringLiteral("- не указан шаг расчета")}));
    EXPECT_EQ(TPressureVesselRupture().Check(Inputs({{"G2_1", 1.4}, {"METEO_PPA", 0.1}, {"V", 0.65}, {"T", 10}, {"WIND_DEGREE", 1}})),
              (QStringList{QStringLiteral("- не указано давление в емкости до аварии"), QStringLiteral("- не указан объем емкости")}));
    EXPECT_TRUE(TGasPipelineRupture().Check(Pipeline()).isEmpty());
    // Negative values are taken as entered.
    EXPECT_TRUE(TPressureVesselRupture().Check(Inputs({{"G2_1", -2}, {"METEO_PPA", -1}, {"P", -1}, {"D", -1}, {"V", -1}, {"T", -1},
                                               {"WIND_DEGREE", -1}}))
                    .isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The headless risk run

class RuptureRiskRun : public RuptureWave
{
protected:
    void SetUp() override
    {
        RuptureWave::SetUp();
        Heldra.Risk.RiskCalcStopped = false;
        for (const char* table : {"HELDRA_QPOINT", "HELDRA_CHANGE"})
            DM->ExecSql(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM='R1'"));
        DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID='R1'"));
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values ('R1', '0000001', '50', 209)"));
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, P, D, G2_1, V, C0, CL02, METEO_PPA, T, WIND_DEGREE) "
                                   "values ('R1I', 'R1', 209, 7.5, 1.4, 1.31, 0.65, 0, 0, 101.325, 100, 30)"));
    }
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
};

TEST_F(RuptureRiskRun, RequestedGridWritesEveryNodeWithTheSource)
{
    // A 3 × 3 grid of 10 m cells around the source at (1, 1).
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, "
                               "SCALEX) values (next value for GEN_GENID, 'R1', 'O1', 0, 2, 0, 2, 1, 1, -1, -1, 1, 1, 10)"));
    QString message;
    ASSERT_EQ(RunRuptureRiskField(std::make_unique<TGasPipelineRupture>(), 209, QStringLiteral("R1"), QStringLiteral("O1"), 0.5,
                                  &message),
              1);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='R1' and OS_ID='O1'")), QStringLiteral("9"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT where X=1 and Y=1 and Q=0 and PR=0 and RL=0")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_CHANGE")), QStringLiteral("0"));
    // The run leaves E, M and r1 in the method row.
    EXPECT_NEAR(DM->GetRows(QStringLiteral("select QE2 from HELDRA_INFO where ID='R1I'")).front().value(0).toDouble(), 10.848, 5e-4);

    const auto rows = DM->GetRows(QStringLiteral("select Q, PR, VAL01, RL from HELDRA_QPOINT where X=2 and Y=1"));
    ASSERT_EQ(rows.size(), 1u);
    const double metres = rows[0][3].toDouble();
    ASSERT_GT(metres, 0);
    const TGasPipelineRupture pipeline;
    const TRupturePoint point = RupturePointAt(pipeline, pipeline.EnergyOf(Pipeline()), 101.325, metres);
    const double probit = WallDamageProbit(1e6 * point.Overpressure, 1000 * point.Impulse);
    EXPECT_NEAR(rows[0][1].toDouble(), probit, 1e-6);
    EXPECT_NEAR(rows[0][0].toDouble(), ProbitToPercent(1, probit) / 100, 1e-7);
    EXPECT_NEAR(rows[0][2].toDouble(), point.Overpressure, 1e-9);
}

TEST_F(RuptureRiskRun, AnotherCodeFindsNoInputs)
{
    QString message;
    EXPECT_EQ(RunRuptureRiskField(std::make_unique<TGasPipelineRupture>(), 1209, QStringLiteral("R1"), QStringLiteral("O1"), 1,
                                  &message),
              0);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Расчет не выполнен т.к.:"))) << qPrintable(message);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_QPOINT")), QStringLiteral("0"));
}
