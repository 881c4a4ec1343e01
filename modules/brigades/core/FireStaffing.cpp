/*
 * Works out the staff of a fire unit by filling the result fields of one TFireStaffing in place.
 * The prevention part goes from areas to working time to persons; the fire-fighting part goes from
 * arrival time to fire area to agents, branches and trucks. Later formulas read fields that
 * earlier ones wrote, so the statement order is part of the calculation. The numbers in brackets
 * are the formula numbers.
 */
#include "modules/brigades/core/FireStaffing.h"

#include <cmath>
#include <numbers>

namespace brigadeplan {

// A zero divisor yields 0, so inputs not yet filled in give zero results instead of infinity.
double StaffRatio(double a, double b)
{
    return b == 0 ? 0 : a / b;
}

double WholeCount(double x)
{
    // 1,1 · 10 is 11.000000000000002 in binary: that is still 11 persons.
    return std::ceil(x - 1e-9);
}

namespace {

struct TTypeSums
{
    double SQP = 0;   // Σ S_k · q_k · P_k
    double MQP = 0;   // Σ m_k · q_k · P_k
    double M = 0;     // Σ m_k
    double S = 0;     // Σ S_k
};

TTypeSums Sums(const QVector<TStaffingType>& types)
{
    TTypeSums sums;
    for (const TStaffingType& t : types) {
        sums.SQP += t.S * t.Q * t.P;
        sums.MQP += t.M * t.Q * t.P;
        sums.M += t.M;
        sums.S += t.S;
    }
    return sums;
}

// Reads T_NA and V, which must be computed beforehand.
double FireArea(const TFireStaffing& s)
{
    switch (s.FireShema) {
    case SchemeCircle:
        return std::numbers::pi * std::pow(s.NU_Lv * s.T_NA, 2);   // (25)
    case SchemeStrip:
        return s.A * s.N * s.NU_Lv * s.T_NA;   // (26)
    case SchemeFreeSpill:
        // Both divisors of the formula are checked, the one outside and the one inside the
        // exponent.
        if (s.PSI == 0 || s.RHO_L * s.H == 0)
            return 0;
        return s.RHO_L * s.G_A / s.PSI * (1 - std::exp(-s.PSI * s.T_NA / (s.RHO_L * s.H)));   // (27)
    case SchemePumpSpill:
        return s.F_P * s.V;   // (28)
    default:
        return s.S_POJ;   // scheme д has no formula: the stored area stays
    }
}

// Each branch zeroes the results of the other, so changing an agent's type leaves no old figures
// in the totals. S_POJ must be final by now.
void DeriveAgent(TStaffingAgent& a, const TFireStaffing& s)
{
    if (a.Typ == AgentWater || a.Typ == AgentFoam) {
        a.Q_TP = s.S_POJ * a.J_TP;                                  // (30)
        a.N_CT = StaffRatio(a.Q_TP + a.Q_Z, a.Q_CT);                // (31)
        a.N_LCT = a.K1 * a.N_CT;                                    // (32)
        // The product gives back Q_TP + Q_Z, or 0 when Q_CT is 0. With N_CT = 10, Q_CT = 3.5 and
        // Q_P = 40 it is 35 / 32, so 2 trucks.
        a.N_PA = WholeCount(StaffRatio(a.N_CT * a.Q_CT, 0.8 * a.Q_P));   // (34)
        a.W = 0;
        a.L_NORM = 0;
        return;
    }
    // Under scheme в the burn-out rate is the spill's.
    if (s.FireShema == SchemeFreeSpill)
        a.PSI = s.PSI;
    a.W = a.Klass == ClassC ? a.Q_H * a.V_R * a.RO_R * a.ETA     // (36)
                            : a.Q_H * a.PSI * s.S_POJ * a.ETA;   // (35)
    a.L_NORM = a.K2 * a.EPSILON * a.W;                           // (37)
    a.N_PA = WholeCount(StaffRatio(a.L_NORM, a.L_PA));           // (38)
    a.Q_TP = a.N_CT = a.N_LCT = 0;
}

}   // namespace

void DerivePrevention(TFireStaffing& s)
{
    s.S_POM = s.S_ZAS + s.S_FULL - s.S_NONCHK;            // (1)
    s.S_TERR = s.S_PRED - s.S_ZAS + s.S_NONCHK_TERR;      // (2)
    s.T_POM = StaffRatio(s.T_m * s.S_POM, s.S_1);         // (3)
    s.T_TERR = StaffRatio(s.T_m * s.S_TERR, s.S_2);       // (4)

    const TTypeSums rooms = Sums(s.Rooms);
    const TTypeSums works = Sums(s.Works);
    const TTypeSums units = Sums(s.Units);
    // The area-weighted mean of q · P times the number of persons. Areas 100 and 300 with q · P of
    // 2 and 4 and 5 persons in all give 1400 · 5 / 400 = 17.5.
    s.V_PB = StaffRatio(rooms.SQP * rooms.M, rooms.S);    // (6)
    s.V_OP = works.MQP;                                   // (7)
    s.V_A = units.MQP;                                    // (8)
    s.V_T = s.Q_TER * s.P_TER;                            // (9)
    s.M_PB = rooms.M;                                     // (10)
    s.V_MINPB = 12 * s.M_PB;                              // (11)
    s.M_OP = works.M;                                     // (12)
    s.V_MINOP = 12 * s.M_OP;                              // (13)
    s.M_A = units.M;                                      // (14)
    s.V_MINA = 8 * s.M_A;                                 // (15)
    // The mean of the three load ratios weighted by persons; a group without persons adds nothing,
    // and no persons at all give 0.
    s.K_POM = StaffRatio(s.M_PB * StaffRatio(s.V_PB, s.V_MINPB) + s.M_OP * StaffRatio(s.V_OP, s.V_MINOP)
                             + s.M_A * StaffRatio(s.V_A, s.V_MINA),
                         s.M_PB + s.M_OP + s.M_A);        // (16)
    s.K_TER = StaffRatio(s.V_T, s.V_minT);                // (17)
    s.T_PPR = s.K_DOK * (s.K_POM * s.T_POM + s.K_TER * s.T_TERR);   // (18)

    if (s.WorkMode == ScheduleDaily) {
        // T_PPR = 100 and T_CMK = 8 give 13 persons; with T_RAB = 1 and T_OTD = 3 there are 4
        // shifts, and a K_REZ of 1.1 makes 57.2, rounded up to 58.
        s.N_K = WholeCount(StaffRatio(s.T_PPR, s.T_CMK));             // (19), P_смk = K_смk = 1
        s.N_CM = StaffRatio(s.T_RAB + s.T_OTD, s.T_RAB);              // (21)
        s.N_LC = WholeCount(s.K_REZ * s.N_CM * s.N_K);                // (22): N_см shifts of N_k
        return;
    }
    double persons = 0;
    for (TStaffingShift& shift : s.Shifts) {
        shift.K_CMK = StaffRatio(shift.T_PRED, shift.T_PROF);                                  // (20)
        // Each shift is rounded up by itself before summing, so the total can exceed one rounding
        // of the sum. An empty shift list gives 0 persons.
        shift.N_K = WholeCount(shift.K_CMK * shift.P_CMK * StaffRatio(s.T_PPR, shift.T_CMK));   // (19)
        persons += shift.N_K;
    }
    s.N_LC = WholeCount(s.K_REZ * persons);   // (22)
}

void DeriveFireFighting(TFireStaffing& s)
{
    s.T_CL = StaffRatio(60 * s.L, s.NU_CL);                     // (23)
    s.T_NA = s.T_OB + s.T_C + s.T_CB + s.T_CL + s.T_P;          // (24)
    // Needed before FireArea, whose pump spill scheme uses V. G_N = 360 and T_ZAK = 2 give 0.1 ·
    // 120 = 12.
    s.V = s.G_N / 3600 * s.T_ZAK * 60;                          // (29): m³/h over the shut-off time in s
    s.S_POJ = FireArea(s);                                      // (25) to (28)

    double branchPersons = 0;
    double trucks = 0;
    for (TStaffingAgent& agent : s.Agents) {
        DeriveAgent(agent, s);
        branchPersons += agent.N_LCT;
        trucks += agent.N_PA;
    }
    // Every truck counts as one person here, and rounding happens once, on the whole product.
    s.N_LCO = WholeCount(s.K_REZO * (branchPersons + trucks + s.N_CT) * s.N_CM0);   // (39)
    s.N_LCP = s.N_LC + s.N_LCO + s.N_OD;                                            // (40)
}

// Prevention goes first because the total in (40) adds the N_LC it computes.
void DeriveFireStaffing(TFireStaffing& s)
{
    DerivePrevention(s);
    DeriveFireFighting(s);
}

}   // namespace brigadeplan
