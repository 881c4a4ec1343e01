#pragma once
// The personnel an enterprise's fire protection needs: fire-prevention work (equations 1 to 22),
// fighting a fire (23 to 39) and the total (40). One derivation over plain values, so that the
// calculation tables and the plan object's parameters share it; the stores read the entered values
// into TFireStaffing, derive, and write the derived ones back. A missing value counts as 0, a zero
// divisor gives 0 and the bracketed counts are rounded up to whole persons or vehicles.

#include <QVector>

namespace brigadeplan {

// The work schedule of the fire-prevention staff.
enum TStaffingSchedule { ScheduleOfEnterprise = 0, ScheduleDaily = 1 };

// The fire development schemes а) to д).
enum TFireScheme { SchemeCircle = 0, SchemeStrip = 1, SchemeFreeSpill = 2, SchemePumpSpill = 3, SchemeBounded = 4 };

// The extinguishing agents and the fire classes.
enum TAgentKind { AgentWater = 0, AgentFoam = 1, AgentPowder = 2 };
enum TFireClass { ClassA = 0, ClassB = 1, ClassC = 2 };

// a / b, 0 when b is 0.
double StaffRatio(double a, double b);
// The bracket of a count: the next whole number, a product that is whole but for rounding staying.
double WholeCount(double x);

// One type of a reference table with rows for the calculation: its area S_k (room types only), the
// number of controlled features q, the check frequency P and the count m.
struct TStaffingType
{
    double S = 0;
    double Q = 0;
    double P = 0;
    double M = 0;
};

// One shift of the enterprise: entered P_смk, T_пред,k, T_проф,k, t_смk; derived K_смk (20), N_k (19).
struct TStaffingShift
{
    double P_CMK = 0;
    double T_PRED = 0;
    double T_PROF = 0;
    double T_CMK = 0;
    double K_CMK = 0;
    double N_K = 0;
};

// One extinguishing agent row: its kind, fire class and entered values; derived Q_тр (30), N_СТ (31),
// N_ЛСТ (32), N_ПА (34, or N_АП of 38 for powder), W (35 or 36) and l_норм (37).
struct TStaffingAgent
{
    int Typ = AgentWater;
    int Klass = ClassA;
    double J_TP = 0, Q_Z = 0, Q_CT = 0, K1 = 0, Q_P = 0;
    double Q_H = 0, PSI = 0, ETA = 0, V_R = 0, RO_R = 0, K2 = 0, EPSILON = 0, L_PA = 0;
    double Q_TP = 0, N_CT = 0, N_LCT = 0, N_PA = 0, W = 0, L_NORM = 0;
};

struct TFireStaffing
{
    // Section 5, entered.
    double S_ZAS = 0;            // S_зас
    double S_FULL = 0;           // the rooms of every storey but the first
    double S_NONCHK = 0;         // S_н.пом
    double S_PRED = 0;
    double S_NONCHK_TERR = 0;    // S_н.тер
    double T_m = 0, S_1 = 0, S_2 = 0;
    QVector<TStaffingType> Rooms;   // table A.1
    QVector<TStaffingType> Works;   // table A.2
    QVector<TStaffingType> Units;   // table A.3
    double Q_TER = 0, P_TER = 0, V_minT = 0, K_DOK = 0;
    int WorkMode = ScheduleOfEnterprise;
    QVector<TStaffingShift> Shifts;     // schedule 0 only
    double T_CMK = 0, T_RAB = 0, T_OTD = 0;   // schedule 1 only
    double K_REZ = 0;

    // Section 5, derived.
    double S_POM = 0, S_TERR = 0, T_POM = 0, T_TERR = 0;
    double V_PB = 0, V_OP = 0, V_A = 0, V_T = 0;
    double M_PB = 0, V_MINPB = 0, M_OP = 0, V_MINOP = 0, M_A = 0, V_MINA = 0;
    double K_POM = 0, K_TER = 0, T_PPR = 0;
    double N_K = 0, N_CM = 0;   // schedule 1 only
    double N_LC = 0;

    // Section 6, entered (S_POJ also entered under scheme д).
    double L = 0, NU_CL = 0, T_OB = 0, T_C = 0, T_CB = 0, T_P = 0;
    int FireShema = SchemeCircle;
    double NU_Lv = 0, A = 0, N = 0;                  // schemes а and б
    double RHO_L = 0, G_A = 0, PSI = 0, H = 0;       // scheme в
    double F_P = 0, G_N = 0, T_ZAK = 0;              // scheme г
    QVector<TStaffingAgent> Agents;
    double K_REZO = 0, N_CM0 = 0, N_CT = 0, N_OD = 0;

    // Section 6 and 7, derived.
    double T_CL = 0, T_NA = 0, S_POJ = 0, V = 0;
    double N_LCO = 0, N_LCP = 0;
};

// Equations (1) to (22).
void DerivePrevention(TFireStaffing& s);
// Equations (23) to (39) and the total (40); needs N_LC of (22).
void DeriveFireFighting(TFireStaffing& s);
// Every equation.
void DeriveFireStaffing(TFireStaffing& s);

}   // namespace brigadeplan
