// The exploding mass and destruction radii on the test database: the wave and probits at a distance,
// the check, the table's range and colours, the energy of a heterogeneous deflagration, the curve
// limits by kind, the radii, the degrees of destruction and the headless risk run.
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/ExplodingMass.h"
#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/mapwindow/MapMethods.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"

#include <cmath>

using namespace heldra;

class ExplodingMass : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        Heldra.Risk.RiskCalcStopped = false;
    }

    // A stored method row: 1000 kg of 46 MJ/kg, a gas cloud detonating in air of 0.101 MPa and
    // 330 m/s, the table from 10 m to 100 m by 10 m.
    static TMethodRow storedRow(const QString& accident, int kind, std::initializer_list<std::pair<const char*, double>> changes = {},
                                bool withKind = true)
    {
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {accident});
        DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID=?"), {accident});
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values (?, '0000001', '50', ?)"),
                    {accident, withKind ? QVariant(kind) : QVariant()});
        TMethodRow row = InsertMethodRow(accident, kind);
        for (const auto& [column, value] : {std::pair{"M", 1000.0}, {"Q0", 46.0}, {"METEO_PPA", 0.101}, {"C0", 330.0},
                                            {"CL01", 1.0}, {"CL02", 1.0}, {"WIND_TEMP", 0.0}, {"T", 100.0},
                                            {"WIND_DEGREE", 10.0}})
            row.Set(QLatin1String(column), value);
        for (const auto& [column, value] : changes)
            row.Set(QLatin1String(column), value);
        SaveMethodRow(row);
        return *LoadMethodRow(accident, kind, TExplodingMassMethod().Columns());
    }
    static std::vector<QVariantList> table(const TMethodRow& row)
    {
        return DM->GetRows(QStringLiteral("select VAR1, VAR2, VAR8, VAR9, VAR3, VAR4, VAR5, VAR10, VAR11 from HELDRA_ADDONS "
                                          "where IDM=? order by VAR1"),
                           {row.Id});
    }
};

TEST_F(ExplodingMass, WaveAndProbitsAtADistance)
{
    const TExplodingMassMethod method(107);
    TMethodRow row = storedRow(QStringLiteral("EM1"), 107);
    method.CalcEnergy(row);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("K3")), 46000);
    EXPECT_NEAR(100 / std::cbrt(46000 / 0.101), 1.2997, 1e-4);
    const TMassWave wave = method.WaveAt(row, 100);
    EXPECT_NEAR(wave.Overpressure, 0.021624, 1e-6);
    EXPECT_NEAR(wave.Impulse, 6.0732e-4, 1e-8);
    const TDamageProbits probits = DamageProbits(wave.Overpressure * 1e6, wave.Impulse * 1e6, 0.101e6);
    EXPECT_NEAR(probits.Walls, 5.4606, 1e-4);
    EXPECT_NEAR(probits.Buildings, 3.9986, 1e-4);
    EXPECT_NEAR(probits.Eardrums, 2.6119, 1e-4);
    EXPECT_NEAR(probits.Throw, -6.2202, 1e-4);
}

TEST_F(ExplodingMass, CheckCollectsEveryMissingInput)
{
    const TExplodingMassMethod method(107);
    TMethodRow row = storedRow(QStringLiteral("EM2"), 107, {{"M", 0}, {"C0", 0}, {"CL01", 2}, {"Q0", 1500}});
    EXPECT_EQ(method.CheckAllParam(row),
              (QStringList{QStringLiteral("- не указана масса горючего вещества"), QStringLiteral("- не указанa скорость звука в воздухе"),
                           QStringLiteral("- не указан класс загроможденности окружающего пространства"),
                           QStringLiteral("- не указан класс горючего вещества по степени  чувствительности:"),
                           QStringLiteral("- проверьте правильность указания теплоты сгорания, МДж/кг")}));
    // Negative values pass; only zeros fail.
    row = storedRow(QStringLiteral("EM2"), 107, {{"T", -5}});
    EXPECT_TRUE(method.CheckAllParam(row).isEmpty());
}

TEST_F(ExplodingMass, TableRangeColoursAndRadii)
{
    const TExplodingMassMethod method(107);
    TMethodRow row = storedRow(QStringLiteral("EM3"), 107);
    method.Calculate(row);
    const auto rows = table(row);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front().value(0).toDouble(), 10);
    EXPECT_EQ(rows.back().value(0).toDouble(), 100);
    // Red first, the running colour in between (255 + 6503 on the second row), green at 90 and 100.
    EXPECT_EQ(rows[0].value(1).toInt(), 255);
    EXPECT_EQ(rows[1].value(1).toInt(), 255 + 6503);
    EXPECT_EQ(rows[8].value(1).toInt(), 65280);
    EXPECT_EQ(rows[9].value(1).toInt(), 65280);
    // Each radius is the last distance whose probability reaches 90 %.
    const char* const radii[] = {"K1", "K2", "K5", "K6", "K7"};
    for (int k = 0; k < 5; ++k) {
        double radius = 0;
        for (const QVariantList& line : rows)
            if (line.value(4 + k).toDouble() >= 90)
                radius = line.value(0).toDouble();
        EXPECT_EQ(row.Value(QLatin1String(radii[k])), radius) << radii[k];
    }
    EXPECT_GT(row.Value(QStringLiteral("K1")), 0);

    // From 100 m on nobody is thrown: that radius is 0.
    row = storedRow(QStringLiteral("EM3"), 107, {{"WIND_TEMP", 100}, {"T", 300}, {"WIND_DEGREE", 100}});
    method.Calculate(row);
    EXPECT_EQ(table(row).size(), 3u);
    EXPECT_EQ(row.Value(QStringLiteral("K7")), 0);

    // A first distance and a step that does not divide the range end at the last distance within it.
    row = storedRow(QStringLiteral("EM3"), 107, {{"WIND_TEMP", 5}, {"WIND_DEGREE", 30}});
    method.Calculate(row);
    const auto uneven = table(row);
    ASSERT_EQ(uneven.size(), 4u);
    EXPECT_EQ(uneven.back().value(0).toDouble(), 95);
}

TEST_F(ExplodingMass, CloudsRegimesAndCurveLimits)
{
    // A heterogeneous deflagration takes three quarters of m·q.
    TExplodingMassMethod method(107);
    TMethodRow row = storedRow(QStringLiteral("EM4"), 107, {{"CL01", 2}, {"CL02", 2}, {"KATM", 1}, {"CL03", 1}, {"K4", 500}});
    method.Calculate(row);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("K3")), 0.75 * 46000);

    // Deflagration with a still flame: no wave and no probabilities on any row.
    row = storedRow(QStringLiteral("EM4"), 107, {{"CL01", 2}, {"KATM", 1}, {"CL03", 1}, {"K4", 0}});
    method.Calculate(row);
    for (const QVariantList& line : table(row)) {
        EXPECT_EQ(line.value(2).toDouble(), 0);
        EXPECT_EQ(line.value(3).toDouble(), 0);
        EXPECT_TRUE(line.value(4).isNull());
        EXPECT_TRUE(line.value(8).isNull());
    }
    EXPECT_EQ(row.Value(QStringLiteral("K1")), 0);

    // Close to the cloud: 18·P0 for kind 107, 18.6·P0 for kind 190.
    row = storedRow(QStringLiteral("EM4"), 107);
    method.CalcEnergy(row);
    EXPECT_NEAR(method.WaveAt(row, 10).Overpressure, 18 * 0.101, 1e-12);
    method.Kind = 1190;
    EXPECT_NEAR(method.WaveAt(row, 10).Overpressure, 18.6 * 0.101, 1e-12);
    // Kind 190 stops its table where Rx passes 50: 50·76.94 m.
    row = storedRow(QStringLiteral("EM4"), 1190, {{"T", 5000}, {"WIND_DEGREE", 100}});
    method.Calculate(row);
    const auto rows = table(row);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().value(0).toDouble(), 3800);
    // The risk run of kind 190 takes the standard curve without the limit.
    EXPECT_GT(method.WaveAt(row, 4500, true).Overpressure, 0);
    EXPECT_FALSE(method.WaveAt(row, 4500, true).BeyondCurve);
}

TEST_F(ExplodingMass, DegreesOfDestruction)
{
    const TExplodingMassMethod method(107);
    TMethodRow row = storedRow(QStringLiteral("EM5"), 107, {{"T", 1000}, {"WIND_DEGREE", 50}});
    method.Calculate(row);
    const auto rows = table(row);
    // Underground cable lines: every row up to 0.8 MPa is weak; none is medium or strong.
    method.GetBRezults(row, 9);
    double nearestWeak = 1e9, farthestComplete = 0;
    for (const QVariantList& line : rows) {
        const double pressure = line.value(2).toDouble();
        if (pressure <= 0.8)
            nearestWeak = std::min(nearestWeak, line.value(0).toDouble());
        if (pressure > 1.5)
            farthestComplete = line.value(0).toDouble();
    }
    EXPECT_EQ(row.Value(QStringLiteral("G1_1")), nearestWeak);
    // No row above 1.5 MPa: complete destruction is 0 while medium and strong stay empty.
    EXPECT_EQ(farthestComplete, 0);
    const auto stored = LoadMethodRow(QStringLiteral("EM5"), 107, method.Columns());
    EXPECT_FALSE(stored->IsNull(QStringLiteral("G2_2")));
    EXPECT_EQ(stored->Value(QStringLiteral("G2_2")), 0);
    EXPECT_TRUE(stored->IsNull(QStringLiteral("G1_2")));
    EXPECT_TRUE(stored->IsNull(QStringLiteral("G2_1")));

    // Light industrial buildings on a fine table: all four degrees within it.
    row = storedRow(QStringLiteral("EM5"), 107, {{"T", 300}, {"WIND_DEGREE", 2}});
    method.Calculate(row);
    method.GetBRezults(row, 0);
    for (const char* column : DestructionColumns)
        EXPECT_GT(row.Value(QLatin1String(column)), 0) << column;
    EXPECT_LT(row.Value(QStringLiteral("G2_2")), row.Value(QStringLiteral("G2_1")));
}

TEST_F(ExplodingMass, RiskRunWithoutKindUsesTheStandardKind)
{
    // The accident has no kind: the run finds the row of 1107 and writes every node; the source
    // node and the wave beyond kind 190's curve give their values like any other.
    storedRow(QStringLiteral("EM6"), 1107, {}, false);
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, SCALEX) "
                               "values ('C6', 'EM6', 'O1', 0, 0, 0, 400, 0, 0, -1, -1, 100, 100, 1)"));
    const auto method = MapMethodOfKind(1190);
    ASSERT_NE(method, nullptr);
    QString message;
    ASSERT_EQ(RunRiskField(*method, QStringLiteral("EM6"), QStringLiteral("O1"), 1e-4, &message), 1) << qPrintable(message);
    const auto nodes = DM->GetRows(QStringLiteral("select RL, Q, PR, VAL01 from HELDRA_QPOINT where TI_ID='EM6' order by RL"));
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_EQ(nodes[0].value(1).toDouble(), 0);
    EXPECT_EQ(nodes[0].value(3).toDouble(), 0);
    // 100 m: the walls' probit of the wave at the test distance, times the frequency.
    EXPECT_NEAR(nodes[1].value(2).toDouble(), 5.4606, 1e-4);
    EXPECT_NEAR(nodes[1].value(3).toDouble(), 0.021624, 1e-6);
    EXPECT_GT(nodes[1].value(1).toDouble(), 0);
    EXPECT_LT(nodes[1].value(1).toDouble(), 1e-4);
    EXPECT_DOUBLE_EQ(DM->GetSqlValue(QStringLiteral("select K3 from HELDRA_INFO where IDM='EM6' and PKIND=1107")).toDouble(), 46000);

    // A failed check answers 0 with its message.
    storedRow(QStringLiteral("EM7"), 107, {{"M", 0}});
    EXPECT_EQ(RunRiskField(*method, QStringLiteral("EM7"), QStringLiteral("O1"), 1, &message), 0);
    EXPECT_EQ(message, QStringLiteral("Расчет не выполнен т.к.:\r\n- не указана масса горючего вещества"));
}
