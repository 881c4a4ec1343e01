/*
 * Evaluates two closed formulas for a tank burst, each returning 0 instead of dividing by zero.
 */
#include "modules/hazard/core/explosion/LiquidPhaseFormulas.h"

#include <cmath>

namespace heldra {

double LiquidPhaseTemperature(double setPressure, double a, double b, double ca)
{
    const double d = a - std::log10(setPressure);
    // Adding 273.15 moves the Antoine result from degrees Celsius to kelvins.
    return d == 0 ? 0 : b / d - ca + 273.15;
}

double FlashFraction(double boilingTemperature, double airTemperature, double heatCapacity, double vaporisationHeat)
{
    if (vaporisationHeat == 0)
        return 0;
    // The method's own base, slightly below e.
    return 1 - std::pow(2.7182, -(airTemperature - boilingTemperature) * heatCapacity / vaporisationHeat);
}

}   // namespace heldra
