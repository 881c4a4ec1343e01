#pragma once
// The oil that leaves a damaged trunk pipeline: the head at the outflow point, each hole's and the
// whole damage's discharge, the flow and volume until the pumps stop (V1), the volume over
// elementary intervals until the valves close (V2), the drain after that (V3 = V'3 + ΔV3 by the
// profile next to the damage and the hole's position on the pipe) and the totals of liquid and oil.

#include <QString>
#include <optional>
#include <vector>

namespace pipes {

inline constexpr double TwoG = 19.62;

// h* in metres: P in MPa and ρ in t/m³ taken in SI (Pa, kg/m³), over ρg less the depth; 0 when the
// divisor is not positive (the density is too low for the depth).
struct THead
{
    double Value = 0;
    bool TooLowDensity = false;
};
THead OutflowHead(double pressure, double density, double depth);
// "Расчет перепада давления для жидкостей столь малой плотности (0,85) не выполним."
QString LowDensityText(double density);

// One hole: kind and dimensions in, S, DEKV, RE and MU out.
struct TOutflowHole
{
    int Kind = 0;
    double A = 0, B = 0, C = 0;
    double S = 0, Dekv = 0, Re = 0, Mu = 0;
};
// The damage as a whole: the sum of the areas and µo of the sum of the equivalent diameters.
struct TDamage
{
    double Area = 0, Re = 0, Mu = 0;
};
// Computes every hole (raising EHoleAreaError at an oval without its gap) and the damage.
TDamage CalcHoles(std::vector<TOutflowHole>& holes, double head, double viscosity);

// Q1 in m³/h until the pumps stop.
struct TPumpFlow
{
    double DamagedFlow = 0;    // Q', m³/h
    double IntactFlow = 0;     // Qo, m³/h
    double EndPressure = 0;    // P'' (K2)
    double DamageMark = 0;     // Zм
    double StartMark = 0, EndMark = 0;   // Z1, Z2 of the section
    double Length = 0, DamagePoint = 0;  // L and X*
    double Slope = 0;          // io
    double StartPressure = 0;  // P', MPa
    double Density = 0;        // ρ, t/m³
};
double PumpFlow(const TPumpFlow& pipe, const TDamage& damage, double head);
// Which form Q1 takes: 1 through the damage (Q' < Qo), 2 the damaged flow itself (the end pressure 0
// or the damage above the end by more than it), 3 with the pumps working.
int PumpFlowRegime(const TPumpFlow& pipe);
// What the window says beside Q1 (m³/h) when it is not below Qo: by the damaged flow itself the
// method takes Q1 = Q' ≥ Qo; through the damage (Q' < Qo) a Q1 above Qo comes from the holes and
// the head entered. Empty otherwise.
QString PumpFlowNote(const TPumpFlow& pipe, double flow);

// One elementary interval of a segment: the mark B of its point (none: nothing flows).
struct TSegmentFlow
{
    double Head = 0, Flow = 0, Volume = 0, Length = 0;
};
// hi = B − Zм − depth − atmospheric head; Qi = √(2g hi)·µ·ω·3600 when hi > 0; Vi = Qi·τi;
// Li = 4 Vi/(π D²).
TSegmentFlow SegmentFlow(std::optional<double> mark, double damageMark, double depth, double atmosphericHead, double mu,
                         double area, double interval, double diameter);

// V'3 = π D² L' / 4.
double MainDrainVolume(double diameter, double length);

// The profile's marks next to the damage.
struct TProfileMarks
{
    double XI = 0, ZI = 0, XJ = 0, ZJ = 0, XT = 0, XT1 = 0, ZI1 = 0, ZJ1 = 0;
};
double InverseSlope(const TProfileMarks& marks, int selector);
// ΔV3 by the profile (1 to 6; others 0) with the position's A, B, C.
double AdditionalDrain(int profile, double a, double b, double c, double diameter, const TProfileMarks& marks);

// The position of the hole on the pipe (1 to 9): A, B, C; none for another number.
struct TPositionFactors
{
    double A = 0, B = 0, C = 0;
};
std::optional<TPositionFactors> HolePositionFactors(int position);

// Vобщ, Мобщ, Vн, Мн.
struct TOutflowTotals
{
    double Volume = 0, Mass = 0, OilVolume = 0, OilMass = 0;
};
TOutflowTotals OutflowTotals(double v1, double v2, double v3, double liquidDensity, double waterCut, double oilDensity);

}   // namespace pipes
