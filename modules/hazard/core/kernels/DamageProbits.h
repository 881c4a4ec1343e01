#pragma once
// The probits of harm by an air pressure wave of overpressure ΔP (Pa) and impulse I (Pa·s): damage to
// the walls of industrial buildings, their destruction, people knocked down, eardrums ruptured and
// people thrown by the wave. The person's mass and the knockdown's pressure ratio, which methods take
// differently, are parameters. Probits turn into probabilities through ProbitToPercent; a zero ΔP or I
// gives no finite probit, so callers skip such points.

namespace heldra {

// Damage to the walls of industrial buildings that can be restored without pulling them down:
// Pr = 5 − 0.26·ln((17500/ΔP)^8.4 + (290/I)^9.3).
double WallDamageProbit(double overpressure, double impulse);
// Destruction of industrial buildings that must be pulled down:
// Pr = 5 − 0.22·ln((40000/ΔP)^7.4 + (460/I)^11.3).
double BuildingCollapseProbit(double overpressure, double impulse);
// A long loss of control (knock-down) of a person of PersonMass kg:
// Pr = 5 − 5.74·ln(4.2/p + 1.3/i), p = PressureOffset + ΔP/P0, i = I/(P0^(1/2)·m^(1/3)). Most methods
// take the absolute pressure ratio (offset 1); the tank-burst wave takes the excess ratio (offset 0).
double KnockdownProbit(double overpressure, double impulse, double ambientPressure, double personMass = 80,
                       double pressureOffset = 1);
// Rupture of eardrums: Pr = −12.6 + 1.524·ln ΔP.
double EardrumProbit(double overpressure);
// The first constant of the throw probit, Pa.
inline constexpr double ThrowProbitConstant = 7.38e3;
// People thrown by the wave: Pr = 5 − 2.44·ln(7.38·10³/ΔP + 1.3·10^9/(ΔP·I)).
double ThrowProbit(double overpressure, double impulse);

struct TDamageProbitOptions
{
    double PersonMass = 80;        // kg: 80 in the windows, 70 in some risk runs
    double KnockdownPressureOffset = 1;
};

struct TDamageProbits
{
    double Walls = 0;
    double Buildings = 0;
    double Knockdown = 0;
    double Eardrums = 0;
    double Throw = 0;
};
TDamageProbits DamageProbits(double overpressure, double impulse, double ambientPressure,
                             const TDamageProbitOptions& options = {});

}   // namespace heldra
