/*
 * Turns a grid node's distance from a fire, or the footprint colour under it, into flux, probit
 * and weighted probability. The fireball, pool and vertical jet take their flux from their own
 * models and share HeatHarm, differing in the exposure they pass. The horizontal jet works from
 * colour with a fixed flux. Inside the ball, the spill or the red footprint the probability is set
 * to 1, not weighted by frequency.
 */
#include "modules/hazard/core/fire/FireRiskNodes.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/fire/FireBall.h"
#include "modules/hazard/core/kernels/FlameRadiation.h"

#include <cmath>

namespace heldra {

namespace {

// Also stands in for a zero escape speed, in m/s, in PoolFireRiskNode.
constexpr double DefaultSeconds = 5;
constexpr double FootprintFlux = 10;   // kW/m² of the yellow zone

double OrDefault(double value)
{
    return value == 0 ? DefaultSeconds : value;
}

// Probit and probability of a person exposed t seconds to q kW/m²; nothing without a flux.
TNodeHarm HeatHarm(double q, double exposure, double frequency)
{
    TNodeHarm harm;
    harm.Value = q;
    if (q != 0 && exposure != 0) {
        harm.Probit = HeatExposureProbit(exposure, q);
        harm.Q = ProbitToPercent(1, harm.Probit) * frequency / 100;
    }
    return harm;
}

}   // namespace

TNodeHarm FireBallRiskNode(const TMethodRow& row, double r, double frequency)
{
    // Taken from the mass, so S1 need not be current; the height is still read from S2.
    const double diameter = FireBallSize(row.MethodCode, row.Value(QStringLiteral("K3"))).Diameter;
    // Two cases leave here: inside the ball the probability is 1, and without a ball it is 0. A
    // node exactly on the radius goes on to the flux.
    if (diameter == 0 || diameter / 2 > r) {
        TNodeHarm harm;
        harm.Q = diameter / 2 > r ? 1 : 0;
        return harm;
    }
    const double q = FireBallFluxAt(row.MethodCode, diameter, row.Value(QStringLiteral("S2")), row.Value(QStringLiteral("V")), r).Q;
    return HeatHarm(q, OrDefault(row.Value(QStringLiteral("GMIN"))), frequency);
}

TNodeHarm PoolFireRiskNode(const TPoolFire& pool, const TMethodRow& row, double r, double frequency)
{
    const double diameter = row.Value(QStringLiteral("S1"));
    const bool tilted = IsPoolWindCode(row.MethodCode);
    // The pool model is asked only when its dimensions are present; wind codes need S2 as well.
    const bool measured = diameter != 0 && (!tilted || row.Value(QStringLiteral("S2")) != 0);
    const double q = measured ? pool.CalcForX(row, r, 0).Q : 0;
    // At 50 m with both columns 0 this is 50 / 5 + 5 = 15 s.
    const double exposure = r / OrDefault(row.Value(QStringLiteral("G"))) + OrDefault(row.Value(QStringLiteral("CL02")));
    TNodeHarm harm = HeatHarm(q, exposure, frequency);
    // Overrides the probability alone, so the flux and probit of the node stay as computed.
    if (diameter / 2 > r)
        harm.Q = 1;
    return harm;
}

TNodeHarm JetFireRiskNode(const TJetFire& jet, const TMethodRow& row, double r, double frequency)
{
    TNodeHarm harm = HeatHarm(jet.CalcForX(row, r).Q, EscapeExposure(r), frequency);
    // Keeps a failed flame formula from putting a not-a-number into the grid.
    harm.Q = NanToZero(harm.Q), harm.Probit = NanToZero(harm.Probit), harm.Value = NanToZero(harm.Value);
    return harm;
}

TNodeHarm JetFootprintRiskNode(const QColor& footprint, double r, double frequency)
{
    TNodeHarm harm;
    // The match is exact, so any other shade counts as outside the flame. In the yellow zone the
    // flux is constant and the harm varies with distance only through the exposure.
    if (footprint == QColor(255, 0, 0)) {
        harm.Q = 1;
    } else if (footprint == QColor(255, 255, 0)) {
        harm.Probit = NanToZero(HeatExposureProbit(EscapeExposure(r), FootprintFlux));
        harm.Q = NanToZero(ProbitToPercent(1, harm.Probit) * frequency / 100);
    }
    return harm;
}

}   // namespace heldra
