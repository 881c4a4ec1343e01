#pragma once
// The formulas of the air-emission methods and of the small calculators their windows open. Every
// function computes in extended precision in the order the method's formula is written; a formula
// that cannot be applied to its inputs answers a warning instead of a value.

#include <QString>

namespace heldra {

// A calculator's answer: a value, or the warning that stopped it (and its box's caption).
struct TCalcOutcome
{
    long double Value = 0;
    QString Warning;
    QString WarningCaption;

    bool Ok() const { return Warning.isEmpty(); }
    static TCalcOutcome Of(long double value) { return {value, {}, {}}; }
    static TCalcOutcome Refused(const QString& text, const QString& caption) { return {0, text, caption}; }
};

// ---- operating time and unit conversions shared by every method ----

// Operating hours a year: Hours a day times Days for the daily basis (1), Hours a year otherwise.
long double OperatingHours(int basis, long double hours, long double days);
// Tonnes a year of an emission of GramsPerSecond over Hours.
long double TonnesPerYear(long double gramsPerSecond, long double hours);

// ---- leaks and spills of process liquids ----

struct TSpillEmission
{
    long double Emission = 0;       // kg/s indoors (mode 1), kg/h outdoors (mode 2)
    long double GramsPerSecond = 0;
};
// Mode 1: equipment in a room, Coefficient the room's K1; mode 2: an open pump station or outdoor
// plant, Coefficient the mean annual wind speed W (m/s). Area in m², vapour pressure in mm Hg.
TSpillEmission SpillEmission(int mode, long double area, long double vapourPressure, long double molarMass,
                             long double coefficient, long double moleFraction);

// ---- tank vapour-space calculators ----

// tгп = 0.5 (tж + tов).
long double TankGasSpaceTemperature(long double liquidTemperature, long double airTemperature);
// Кi = Pi / 760 (Pi in mm Hg).
long double EquilibriumConstant(long double vapourPressure);
// φmax = Vкплз / Vкплн of a transport tank's boiler; refused without the full volume.
TCalcOutcome BoilerFillFactor(long double usefulVolume, long double fullVolume);
// Vп = (1 − 0.5 φmax) ΣVр, when as much liquid is pumped in as out.
long double TankVapourVolume(long double totalVolume, long double fillFactor);
// Vп = ΣVр (1 − 0.5 (φmax + (Qзак − Qотк) / ΣVр)), when more is pumped in; refused without ΣVр.
TCalcOutcome TankGroupVapourVolume(long double totalVolume, long double fillFactor, long double pumpedIn,
                                   long double pumpedOut);

// ---- apparatus calculators ----

// mср = 0.5 (mдр + mпр).
long double LeakCoefficient(long double beforeRepair, long double afterRepair);
// yi = xi Pi / P, or ki xi at a process pressure of 0; refused without xi.
TCalcOutcome VapourPhaseMoleFraction(long double moleFraction, long double vapourPressure, long double pressure,
                                     long double equilibriumConstant);
// Vпг = Vап (1 − Vж / Vап); refused without Vап.
TCalcOutcome VesselVapourVolume(long double vesselVolume, long double liquidVolume);
// Vпг = 0.785 Дк² (Нцил − hа Nа (1 − ε)).
long double GasPhaseReactorVapourVolume(long double diameter, long double height, long double layerHeight,
                                        long double layers, long double porosity);
// Vпг = 0.785 Дк² (Нцил − Nнас hнас − hкж).
long double LiquidPhaseReactorVapourVolume(long double diameter, long double height, long double layerHeight,
                                           int layers, long double liquidHeight);
// Vпг = (0.785 Дк² − Sсл) Hт Nт + 0.785 Дк² (hп + hк).
long double OverflowTrayColumnVapourVolume(long double diameter, long double traySpacing, long double topSpace,
                                           long double bottomSpace, int trays, long double downcomerArea);
// Vпг = 0.785 Дк² ((Hт − Нж) Nт + hп + hк).
long double DualFlowTrayColumnVapourVolume(long double diameter, long double traySpacing, long double topSpace,
                                           long double bottomSpace, int trays, long double liquidHold);
// Mode 1, vapour condensing in the shell: 0.785 lтр (Дк² − dн² nтр); mode 2, in the tubes:
// 2 Vк + 0.785 dвн² nтр lтр. Diameter is Дк or dвн, Third dн or Vк.
long double TubularCondenserVapourVolume(int mode, long double diameter, long double tubeLength, long double third,
                                         int tubes);
// Vпг = 0.785 Дтр² Lтр.
long double PipelineVapourVolume(long double diameter, long double length);
// Vпг = receiver + pipelines + the third volume (gland box or condenser shell side).
long double CompressorVapourVolume(long double receiver, long double pipelines, long double third);

}   // namespace heldra
