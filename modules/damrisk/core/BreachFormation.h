#pragma once
// The first stage of the dam-breach calculation: the breach is washed out step by step (a fixed depth
// increment a step), each step giving the outflow through the breach by the weir formula, the time to
// wash out the step's volume, the liquid run out and the drop of the pond level. It ends when the
// storage has run out, when the transport capacity has fallen back below its threshold, or when the
// user stops it at one of the questions every 200 steps.

#include <functional>
#include <vector>

namespace damrisk {

// The calculation parameters F1 to F7 of a variant (formulas and densities of the stages).
struct TBreachParams
{
    int F1 = 0;   // density for W_0: 1 relative, other absolute
    int F2 = 0;   // formula of W_0: 0 by d, 1 to 4 (17) to (20)
    int F3 = 0;   // density for u_0, as F1
    int F4 = 0;   // formula of u_0: 0 by d, 1 (16), 2 (12), 3 (13), 4 (14)
    int F5 = 0;   // velocity of the valley stage: 0 with 3.32 - X, other 3.32 + X
    int F6 = 0;   // depth of the valley stage: 0 with 2.85 - X, other 2.85 + X
    int F7 = 0;   // density of the valley stage's pressure, as F1 (0 absolute)
};

// The parameters of a variant whose F1 to F7 are all unset, by the window's mode (0 or 1).
TBreachParams DefaultBreachParams(int mode);

// One row of the storage's area-depth function: depth below the surface of maximum filling, area.
struct TAreaRow
{
    double H = 0;
    double Val = 0;
};

// The pond area at depth z: linear between the nearest tabulated depths (a missing bound counts as
// depth 0, a depth no row holds as area 0).
double PondArea(const std::vector<TAreaRow>& rows, double z);

struct TBreachInput
{
    double HMAX = 0, L0 = 0, MOTK = 0, NOTK = 0;
    double RO_S = 0, RO_D = 0, RO_J = 0;
    double NU = 0;   // cm²/s
    double D = 0;    // mm
    int GT = 0;      // 0 sandy loam, 1 loam, 2 clay
    double CH = 0;
    double MAXF = 0, MAXV = 0;
    double Y0 = 0, B0 = 0, H0 = 0, DY0 = 0;
    TBreachParams F;
    int Mode = 0;   // 0: pond area from Area, 1: MAXF
    std::vector<TAreaRow> Area;
};

struct TStep1
{
    int Number = 0;
    double y = 0, b = 0, l = 0, db = 0, dy = 0, h = 0, Q = 0, q = 0;
    double Cgr = 0, n = 0, k = 0, d = 0, dE = 0;
    double u = 0, u0 = 0, ukr = 0, R = 0, W0 = 0;
    double dt = 0, T = 0, dW = 0, mu = 0, dV = 0, V = 0, dH = 0, F = 0;
    double Reserved1 = 0, Reserved2 = 0;   // never set; the reports print them as 0
    double H = 0;
    bool End = false;
};

// The formula of W_0 for F2 and d (mm): F2 itself, or by d when F2 is 0.
int W0Formula(int f2, double d);
// The formula of u_0 for F4 and d (mm): 1 (16), 2 (12), 3 (13), 4 (14); F4 itself, or by d when 0.
int U0Formula(int f4, double d);

// Asked after every 200th step: "Выполнено N шагов. Остановить ?"; true stops.
using TAskStop = std::function<bool(int stepCount)>;

// Fills Steps (emptied first). An EMathError ends the stage, the steps so far staying in Steps.
void CalcBreachFormation(const TBreachInput& input, std::vector<TStep1>& steps, const TAskStop& askStop);

}   // namespace damrisk
