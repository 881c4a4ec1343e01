#pragma once
// The excess explosion pressure in a room: the stoichiometric formula for individual substances,
// the heat-of-combustion formula for other substances, dusts and water-reactive materials, and the
// sum over the parts of a hybrid mixture. Plain functions with the input checks the windows show.

#include <QStringList>

#include <optional>
#include <vector>

namespace heldra {

// The substance classes of the excess-pressure window, whatever their position in its list.
enum class TPressureClass { Individual, Other, Dust, Mixture, WaterReactive };

struct TExcessPressureInputs
{
    double MaxPressure = 0;          // Pmax, kPa (TG)
    double InitialPressure = 0;      // P0, kPa (METEO_PPA)
    double GasDensity = 0;           // ρг,п, kg/m3 (D)
    double Mass = 0;                 // m, kg (K3)
    double Participation = 0;        // Z (WIND_DEGREE)
    double FreeVolume = 0;           // Vсв, m3 (CP)
    double Stoichiometric = 0;       // Cст, % (K2)
    double Leakiness = 0;            // Kн (WIND_TEMP)
    double CombustionHeat = 0;       // Hт, J/kg (Q0)
    double AirTemperature = 0;       // T0, K (T)
    double AirHeatCapacity = 0;      // Cp, J/(kg·K) (X)
    double AirDensity = 0;           // ρв, kg/m3 (H)
};

// The missing inputs of the class, one line each; empty when the formula can be computed.
QStringList CheckExcessPressureInputs(TPressureClass kind, const TExcessPressureInputs& in);
// ΔP = (Pmax − P0)·(m·Z/(Vсв·ρ))·(100/Cст)·(1/Kн).
double StoichiometricExcessPressure(const TExcessPressureInputs& in);
// ΔP = Hт·m·P0·Z/(Vсв·ρв·Cp·T0)·(1/Kн).
double HeatExcessPressure(const TExcessPressureInputs& in);
// ΔP of the class: 0 when an input is missing and for the mixture class, which has no formula.
double ExcessPressure(TPressureClass kind, const TExcessPressureInputs& in);

// The mixture's ΔP as the sum of its parts; nothing (stored as null, shown "-") when the sum is 0.
std::optional<double> MixtureExcessPressure(const std::vector<double>& parts);

// The grid's signal colour of a component's ΔP.
enum class TPressureSignal { None, Safe, Dangerous };
inline constexpr double DangerousExcessPressure = 5;   // kPa
TPressureSignal ExcessPressureSignal(double pressure);

}   // namespace heldra
