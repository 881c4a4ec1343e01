// The kernels of the map calculation windows: view factors of the flame surfaces, the crater fire's
// flame and table, and the map's scale and compass.

#include "modules/hazard/core/kernels/ViewFactors.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/core/pipeline/CraterFire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace heldra;

TEST(ViewFactors, WorkedValuesOfTheEmitters)
{
    const TViewFactor plate = PlateViewFactor(20, 2, 10, 10);
    EXPECT_NEAR(plate.Horizontal, 0.0013618, 1e-7);
    EXPECT_NEAR(plate.Vertical, 0.0273208, 1e-7);
    EXPECT_NEAR(plate.Total, 0.0273547, 1e-7);
    // Further away the plate is seen under a smaller angle.
    EXPECT_NEAR(PlateViewFactor(100, 2, 10, 10).Total, 0.0012646, 1e-7);
    EXPECT_NEAR(PlateViewFactor(0.001, 2, 10, 10).Horizontal, 0.5, 1e-3);

    EXPECT_DOUBLE_EQ(SphereViewFactor(20, 0, 10, 5), 0.0625);

    const TViewFactor upright = InclinedCylinderViewFactor(3, 20, 10, 10, 10, 0);
    EXPECT_NEAR(upright.Vertical, 0.1103628, 1e-7);
    EXPECT_NEAR(upright.Horizontal, 0.0493888, 1e-7);
    EXPECT_NEAR(upright.Total, 0.1209098, 1e-7);

    EXPECT_NEAR(HalfCylinderAxisViewFactor(5, 5), (std::numbers::pi / 4 - 0.5) / std::numbers::pi, 1e-12);
}

TEST(ViewFactors, GuardsAndUnknownModelsGiveZero)
{
    TEmitterInputs inputs{.Model = 0, .H = 2, .K5 = 10, .K6 = 10, .G2 = 10};
    EXPECT_EQ(CountQ(inputs, 20), 0);
    inputs.Model = 1;
    EXPECT_NEAR(CountQ(inputs, 20), 0.0273547, 1e-7);
    inputs.H = 0;
    EXPECT_EQ(CountQ(inputs, 20), 0);
    inputs = {.Model = 4, .Variant = 7, .K5 = 10, .K6 = 10, .G2 = 10};
    EXPECT_EQ(CountQ(inputs, 20), 0);
    for (int direction = 1; direction <= 3; ++direction)
        EXPECT_EQ(InclinedCylinderViewFactor(direction, 5, 10, 10, 10, 20).Total, 0) << direction;
    EXPECT_GE(InclinedCylinderViewFactor(2, 20, 10, 10, 10, 30).Total, 0);
}

TEST(ViewFactors, PartlyVisibleSphereIsContinuousAndFalls)
{
    // r/x = 0.25: the sphere begins to sink below the area's plane where cos θ = 0.25.
    const double beta = std::asin(0.25) * 180 / std::numbers::pi;
    const double boundary = 90 - beta;
    const double full = SphereViewFactor(20, boundary - 1e-6, beta, 5);
    const double partly = SphereViewFactor(20, boundary + 1e-6, beta, 5);
    EXPECT_NEAR(full, partly, 1e-6);
    double previous = partly;
    for (double theta = boundary + 2; theta <= 90 + beta; theta += 2) {
        const double phi = SphereViewFactor(20, theta, beta, 5);
        EXPECT_LE(phi, previous) << theta;
        EXPECT_GE(phi, 0) << theta;
        previous = phi;
    }
    EXPECT_NEAR(SphereViewFactor(20, 90 + beta, beta, 5), 0, 1e-9);
}

TEST(CraterFire, FlameAndFluxAtTheDistance)
{
    const TCraterFlame flame = CraterFlame(2, 5e7);
    EXPECT_DOUBLE_EQ(flame.HeatRelease, 100000);
    EXPECT_NEAR(flame.Length, 15.2, 1e-9);
    EXPECT_NEAR(flame.Diameter, 7.6, 1e-9);

    // The crater's view factors are those of the upright cylinder.
    const TCraterFlux far = CraterFluxAt(flame.Length, flame.Diameter, 50, 20);
    EXPECT_DOUBLE_EQ(far.h, 4);
    const TViewFactor cylinder = UprightCylinderViewFactor(far.S, 4);
    EXPECT_DOUBLE_EQ(far.Fv, cylinder.Vertical);
    EXPECT_DOUBLE_EQ(far.Fq, cylinder.Total);
    EXPECT_NEAR(far.Q, 50 * cylinder.Total * std::pow(2.7182, -0.0007 * (20 - 3.8)), 1e-12);

    const TCraterFlux inside = CraterFluxAt(flame.Length, flame.Diameter, 50, 3);
    EXPECT_EQ(inside.Q, 100);
    EXPECT_TRUE(std::isnan(inside.Fq));
}

TEST(CraterFire, TableColoursAndRefusedRanges)
{
    const TCraterTable table = CraterTable(10, 100, 10, 15.2, 7.6, 50, [](double) { return 7.0; });
    ASSERT_EQ(table.Outcome, TCraterTableOutcome::Built);
    ASSERT_EQ(table.Rows.size(), 10u);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(table.Rows[k].Colour, 255 + 7225 * k) << k;
    EXPECT_EQ(table.Rows[8].Colour, 65280);
    EXPECT_EQ(table.Rows[9].Colour, 65280);
    EXPECT_EQ(table.Rows[0].Percent, 7.0);
    EXPECT_NEAR(table.Rows[1].Probit, CraterProbit(20, *table.Rows[1].Q), 1e-12);

    EXPECT_EQ(CraterTable(10, 100, 0, 15.2, 7.6, 50, {}).Outcome, TCraterTableOutcome::Unchanged);
    EXPECT_EQ(CraterTable(10, 10, 10, 15.2, 7.6, 50, {}).Outcome, TCraterTableOutcome::Unchanged);
    EXPECT_EQ(CraterTable(10, 100, 100, 15.2, 7.6, 50, {}).Outcome, TCraterTableOutcome::Unchanged);
    EXPECT_EQ(CraterTable(10, 100, -5, 15.2, 7.6, 50, {}).Outcome, TCraterTableOutcome::NegativeStep);
}

TEST(CraterFire, CalculationOfTheMethodRow)
{
    const TCraterFireMethod method;
    TMethodRow row;
    EXPECT_EQ(method.CheckAllParam(row).size(), 3);
    row.Set(QStringLiteral("G1_1"), 2);
    row.Set(QStringLiteral("G1_2"), 5e7);
    row.Set(QStringLiteral("V"), 50);
    method.CalculateFlame(row);
    EXPECT_EQ(row.Value(QStringLiteral("X")), 100);
    row.Set(QStringLiteral("X"), 2);   // inside the fire
    method.CalculateAtX(row);
    EXPECT_EQ(row.Value(QStringLiteral("QE1")), 100);
    EXPECT_TRUE(row.IsNull(QStringLiteral("K8")));
    EXPECT_NEAR(row.Value(QStringLiteral("WIND_TEMP")), 3.8, 1e-9);
    // Half of D_эф as the first distance is still inside the fire.
    EXPECT_EQ(method.CheckAllParam(row),
              QStringList{QStringLiteral("- расчет должен начинаться с расстояния не меньше 1/2 Dэф, т.е. вне зоны горения")});
}

TEST(MapGeometry, ScaleCompassAndPictureCut)
{
    EXPECT_EQ(PixelsPerCm(96), 38);
    EXPECT_EQ(MetresToPixels(200, 0.1, 38), 76);
    EXPECT_EQ(MetresToPixels(200, 0, 38), 0);

    EXPECT_EQ(SpinNorthAngle(360, true), 360);
    EXPECT_EQ(SpinNorthAngle(0, false), 355);
    EXPECT_EQ(SpinNorthAngle(0, false, 1), 359);
    EXPECT_EQ(CompassAngleAt(49, 80), 180);
    const double upperRight = CompassAngleAt(70, 20);
    EXPECT_GT(upperRight, 0);
    EXPECT_LT(upperRight, 90);
    EXPECT_EQ(CompassAngleAt(-3, 20), 0);
    EXPECT_EQ(CompassNeedleEnd(90), QPoint(94, 49));
    // The needle ends are truncated: 45·sin 10° = 7.81 and 45·cos 10° = 44.32.
    EXPECT_EQ(CompassNeedleEnd(10), QPoint(56, 5));
    EXPECT_EQ(CompassNeedleEnd(350), QPoint(42, 5));
    // Halves go to the even neighbour: 2.5 m and 7.5 m at 1 km/cm and 1000 px/cm are 2.5 and 7.5 px.
    EXPECT_EQ(MetresToPixels(2.5, 1, 1000), 2);
    EXPECT_EQ(MetresToPixels(7.5, 1, 1000), 8);
    EXPECT_EQ(MetresToPixels(0.5, 1, 1000), 0);
    // A zoom step is a truncated tenth of the unzoomed side.
    EXPECT_EQ(ZoomStep(805), 80);
    EXPECT_EQ(ZoomStep(809), 80);
    EXPECT_EQ(ZoomStep(9), 0);

    EXPECT_EQ(PictureRadius({0, 0, 0}), 200);
    EXPECT_EQ(PictureCut(QSize(1000, 1000), QPoint(500, 500), 76), QRect(384, 384, 232, 232));
    EXPECT_EQ(PictureCut(QSize(200, 1000), QPoint(100, 500), 76), QRect(0, 0, 200, 1000));
}
