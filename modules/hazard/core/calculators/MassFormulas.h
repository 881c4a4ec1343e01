#pragma once
// The formulas of the mass calculators: natural gas and liquid held in an installation, gas and
// liquid released by a depressurised apparatus, tank or pipeline, evaporation intensities and the
// vapour masses they give. Plain functions over numbers with the input checks the windows show.

#include <QStringList>

namespace heldra {

// ---- natural gas in a pipeline or a vessel (tonnes) ----
enum class TGasConfiguration { TrunkSection = 1, BranchPipeline = 2, ProcessPipeline = 3, Vessel = 4 };

struct TGasMassInputs
{
    int Configuration = 1;
    double StartPressure = 0;       // Pн or Pх or Pс, MPa (K1)
    double EndPressure = 0;         // Pк, MPa (K2)
    double Length = 0;              // Lкс, Lго (km), Lтех (m) or Vc (m3) (XI)
    double MiddleDistance = 0;      // x, km (X)
    double Diameter = 0;            // do, mm (D)
    double SectionLength = 0;       // Lсекц, km (ZI)
    double Temperature = 0;         // T, K (computed in the trunk section)
    double EndTemperature = 0;      // Tк, K (N)
    double StartTemperature = 0;    // Tн, K (WIND_TEMP)
};

struct TGasMass
{
    bool Computed = false;          // an unknown configuration computes nothing
    double Temperature = 0;         // the trunk section's mean temperature, else the typed one
    double Mass = 0;
};

// The check lines of the configuration; empty when the inputs can be computed.
QStringList CheckGasMassInputs(const TGasMassInputs& in);
// T = Tк + (Tн − Tк)·(Lкс − x)/Lкс.
double TrunkSectionTemperature(double endK, double startK, double length, double distance);
TGasMass GasMass(const TGasMassInputs& in);

// ---- hazardous substance in liquid state (tonnes) ----
// 1: pipeline (ρ t/m3, L km, do mm); 2: vessel (ρ t/m3, Vc m3, Kз). None for another configuration.
struct TLiquidMass
{
    bool Computed = false;
    double Mass = 0;
};
TLiquidMass LiquidMass(int configuration, double density, double lengthOrVolume, double diameterOrFill);

// ---- combustible gas entering a room ----
inline constexpr double PipelineEmptyingFactor = 0.0314159265358979324L;   // 0.01·π
double ApparatusGasVolume(double pressureKPa, double volume);                // V_a = 0.01·p1·V
// V_т = q·T + 0.01·π·p2·Σ r_i²·L_i
double PipelineGasVolume(double flowRate, double shutOffTime, double pressureKPa, double sumRadiusSquaredLength);
struct TRoomMass
{
    double VentilationFactor = 0;   // K = A·T + 1, 0 without ventilation
    double Mass = 0;                // kg
};
TRoomMass RoomSubstanceMass(double apparatusVolume, double pipelineVolume, double density, bool ventilation,
                            double airExchangeRate, double entryTime);

// ---- tank depressurisation and pipeline rupture ----
inline constexpr double Gravity = 9.81;
struct TPipelineRupture
{
    double Head = 0;        // ΔP_R, Pa
    double Outflow = 0;     // G_L, kg/s
    double Mass = 0;        // m_a, kg
};
double TankSpillMass(double density, double volume);
TPipelineRupture PipelineRuptureMass(double density, double columnHeight, double outflowCoefficient, double diameter,
                                     double shutOffTime, double sectionLength);

// ---- evaporation intensity, kg/(m2·s) ----
double UnheatedLiquidEvaporation(double eta, double molarMass, double vapourPressureKPa);
struct TFreeSurfaceInputs
{
    double SurfaceConductivity = 0;   // λs
    double SurfaceHeat = 0;           // Cs
    double SurfaceDensity = 0;        // ρs
    double InitialK = 0;              // To
    double BoilingK = 0;              // Tb
    double Time = 0;                  // t, s
    double AirConductivity = 0;       // λa
    double AirSpeed = 0;              // u
    double Diameter = 0;              // d
    double AirViscosity = 0;          // νa
    double HeatOfVaporisation = 0;    // Lg
};
QStringList CheckFreeSurfaceInputs(const TFreeSurfaceInputs& in);
double FreeSurfaceEvaporation(const TFreeSurfaceInputs& in);

// ---- vapour masses, kg ----
double SourceVapourMass(double area, double intensity, double time);   // m_i = F_i·W_i·T_i

struct TLpgSpillInputs
{
    double MolarMass = 0;             // M
    double MolarHeat = 0;             // L_исп, J/mol
    double SurfaceK = 0;              // T_o
    double GasK = 0;                  // T_ж
    double SurfaceConductivity = 0;   // λ_тв
    double SurfaceHeat = 0;           // С_тв
    double SurfaceDensity = 0;        // ρ_тв
    double Time = 0;                  // t
    double AirSpeed = 0;              // U
    double AirViscosity = 0;          // ν_в
    double AirConductivity = 0;       // λ_в
    double SpillArea = 0;             // F_п
};
struct TLpgSpill
{
    double Diameter = 0;      // d = √(4F/π)
    double Reynolds = 0;      // Re = U·d/ν
    double Diffusivity = 0;   // α = λ/(C·ρ)
    double Mass = 0;
};
QStringList CheckLpgSpillInputs(const TLpgSpillInputs& in);
double SpillDiameter(double area);
double ReynoldsNumber(double speed, double diameter, double viscosity);
TLpgSpill LpgSpillEvaporation(const TLpgSpillInputs& in);
// J/kg to J/mol by the molar mass in kg/kmol.
double MolarHeatOfEvaporation(double specificHeat, double molarMass);

QStringList CheckOverheatedLiquidInputs(double molarMass, double vapourPressure, double liquidHeat, double liquidMass);
// m = 0.02·√M·Pн·С_ж·m_п/L_исп; 0 for a zero heat of evaporation.
double OverheatedLiquidVapour(double molarMass, double vapourPressure, double liquidHeat, double liquidMass,
                              double heatOfEvaporation);

double BreathingValveVapour(double vapourDensity, double vapourPressure, double volume, double atmosphericPressure);
// G_v = W·F_R when both are given, else the typed flow.
double TankVapourFlow(double surface, double intensity, double typedFlow);

}   // namespace heldra
