#pragma once
// The spill of a damaged oil pipeline through its accident openings: by the 1996 method (each
// opening's equivalent diameter, Reynolds number, discharge coefficient, liquid and oil flow, oil
// volume and mass, and the sums with the emulsion) and the accident type with the largest possible
// spill (a rupture or a puncture by the largest opening's share of the pipe's cross-section).

#include <QString>

namespace pipes {

// The pipeline section: D in mm, the working pressure P in MPa and the liquid flow Qт in m³/h.
struct TSpillPipe
{
    double DiameterMm = 0, Pressure = 0, Flow = 0;
};

// The entered liquid: ρ in t/m³, the water cut y in %, ν in m²/s and the outflow time τ in hours.
struct TSpillLiquid
{
    double Density = 0, WaterCut = 0, Viscosity = 0, Hours = 0;
};

// One accident opening with what the method computes for it.
struct TSpillHole
{
    int Kind = 0;
    double A = 0, B = 0, C = 0;
    double S = 0, Dekv = 0, Re = 0, Mu = 0, Qj = 0, Qo = 0, V = 0, M = 0;
};

// Re_т = (D/1000)·√(2000 P/ρ)/ν and µт = µ(Re_т); both 0 when ν or ρ is 0.
struct TPipeFlow
{
    double Re = 0, Mu = 0;
};
TPipeFlow PipelineFlow(const TSpillPipe& pipe, const TSpillLiquid& liquid);

// Why an opening cannot be computed (lines closed by CR LF); empty when it can.
QString SpillHoleCheck(const TSpillHole& hole, const TSpillLiquid& liquid);

// Fills every result of a checked opening.
void CalcSpillHole(TSpillHole& hole, const TSpillPipe& pipe, const TSpillLiquid& liquid, const TPipeFlow& flow);

// The record's sums: ΣVн, ΣМн and the emulsion Vэ, Мэ (the oil over 1 − y/100; a cut of 100 % or
// more, which leaves no oil, takes the sums).
struct TSpillTotals
{
    double Volume = 0, Mass = 0, EmulsionVolume = 0, EmulsionMass = 0;
};
TSpillTotals SpillTotals(double volume, double mass, double waterCut);

// ---- the accident type and the largest spill ----
inline const QString RuptureName = QStringLiteral("Порыв");
inline const QString PunctureName = QStringLiteral("Прокол");

// So = 0.785·D² in m² for D in mm.
double PipeSectionArea(double diameterMm);
// "Порыв" when Sэфф/So reaches 0.25, else "Прокол"; So must not be 0.
QString AccidentTypeOf(double holeArea, double pipeArea);
// Vм: 25 % of the pumping rate for 6 hours after a rupture, 2 % for 14 days after a puncture.
double MaxSpillVolume(const QString& accidentType, double pumpingRate);
bool IsPuncture(const QString& accidentType);

}   // namespace pipes
