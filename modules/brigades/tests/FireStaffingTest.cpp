// The staffing derivation on a worked example of the set of rules: every derived quantity at the
// rounding the windows show, the two schedules, the scheme without a formula and the powder rows.

#include "modules/brigades/core/FireStaffing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace brigadeplan;

namespace {

TStaffingAgent Water()
{
    TStaffingAgent water;
    water.Typ = AgentWater;
    water.J_TP = 0.1;
    water.Q_Z = 10;
    water.Q_CT = 7;
    water.K1 = 2;
    water.Q_P = 40;
    return water;
}

TFireStaffing Example()
{
    TFireStaffing s;
    s.S_ZAS = 1000;
    s.S_FULL = 500;
    s.S_NONCHK = 100;
    s.S_PRED = 5000;
    s.S_NONCHK_TERR = 200;
    s.T_m = 0.02;
    s.S_1 = 2;
    s.S_2 = 20;
    s.Rooms = {{600, 10, 1, 2}, {800, 20, 2, 3}};
    s.Works = {{0, 5, 2, 4}};    // V_ОР = 40
    s.Units = {{0, 6, 1, 2}};    // V_A = 12
    s.Q_TER = 30;
    s.P_TER = 1;
    s.V_minT = 34;
    s.K_DOK = 1.15;
    s.WorkMode = ScheduleDaily;
    s.T_CMK = 480;
    s.T_RAB = 24;
    s.T_OTD = 72;
    s.K_REZ = 1.1;
    s.L = 5;
    s.NU_CL = 40;
    s.T_OB = 2;
    s.T_C = 1;
    s.T_CB = 1;
    s.T_P = 2;
    s.FireShema = SchemeCircle;
    s.NU_Lv = 1;
    s.Agents = {Water()};
    s.K_REZO = 1.1;
    s.N_CM0 = 4;
    s.N_CT = 3;
    s.N_OD = 2;
    return s;
}

}   // namespace

TEST(FireStaffing, WorkedExampleGivesEveryQuantity)
{
    TFireStaffing s = Example();
    DeriveFireStaffing(s);
    const TStaffingAgent& water = s.Agents[0];
    const struct { const char* Name; double Value; double Expected; double Tolerance; } cases[] = {
        {"S_пом", s.S_POM, 1400, 1e-9},
        {"S_тер", s.S_TERR, 4200, 1e-9},
        {"t_пом", s.T_POM, 14, 1e-9},
        {"t_тер", s.T_TERR, 4.2, 1e-9},
        {"V_ПБ", s.V_PB, 135.714, 5e-4},
        {"V_ОР", s.V_OP, 40, 1e-9},
        {"V_A", s.V_A, 12, 1e-9},
        {"V_Т", s.V_T, 30, 1e-9},
        {"М_ПБ", s.M_PB, 5, 0},
        {"V_minПБ", s.V_MINPB, 60, 0},
        {"V_minОР", s.V_MINOP, 48, 0},
        {"V_minA", s.V_MINA, 16, 0},
        {"K_пом", s.K_POM, 1.46753, 5e-6},
        {"K_тер", s.K_TER, 0.88235, 5e-6},
        {"t_ППР", s.T_PPR, 27.889, 5e-4},
        {"N_k", s.N_K, 1, 0},
        {"N_см", s.N_CM, 4, 0},
        {"N_ЛС", s.N_LC, 5, 0},
        {"t_сл", s.T_CL, 7.5, 1e-9},
        {"t_нач", s.T_NA, 13.5, 1e-9},
        {"S_пож", s.S_POJ, 572.555, 5e-4},
        {"Q_тр", water.Q_TP, 57.256, 5e-4},
        {"N_СТ", water.N_CT, 9.608, 5e-4},
        {"N_ЛСТ", water.N_LCT, 2 * water.N_CT, 1e-9},
        {"N_ПА", water.N_PA, 3, 0},
        {"N_ЛС (39)", s.N_LCO, 111, 0},   // [1,1 · (19,216 + 3 + 3) · 4]
        {"N_ИЛС", s.N_LCP, 118, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.Value, c.Expected, c.Tolerance) << c.Name;
}

TEST(FireStaffing, ScheduleOfTheEnterpriseSumsItsShifts)
{
    TFireStaffing s = Example();
    s.WorkMode = ScheduleOfEnterprise;
    DerivePrevention(s);
    EXPECT_EQ(s.N_LC, 0) << "no shifts, no persons";

    // T_пред 80 over T_проф 40 doubles the share: 2 · 0,5 · 27,889 / 10 = 2,79 gives 3 persons.
    s.Shifts = {{0.5, 80, 40, 10}, {1, 40, 40, 0}};
    DerivePrevention(s);
    EXPECT_EQ(s.Shifts[0].K_CMK, 2);
    EXPECT_EQ(s.Shifts[0].N_K, 3);
    EXPECT_EQ(s.Shifts[1].N_K, 0) << "a shift without a length gives no one";
    EXPECT_EQ(s.N_LC, 4);   // [1,1 · 3]

    // The daily schedule ignores the shift list.
    s.WorkMode = ScheduleDaily;
    DerivePrevention(s);
    EXPECT_EQ(s.N_LC, 5);
}

TEST(FireStaffing, BracketsRoundUpButKeepWholeProducts)
{
    const struct { double Value; double Whole; } cases[] = {{1.1 * 10, 11}, {4.4, 5}, {0, 0}, {0.0001, 1}, {3, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(WholeCount(c.Value), c.Whole) << c.Value;
}

TEST(FireStaffing, FireAreaFollowsTheScheme)
{
    TFireStaffing s = Example();
    s.A = 4;
    s.N = 2;
    s.RHO_L = 800;
    s.G_A = 0.5;
    s.PSI = 2;
    s.H = 0.01;
    s.F_P = 150;
    s.G_N = 360;
    s.T_ZAK = 2;
    s.S_POJ = 77;
    const struct { int Scheme; double Area; } cases[] = {
        {SchemeStrip, 4 * 2 * 1 * 13.5},
        {SchemeFreeSpill, 800 * 0.5 / 2 * (1 - std::exp(-2 * 13.5 / (800 * 0.01)))},
        {SchemePumpSpill, 150 * (360.0 / 3600 * 120)},
        {SchemeBounded, 77},
    };
    for (const auto& c : cases) {
        TFireStaffing t = s;
        t.FireShema = c.Scheme;
        DeriveFireFighting(t);
        EXPECT_NEAR(t.S_POJ, c.Area, 1e-9) << c.Scheme;
        EXPECT_NEAR(t.Agents[0].Q_TP, c.Area * 0.1, 1e-9) << "(30) uses the area of scheme " << c.Scheme;
    }
}

TEST(FireStaffing, PowderRowsUseTheirFireClass)
{
    TFireStaffing s = Example();
    TStaffingAgent powder;
    powder.Typ = AgentPowder;
    powder.Q_H = 40000;
    powder.PSI = 0.01;
    powder.ETA = 0.9;
    powder.V_R = 0.5;
    powder.RO_R = 0.7;
    powder.K2 = 1.5;
    powder.EPSILON = 0.0001;
    powder.L_PA = 40;
    s.Agents = {powder, powder};
    s.Agents[1].Klass = ClassC;
    DeriveFireFighting(s);
    const double wA = 40000 * 0.01 * s.S_POJ * 0.9;
    const double wC = 40000 * 0.5 * 0.7 * 0.9;
    EXPECT_NEAR(s.Agents[0].W, wA, 1e-6);
    EXPECT_NEAR(s.Agents[1].W, wC, 1e-6) << "class С uses (36)";
    EXPECT_NEAR(s.Agents[1].L_NORM, 1.5 * 0.0001 * wC, 1e-9);
    EXPECT_EQ(s.Agents[0].N_PA, 1);   // 30,9 kg/s of 40
    EXPECT_EQ(s.Agents[1].N_PA, 1);
    EXPECT_EQ(s.Agents[0].N_LCT, 0);
    // (39) counts the trucks of every row.
    EXPECT_EQ(s.N_LCO, 22);   // [1,1 · (1 + 1 + 3) · 4]
}

TEST(FireStaffing, EmptyCalculationGivesZeros)
{
    TFireStaffing s;
    DeriveFireStaffing(s);
    for (double v : {s.S_POM, s.T_POM, s.V_PB, s.K_POM, s.K_TER, s.T_PPR, s.N_LC, s.T_CL, s.S_POJ, s.N_LCO, s.N_LCP})
        EXPECT_EQ(v, 0);
}
