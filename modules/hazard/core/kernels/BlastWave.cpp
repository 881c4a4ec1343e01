/*
 * Computes the blast of a fuel-air cloud in three steps: a regime from the two class numbers, a
 * flame speed from the regime and the fuel mass, and a wave from energy, distance and that speed.
 * BlastWaveAt is the centre: it reduces the distance by the cloud's energy, reads the detonation
 * curve for every regime, and for deflagration uses it as an upper bound. The mass-based wave and
 * the distance search stand apart from that path. The functions keep no state between calls;
 * failure shows as a zero result or an unset Valid.
 */
#include "modules/hazard/core/kernels/BlastWave.h"

#include <algorithm>
#include <cmath>

namespace heldra {

namespace {

// The deflagration series is not used closer than this reduced distance; below it the values at it.
constexpr double DeflagrationNearLimit = 0.34;
constexpr double CubicCurveLimit = 50;

// Close in, pressure is a plateau while the impulse formula is held at Rx 0.14, giving Ix about
// 0.184 with the default curvature. At Rx 1 the logarithm is 0, so Px = exp(−1.124) ≈ 0.325 and Ix
// = exp(−3.4217) ≈ 0.033.
TReducedWave standardGasDetonation(double rx, double impulseCurvature)
{
    TReducedWave wave;
    double impulseAt = rx;
    if (rx < 0.2) {
        wave.Px = 18;
        impulseAt = 0.14;
    } else {
        const double l = std::log(rx);
        wave.Px = std::exp(-1.124 - 1.66 * l + 0.26 * l * l);
    }
    const double l = std::log(impulseAt);
    wave.Ix = std::exp(-3.4217 - 0.898 * l - impulseCurvature * l * l);
    return wave;
}

TReducedWave cubicGasDetonation(double rx)
{
    TReducedWave wave;
    if (rx < 0.2) {
        wave.Px = 18.6;
        wave.Ix = 0.53;
        return wave;
    }
    const double l = std::log(rx);
    wave.Px = std::exp(-0.9278 - 1.5415 * l + 0.1953 * l * l - 0.0285 * l * l * l);
    // The impulse has two fits that split at Rx 0.8, while one cubic serves the pressure over the
    // whole range.
    wave.Ix = rx <= 0.8 ? std::exp(-3.3228 - 1.3689 * l - 0.0957 * l * l - 0.4818 * l * l * l)
                        : std::exp(-3.2656 - 0.9641 * l - 0.0108 * l * l);
    // Past the limit the values are still computed; only the flag tells the caller that they are
    // extrapolated.
    wave.BeyondCurve = rx > CubicCurveLimit;
    return wave;
}

TReducedWave heterogeneousDetonation(double rx)
{
    if (rx < 0.25)
        return {18, 0.16, false};
    return {0.125 / rx + 0.137 / (rx * rx) + 0.023 / (rx * rx * rx), 0.022 / rx, false};
}

}   // namespace

int ExplosionRegime(int fuelClass, int territoryClass)
{
    // Checked before the switch because the cases do arithmetic on the territory class and would
    // otherwise return regimes outside 1 to 6.
    if (territoryClass < 1 || territoryClass > 4)
        return 0;
    switch (fuelClass) {
    case 1:
        // Territories 1 and 2 share regime 1, so 3 gives 2 and 4 gives 3; the other fuel classes
        // shift without such a merge.
        return territoryClass <= 2 ? 1 : territoryClass - 1;
    case 2:
        return territoryClass;
    case 3:
        return territoryClass + 1;
    case 4:
        return territoryClass + 2;
    default:
        return 0;
    }
}

double FlameFrontSpeed(int regime, double fuelMass)
{
    // A large cloud's flame outruns the maximum of its class.
    const double largeCloud = 43 * std::pow(fuelMass, 1.0 / 6);
    // The class maximum acts as a floor. For 10⁶ kg, 43·M^(1/6) is 430, so regime 2 keeps 500
    // while regimes 3, 4 and 5 all give 430, and regime 6 gives 260.
    switch (regime) {
    case 1:
        return 500;
    case 2:
        return std::max(500.0, largeCloud);
    case 3:
        return std::max(300.0, largeCloud);
    case 4:
        return std::max(200.0, largeCloud);
    case 5:
        return largeCloud;
    case 6:
        return 26 * std::pow(fuelMass, 1.0 / 6);
    default:
        return 0;
    }
}

TReducedWave DetonationWave(TCloudKind cloud, double rx, const TBlastWaveOptions& options)
{
    if (cloud == TCloudKind::Heterogeneous)
        return heterogeneousDetonation(rx);
    return options.GasCurve == TGasDetonationCurve::Cubic ? cubicGasDetonation(rx)
                                                           : standardGasDetonation(rx, options.ImpulseCurvature);
}

TBlastWave BlastWaveAt(const TBlastWaveInputs& inputs, double distance, const TBlastWaveOptions& options)
{
    TBlastWave wave;
    const double p0 = inputs.AmbientPressure;
    if (p0 <= 0 || inputs.SoundSpeed <= 0 || inputs.Energy <= 0)
        return wave;
    double energy = inputs.Energy;
    const double sigma = inputs.Cloud == TCloudKind::Gas ? options.GasExpansion : options.HeterogeneousExpansion;
    const double w = (sigma - 1) / sigma;
    // Must come before the reduced distance, since both Rx and the impulse below use this local
    // energy and not the input. With σ = 4 the share is 0.75.
    if (!inputs.Detonation && inputs.Cloud == TCloudKind::Heterogeneous && options.ScaleHeterogeneousDeflagrationEnergy)
        energy *= w;
    wave.Rx = distance / std::cbrt(energy / p0);
    // Rx 0 would put a zero under the divisions and logarithms of the curves, so the result stays
    // invalid.
    if (wave.Rx == 0 || !std::isfinite(wave.Rx))
        return wave;
    const TReducedWave detonation = DetonationWave(inputs.Cloud, wave.Rx, options);
    wave.BeyondCurve = detonation.BeyondCurve;
    if (inputs.Detonation) {
        wave.Px = detonation.Px;
        wave.Ix = detonation.Ix;
    } else {
        // The pressure series peaks near Rx 0.337 and turns negative below about 0.169, so without
        // this floor the pressure would fall towards the cloud. The detonation bound is still read
        // at the true Rx.
        const double rd = std::max(wave.Rx, DeflagrationNearLimit);
        const double mach = inputs.FlameSpeed / inputs.SoundSpeed;
        const double px = w * mach * mach * (0.83 / rd - 0.14 / (rd * rd));
        const double ix = mach * w * (1 - 0.4 * mach * w) * (0.06 / rd + 0.01 / (rd * rd) - 0.0025 / (rd * rd * rd));
        // A flame cannot give more than detonation at the same distance. For a gas at Rx 1 with u
        // equal to the sound speed, the series gives about 0.59 and the standard curve 0.325, so
        // 0.325 is kept.
        wave.Px = std::min(px, detonation.Px);
        wave.Ix = std::min(ix, detonation.Ix);
    }
    wave.Overpressure = p0 * wave.Px;
    wave.Impulse = std::pow(p0, 2.0 / 3) * wave.Ix * std::cbrt(energy) / inputs.SoundSpeed;
    wave.Valid = true;
    return wave;
}

TReducedMassWave ReducedMassWaveAt(double reducedMass, double ambientPressure, double distance)
{
    const double m033 = std::pow(reducedMass, 0.33);
    const double m066 = std::pow(reducedMass, 0.66);
    const double r = distance;
    return {ambientPressure * (0.8 * m033 / r + 3 * m066 / (r * r) + 5 * reducedMass / (r * r * r)), 123 * m066 / r};
}

// Bisection that relies on the pressure falling with distance. From 0 to 100 m it probes 50 first,
// then 75 if the pressure there still reaches the value, else 25. A bracket of 1 m or less returns
// its middle without calling pressureAt.
double OverpressureDistance(double near, double far, double value,
                            const std::function<std::optional<double>(double distance)>& pressureAt)
{
    double result = near + (far - near) / 2;
    for (int turn = 0; turn < 50 && far - near > 1; ++turn) {
        result = near + (far - near) / 2;
        const std::optional<double> pressure = pressureAt(result);
        if (!pressure)
            break;
        if (*pressure >= value)
            near = result;
        else
            far = result;
    }
    return result;
}

}   // namespace heldra
