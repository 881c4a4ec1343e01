#pragma once
// The heat a flame radiates onto a small area at distance x from its axis: the transmittance of the
// air, the view factors of a flame tilted by the wind (an upright flame at tilt 0) and of an upright
// flame cylinder with its auxiliary terms, and the probits of harm by the heat flux to a person and
// to a tank or a pressure vessel. Distances on or inside the flame's surface give zero factors,
// never NaN.

namespace heldra {

// τ = 2.7182^(−0.0007·(x − d/2)); the base is the rounded constant of the fire methods, not e.
double FlameTransmittance(double x, double diameter);

// The view factor of a cylindrical flame of length L and diameter d tilted by θ from the vertical,
// seen from distance x, with its auxiliary terms, the transmittance and the heat flux of emissive
// power Ef.
struct TFlameRadiation
{
    double a = 0, b = 0;                              // 2L/d and 2x/d
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;  // auxiliary terms of the factors
    double Fv = 0, Fh = 0, Fq = 0;                    // vertical, horizontal and resulting factor
    double Tau = 0;
    double Q = 0;                                     // kW/m²
};
TFlameRadiation TiltedFlameRadiation(double length, double diameter, double emissivePower, double x, double thetaDeg);

// The upright cylinder of height H and diameter d from distance r: h = 2H/d, S = 2r/d,
// A = (h² + S² + 1)/(2S), B = (1 + S²)/(2S). The factors are Valid only outside the cylinder
// (S > 1, A² > 1, B² > 1); elsewhere they stay 0.
struct TCylinderFactors
{
    double h = 0, S = 0, A = 0, B = 0;
    double Fv = 0, Fh = 0, Fq = 0;
    bool Valid = false;
};
TCylinderFactors UprightFlameFactors(double height, double diameter, double r);

// The probit of harm to a person exposed t seconds to q kW/m²: −12.8 + 2.56·ln(t·q^1.33).
double HeatExposureProbit(double exposure, double q);
// The exposure a person escaping at 5 m/s after 5 s of detection gets at distance r: 5 + r/5.
double EscapeExposure(double r);

// The equipment whose failure by heat the fire methods rate, as their category lists number it.
enum class TEquipmentKind
{
    Tank = 0,            // "Резервуар, пороговое воздействие 15 кВт/м2"
    PressureVessel = 1,  // "Сосуд под давлением, пороговое воздействие 50 кВт/м2"
};
// Pro = 12.54 − 1.847·ln(ttf) with ln(ttf) of the equipment at q kW/m² and volume V m³.
double EquipmentFailureProbit(TEquipmentKind kind, double q, double volume);

}   // namespace heldra
