#pragma once
// The air shock wave of the detonation of a condensed explosive charge of effective TNT mass Q, kg, at
// R metres: the reduced distance R̄ = R·Q^(−1/3), the excess pressure on the front, the duration and
// the specific impulse of the compression phase. Below R̄ 1.2 the curves do not hold (the charge's
// near zone).

namespace heldra {

// The reduced distance below which the curves do not hold.
inline constexpr double CondensedNearZone = 1.2;

struct TCondensedBlast
{
    bool NearZone = false;      // R̄ < 1.2 (or no charge): no values
    double ReducedDistance = 0; // R̄, m·kg^(−1/3)
    double Overpressure = 0;    // ΔP = 100·(0.92 + (3.5 + 10.6/R̄)/R̄)/R̄ below R̄ 17.8, 420·R̄^(−1.45) from it
    double Duration = 0;        // τ+ = 1.7·Q^(1/3)·R̄^(1/2) below R̄ 10, 6.594·Q^(1/3)·(lg 0.4·R̄)^0.4 from it
    double Impulse = 0;         // i+ = 350·Q^(1/3)/R̄
};

// The wave at Distance metres; a charge of no effective mass has only a near zone.
TCondensedBlast CondensedBlastAt(double effectiveMass, double distance);

}   // namespace heldra
