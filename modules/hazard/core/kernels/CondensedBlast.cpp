/*
 * Scales the distance by the cube root of the charge and evaluates piecewise fits for pressure and
 * duration, returning early in the near zone.
 */
#include "modules/hazard/core/kernels/CondensedBlast.h"

#include <cmath>

namespace heldra {

TCondensedBlast CondensedBlastAt(double effectiveMass, double distance)
{
    TCondensedBlast wave;
    if (effectiveMass <= 0) {
        wave.NearZone = true;
        return wave;
    }
    const double root = std::cbrt(effectiveMass);
    const double r = distance / root;
    wave.ReducedDistance = r;
    if (r < CondensedNearZone) {
        wave.NearZone = true;
        return wave;
    }
    wave.Overpressure = r < 17.8 ? 100 * (0.92 + (3.5 + 10.6 / r) / r) / r : 420 * std::pow(r, -1.45);
    // The logarithmic branch starts where lg(0.4·10) ≈ 0.6, so the fractional power has a positive
    // base.
    wave.Duration = r < 10 ? 1.7 * root * std::sqrt(r) : 6.594 * root * std::pow(std::log10(0.4 * r), 0.4);
    wave.Impulse = 350 * root / r;
    return wave;
}

}   // namespace heldra
