// The integral fire model's formulas against worked values and at their guarded points.
#include "modules/brigades/core/EvacuationTime.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace brigadeplan;

namespace {

// Three independent tests call the calculation functions directly on literal inputs, without a
// database or window. Results worked out by hand are compared within a tolerance, while degenerate
// inputs that must give a plain 0, 1 or -1 are compared exactly.
TEST(EvacuationTime, WorkPlaceIndicators)
{
    const double z = WorkZoneHeight(1, 0, 3);
    EXPECT_NEAR(z, 3.1729, 5e-5);
    const double sigma = TemperatureRise(343, 293);
    EXPECT_NEAR(sigma, 0.17065, 5e-6);
    EXPECT_NEAR(TemperatureIndicator(sigma, z), 1.05378, 5e-6);

    EXPECT_EQ(WorkZoneHeight(1, 0, 0), 0);
    EXPECT_EQ(TemperatureIndicator(sigma, 0), 0);
    EXPECT_EQ(VisibilityIndicator(2, 2), 0);   // 1 − Gпв / Z = 0
    // One step off the zero point above: 1 / (1 − 1 / 2) = 2.
    EXPECT_DOUBLE_EQ(VisibilityIndicator(1, 2), 2);
    EXPECT_EQ(VisibilityG(5, 0, 50), 0);
}

TEST(EvacuationTime, CriticalMassAndDuration)
{
    EXPECT_EQ(CriticalMass(1, 0.5, 2), 0);       // RMin 1: Mкр 0
    EXPECT_EQ(CriticalMass(2, 1, 2), 0);         // φ 1
    EXPECT_NEAR(CriticalMass(std::exp(1.0), 0.5, 2), 1, 1e-12);

    const TMassLoss circular = MassLossLaw(3, {.Psi = 0.01, .TetaL = 0.02});
    EXPECT_TRUE(circular.Known);
    EXPECT_EQ(circular.N, 3);
    EXPECT_NEAR(circular.A, 1.05 * 0.01 * 0.0004, 1e-15);
    // With N = 3 the ratio Mкр / A is 8, and its cube root is 2.
    EXPECT_NEAR(CriticalDuration(8 * circular.A, circular), 2, 1e-12);
    EXPECT_FALSE(MassLossLaw(7, {}).Known);

    EXPECT_EQ(CriticalDuration(5, {0, 3, true}), 0);        // A 0: Mкр / A is 0
    EXPECT_EQ(CriticalDuration(5, {2, 0, true}), 1);        // n 0: the power is 1
    EXPECT_EQ(CriticalDuration(-5, {2, 2, true}), -1);      // negative: not dangerous
}

TEST(EvacuationTime, GasIndicator)
{
    const TGasIndicator gas = GasIndicator(0.1, 1, 2, 50, 0.5, 0.001, 0, 2);
    // B is 0.1 / 50 = 0.002, so C is 0.5 and R is 1 / (1 − 0.25) = 1.3333.
    EXPECT_NEAR(gas.B, 0.1 / (2 * 50 * 0.5), 1e-15);
    EXPECT_NEAR(gas.C, 0.001 / gas.B, 1e-12);
    EXPECT_NEAR(gas.R, 1 / (1 - gas.C / 2), 1e-12);
    // A zero first argument makes B zero, and C divides by B, so R is expected as a plain 0.
    const TGasIndicator none = GasIndicator(0, 1, 2, 50, 0.5, 0.001, 0, 2);
    EXPECT_EQ(none.B, 0);
    EXPECT_EQ(none.R, 0);
}

}   // namespace
