/*
 * Finds the depth and velocity at the toe in two calls that share one TStep2. SelectMaximumSteps
 * resets both variants and copies in the discharge, depth and width of the peak steps; CalcToeFlow
 * has to come after it, since it reads those values. Each variant then gets its critical depth, a
 * normal depth searched by halving, and a slope length L whose comparison with the real length L_0
 * decides the toe depth. The larger results of the two variants go to the stage, and Done turns
 * true only when both went through.
 */
#include "modules/damrisk/core/ToeFlow.h"

#include "modules/damrisk/core/CheckedMath.h"
#include "modules/damrisk/core/Hydraulics.h"
#include "modules/damrisk/core/DepthFunction.h"

#include <algorithm>
#include <cmath>

namespace damrisk {

namespace {

// Applies to the discharge modulus K, not to the depth.
constexpr double SearchTolerance = 0.01;

// Halves the trial depth's step from h_1/2 towards the depth whose modulus meets K_0.
void SearchNormalDepth(TStep2Calc& calc)
{
    // The step halves from h_1/2, so the trial depths approach 0 or h_1 but never pass them. A
    // normal depth deeper than h_1 therefore uses up the rows and ends in the exception.
    calc.Rows.clear();
    for (int k = 0; k < NormalDepthRowLimit; ++k) {
        TStep2Iteration row;
        if (k == 0) {
            row.h = calc.h1 / 2;
            row.dh = calc.h1 / 2;
        } else {
            const TStep2Iteration& previous = calc.Rows.back();
            // Too large a modulus means too deep a trial, so the next step goes up; otherwise it
            // goes down. For h_1 = 2 the trials are 1, then 0.5 or 1.5, then a further 0.25 either
            // way.
            row.dh = previous.dk > 0 ? -std::abs(previous.dh / 2) : std::abs(previous.dh / 2);
            row.h = previous.h + row.dh;
        }
        row.omega = calc.b1 * row.h;
        row.chi = 2 * row.h + calc.b1;
        row.r = Divide(row.omega, row.chi);
        row.C = Chezy(row.r);
        row.Kr = row.omega * row.C * Root(row.r);
        row.dk = row.Kr - calc.K0;
        row.Found = std::abs(row.dk) < SearchTolerance;
        calc.Rows.push_back(row);
        calc.LastRow = k;
        if (row.Found) {
            calc.h0 = row.h;
            return;
        }
    }
    throw EMathError(QStringLiteral("Нормальная глубина не найдена за %1 шагов").arg(NormalDepthRowLimit));
}

void CalcVariant(int variant, TStep2Calc& calc, double notk)
{
    calc.hkr = CriticalDepth(variant, calc.Q, calc.b1);
    // With NOTK = 2 and Q = 10 this is 10 / √0.5 = 14.14.
    calc.K0 = Divide(calc.Q, Root(Divide(1, notk)));
    SearchNormalDepth(calc);
    calc.ikr = 0.00557 * Power(Power(2 * calc.hkr + calc.b1, 4) * Divide(calc.hkr, calc.b1), 1.0 / 3);
    calc.hmax = std::max({calc.h1, calc.h0, calc.hkr});
    calc.hmin = std::min({calc.h1, calc.h0, calc.hkr});
    calc.hsr = (calc.hmax + calc.hmin) / 2;
    calc.j = 45 * Power(Power(Divide(calc.b1, 2 * calc.hsr + calc.b1), 4) * calc.hsr, 1.0 / 3);
    calc.eta1 = Divide(calc.hmax, calc.h0);
    calc.eta2 = Divide(calc.hmin, calc.h0);
    calc.X = 3.4 - Divide(2.8, Divide(calc.b1, calc.hsr) + 2);
    calc.phi1 = LookupDepthFunction(calc.eta1, calc.X);
    calc.phi2 = LookupDepthFunction(calc.eta2, calc.X);
    const double D = (calc.eta2 - calc.eta1) - (1 - calc.j) * (calc.phi2 - calc.phi1);
    calc.L = calc.h0 * notk * D;
    // The quotient is reached only when L is at least L_0, so a zero D with a positive L_0 takes
    // h_1 without a division.
    calc.h0f = calc.L < calc.L0 ? calc.h1 : Divide(calc.L0, notk * D);
    // The specific discharge is already per unit of width, so variant 2 divides by the depth
    // alone.
    calc.u = variant == 1 ? Divide(calc.Q, calc.b1 * calc.h0f) : Divide(calc.Q, calc.h0f);
}

}   // namespace

bool SelectMaximumSteps(const std::vector<TStep1>& steps, TStep2& stage)
{
    if (steps.size() < 2)
        return false;
    // A not-a-number in step 1 is never displaced, as comparisons with it are false, and the check
    // below rejects it; in a later step it is never picked.
    std::size_t full = 1, specific = 1;
    for (std::size_t i = 2; i < steps.size(); ++i) {
        if (steps[i].Q > steps[full].Q)
            full = i;
        if (steps[i].q > steps[specific].q)
            specific = i;
    }
    const double bEnd = steps.back().b;
    const std::array<std::pair<std::size_t, double>, 2> picks{{{full, steps[full].Q}, {specific, steps[specific].q}}};
    for (int v = 0; v < 2; ++v) {
        TStep2Calc& calc = stage.Calc[std::size_t(v)];
        // Drops the rows and results of an earlier run. When false is returned, variants may
        // already be overwritten while stage.bEnd keeps its old value.
        calc = TStep2Calc();
        calc.StepIndex = int(picks[std::size_t(v)].first);
        calc.Q = picks[std::size_t(v)].second;
        calc.h1 = steps[picks[std::size_t(v)].first].h;
        calc.b1 = steps[picks[std::size_t(v)].first].b;
        calc.bEnd = bEnd;
        // Not-a-number compares false, so it fails here too.
        if (!(calc.Q >= 0 && calc.h1 >= 0 && calc.b1 >= 0 && calc.bEnd >= 0))
            return false;
    }
    stage.bEnd = bEnd;
    return true;
}

double CriticalDepth(int variant, double discharge, double width)
{
    if (variant == 1)
        return Power(Divide(Alpha * discharge * discharge, G * width * width), 1.0 / 3);
    return Power(Alpha * discharge * discharge / G, 1.0 / 3);
}

void CalcToeFlow(TStep2& stage, double notk, double ld0)
{
    stage.Done = false;
    stage.NOTK = notk;
    for (int v = 0; v < 2; ++v) {
        TStep2Calc& calc = stage.Calc[std::size_t(v)];
        calc.L0 = ld0;
        CalcVariant(v + 1, calc, notk);
        // The first variant assigns instead of comparing, so maxima of an earlier run cannot
        // survive. The depth and the velocity may come from different variants.
        if (v == 0) {
            stage.hMax = calc.h0f;
            stage.uMax = calc.u;
        } else {
            stage.hMax = std::max(stage.hMax, calc.h0f);
            stage.uMax = std::max(stage.uMax, calc.u);
        }
    }
    stage.Done = true;
}

}   // namespace damrisk
