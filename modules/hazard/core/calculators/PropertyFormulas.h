#pragma once
// The formulas of the physical-property calculators: vapour pressure, heat of evaporation,
// densities, heats of combustion, stoichiometric concentration and the maximum explosion pressure.
// Plain functions over numbers; the windows read their inputs from a calculation row and store
// what these give.

#include <optional>
#include <span>
#include <vector>

namespace heldra {

// ---- saturated vapour pressure (kPa) ----
inline constexpr double GasConstant = 8314.4598;   // J/(kmol K)

// Clausius–Clapeyron from the heat of evaporation (J/kg) and the molar mass.
double ClausiusClapeyronPressure(double p0, double heatOfEvaporation, double molarMass, double boilingK,
                                 double ambientK);
// Clausius–Clapeyron from a molar enthalpy or heat of vaporisation (J/kmol).
double ClausiusClapeyronMolarPressure(double p0, double molarHeat, double boilingK, double ambientK);
// Antoine with the constants for kPa and the temperature in °C; above 200000 gives 0.
double AntoinePressure(double a, double b, double ca, double designC);
// From the flash point (°C) at the design temperature (°C).
double SuchkovPressure(double flashPointC, double designC);
// The critical temperature (°C) of a petroleum fraction from its mean boiling temperature: class 2
// aromatic, any other aliphatic.
double CriticalTemperatureC(int hydrocarbonClass, double meanBoilingC);
// k of the Miller correlation from the heat of vaporisation r (cal/mol).
double MillerCoefficient(double heatOfVaporisation, double criticalK, double designK);

struct TMillerPressure
{
    double K = 0, A = 0, B = 0, C1 = 0, C2 = 0;
    double LgP = 0;
    bool TooLarge = false;   // lg P above 100000: the inputs are not credible and P is 0
    double P = 0;            // kPa
};
// K the given k (0: computed from r).
TMillerPressure MillerPressure(double k, double heatOfVaporisation, double boilingK, double criticalK,
                               double designK);

// ---- heat of evaporation (J/kg) from the Antoine constants B, Ca and the molar mass ----
double HeatOfEvaporation(double antoineB, double initialK, double antoineCa, double molarMass);

// ---- densities (kg/m3) ----
inline constexpr double MolarVolumeNormal = 22.413;   // m3/kmol
// The temperature taken as the whole number the row's integer reading gives (halves to even).
double GasDensity(double molarMass, double designC);
double AirDensity(double initialC);

// ---- heat of combustion of a gas from the correction parameter β ----
// Unit 1 kJ/kg, 2 MJ/kg, any other J/kg.
double GasCombustionHeat(double beta, int unit);

// ---- stoichiometric concentration ----
struct TStoichiometricAtoms
{
    int C = 0, H = 0, O = 0, Halogens = 0, S = 0, Si = 0, P = 0;
};
// β of the basic formula (C, H, O, halogens) or of the extended one (also S, Si, P).
double OxygenCoefficient(const TStoichiometricAtoms& atoms, bool extended);
// Per cent by volume.
double StoichiometricPercent(double beta);
// Vm (m3/kmol) at the design pressure P and temperature T from the initial pressure P0.
double MolarVolumeAt(double p0, double designK, double designP);
// kg/m3 from the molar mass and the molar volume.
double StoichiometricMass(double molarMass, double molarVolume, double beta);

// ---- heats of combustion (kJ/kg) and maximum explosion pressure ----
struct TCombustionElement
{
    const char* Symbol;
    double AtomicMass;
    const char* Caption;   // as the window shows it
};
// C, H, N, S, P, Se, Te, Si, B, O in the order the window offers them.
std::span<const TCombustionElement> CombustionElements();
// Ticked by symbol in the order of CombustionElements (oxygen always counts). None when no element
// but oxygen is ticked; 0 for a zero mass.
std::optional<double> IndividualCombustionHeat(double mass, const std::vector<bool>& ticked);
double LiquidMixtureCombustionHeat(double liquidDensity);

struct TMixtureComponent
{
    double Heat = 0;    // kJ/kg
    double Share = 0;   // per cent
};
// None unless the shares add up to 100 (within 1e-9, so decimal shares that do are taken).
std::optional<double> GasMixtureCombustionHeat(const std::vector<TMixtureComponent>& components);

enum class TPressureInputError { None, ZeroInitialTemperature, ZeroMoles };
TPressureInputError CheckMaxPressureInputs(double initialK, double moles);
double MaxExplosionPressure(double p0, double combustionK, double moles, double initialK);

// Whole number as the row's integer reading gives it: halves to the even neighbour.
int WholeNumber(double value);

}   // namespace heldra
