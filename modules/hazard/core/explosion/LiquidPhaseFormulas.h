#pragma once
// The two inputs of a tank burst that small calculators give: the temperature of the liquid phase
// behind a safety device and the share of a liquefied gas that evaporates at once when released.

namespace heldra {

// T = B / (A − lg P) − Ca + 273.15, K, from the set pressure P (kPa) of the valve or membrane and the
// Antoine constants A, B, Ca; 0 when A equals lg P.
double LiquidPhaseTemperature(double setPressure, double a, double b, double ca);
// δ = 1 − 2.7182^(−(Ta − Tb)·Cp / Lg) from the boiling temperature Tb, the air temperature Ta (K),
// the heat capacity Cp (J/(kg·K)) and the heat of vaporisation Lg (J/kg); 0 when Lg is 0.
double FlashFraction(double boilingTemperature, double airTemperature, double heatCapacity, double vaporisationHeat);

}   // namespace heldra
