/*
 * Derives physical properties of substances from typed constants: vapour pressure by several
 * alternative correlations, densities, combustion heats, stoichiometric concentrations and
 * explosion pressure. The functions share no mutable state, and the caller chains them, for
 * instance taking β from OxygenCoefficient into the concentration formulas. Failure is reported in
 * several ways: 0 from the Antoine and Miller pressures, an empty optional from combustion heats,
 * an error code from the explosion pressure check. Temperatures are in kelvins or Celsius
 * depending on the function, so the K or C ending of a parameter matters.
 */
#include "modules/hazard/core/calculators/PropertyFormulas.h"

#include <array>
#include <cmath>

namespace heldra {

// At ambientK equal to boilingK the exponent is 0 and the result is p0; below it the pressure
// drops. Heat times molar mass gives J/kmol, matching GasConstant. With p0 101.3, 400000 J/kg, 50
// kg/kmol, boiling at 350 K and ambient 300 K, the result is about 32.2.
double ClausiusClapeyronPressure(double p0, double heatOfEvaporation, double molarMass, double boilingK,
                                 double ambientK)
{
    return p0 * std::exp(heatOfEvaporation * molarMass * (1 / boilingK - 1 / ambientK) / GasConstant);
}

// The same curve with the product already formed: a molarHeat of 2e7 equals 400000 J/kg at 50
// kg/kmol.
double ClausiusClapeyronMolarPressure(double p0, double molarHeat, double boilingK, double ambientK)
{
    return p0 * std::exp(molarHeat / GasConstant * (1 / boilingK - 1 / ambientK));
}

double AntoinePressure(double a, double b, double ca, double designC)
{
    // With constants 6, 1200 and 220 at 20 °C the exponent is 6 - 1200 / 240 = 1, so the pressure
    // is 10 kPa. A result of 0 from the cut-off below means no usable pressure.
    const double p = std::pow(10.0, a - b / (ca + designC));
    return p > 200000 ? 0 : p;
}

// A flash point of 28 °C at a design temperature of 25 °C gives about 0.84 kPa. The divisor
// reaches zero near a flash point of -140 °C, so the formula holds only above that.
double SuchkovPressure(double flashPointC, double designC)
{
    return std::exp(6.908 + 0.0443 * (designC - 0.924 * flashPointC + 2.055)) / (1047 + 7.48 * flashPointC);
}

double CriticalTemperatureC(int hydrocarbonClass, double meanBoilingC)
{
    // A mean boiling point of 100 °C gives 308 °C for class 2 and 265 °C otherwise. The Miller
    // functions take kelvins, so this result needs converting first.
    return hydrocarbonClass == 2 ? meanBoilingC + 208 : 1.05 * meanBoilingC + 160;
}

// Needs designK below criticalK: at equality the power is 0 and divides, and above it a negative
// base with a fractional exponent gives NaN.
double MillerCoefficient(double heatOfVaporisation, double criticalK, double designK)
{
    return heatOfVaporisation / (4.567 * criticalK * std::pow(1 - designK / criticalK, 0.38));
}

TMillerPressure MillerPressure(double k, double heatOfVaporisation, double boilingK, double criticalK,
                               double designK)
{
    TMillerPressure m;
    // Nearly all coefficients divide by the critical temperature, so a zero returns the struct
    // with its zeros. boilingK and designK divide too and must not be zero.
    if (criticalK == 0)
        return m;
    // K comes first because A, B, C1 and C2 are all scaled by it. A typed value wins over the
    // computed one.
    m.K = k != 0 ? k : MillerCoefficient(heatOfVaporisation, criticalK, designK);
    const double tb = boilingK, tc = criticalK;
    m.A = 0.607 * m.K * (4 * tc / tb - (tb / tc) * (tb / tc)) - 1.448 * m.K * (tc / tb - tb / tc) + 2.88081;
    m.B = 0.98 * m.K * tc;
    m.C1 = -1.448 * m.K / tc;
    m.C2 = 0.607 * m.K / (tc * tc);
    m.LgP = m.A - m.B / designK + m.C1 * designK + m.C2 * designK * designK;
    m.TooLarge = m.LgP > 100000;
    m.P = m.TooLarge ? 0 : std::pow(10.0, m.LgP) * 0.133;
    return m;
}

double HeatOfEvaporation(double antoineB, double initialK, double antoineCa, double molarMass)
{
    // The Antoine denominator, Ca plus the temperature, with initialK brought to Celsius. 293.3 K
    // and a Ca of 220 give 240; a zero here would divide.
    const double shifted = initialK + antoineCa - 273.3;
    return 19173 * antoineB * initialK * initialK / (molarMass * shifted * shifted);
}

int WholeNumber(double value)
{
    // nearbyint follows the current rounding mode, by default halves to even: 20.5 gives 20 and
    // 21.5 gives 22, where std::round would give 21 for the first. The value must fit an int.
    return static_cast<int>(std::nearbyint(value));
}

double GasDensity(double molarMass, double designC)
{
    // The temperature is rounded before use, unlike in AirDensity: 20.5 °C counts as 20, and a
    // molar mass of 29 gives 29 / (1.0734 * 22.413), about 1.205.
    const double volume = (1 + 0.00367 * WholeNumber(designC)) * MolarVolumeNormal;
    return volume != 0 ? molarMass / volume : 0;
}

double AirDensity(double initialC)
{
    return 1.293 / (1 + 0.00367 * initialC);
}

double GasCombustionHeat(double beta, int unit)
{
    const double joules = 44000000 * beta;
    // A β of 1 gives 44000 for unit 1, 44 for unit 2 and 44000000 otherwise.
    return unit == 1 ? joules / 1000 : unit == 2 ? joules / 1000000 : joules;
}

double OxygenCoefficient(const TStoichiometricAtoms& a, bool extended)
{
    // Halogens take up hydrogen, so they are subtracted from it. The divisors are doubles because
    // the atom counts are integers and would lose fractions. Methane gives 1 + 4 / 4 = 2, ethanol
    // 2 + 6 / 4 - 1 / 2 = 3.
    double beta = a.C + (a.H - a.Halogens) / 4.0 - a.O / 2.0;
    if (extended)
        beta += a.S + a.Si + 10 * a.P / 4.0;
    return beta;
}

double StoichiometricPercent(double beta)
{
    // Methane, with β 2, gives 100 / 10.68, about 9.36 per cent.
    return 100 / (1 + 4.84 * beta);
}

double MolarVolumeAt(double p0, double designK, double designP)
{
    // Scales the normal volume from 273 K: at 293 K and equal pressures it is about 24.06. Only
    // the ratio of p0 to designP counts, so they need one common unit.
    return p0 * MolarVolumeNormal / 273 * designK / designP;
}

double StoichiometricMass(double molarMass, double molarVolume, double beta)
{
    return molarMass / (molarVolume * (1 + 4.84 * beta));
}

std::span<const TCombustionElement> CombustionElements()
{
    // Static storage keeps the returned span valid after the call. IndividualCombustionHeat relies
    // on the positions: carbon first, hydrogen second, oxygen last.
    static constexpr std::array<TCombustionElement, 10> elements{{{"C", 12.01115, "C = 12,01115"},
                                                                  {"H", 1.00797, "H = 1,00797"},
                                                                  {"N", 14.0067, "N = 14,0067"},
                                                                  {"S", 32.064, "S = 32,064"},
                                                                  {"P", 30.9738, "P = 30,9738"},
                                                                  {"Se", 78.96, "Se = 78,96"},
                                                                  {"Te", 127.60, "Te = 127,60"},
                                                                  {"Si", 28.086, "Si = 28,086"},
                                                                  {"B", 10.811, "B = 10,811"},
                                                                  {"O", 15.9994, "O = 15,9994"}}};
    return elements;
}

std::optional<double> IndividualCombustionHeat(double mass, const std::vector<bool>& ticked)
{
    const auto elements = CombustionElements();
    // A vector shorter than the table counts as unticked for the rest.
    const auto isTicked = [&](size_t i) { return i < ticked.size() && ticked[i]; };
    bool any = false;
    // The bound i + 1 leaves out oxygen, the last entry, which alone does not count as a choice.
    // This test precedes the zero mass test, so nothing ticked gives no value even then.
    for (size_t i = 0; i + 1 < elements.size(); ++i)
        any = any || isTicked(i);
    if (!any)
        return std::nullopt;
    if (mass == 0)
        return 0.0;
    const double a = (isTicked(0) ? 81 * elements[0].AtomicMass : 0) + (isTicked(1) ? 246 * elements[1].AtomicMass : 0);
    // Oxygen is subtracted whether ticked or not. With only C and H ticked, a is about 1220.9 and
    // b about -16.0, so a mass of 16 gives 418 / 16 * 804.9, about 21027.
    double b = -elements.back().AtomicMass;
    for (size_t i = 2; i + 1 < elements.size(); ++i)
        if (isTicked(i))
            b += elements[i].AtomicMass;
    return 418 / mass * (a + 26 * b);
}

double LiquidMixtureCombustionHeat(double liquidDensity)
{
    return 50460 - 8.546 * liquidDensity;
}

std::optional<double> GasMixtureCombustionHeat(const std::vector<TMixtureComponent>& components)
{
    double shares = 0, heat = 0;
    for (const TMixtureComponent& component : components) {
        shares += component.Share;
        heat += component.Heat * component.Share;
    }
    // An empty list sums to 0 and so gives no value. Shares of 60 and 40 with heats of 50000 and
    // 46000 give 48400.
    if (std::abs(shares - 100) > 1e-9)
        return std::nullopt;
    return 0.01 * heat;
}

// Both values are divisors in MaxExplosionPressure, so this check goes first. When both are zero,
// the temperature is the one reported.
TPressureInputError CheckMaxPressureInputs(double initialK, double moles)
{
    if (initialK == 0)
        return TPressureInputError::ZeroInitialTemperature;
    if (moles == 0)
        return TPressureInputError::ZeroMoles;
    return TPressureInputError::None;
}

double MaxExplosionPressure(double p0, double combustionK, double moles, double initialK)
{
    // With p0 101, combustion at 2100 K and a start at 300 K the result is 707, in the unit of p0.
    return p0 * combustionK * moles / (initialK * moles);
}

}   // namespace heldra
