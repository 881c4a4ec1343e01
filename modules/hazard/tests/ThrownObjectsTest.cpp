// The kinematics of thrown objects over a nomogram reader of the test: the curve tables of figures
// 7.1 and 7.6, the nearest curve of figure 7.3, both speed methods, the range and the checks.

#include "MethodRowInputs.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"
#include "modules/hazard/core/shockwave/ThrownObjects.h"

#include <gtest/gtest.h>

#include <QMap>
#include <cmath>

using namespace heldra;

namespace {

// Answers fixed ordinates by curve name and keeps the calls.
struct TFakeNomograms
{
    // A curve missing from the map reads as 0 through QMap::value. That lies under the 0.0001
    // floor of the secondary method, so a test sets only the curves it wants considered.
    QMap<QString, double> Ordinates;
    QStringList Calls;

    // The returned reader keeps a pointer to this object, so it must not outlive the fake. Calls
    // are logged as curve, abscissa and figure, which lets a test check order and arguments as
    // well as results.
    TNomogramReader Reader()
    {
        return [this](const QString& curve, double abscissa, const QString& figure) {
            Calls << QStringLiteral("%1 %2 %3").arg(curve).arg(abscissa).arg(figure);
            return Ordinates.value(curve);
        };
    }
};

}   // namespace

TEST(ThrownObjects, CurveTables)
{
    // Shape 1 takes curves 4 to 6 and shape 2 curves 1 to 3, with the changes at 3 and at 11
    // fragments. Shape 0 with 11 fragments still takes curve 1, where shape 2 would take 3.
    for (const auto& [shape, fragments, curve] : {std::tuple{1, 2, 4}, {1, 3, 5}, {1, 10, 5}, {1, 11, 6}, {2, 0, 1}, {2, 2, 1},
                                                  {2, 3, 2}, {2, 10, 2}, {2, 11, 3}, {0, 11, 1}})
        EXPECT_EQ(FragmentSpeedCurve(shape, fragments), curve) << shape << ' ' << fragments;
    // The lower bound belongs to its band: 0.49 is still curve 1, 0.5 is already curve 2. At 100
    // and at 1000 the curve is 9.
    for (const auto& [ratio, curve] : {std::pair{0.0, 1}, {0.49, 1}, {0.5, 2}, {0.99, 2}, {1.0, 3}, {3.0, 4}, {5.0, 5}, {10.0, 6},
                                       {29.9, 6}, {30.0, 7}, {50.0, 8}, {99.9, 8}, {100.0, 9}, {1000.0, 9}})
        EXPECT_EQ(RangeCurve(ratio), curve) << ratio;
    // The number is appended to GRAPH_1, so curve 10 becomes GRAPH_110.
    EXPECT_EQ(NomogramCurveName(10), QStringLiteral("GRAPH_110"));
}

TEST(ThrownObjects, SecondaryFragmentTakesTheNearestCurveAboveTheFloor)
{
    TFakeNomograms figure;
    // Curve 1 lies nearest but under the floor of 0.0001; curve 3 is the nearest above it.
    figure.Ordinates = {{QStringLiteral("GRAPH_11"), 0.00005}, {QStringLiteral("GRAPH_12"), 3.0}, {QStringLiteral("GRAPH_13"), 1.9}};
    // The chosen ordinate 1.9 is divided by the second argument, 2, and scaled by 0.01, which
    // gives 0.0095. The scale goes with the curve: curve 5 has 0.1 in the impulse test below.
    const std::optional<double> speed = SecondaryReducedSpeed(0.5, 2, figure.Reader());
    ASSERT_TRUE(speed);
    EXPECT_NEAR(*speed, 1.9 / 2 * 0.01, 1e-15);
    // All ten curves are read; the search does not stop at the first usable ordinate.
    EXPECT_EQ(figure.Calls.size(), 10);
    EXPECT_EQ(figure.Calls.first(), QStringLiteral("GRAPH_11 0.5 рис.7.3"));
    // An ordinate equal to the floor does not count, and the result is then an empty optional
    // rather than a speed of 0.
    EXPECT_FALSE(SecondaryReducedSpeed(0.5, 2, [](const QString&, double, const QString&) { return 0.0001; }));
}

TEST(ThrownObjects, BurstingVesselSpeedAndRange)
{
    TFakeNomograms figures;
    figures.Ordinates = {{QStringLiteral("GRAPH_11"), 0.3}, {QStringLiteral("GRAPH_13"), 2.5}};
    TMethodRow row = Inputs({{"CL02", 1}, {"CL01", 2}, {"KATM", 2}, {"K2", 29}, {"K3", 1.4}, {"T", 300}, {"P", 1000},
                             {"METEO_PPA", 101.325}, {"V", 1}, {"M", 100}, {"Z1", 0.5}, {"Z2", 0.1}, {"ZI", 0.6}, {"XI", 0.15},
                             {"ZJ", 0.1}, {"XJ", 1.15}, {"K8", 1.2}, {"N", 50}});
    ComputeFragmentSpeed(row, true, figures.Reader());
    // The speed of sound comes to about 347 here, which makes QE1 about 0.0746 and QE2 about 104.
    const double a1 = 91.18 * std::sqrt(1.4 * 300 / 29);
    EXPECT_NEAR(row.Value(QStringLiteral("K1")), a1, 1e-9);
    EXPECT_NEAR(row.Value(QStringLiteral("QE1")), (1000 - 101.325) * 1000 / (100 * a1 * a1), 1e-9);
    // 0.3 is the ordinate of GRAPH_11, the curve the table gives for CL01 2 and KATM 2.
    EXPECT_EQ(row.Value(QStringLiteral("K4")), 0.3);
    EXPECT_NEAR(row.Value(QStringLiteral("QE2")), 0.3 * a1, 1e-9);

    // Must follow the speed step, because K9 is built on the square of QE2, here (0.3 · a1)².
    ComputeFragmentRange(row, figures.Reader());
    const double area = 0.15 * 0.5 + 1.15 * 0.1;
    // The area is 0.19 and the ratio 0.31 / 0.19, about 1.63. That falls between 1 and 3, hence
    // curve 3 and its ordinate 2.5 in K10.
    const double ratio = (0.6 * 0.5 + 0.1 * 0.1) / area;
    EXPECT_NEAR(row.Value(QStringLiteral("K7")), ratio, 1e-12);
    EXPECT_EQ(RangeCurve(ratio), 3);
    EXPECT_NEAR(row.Value(QStringLiteral("K9")), 1.2 * area * 0.09 * a1 * a1 / (50 * 9.81), 1e-9);
    EXPECT_EQ(row.Value(QStringLiteral("K10")), 2.5);
    EXPECT_NEAR(row.Value(QStringLiteral("GN")), 2.5 * 50 / (area * 1.2), 1e-9);

    // A reduced speed below 0.01 keeps R̄; the range follows from it.
    row.Set(QStringLiteral("K10"), 7);
    // The huge N brings K9 from about 5 down to about 2.5e-7, so the 7 set by hand must survive
    // instead of being replaced by 2.5.
    row.Set(QStringLiteral("N"), 1e9);
    ComputeFragmentRange(row, figures.Reader());
    EXPECT_LT(row.Value(QStringLiteral("K9")), 0.01);
    EXPECT_EQ(row.Value(QStringLiteral("K10")), 7);
    EXPECT_NEAR(row.Value(QStringLiteral("GN")), 7 * 1e9 / (area * 1.2), 1e-3);

    // Only the speed from a Ū the user read.
    row.Set(QStringLiteral("K4"), 0.5);
    row.Set(QStringLiteral("K1"), 100);
    // With false the nomogram must not be touched, so this reader fails the test if it is called.
    // QE2 is then K4 · K1 = 0.5 · 100.
    ComputeFragmentSpeed(row, false, [](const QString&, double, const QString&) -> double { ADD_FAILURE(); return 0; });
    EXPECT_EQ(row.Value(QStringLiteral("QE2")), 50);
}

TEST(ThrownObjects, SecondaryFragmentWithoutSpanKeepsTheImpulse)
{
    TFakeNomograms figure;
    figure.Ordinates = {{QStringLiteral("GRAPH_15"), 1.0}};
    TMethodRow row = Inputs({{"CL02", 2}, {"P", 50}, {"METEO_PPA", 100}, {"KATM", 0}, {"H", 0}, {"X", 0}, {"G1_1", 0.7},
                             {"K2", 1.2}, {"K3", 0.4}, {"K5", 340}, {"M", 5}, {"S1", 0.2}});
    ComputeFragmentSpeed(row, true, figure.Reader());
    // G1_2 is P over METEO_PPA, 50 / 100, and it is also the divisor of the ordinate in K4.
    EXPECT_EQ(row.Value(QStringLiteral("G1_2")), 0.5);
    EXPECT_EQ(row.Value(QStringLiteral("G1_1")), 0.7);
    EXPECT_NEAR(row.Value(QStringLiteral("K4")), 1.0 / 0.5 * 0.1, 1e-12);
    // With H, X and KATM at zero the speed stays 0 although K4 is 0.2.
    EXPECT_EQ(row.Value(QStringLiteral("QE2")), 0);
    EXPECT_EQ(figure.Calls.first(), QStringLiteral("GRAPH_11 0.7 рис.7.3"));
}

TEST(ThrownObjects, ChecksAndTheChangeOfMethod)
{
    const TMethodRow vessel = Inputs({{"CL02", 1}, {"K2", 29}, {"M", 1}, {"K8", 1}, {"K3", 0}, {"T", 300}});
    EXPECT_EQ(ThrownObjectsCheck(vessel),
              (QStringList{QStringLiteral("- скорость звука в газе не определена: показатель адиабаты и температура газа должны быть "
                                          "больше нуля"),
                           QStringLiteral("- площадь сопротивления осколка (CD1·A1 + CD2·A2) должна быть отлична от нуля")}));
    // XI and Z1 give a drag area of 1, so the area message is absent. Columns left out count as
    // zero and bring one message each, in this fixed order.
    EXPECT_EQ(ThrownObjectsCheck(Inputs({{"CL02", 2}, {"XI", 1}, {"Z1", 1}})),
              (QStringList{QStringLiteral("- амплитуда падающей на тело ВУВ должна быть отлична от нуля"),
                           QStringLiteral("- атмосферное давление должно быть отлично от нуля"),
                           QStringLiteral("- масса осколка должна быть отлична от нуля"),
                           QStringLiteral("- скорость звука в воздухе должна быть отлична от нуля"),
                           QStringLiteral("- плотность потока должна быть отлична от нуля")}));

    TMethodRow row = Inputs({{"METEO_PPA", 101.325}, {"K5", 340}, {"KATM", 2}, {"QE2", 12}, {"Z1", 3}, {"GN", 40}});
    ClearSpeedInputs(row);
    // The pressure returns to 101 and not to 0, unlike the other speed inputs.
    EXPECT_EQ(row.Value(QStringLiteral("METEO_PPA")), 101);
    for (const char* column : {"K5", "KATM", "QE2"})
        EXPECT_EQ(row.Value(QLatin1String(column)), 0) << column;
    EXPECT_EQ(row.Value(QStringLiteral("Z1")), 3);
    // The range stays in the row even though the speed it came from is cleared.
    EXPECT_EQ(row.Value(QStringLiteral("GN")), 40);
}
