/*
 * Turns overpressure and impulse into probits of harm; DamageProbits gathers all five for one
 * point. Nothing here checks for zero inputs, so both must be positive.
 */
#include "modules/hazard/core/kernels/DamageProbits.h"

#include <cmath>

namespace heldra {

double WallDamageProbit(double overpressure, double impulse)
{
    // Either a low pressure or a low impulse makes the sum large and the probit small. At 17500 Pa
    // and 290 Pa·s both terms are 1, giving 5 − 0.26·ln 2 ≈ 4.82.
    return 5 - 0.26 * std::log(std::pow(17500 / overpressure, 8.4) + std::pow(290 / impulse, 9.3));
}

double BuildingCollapseProbit(double overpressure, double impulse)
{
    return 5 - 0.22 * std::log(std::pow(40000 / overpressure, 7.4) + std::pow(460 / impulse, 11.3));
}

double KnockdownProbit(double overpressure, double impulse, double ambientPressure, double personMass,
                       double pressureOffset)
{
    // An overpressure of a tenth of the ambient pressure gives 1.1 with offset 1 and 0.1 with
    // offset 0.
    const double p = pressureOffset + overpressure / ambientPressure;
    const double i = impulse / (std::sqrt(ambientPressure) * std::cbrt(personMass));
    return 5 - 5.74 * std::log(4.2 / p + 1.3 / i);
}

double EardrumProbit(double overpressure)
{
    return -12.6 + 1.524 * std::log(overpressure);
}

double ThrowProbit(double overpressure, double impulse)
{
    return 5 - 2.44 * std::log(ThrowProbitConstant / overpressure + 1.3e9 / (overpressure * impulse));
}

TDamageProbits DamageProbits(double overpressure, double impulse, double ambientPressure,
                             const TDamageProbitOptions& options)
{
    // Positional initialisation: the order must follow the fields of TDamageProbits.
    return {WallDamageProbit(overpressure, impulse), BuildingCollapseProbit(overpressure, impulse),
            KnockdownProbit(overpressure, impulse, ambientPressure, options.PersonMass,
                                    options.KnockdownPressureOffset), EardrumProbit(overpressure),
            ThrowProbit(overpressure, impulse)};
}

}   // namespace heldra
