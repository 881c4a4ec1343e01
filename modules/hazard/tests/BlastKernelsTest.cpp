// The explosion kernels against worked values: the regime table and flame speeds, the fuel-air wave
// of gas and heterogeneous clouds in detonation and deflagration, the five damage probits and the
// TNT estimate of the damage radii.
#include "modules/hazard/core/kernels/BlastWave.h"
#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/kernels/TntLaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace heldra;

namespace {

// 1000 kg of a fuel of 46 MJ/kg at normal pressure: E = 4.6·10¹⁰ J.
TBlastWaveInputs cloud(TCloudKind kind, bool detonation, double flameSpeed = 0)
{
    return {kind, detonation, 1000 * 46e6, 101325, 330, flameSpeed};
}

}   // namespace

TEST(BlastKernels, RegimeTableAndFlameSpeeds)
{
    const int table[4][4] = {{1, 1, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 6}};
    for (int fuel = 1; fuel <= 4; ++fuel)
        for (int territory = 1; territory <= 4; ++territory)
            EXPECT_EQ(ExplosionRegime(fuel, territory), table[fuel - 1][territory - 1]) << fuel << "/" << territory;
    for (const auto& [fuel, territory] : {std::pair{5, 1}, {6, 4}, {2, 0}, {0, 2}, {3, 5}})
        EXPECT_EQ(ExplosionRegime(fuel, territory), 0) << fuel << "/" << territory;

    EXPECT_EQ(FlameFrontSpeed(1, 1000), 500);
    EXPECT_EQ(FlameFrontSpeed(2, 1000), 500);
    EXPECT_EQ(FlameFrontSpeed(3, 1000), 300);
    EXPECT_EQ(FlameFrontSpeed(4, 1000), 200);
    // Regimes 2 to 4 take 43·M^(1/6) where it outruns the class maximum: from about 10,124 kg in
    // regime 4, 115,323 kg in regime 3 and 2.47·10⁶ kg in regime 2.
    EXPECT_EQ(FlameFrontSpeed(4, 10000), 200);
    EXPECT_GT(FlameFrontSpeed(4, 10200), 200);
    EXPECT_NEAR(FlameFrontSpeed(3, 1e6), 430, 1e-9);
    EXPECT_EQ(FlameFrontSpeed(3, 1e5), 300);
    EXPECT_EQ(FlameFrontSpeed(2, 1e6), 500);
    EXPECT_NEAR(FlameFrontSpeed(2, 64e6), 860, 1e-9);
    EXPECT_EQ(FlameFrontSpeed(1, 64e6), 500);
    EXPECT_NEAR(FlameFrontSpeed(5, 1000), 135.98, 0.005);
    EXPECT_NEAR(FlameFrontSpeed(5, 1e6), 430, 1e-9);
    EXPECT_NEAR(FlameFrontSpeed(6, 1e6), 260, 1e-9);
    EXPECT_EQ(FlameFrontSpeed(0, 1e6), 0);
}

TEST(BlastKernels, GasDetonationAndDeflagrationAtHundredMetres)
{
    const TBlastWave detonation = BlastWaveAt(cloud(TCloudKind::Gas, true), 100);
    ASSERT_TRUE(detonation.Valid);
    EXPECT_NEAR(detonation.Rx, 1.3011, 5e-5);
    EXPECT_NEAR(detonation.Overpressure, 21658, 0.5);
    EXPECT_NEAR(detonation.Impulse, 608.0, 0.05);

    // Regime 5 of a fuel of class 3 on a territory of class 4.
    const TBlastWave deflagration =
        BlastWaveAt(cloud(TCloudKind::Gas, false, FlameFrontSpeed(ExplosionRegime(3, 4), 1000)), 100);
    EXPECT_NEAR(deflagration.Overpressure, 8187, 0.5);
    EXPECT_NEAR(deflagration.Impulse, 364.2, 0.05);

    // Closer than Rx 0.34 the deflagration keeps its values there; a fast flame is bounded by the
    // detonation curve.
    EXPECT_DOUBLE_EQ(BlastWaveAt(cloud(TCloudKind::Gas, false, 200), 10).Px,
                     BlastWaveAt(cloud(TCloudKind::Gas, false, 200), 0.34 * std::cbrt(46e9 / 101325)).Px);
    const TBlastWave fast = BlastWaveAt(cloud(TCloudKind::Gas, false, 500), 100);
    EXPECT_DOUBLE_EQ(fast.Px, detonation.Px);
    EXPECT_DOUBLE_EQ(fast.Ix, detonation.Ix);

    EXPECT_FALSE(BlastWaveAt(cloud(TCloudKind::Gas, true), 0).Valid);
    EXPECT_FALSE(BlastWaveAt({TCloudKind::Gas, true, 0, 101325, 330, 0}, 100).Valid);
}

TEST(BlastKernels, DetonationCurvesNearTheCloudAndTheirVariants)
{
    // Below Rx 0.2 the gas pressure is 18 and the impulse that of Rx 0.14.
    const TReducedWave near = DetonationWave(TCloudKind::Gas, 0.1);
    EXPECT_EQ(near.Px, 18);
    const double l = std::log(0.14);
    EXPECT_DOUBLE_EQ(near.Ix, std::exp(-3.4217 - 0.898 * l - 0.0096 * l * l));
    TBlastWaveOptions flatter;
    flatter.ImpulseCurvature = 0.009;
    EXPECT_DOUBLE_EQ(DetonationWave(TCloudKind::Gas, 0.1, flatter).Ix, std::exp(-3.4217 - 0.898 * l - 0.009 * l * l));

    EXPECT_EQ(DetonationWave(TCloudKind::Heterogeneous, 0.2).Px, 18);
    EXPECT_EQ(DetonationWave(TCloudKind::Heterogeneous, 0.2).Ix, 0.16);
    EXPECT_DOUBLE_EQ(DetonationWave(TCloudKind::Heterogeneous, 2).Px, 0.125 / 2 + 0.137 / 4 + 0.023 / 8);
    EXPECT_DOUBLE_EQ(DetonationWave(TCloudKind::Heterogeneous, 2).Ix, 0.011);

    TBlastWaveOptions cubic;
    cubic.GasCurve = TGasDetonationCurve::Cubic;
    EXPECT_EQ(DetonationWave(TCloudKind::Gas, 0.1, cubic).Px, 18.6);
    EXPECT_EQ(DetonationWave(TCloudKind::Gas, 0.1, cubic).Ix, 0.53);
    EXPECT_NEAR(DetonationWave(TCloudKind::Gas, 1, cubic).Px, std::exp(-0.9278), 1e-12);
    EXPECT_NEAR(DetonationWave(TCloudKind::Gas, 0.8, cubic).Ix,
                std::exp(-3.3228 - 1.3689 * std::log(0.8) - 0.0957 * std::pow(std::log(0.8), 2)
                         - 0.4818 * std::pow(std::log(0.8), 3)),
                1e-12);
    EXPECT_FALSE(DetonationWave(TCloudKind::Gas, 50, cubic).BeyondCurve);
    EXPECT_TRUE(DetonationWave(TCloudKind::Gas, 50.01, cubic).BeyondCurve);
}

TEST(BlastKernels, HeterogeneousDeflagrationTakesThreeQuartersOfTheEnergy)
{
    const TBlastWave wave = BlastWaveAt(cloud(TCloudKind::Heterogeneous, false, 200), 100);
    const double energy = 0.75 * 46e9;
    const double rx = 100 / std::cbrt(energy / 101325);
    EXPECT_DOUBLE_EQ(wave.Rx, rx);
    const double a = 200.0 / 330, w = 0.75;
    const double px = std::min(w * a * a * (0.83 / rx - 0.14 / (rx * rx)), DetonationWave(TCloudKind::Heterogeneous, rx).Px);
    const double ix = std::min(a * w * (1 - 0.4 * a * w) * (0.06 / rx + 0.01 / (rx * rx) - 0.0025 / (rx * rx * rx)),
                               DetonationWave(TCloudKind::Heterogeneous, rx).Ix);
    EXPECT_DOUBLE_EQ(wave.Overpressure, 101325 * px);
    EXPECT_NEAR(wave.Impulse, std::pow(101325, 2.0 / 3) * ix * std::cbrt(energy) / 330, 1e-9);

    // A caller whose energy already holds the share keeps it.
    TBlastWaveOptions given;
    given.ScaleHeterogeneousDeflagrationEnergy = false;
    EXPECT_DOUBLE_EQ(BlastWaveAt(cloud(TCloudKind::Heterogeneous, false, 200), 100, given).Rx,
                     100 / std::cbrt(46e9 / 101325));
}

TEST(BlastKernels, DamageProbitsOfTheDetonationAtHundredMetres)
{
    const TDamageProbits probits = DamageProbits(21658, 608.0, 101325);
    EXPECT_NEAR(probits.Walls, 5.464, 5e-4);
    EXPECT_NEAR(probits.Buildings, 4.001, 5e-4);
    EXPECT_NEAR(probits.Eardrums, 2.614, 5e-4);
    EXPECT_DOUBLE_EQ(probits.Knockdown,
                     5 - 5.74 * std::log(4.2 / (1 + 21658 / 101325.0) + 1.3 / (608 / (std::sqrt(101325.0) * std::cbrt(80.0)))));
    EXPECT_DOUBLE_EQ(probits.Throw, 5 - 2.44 * std::log(7380 / 21658.0 + 1.3e9 / (21658 * 608.0)));

    // The person's mass of other methods.
    const TDamageProbits other = DamageProbits(21658, 608.0, 101325, {70});
    EXPECT_GT(other.Knockdown, probits.Knockdown);
    EXPECT_EQ(other.Throw, probits.Throw);
}

// The published method's worked cases: a gas cloud on the ground (E = 2·M·q, q = 4.6·10⁷ J/kg) under
// P0 = 101,325 Pa with C0 = 340 m/s; NaN where a case gives no figure.
TEST(BlastKernels, PublishedCasesOfAGroundGasCloud)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double mass;
        int regime;
        double distance, rx, px, ix, overpressure, impulse, walls, buildings, eardrums, thrown;
    };
    const Case cases[] = {
        {1000, 1, 100, 1.0327, none, none, 31223.8, 915.548, 6.26373, 4.59673, 3.17178, -4.32655},
        // Close to the cloud the impulse is read at Rx 0.14.
        {1000, 1, 5, 0.0516352, 18, 0.183923, 1.82385e6, 5307.58, none, none, none, 9.82641},
        // Regime 4 of a million kilograms: u = 43·M^(1/6) = 430 m/s, bounded by the detonation.
        {1e6, 4, 1000, none, none, none, 31223.8, 9155.48, 6.26449, none, none, 1.18078},
    };
    auto expectRelative = [](double actual, double expected, const char* what, double distance) {
        if (!std::isnan(expected))
            EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-4) << what << " at " << distance;
    };
    auto expectProbit = [](double actual, double expected, const char* what, double distance) {
        if (!std::isnan(expected))
            EXPECT_NEAR(actual, expected, 1e-3) << what << " at " << distance;
    };
    for (const Case& c : cases) {
        const TBlastWaveInputs inputs{TCloudKind::Gas, c.regime == 1, 2 * c.mass * 4.6e7, 101325, 340,
                                      FlameFrontSpeed(c.regime, c.mass)};
        const TBlastWave wave = BlastWaveAt(inputs, c.distance);
        ASSERT_TRUE(wave.Valid) << c.distance;
        expectRelative(wave.Rx, c.rx, "Rx", c.distance);
        expectRelative(wave.Px, c.px, "Px", c.distance);
        expectRelative(wave.Ix, c.ix, "Ix", c.distance);
        expectRelative(wave.Overpressure, c.overpressure, "dP", c.distance);
        expectRelative(wave.Impulse, c.impulse, "I", c.distance);
        const TDamageProbits probits = DamageProbits(wave.Overpressure, wave.Impulse, 101325);
        expectProbit(probits.Walls, c.walls, "Pr1", c.distance);
        expectProbit(probits.Buildings, c.buildings, "Pr2", c.distance);
        expectProbit(probits.Eardrums, c.eardrums, "Pr4", c.distance);
        expectProbit(probits.Throw, c.thrown, "Pr5", c.distance);
    }
    EXPECT_NEAR(FlameFrontSpeed(4, 1e6), 430, 1e-9);
    // Five tonnes in regime 4 keep the class maximum (43·M^(1/6) is 178).
    EXPECT_EQ(FlameFrontSpeed(4, 5000), 200);
}

TEST(BlastKernels, TntEstimateOfTheDamageRadii)
{
    const double tnt = TntEquivalent(1000, 46e6);
    EXPECT_NEAR(tnt, 4543.2, 0.05);
    const double radii[] = {58.89, 86.79, 148.78, 433.93, 867.86};
    for (size_t i = 0; i < TntDamageCoefficients.size(); ++i)
        EXPECT_NEAR(TntRadius(TntDamageCoefficients[i], tnt), radii[i], 0.005) << i;
    EXPECT_EQ(TntRadius(3.8, 0), 0);
}
