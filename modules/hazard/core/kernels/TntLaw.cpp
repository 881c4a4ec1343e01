/*
 * Converts fuel to its TNT mass and a TNT mass to a damage radius.
 */
#include "modules/hazard/core/kernels/TntLaw.h"

#include <cmath>

namespace heldra {

double TntEquivalent(double mass, double heatOfCombustion, double share)
{
    return share * mass * heatOfCombustion / (0.9 * 4.5e6);
}

double TntRadius(double k, double tntMass)
{
    // Zero mass would divide 3180 by zero.
    if (tntMass <= 0)
        return 0;
    return k * std::cbrt(tntMass) / std::pow(1 + std::pow(3180 / tntMass, 2), 1.0 / 6);
}

}   // namespace heldra
