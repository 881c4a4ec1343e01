#pragma once
// The largest distances at which a depot's brigade still reaches the goals set for a protected
// object (l1 before the fire outgrows one crew, l2 before the structures reach their fire-resistance
// limit, l3 before the fire's hazards reach people), by the object's spread scheme, the goal
// selection and the cap by the normative arrival time.

namespace brigadeplan {

class TCalcRow;

// The depot values the distances need.
struct TDepotValues
{
    double ThetaCl = 0;   // km/h
    double QCt = 0;       // l/s
    double TMin = 0;      // min, 0 without a normative arrival time
    double LMin = 0;      // km
    double TauCb = 0;     // min
};

// Computes on a protected-object row whose fire inputs are set (Tetal, m, n, g, h, Spoj, Jtp, d,
// Psi, Ro, Taupo, SPom, Taunb, the times and FireShema, FireTarget): the intermediate values, L1 to
// L3, L, LMIN, MaxLength, TimeLimit and CreateZone. A scheme code without a scheme keeps the row's
// L1 to L3; distances may come out negative.
void CalcGoalDistances(TCalcRow& build, const TDepotValues& depot);

}   // namespace brigadeplan
