#pragma once
// The air blast of a condensed explosive charge given by its TNT equivalent C (kg): the scaled
// distance R̄ = R/C^(1/3), the overpressure of a freely spreading spherical wave
// ΔP = 0.084/R̄ + 0.27/R̄² + 0.7/R̄³ MPa, the compression-phase impulse I = 0.4·C^(2/3)/R kPa·s, the
// phase durations τ+ = 1.5·10⁻³·C^(1/6)·√R s and τ− = 0.013·C^(1/3) s, and the rarefaction
// pressure ΔP− = −0.03·√R. Every value comes in SI units (Pa, Pa·s, s); callers convert for display.

namespace heldra {

struct TChargeWave
{
    bool Valid = false;        // false for a charge not positive or a distance not positive
    double Scaled = 0;         // R̄, m/kg^(1/3)
    double Overpressure = 0;   // Pa
    double Impulse = 0;        // Pa·s
};

// The wave of Charge kg of TNT at Distance metres.
TChargeWave ChargeWaveAt(double charge, double distance);
// τ+, s; 0 for a charge or a distance not positive.
double ChargeCompressionTime(double charge, double distance);
// τ−, s, the same at every distance; 0 for a charge not positive.
double ChargeRarefactionTime(double charge);
// ΔP−, in the unit the method shows ("мПа"); 0 for a distance not positive.
double ChargeRarefactionPressure(double distance);

}   // namespace heldra
