#pragma once
// The formulas of the emissions of vapours: from storage tanks, when transport tanks are filled or
// drained, through the leaks of sealed equipment under pressure and through a breather pipe. Every
// function computes in extended precision in the order the method's formula is written.

namespace heldra {

// П = 0.037·m·P·V·y·√(M / ((t + 273)·Z)) of sealed equipment; 0 when Z is 0. The unit is the one
// the method gives to the coefficient m (kg/h or kg/yr).
long double SealedLeakEmission(long double leakCoefficient, long double pressure, long double volume,
                               long double moleFraction, long double molarMass, long double temperature,
                               long double compressibility);
// Пi = 13.4·Qр·Ki·Xi·(Mi / (273 + tгп))·K2·K3, kg/yr.
long double StorageTankEmission(long double yearlyVolume, long double equilibriumConstant, long double moleFraction,
                                long double molarMass, long double gasTemperature, long double climateCoefficient,
                                long double reductionCoefficient);
// Пi = 12.2·Qцн·Ki·Xi·(Mi / (273 + tгп))·K5·K4, kg/yr.
long double TankFillingEmission(long double yearlyVolume, long double equilibriumConstant, long double moleFraction,
                                long double molarMass, long double gasTemperature, long double loadingCoefficient,
                                long double saturationCoefficient);
// Пi = (Mi / (273 + tов))·(1.2·Qцн·Ki·Xi), kg/yr.
long double TankDrainingEmission(long double yearlyVolume, long double equilibriumConstant, long double moleFraction,
                                 long double molarMass, long double airTemperature);
// A yearly amount in kg spread over the seconds of a 365-day year, in g/s.
long double KilogramsPerYearToGramsPerSecond(long double kilogramsPerYear);

// ---- breather ----

// Dt = 10⁻⁴·Do·((273 + tж) / 273)², Do = 0.8·√Mi; m²/s.
long double DiffusionCoefficient(long double molarMass, long double liquidTemperature);
// The vapour volume of a pollutant diffusing through the breather, m³/s:
// Vi = 2.3·K6·(F / h)·Dt·C·lg(1 / (1 − Ki·Xi)), C = 1.82 for vapours lighter than air, else 1.
// Undefined (Ok false) when Ki·Xi is 1 or more.
struct TDiffusionVolume
{
    long double Value = 0;
    bool Ok = true;
};
TDiffusionVolume BreatherDiffusionVolume(long double reductionCoefficient, long double surface, long double depth,
                                         long double molarMass, long double liquidTemperature,
                                         long double equilibriumConstant, long double moleFraction);
// Пi = (Mi / (tж + 273))·(12.2·Vi), kg/s.
long double BreatherEmission(long double molarMass, long double liquidTemperature, long double vapourVolume);
// K6 of the breather by the ratio of its length to its inner diameter; 0 without a diameter, 1.0 for
// a ratio up to 1.
long double BreatherReductionCoefficient(long double length, long double diameter);
// Vпв = ΣVi / ΣKiXi, 0 when ΣKiXi is 0.
long double BreatherMixtureFlow(long double vapourVolumes, long double equilibriumSum);
// Wпв = Vпв / (0.785·dтр²), 0 without a diameter.
long double BreatherMixtureVelocity(long double flow, long double diameter);

// The vapour space of a vessel: its depth h and evaporation surface F. A horizontal vessel (kind 1)
// gets h = (1 − 0.95·φ)·Dвн and F = 2·Lцил·√((Dвн − h)·h); any other kind h = 0 and F = 0.785·Dвн².
struct TVesselSurface
{
    long double Depth = 0;
    long double Surface = 0;
};
TVesselSurface VesselSurface(int kind, long double cylinderLength, long double innerDiameter, long double fillFactor);

}   // namespace heldra
