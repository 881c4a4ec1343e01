// The fragments of a ruptured vessel or underground pipeline and of a pipeline torn open with its
// soil: the worked examples, the kill probabilities with the union of the two branches, the range
// ratio's limit, the trajectory for a chosen angle, the checks and the flight table.

#include "MethodRowInputs.h"

#include "modules/hazard/core/pipeline/PipeSplinters.h"
#include "modules/hazard/core/pipeline/VesselFragments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace heldra;

namespace {

// A cylinder of 10 m³ and 5000 kg at 1000 kPa throwing fragments of 10 kg; a person 100 m off.
TMethodRow Cylinder(std::initializer_list<std::pair<const char*, double>> changes = {})
{
    return Inputs({{"CL01", 1}, {"P", 1000}, {"CP", 7800}, {"G1_1", 10}, {"M", 5000}, {"K5", 10}, {"GMIN", 1.2754}, {"X", 100},
                   {"T", 0.3}, {"WIND_TEMP", 1.8}, {"CL05", 5}, {"WIND_SPEED", 30}},
                  changes);
}

// A 1420 mm pipe of 20 mm wall at 7500 kPa, 1.5 m deep, torn over 10 m into 4 fragments.
TMethodRow Pipe(std::initializer_list<std::pair<const char*, double>> changes = {})
{
    return Inputs({{"D", 1420}, {"N", 20}, {"X", 10}, {"ASTATE", 4}, {"CP", 7850}, {"QE1", 50}, {"QE2", 1800}, {"H", 1.5},
                   {"WIND_DEGREE", 45}, {"G1_1", 2.2}, {"G1_2", 1.7}, {"P", 7500}, {"METEO_PPA", 101.3}},
                  changes);
}

double At(const TMethodRow& row, const char* column)
{
    return row.Value(QLatin1String(column));
}

}   // namespace

TEST(Fragments, CylinderWorkedExampleAndKillProbabilities)
{
    TMethodRow row = Cylinder();
    EXPECT_TRUE(TSCFragmentsMethod().CheckAllParam(row).isEmpty());
    EXPECT_TRUE(TSCFragmentsMethod().Calculate(row).isEmpty());
    EXPECT_NEAR(At(row, "G2"), 49.156, 0.0005);
    EXPECT_NEAR(At(row, "G1_2"), 0.011801, 0.0000005);
    EXPECT_NEAR(At(row, "K2"), 0.0015052, 0.00000005);
    EXPECT_NEAR(At(row, "QE2"), 2.6973, 0.00005);
    EXPECT_NEAR(At(row, "K1"), 192.25, 0.005);
    EXPECT_NEAR(At(row, "K4"), 37.30, 0.005);
    EXPECT_NEAR(At(row, "G"), 0.000565, 0.0000005);
    EXPECT_NEAR(At(row, "GN"), 1.046e-5, 0.0005e-5);
    EXPECT_NEAR(At(row, "K10"), 0.005484, 0.0000005);
    EXPECT_NEAR(At(row, "XI"), 14.20, 0.005);
    // Past the range of direct hit the ascending branch kills no one.
    EXPECT_EQ(At(row, "G2_2"), 0);
    EXPECT_NEAR(At(row, "G2_1"), 1.046e-5, 0.0005e-5);
    EXPECT_NEAR(At(row, "TVE"), 5.23e-5, 0.005e-5);
    // Within it both branches count, their product once.
    TMethodRow near = Cylinder({{"X", 10}});
    TSCFragmentsMethod().Calculate(near);
    const double p1 = At(near, "GN");
    const double p2 = At(near, "G2_2");
    EXPECT_GT(p2, 0);
    EXPECT_DOUBLE_EQ(At(near, "G2_1"), p1 + p2 - p1 * p2);
}

TEST(Fragments, VelocityAngleAndRangeLimit)
{
    EXPECT_NEAR(*FragmentVelocity(3, 7500, 0, 0, 0, 2.22, 1.42), 68.43, 0.005);
    EXPECT_FALSE(FragmentVelocity(4, 7500, 7800, 10, 5000, 0, 0));
    EXPECT_TRUE(std::isnan(*FragmentVelocity(3, 50, 0, 0, 0, 2.22, 1.42)));
    EXPECT_EQ(MaxRangeAngle(5), 45);
    EXPECT_NEAR(MaxRangeAngle(2.6973), 37.30, 0.005);
    // A kind outside 1 to 3 keeps the stored velocity.
    TMethodRow other = Cylinder({{"CL01", 4}, {"G2", 30}});
    TSCFragmentsMethod().Calculate(other);
    EXPECT_EQ(At(other, "G2"), 30);

    // q of exactly 0.992 computes; 0.993 warns and keeps the stored P₁.
    TMethodRow edge = Cylinder();
    TSCFragmentsMethod().Calculate(edge);
    const double range = At(edge, "K1");
    edge.Set(QStringLiteral("X"), 0.992 * range);
    edge.Set(QStringLiteral("GN"), -1);
    EXPECT_TRUE(TSCFragmentsMethod().Calculate(edge).isEmpty());
    EXPECT_GT(At(edge, "GN"), 0);
    edge.Set(QStringLiteral("X"), 0.993 * range);
    edge.Set(QStringLiteral("GN"), -1);
    EXPECT_EQ(TSCFragmentsMethod().Calculate(edge), QStringList{FragmentRangeWarning});
    EXPECT_EQ(At(edge, "GN"), -1);
}

TEST(Fragments, TrajectoryOfTheChosenAngle)
{
    // Nearly without drag the range is the one of the vacuum, U² sin 2Θ / g.
    const std::optional<TFragmentLanding> vacuum = FragmentLanding(1e-9, 50, 30);
    ASSERT_TRUE(vacuum);
    EXPECT_NEAR(vacuum->Range, 2500 * std::sin(60 * std::numbers::pi / 180) / 9.81, 0.05);
    EXPECT_NEAR(vacuum->Horizontal, 50 * std::cos(30 * std::numbers::pi / 180), 0.01);
    EXPECT_NEAR(vacuum->Vertical, -25, 0.01);
    // With drag, the largest range's angle reaches about the largest range.
    TMethodRow row = Cylinder({{"WIND_SPEED", 37.3}});
    TSCFragmentsMethod().Calculate(row);
    EXPECT_NEAR(At(row, "K6"), At(row, "K1"), 0.03 * At(row, "K1"));
    EXPECT_LT(At(row, "K9"), 0);
    EXPECT_FALSE(FragmentLanding(0, 50, 30));
    EXPECT_FALSE(FragmentLanding(0.001, 50, 90));
}

TEST(Fragments, ChecksOfTheElementKinds)
{
    const QStringList vessel = TSCFragmentsMethod().CheckAllParam(Inputs({{"CL01", 2}}));
    ASSERT_EQ(vessel.size(), 7);
    EXPECT_EQ(vessel.front(), QStringLiteral("- не указана масса оболочки"));
    EXPECT_EQ(vessel.back(), QStringLiteral("- не указано расстояние от аварийного участка"));
    const QStringList pipe = TSCFragmentsMethod().CheckAllParam(Cylinder({{"CL01", 3}, {"D", 0.3}}));
    EXPECT_EQ(pipe, QStringList{QStringLiteral("- не указано заглубление нижнего основания газопровода")});
}

TEST(Fragments, PipeTornWithItsSoil)
{
    TMethodRow row = Pipe();
    EXPECT_TRUE(TSplintersMethod().CheckAllParam(row).isEmpty());
    TSplintersMethod().Calculate(row, false);
    EXPECT_EQ(At(row, "K1"), 20);
    EXPECT_NEAR(At(row, "K2"), 4461.06, 0.005);
    EXPECT_EQ(At(row, "K3"), 2500);
    EXPECT_NEAR(At(row, "K4"), 5113.85, 0.005);
    EXPECT_NEAR(At(row, "K5"), 1750.97, 0.005);
    EXPECT_NEAR(At(row, "K6"), 79.184, 0.0005);
    EXPECT_NEAR(At(row, "K7"), 1.00409, 0.000005);
    EXPECT_NEAR(At(row, "K8"), 8280.55, 0.005);
    EXPECT_NEAR(At(row, "G2_1"), 1.29412, 0.000005);
    EXPECT_NEAR(At(row, "G2_2"), 15.8368, 0.00005);
    EXPECT_NEAR(At(row, "G1"), 1680.11, 0.005);
    EXPECT_NEAR(At(row, "G2"), 3.3536, 0.00005);
    EXPECT_NEAR(At(row, "G"), 2.3713, 0.00005);
    EXPECT_NEAR(At(row, "GN"), 2.3713, 0.00005);

    // A typed mass stays; k 1 keeps the stored energy; a typed k serves without both heat capacities.
    TMethodRow manual = Pipe({{"K5", 1000}, {"G1_1", 0}, {"G2_1", 1}, {"G1", 77}});
    TSplintersMethod().Calculate(manual, true);
    EXPECT_EQ(At(manual, "K5"), 1000);
    EXPECT_EQ(At(manual, "G1"), 77);

    const struct
    {
        double Phi, H;
        QStringList Lines;
    } checks[] = {{0, 1.5, {QStringLiteral("- расчет не может быть выполнен для данного значения угла")}},
                  {90, 1.5, {QStringLiteral("- угол не может быть равен 90°")}},
                  {45, 0.71, {}},
                  {45, 0.70, {QStringLiteral("- значение Н должно быть больше чем половина диаметра трубопровода")}}};
    for (const auto& c : checks)
        EXPECT_EQ(TSplintersMethod().CheckAllParam(Pipe({{"WIND_DEGREE", c.Phi}, {"H", c.H}})), c.Lines) << c.Phi << " " << c.H;
    EXPECT_EQ(TSplintersMethod().CheckAllParam(Pipe({{"G1_2", 0}, {"G2_1", 0}, {"ASTATE", 0.4}})),
              (QStringList{QStringLiteral("- не указано количество осколков"),
                           QStringLiteral("- не указана теплоемкость газа при постоянном объеме")}));
}

TEST(Fragments, FlightTable)
{
    const QList<TFlightPoint> rows = FlightTable(5, 10);
    ASSERT_EQ(rows.size(), 41);
    EXPECT_NEAR(rows[39].Time, 2.00, 1e-9);
    EXPECT_NEAR(rows[39].X, 10.0, 1e-9);
    EXPECT_NEAR(rows[39].Y, 0.38, 1e-9);
    EXPECT_NEAR(rows[39].Vy, -9.62, 1e-9);
    EXPECT_NEAR(rows.back().Time, 2.05, 1e-9);
    EXPECT_NEAR(rows.back().X, 10.25, 1e-9);
    EXPECT_NEAR(rows.back().Y, -0.113, 0.0005);
    EXPECT_NEAR(rows.back().Vy, -10.1105, 1e-9);
    // No throw: one row below the ground; a long throw stops at the step limit.
    EXPECT_EQ(FlightTable(0, 0).size(), 1);
    const QList<TFlightPoint> cut = FlightTable(1, 5000);
    ASSERT_EQ(cut.size(), 10001);
    EXPECT_NEAR(cut.back().Time, 500.05, 1e-6);
}
