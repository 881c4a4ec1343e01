/*
 * Simulates the washing out of the breach in steps that deepen it by a fixed increment up to HMAX.
 * Step 0 holds the starting state; each later step is computed from the one before it and from
 * constants kept in step 0. Within a step the geometry gives the flow, flow and soil give the
 * transport capacity, and that gives the time, the volume run out and the drop of the pond, which
 * lowers the head of the next step. The order of the assignments therefore matters.
 */
#include "modules/damrisk/core/BreachFormation.h"

#include "modules/damrisk/core/CheckedMath.h"
#include "modules/damrisk/core/Hydraulics.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace damrisk {

namespace {

constexpr double WeirCoefficient = 0.31;
constexpr double MaxOutflowMargin = 0.0001;   // a breach this close to H_max has reached it
constexpr double TransportThreshold = 0.003;
constexpr int QuestionInterval = 200;

// ρ' for a density choice: 1 the relative density of the particles in the liquid, other the liquid's.
double DensityFor(int choice, const TBreachInput& in)
{
    return choice == 1 ? Divide(in.RO_S - in.RO_J, in.RO_J) : in.RO_J;
}

double HydraulicFineness(const TBreachInput& in)
{
    const double rho = DensityFor(in.F.F1, in);
    // The units become metres here: cm²/s turns into m²/s, and mm into m on the next line.
    // W0Formula still gets D in mm, the unit of its bounds.
    const double nu = in.NU / 10000;
    const double d = in.D / 1000;
    switch (W0Formula(in.F.F2, in.D)) {
    case 1:
        return Divide(G * d * d * rho, 18 * nu);
    case 2:
        return d * Power(Divide(G * rho, 11.2 * Root(nu)), 1 / 1.5);
    case 3:
        return Power(Divide(G * Power(d, 1.2) * rho, 4.4 * Power(nu, 0.2)), 1 / 1.8);
    case 4:
        return 1.2 * Root(G * d * rho);
    default:
        return 0;
    }
}

// The equivalent diameter of detaching aggregates by soil type, m.
double EquivalentDiameter(int soil)
{
    switch (soil) {
    case 0: return 0.003;
    case 1: return 0.004;
    case 2: return 0.005;
    default: return 0;
    }
}

double Lg(double value)
{
    // log10 would return minus infinity or NaN and let the calculation run on; the exception ends
    // the stage instead.
    if (value <= 0)
        throw EMathError(QStringLiteral("Логарифм неположительного числа"));
    return std::log10(value);
}

// u_0 of the step; n, C_гр and k as formula (16) sets them.
void NonScouringVelocity(const TBreachInput& in, TStep1& step)
{
    const double rho = DensityFor(in.F.F3, in);
    const double nu = in.NU / 10000;
    const double d = step.d / 1000;
    const double gRho = G * rho;
    switch (U0Formula(in.F.F4, step.d)) {
    case 1:
        // Replaces the k that NextStep has set, which cases 3 and 4 read as it is. In the other
        // cases n and Cgr stay 0.
        step.k = 0.5;
        step.n = 1 + Divide(step.dE, 0.00005 + 0.3 * step.dE);
        step.Cgr = 0.35 * in.CH;
        step.u0 = 1.25 * Root(Divide(2 * G * 1, 2.6 * in.RO_J * step.n) *
                              ((in.RO_S - in.RO_J) * step.dE + 0.044 * step.Cgr * 0.5));
        return;
    case 2:
        step.u0 = Divide(0.71 * Power(nu, 0.3) * Power(gRho, 0.35) * Power(d, 0.05),
                         Root(0.0008 + 0.006 * Power(step.R, -0.25)));
        return;
    case 3:
        step.u0 = 1.8 * Power(nu, 0.136) * Power(gRho, 0.432) * Power(d, 0.292) *
                  Lg(Divide(660 * step.R * Power(nu, 0.7), Power(gRho, 0.35) * Power(d, 0.24) * Power(step.k, 1.81)));
        return;
    case 4:
        step.u0 = Lg(Divide(11.5 * step.R, step.k)) * Root(gRho * d);
        return;
    default:
        step.u0 = 0;
    }
}

void InitialStep(const TBreachInput& in, TStep1& step)
{
    step.d = in.D;
    step.y = in.Y0;
    step.b = in.B0;
    step.h = in.H0;
    step.dy = in.DY0;
    step.l = in.L0;
    // The head equals the breach depth at the start, so the drop of the pond, y - H, begins at 0.
    step.H = step.y;
    step.W0 = HydraulicFineness(in);
}

void NextStep(const TBreachInput& in, const TStep1& s, const TStep1& p, TStep1& step, bool& transporting)
{
    const double dy = s.dy;
    step.dy = dy;
    step.y = p.y + dy;
    // Once this holds, y stays at HMAX, the breach widens 2.5 times as fast and the head no longer
    // gains dy. With HMAX 10, a previous y of 9.5 and dy 0.5 the difference is 0, which is below
    // the margin.
    const bool reached = in.HMAX - step.y < MaxOutflowMargin;
    if (reached)
        step.y = in.HMAX;
    step.l = (in.MOTK + in.NOTK) * step.y + s.l;
    // Built from step 0 only, so the widening is constant within a phase: y 1 and dy 0.25 give
    // 0.2, or 0.5 after HMAX is reached.
    step.db = (reached ? 2.5 : 1.0) * dy * Divide(s.y, s.y + dy);
    step.b = p.b + step.db;
    step.H = reached ? p.H - p.dH : p.H + dy - p.dH;
    step.h = 2.0 / 3.0 * step.H;
    step.Q = WeirCoefficient * step.b * Power(step.H, 1.5) * std::sqrt(2 * G);
    step.q = Divide(step.Q, step.b);
    step.u = Divide(step.Q, step.b * step.h);
    step.d = s.d;
    const double d = step.d / 1000;
    step.dE = EquivalentDiameter(in.GT);
    step.R = Divide(step.b * step.h, step.b + 2 * step.h);
    step.k = 0.785 * Power(d, 0.75);
    // Needs dE, R and k from the lines above and has to run before mu, which uses u0.
    NonScouringVelocity(in, step);
    step.ukr = reached ? 3.77 * Power(step.h, 0.2) : 2.63 * Root(step.h);
    step.W0 = s.W0;
    if (step.u < 2.7 * step.u0 && step.d > 0.15)
        step.mu = 0.002 * Power(Divide(step.u, Root(G * d)), 3) * (1 - Divide(step.u0, step.u)) *
                  Power(Divide(d, step.h), 1.25);
    else
        step.mu = 0.01 * Power(Divide(step.ukr - step.u0, 3 * step.W0), 4) * Power(Divide(d, step.R), 1.6);
    step.dW = 0.5 * (step.b * step.y * step.l - p.b * p.y * p.l);
    step.dt = Divide(2 * in.RO_D * step.dW, step.mu * step.Q);
    step.T = p.T + step.dt;
    step.dV = Finite(step.Q * step.dt);
    step.V = p.V + step.dV;
    // y - H is the depth of the pond surface below maximum filling, the argument the area function
    // expects.
    step.F = in.Mode == 1 ? in.MAXF : PondArea(in.Area, step.y - step.H);
    step.dH = Divide(step.dV, step.F);
    // The flag stays set once mu has reached the threshold, so a weak start does not end the
    // stage: mu of 0.001, 0.004 and 0.002 ends it at the third value.
    transporting = transporting || step.mu >= TransportThreshold;
    step.End = step.V >= in.MAXV || (transporting && step.mu < TransportThreshold);
}

}   // namespace

TBreachParams DefaultBreachParams(int mode)
{
    TBreachParams params;
    params.F1 = params.F2 = params.F6 = mode;
    params.F3 = params.F7 = std::abs(mode - 1);
    return params;
}

double PondArea(const std::vector<TAreaRow>& rows, double z)
{
    // The rows may come in any order. With (0, 100) and (10, 50), z = 4 gives 100 - 50 · 0.4 = 80.
    std::optional<double> lo, hi;
    for (const TAreaRow& row : rows) {
        if (row.H <= z && (!lo || row.H > *lo))
            lo = row.H;
        if (row.H > z && (!hi || row.H < *hi))
            hi = row.H;
    }
    const double zLo = lo.value_or(0);
    const double zHi = hi.value_or(0);
    auto areaAt = [&rows](double depth) {
        for (const TAreaRow& row : rows)
            if (row.H == depth)
                return row.Val;
        return 0.0;
    };
    const double fLo = areaAt(zLo);
    // Returning here avoids dividing by zero when z is 0 and there is no deeper row.
    if (z == zLo)
        return fLo;
    return fLo + (areaAt(zHi) - fLo) * Divide(z - zLo, zHi - zLo);
}

int W0Formula(int f2, double d)
{
    if (f2 != 0)
        return f2;
    if (d <= 0.1)
        return 1;
    if (d <= 0.6)
        return 2;
    return d <= 2.0 ? 3 : 4;
}

int U0Formula(int f4, double d)
{
    if (f4 != 0)
        return f4;
    if (d <= 0.1)
        return 1;
    if (d <= 0.25)
        return 2;
    return d < 1.5 ? 3 : 4;
}

void CalcBreachFormation(const TBreachInput& input, std::vector<TStep1>& steps, const TAskStop& askStop)
{
    steps.clear();
    bool transporting = false;
    for (int i = 0;; ++i) {
        // The step is added before it is computed, so one that throws remains as the last, partly
        // filled entry. References are taken only after the vector has grown, since growth may
        // move its elements.
        steps.emplace_back();
        TStep1& step = steps.back();
        if (i == 0)
            InitialStep(input, step);
        else
            NextStep(input, steps.front(), steps[steps.size() - 2], step, transporting);
        const int count = i + 1;
        if (count % QuestionInterval == 0 && askStop)
            step.End = askStop(count);
        if (step.End)
            return;
    }
}

}   // namespace damrisk
