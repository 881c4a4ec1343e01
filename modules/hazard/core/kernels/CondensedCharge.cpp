/*
 * Evaluates closed formulas for the blast of a charge, each function guarding its own inputs so
 * that a non-positive one gives zeros.
 */
#include "modules/hazard/core/kernels/CondensedCharge.h"

#include <cmath>

namespace heldra {

TChargeWave ChargeWaveAt(double charge, double distance)
{
    TChargeWave wave;
    if (charge <= 0 || distance <= 0)
        return wave;
    const double scaled = distance / std::cbrt(charge);
    const double megapascals = 0.084 / scaled + 0.27 / (scaled * scaled) + 0.7 / (scaled * scaled * scaled);
    // Uses the real distance, not the scaled one. For 8 kg at 10 m the scaled distance is 5, the
    // pressure about 33,200 Pa and the impulse 160 Pa·s.
    const double kilopascalSeconds = 0.4 * std::pow(charge, 2.0 / 3) / distance;
    wave.Valid = true;
    wave.Scaled = scaled;
    wave.Overpressure = megapascals * 1e6;
    wave.Impulse = kilopascalSeconds * 1e3;
    return wave;
}

double ChargeCompressionTime(double charge, double distance)
{
    if (charge <= 0 || distance <= 0)
        return 0;
    return 1.5e-3 * std::pow(charge, 1.0 / 6) * std::sqrt(distance);
}

double ChargeRarefactionTime(double charge)
{
    return charge <= 0 ? 0 : 0.013 * std::cbrt(charge);
}

double ChargeRarefactionPressure(double distance)
{
    return distance <= 0 ? 0 : -0.03 * std::sqrt(distance);
}

}   // namespace heldra
