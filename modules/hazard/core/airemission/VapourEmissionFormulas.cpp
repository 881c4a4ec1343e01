/*
 * Evaluates the closed-form emission formulas for tanks, sealed equipment and a breather pipe,
 * with nothing stored between calls. Temperatures arrive in degrees Celsius and are shifted by 273
 * in each formula, so they must stay above -273. The breather functions form a chain: the
 * reduction coefficient and the vessel surface feed the diffusion volume, which then feeds the
 * emission and the mixture flow, and that flow feeds the velocity. Zero divisors are answered with
 * 0 or a false flag only where a function tests for them.
 */
#include "modules/hazard/core/airemission/VapourEmissionFormulas.h"

#include <cmath>

namespace heldra {

namespace {

constexpr long double AirMolarMass = 29;
// 31,536,000 seconds; the long double first factor keeps the later division in extended precision.
constexpr long double SecondsOfYear = 365.0L * 24 * 3600;

}   // namespace

long double SealedLeakEmission(long double leakCoefficient, long double pressure, long double volume,
                               long double moleFraction, long double molarMass, long double temperature,
                               long double compressibility)
{
    // Z stands in the denominator under the root, so a zero is answered before the division.
    if (compressibility == 0)
        return 0;
    return 0.037L * leakCoefficient * pressure * volume * moleFraction
           * std::sqrt(molarMass / ((temperature + 273) * compressibility));
}

long double StorageTankEmission(long double yearlyVolume, long double equilibriumConstant, long double moleFraction,
                                long double molarMass, long double gasTemperature, long double climateCoefficient,
                                long double reductionCoefficient)
{
    return 13.4L * yearlyVolume * equilibriumConstant * moleFraction * (molarMass / (gasTemperature + 273))
           * climateCoefficient * reductionCoefficient;
}

long double TankFillingEmission(long double yearlyVolume, long double equilibriumConstant, long double moleFraction,
                                long double molarMass, long double gasTemperature, long double loadingCoefficient,
                                long double saturationCoefficient)
{
    return 12.2L * yearlyVolume * equilibriumConstant * moleFraction * (molarMass / (gasTemperature + 273))
           * loadingCoefficient * saturationCoefficient;
}

long double TankDrainingEmission(long double yearlyVolume, long double equilibriumConstant, long double moleFraction,
                                 long double molarMass, long double airTemperature)
{
    return (molarMass / (airTemperature + 273)) * (1.2L * yearlyVolume * equilibriumConstant * moleFraction);
}

long double KilogramsPerYearToGramsPerSecond(long double kilogramsPerYear)
{
    // For example, 31,536 kg a year is 31,536,000 g over as many seconds, which gives 1 g/s.
    return kilogramsPerYear * 1000 / SecondsOfYear;
}

long double DiffusionCoefficient(long double molarMass, long double liquidTemperature)
{
    // With a molar mass of 100 this is 8; at 0 °C the ratio is 1 and the result 0.0008, while at
    // 273 °C the ratio is 2 and the result four times that, 0.0032.
    const long double atZero = 0.8L * std::sqrt(molarMass);
    const long double ratio = (liquidTemperature + 273) / 273;
    return ratio * ratio * atZero / 10000;
}

TDiffusionVolume BreatherDiffusionVolume(long double reductionCoefficient, long double surface, long double depth,
                                         long double molarMass, long double liquidTemperature,
                                         long double equilibriumConstant, long double moleFraction)
{
    const long double share = equilibriumConstant * moleFraction;
    // At a share of 1 the logarithm's argument would divide by zero, and above 1 it would be
    // negative. A share of 0.9 gives lg 10 = 1, and a share of 0 gives no diffusion at all.
    if (share >= 1)
        return {0, false};
    // The comparison is strict: 28 takes 1.82, while exactly 29 takes 1.
    const long double heaviness = molarMass < AirMolarMass ? 1.82L : 1.0L;
    // The depth is a divisor and must not be 0. VesselSurface returns depth 0 for every kind but
    // 1, so for those kinds the depth has to come from elsewhere.
    return {2.3L * reductionCoefficient * (surface / depth) * DiffusionCoefficient(molarMass, liquidTemperature)
                * heaviness * std::log10(1 / (1 - share)),
            true};
}

long double BreatherEmission(long double molarMass, long double liquidTemperature, long double vapourVolume)
{
    return (molarMass / (liquidTemperature + 273)) * (12.2L * vapourVolume);
}

long double BreatherReductionCoefficient(long double length, long double diameter)
{
    if (diameter == 0)
        return 0;
    // Upper bounds of the ratio and the coefficient up to each.
    static const struct
    {
        long double Ratio, Coefficient;
    } table[] = {{1, 1.0L},   {2, 0.97L},  {3, 0.86L},  {4, 0.72L},  {5, 0.58L},  {7, 0.44L},
                 {9, 0.32L},  {11, 0.24L}, {14, 0.17L}, {17, 0.12L}, {21, 0.11L}};
    const long double ratio = length / diameter;
    // The first row whose bound is not exceeded wins, so the rows must stay in ascending order. A
    // length of 60 over a diameter of 10 gives 6, which passes the bound 5 and takes 0.44 from the
    // row of 7.
    for (const auto& row : table)
        if (ratio <= row.Ratio)
            return row.Coefficient;
    // Reached only by ratios above the last bound, 21.
    return 0.07L;
}

long double BreatherMixtureFlow(long double vapourVolumes, long double equilibriumSum)
{
    return equilibriumSum != 0 ? vapourVolumes / equilibriumSum : 0;
}

long double BreatherMixtureVelocity(long double flow, long double diameter)
{
    return diameter != 0 ? flow / (0.785L * diameter * diameter) : 0;
}

TVesselSurface VesselSurface(int kind, long double cylinderLength, long double innerDiameter, long double fillFactor)
{
    if (kind != 1)
        return {0, 0.785L * innerDiameter * innerDiameter};
    // A fill factor from 0 to 1 keeps the depth between the full diameter and 5% of it, so the
    // product under the root below is not negative. With a diameter of 2 and a factor of 0.5 the
    // depth is 1.05, and a cylinder of length 4 then has a surface of about 7.99.
    const long double depth = (1 - 0.95L * fillFactor) * innerDiameter;
    return {depth, 2 * cylinderLength * std::sqrt((innerDiameter - depth) * depth)};
}

}   // namespace heldra
