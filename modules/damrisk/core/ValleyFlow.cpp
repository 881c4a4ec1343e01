/*
 * Carries the flow down the valley section by section, each computed from the finished values of
 * the one before. LoadValleySections fills the stage and the reach lengths; the caller also sets
 * the toe values, QP and rho before CalcValleyFlow. The bottom slope of a reach selects either the
 * empirical spreading formulas or an iterated normal depth, and area, arrival time, pressure and
 * cross-section follow from the result. An exception leaves Done false.
 */
#include "modules/damrisk/core/ValleyFlow.h"

#include "modules/damrisk/core/CheckedMath.h"
#include "modules/damrisk/core/Hydraulics.h"

#include <cmath>
#include <numbers>

namespace damrisk {

namespace {

constexpr double NormalDepthTolerance = 0.001;

void FlatReach(TValleySection& s, const TValleySection& p, const TStep3& stage, int f5, int f6)
{
    s.X = Divide(s.li * Root(G * p.h), p.b * p.u);
    // With X = 0.5 the minus form gives the velocity factor 1 - 0.5/2.82 = 0.823 and the plus form
    // 1 - 0.5/3.82 = 0.869. The minus factors fall to 0 at X = 1.66 for the velocity and 1.425 for
    // the depth; the plus factors stay positive for every X from 0 up.
    const double uShift = f5 == 0 ? 3.32 - s.X : 3.32 + s.X;
    const double hShift = f6 == 0 ? 2.85 - s.X : 2.85 + s.X;
    s.u = Divide(stage.QP, p.b * p.h) * (1 - Divide(s.X, uShift));
    s.h = p.h * (1 - Divide(s.X, hShift));
    s.b = p.b * (1 + 4.69 * Power(s.X, 0.6));
}

void SteepReach(TValleySection& s, const TValleySection& p, const TStep3& stage)
{
    double h = 1.0;
    // Plain iteration from a trial depth of 1. It ends once two successive depths differ by at
    // most the tolerance, and the newer one is kept.
    for (int step = 0;; ++step) {
        if (step == NormalDepthStepLimit)
            throw EMathError(QStringLiteral("Нормальная глубина не найдена за %1 шагов").arg(NormalDepthStepLimit));
        const double next = NormalDepthStep(h, s.zsr, s.m, stage.QP);
        const bool close = std::abs(h - next) <= NormalDepthTolerance;
        h = next;
        if (close)
            break;
    }
    s.hH = h;
    s.b = 2 * s.zsr * s.hH;
    s.hkr = Power(Divide(2 * Alpha * stage.QP * stage.QP, G * s.m * s.m), 1.0 / 5);
    s.ik = 0.00554 * Power(Divide(Power(2 * s.hkr + s.b, 4), s.b * s.hkr), 1.0 / 3);
    // The smaller of the normal and critical depths is the one the reach tends to.
    s.hPrime = s.hH < s.hkr ? s.hH : s.hkr;
    s.R = Divide(stage.b0 * s.hH, 2 * s.hH + stage.b0);
    s.C = Chezy(s.R);
    s.u = Divide(2 * stage.QP, s.hH * s.hH * s.zsr);
    s.usr = (p.u + s.u) / 2;
    s.Csr = (p.C + s.C) / 2;
    s.Rsr = (p.R + s.R) / 2;
    s.l = Divide(s.hPrime - p.h - 0.056 * (p.u * p.u - s.u * s.u),
                 s.I - Divide(s.usr * s.usr, s.Csr * s.Csr * s.Rsr));
    // Linear between the previous depth and h' while l is shorter than the reach: from 0.8 to 0.5
    // with l = 50 of 100 gives 0.65. Both branches agree at l = li.
    s.h = s.l < s.li ? p.h + (s.hPrime - p.h) * Divide(s.l, s.li) : s.hPrime;
}

}   // namespace

double ValleyDensity(int f7, double roS, double roJ)
{
    // A zero roJ matters only in the relative form, as the other one does not divide.
    return f7 != 0 ? Divide(roS - roJ, roJ) : roJ;
}

double NormalDepthStep(double h, double zsr, double m, double discharge)
{
    const double w = 2 * zsr * h;
    const double R = Divide(w * h, 2 * h + w);
    const double C = Chezy(R);
    return Root(Divide(2 * discharge, m * C * Root(R)));
}

void LoadValleySections(TStep3& stage, const std::vector<TSectionRow>& rows)
{
    stage.Sections.clear();
    for (const TSectionRow& row : rows) {
        TValleySection section;
        section.num = row.NUM;
        section.L = row.L;
        // The first section has no reach before it. Two sections at the same distance give li = 0,
        // by which the bottom slope cannot be divided.
        section.li = stage.Sections.empty() ? 0 : row.L - stage.Sections.back().L;
        section.AOL = row.AOL;
        section.AOR = row.AOR;
        section.AD = row.AD;
        section.ZL = row.ZL;
        section.ZR = row.ZR;
        stage.Sections.push_back(section);
    }
    // The cast comes before the subtraction, so no rows give -1 instead of an unsigned
    // wrap-around.
    stage.LastSection = int(stage.Sections.size()) - 1;
}

void CalcValleyFlow(TStep3& stage, int f5, int f6)
{
    stage.Done = false;
    for (std::size_t i = 0; i < stage.Sections.size(); ++i) {
        TValleySection& s = stage.Sections[i];
        s.zsr = (s.ZL + s.ZR) / 2;
        // The cotangent of the mean side angle: 1 for 45 degrees, 1.73 for 30. An angle of 0
        // divides by zero, hence Finite.
        s.m = Finite(1 / std::tan(s.zsr * std::numbers::pi / 180));
        if (i == 0) {
            s.u = stage.u0;
            s.h = stage.h0;
            s.b = stage.b0;
            s.T = 0;
        } else {
            const TValleySection& p = stage.Sections[i - 1];
            s.I = Divide(p.AD - s.AD, s.li);
            // A slope of exactly 0.01 counts as steep; a bottom that rises gives a negative slope
            // and counts as flat.
            if (s.I < SteepSlope)
                FlatReach(s, p, stage, f5, f6);
            else
                SteepReach(s, p, stage);
            // Needs the new depth and velocity, so it follows the branch. The time adds up reach
            // by reach, each crossed at the velocity of its far section.
            s.S = (p.h * p.m + s.h * s.m) * s.li / 2;
            s.T = p.T + Divide(s.li, s.u);
        }
        s.P = 2.7 * stage.rho * s.u * s.u / 2;
        s.Sk = Divide(stage.QP, s.u);
    }
    stage.Done = true;
}

}   // namespace damrisk
