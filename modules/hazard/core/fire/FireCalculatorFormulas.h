#pragma once
// The formulas of the fire calculators: the mean surface emissive power of a flame, the effective
// exposure time of a fireball or a pool fire, the emissivity of a spreading jet and the specific
// burning rate of a liquid by its five methods. Plain functions over numbers; where a denominator
// can be 0 for inputs no check excludes, they answer none and the window warns instead of storing.

#include <QString>

#include <optional>

namespace heldra {

// The warning of a calculation whose formula would divide by 0; nothing is stored then.
inline const QString ZeroDenominatorWarning =
    QStringLiteral("Расчет не выполнен: знаменатель формулы равен 0. Проверьте исходные данные.");

// ---- mean surface emissive power Ef, kW/m2 ----
// The oil-product formula keeps the document's rounded base of the exponent.
inline constexpr double EfEulerNumber = 2.7182818;
// Oil and oil products by the spill diameter d (m); none for d = 0.
std::optional<double> OilProductEmissivePower(double diameter);
// One-component liquids: 0.4·m'·Hсг / (1 + 4·L/d); none for d = 0 or a zero denominator.
std::optional<double> OneComponentEmissivePower(double burningRate, double heatOfCombustion, double flameLength,
                                                double diameter);

// ---- exposure time t, s, and emissivity η ----
// Fireball of fuel mass m (kg): 0.92·m^0.303.
double FireballExposureTime(double mass);
// Pool fire: x / u + t0; none for u = 0.
std::optional<double> PoolFireExposureTime(double distance, double speed, double noticeTime);
// Radiation into the surroundings of a free spreading jet by the outflow velocity U0 (m/s).
double EmissivityCoefficient(double velocity);
// The velocity as typed: a text that is no number counts as 0.
double EmissivityCoefficientOfText(const QString& velocity);

// ---- specific burning rate, kg/(m2·s) ----
// One-component or stable/unstable hydrocarbon liquids: 0.001·H / (Cp·(Tb − Ta) + L); none when
// the denominator is 0.
std::optional<double> OneComponentBurningRate(double heatOfCombustion, double heatOfEvaporation, double heatCapacity,
                                              double boilingK, double ambientK);
// The proportionality coefficient of the empirical formulas, m/s.
inline constexpr double BurningRateCoefficient = 1.25e-6;
// Empirical formula: C·ρ·Q / L; none for L = 0.
std::optional<double> EmpiricalBurningRate(double density, double heatOfCombustion, double heatOfEvaporation);
// Hydrocarbon liquids: C·ρ·Q / ((tк − tо)·cр + Qи); none when the denominator is 0.
std::optional<double> HydrocarbonBurningRate(double density, double heatOfCombustion, double heatCapacity,
                                             double initialK, double boilingK, double heatOfEvaporation);
// Spill fires of hydrocarbon liquids: Ef = 1000·Fs·ΔHс·mf / (4·Lf/Dэф + 1); none for a zero
// diameter or denominator.
std::optional<double> SpillFireEmissivePower(double radiatedShare, double heatOfCombustion, double burningRate,
                                             double flameLength, double diameter);

// The shares of radiated heat the spill-fire calculator offers: the item and the value it stores
// (the range's upper bound).
struct TRadiatedShare
{
    const char* Item;
    double Value;
};
inline constexpr TRadiatedShare RadiatedShares[] = {
    {"Бензол: 0,35 - 0,36", 0.36}, {"Бензин: 0,13 - 0,40", 0.40}, {"Бутан: 0,199 - 0,269", 0.269},
    {"Метан: 0,15 - 0,34", 0.34},  {"Метанол: 0,162 - 0,177", 0.177},
};

// ---- burning rate of a liquid in any regime (the standard's method) ----
inline constexpr double GravityAcceleration = 9.81;
inline constexpr double GostVariantThreeFactor = 11.795;
// ν = 33.5·10⁻⁸·(Tк/Mf)^1.5, m2/s.
double VapourKinematicViscosity(double boilingK, double molecularMass);
// Ga = g·d³/ν².
double GalileoNumber(double size, double viscosity);
// d = √(4·F/π); none for a negative area.
std::optional<double> CharacteristicSize(double area);
// r = Mo·no / (Mf·nf).
double OxygenRatio(double oxygenMass, double oxygenCoefficient, double molecularMass, double liquidCoefficient);

enum class TBurningRegime { NotCalculated, Laminar, Transitional, UpperTransitional, Turbulent };
// Each regime starts at its bound: 3·10⁶, 4.8·10⁸, 3·10¹²; exactly 0 is not calculated.
TBurningRegime BurningRegimeOf(double galileo);

struct TGostInputs
{
    double OxygenMass = 0;          // Mo
    double OxygenCoefficient = 0;   // no
    double MolecularMass = 0;       // Mf
    double LiquidCoefficient = 0;   // nf
    double HeatOfCombustion = 0;    // Q, kJ/kg
    double OxygenRatio = 0;         // r
    double ProductHeatCapacity = 0; // c
    double BoilingK = 0;            // Tк
    double AmbientK = 0;            // To
    double HeatOfVaporisation = 0;  // H
    double LiquidHeatCapacity = 0;  // ce
    double Galileo = 0;             // Ga
};
struct TGostDimensionlessRate
{
    double S = 0, A = 0, B = 0, M = 0;
};
// s, A, B and M by the regime of Ga; none when Mf²·nf or ce·(Tк − To) + H is 0.
std::optional<TGostDimensionlessRate> GostDimensionlessRate(const TGostInputs& in);

// m by the formula variant: 1 M·μ/d, 2 M·ρ·ν/d, 3 11.795·M·Mf/(d·Tк). None for d = 0, for
// Tк = 0 in variant 3, or for another variant.
std::optional<double> GostBurningRate(int variant, double dimensionless, double dynamicViscosity, double vapourDensity,
                                      double kinematicViscosity, double size, double molecularMass, double boilingK);

}   // namespace heldra
