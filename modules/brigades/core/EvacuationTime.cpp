/*
 * Evaluates the fire model step by step: the work zone parameter Z feeds the hazard indicators, an
 * indicator feeds CriticalMass, and that mass with the law from MassLossLaw gives the critical
 * duration. The functions are pure and keep no state.
 */
#include "modules/brigades/core/EvacuationTime.h"

#include <cmath>

namespace brigadeplan {

double WorkZoneHeight(double h, double gamma, double roomHeight)
{
    if (roomHeight == 0)
        return 0;
    // For h = 0, gamma = 0 and a height of 3 the ratio is 0.567 and the result about 1.25.
    const double ratio = (h + 1.7 - 0.5 * gamma) / roomHeight;
    return ratio * std::exp(1.4 * ratio);
}

double TemperatureRise(double critical, double initial)
{
    return initial != 0 ? (critical - initial) / initial : 0;
}

double TemperatureIndicator(double sigmaT, double z)
{
    return z != 0 ? 1 + sigmaT / z : 0;
}

double VisibilityIndicator(double gpv, double z)
{
    if (z == 0)
        return 0;
    const double r = 1 - gpv / z;
    return r != 0 ? 1 / r : 0;
}

double VisibilityB(double phi, double m, double volume, double limitVisibility, double smoke)
{
    if (limitVisibility == 0 || smoke == 0)
        return 0;
    return (1 - phi) * m * volume / (limitVisibility * smoke);
}

double VisibilityG(double bpv, double alpha, double illuminance)
{
    const double x = 1.05 * alpha * illuminance;
    // A product between 0 and 1 has a negative logarithm, so the result can be below zero.
    return x > 0 ? bpv * std::log(x) : 0;
}

double SpecificHeatFactor(double eta, double qn, double cp, double tm, double rho, double volume)
{
    const double denominator = cp * tm * rho * volume;
    return denominator != 0 ? qn * eta / denominator : 0;
}

double CriticalMass(double rMin, double phi, double m)
{
    const double denominator = (1 - phi) * m;
    // At rMin of 1 or less the logarithm would be zero, negative or undefined.
    if (m == 0 || rMin <= 1 || denominator == 0)
        return 0;
    return std::log(rMin) / denominator;
}

TMassLoss MassLossLaw(int scheme, const TSchemeInputs& in)
{
    switch (scheme) {
    case 1:
        return {in.Psi * in.Spoj, 1, true};
    case 2:
        return {in.Sigma != 0 ? in.Psi * in.G / (2 * in.Sigma) : 0, 2, true};
    case 3:
        return {1.05 * in.Psi * in.TetaL * in.TetaL, 3, true};
    case 4:
        return {0.0667 * in.Psi * in.TetaV * in.TetaG, 3, true};
    case 5:
        return {0.5 * in.Directions * in.StripWidth * in.TetaL * in.Psi, 2, true};
    case 6:
        return {2.09 * in.Psi * in.TetaV * in.TetaG, 3, true};
    default:
        // Leaves A and N at 0 and Known false. CriticalDuration would turn that into 1, so Known
        // has to be checked first.
        return {};
    }
}

double CriticalDuration(double mkr, const TMassLoss& law)
{
    // A mass of 8 with A = 1 and N = 3 gives 2 seconds. A negative ratio has no real fractional
    // power in general, hence the early -1.
    const double ratio = law.A != 0 ? mkr / law.A : 0;
    if (ratio < 0)
        return -1;
    return std::pow(ratio, law.N != 0 ? 1.0 / law.N : 0);
}

TGasIndicator GasIndicator(double yield, double eta, double m, double volume, double phi, double critical,
                           double initial, double z)
{
    TGasIndicator gas;
    const double mv = m * volume;
    if (mv != 0 && yield != 0 && phi != 1)
        gas.B = yield * eta / (mv * (1 - phi));
    if (gas.B - initial != 0 && yield != 0)
        gas.C = (critical - initial) / (gas.B - initial);
    // When C stayed 0 above, r is 1 and so is R.
    if (z != 0 && yield != 0) {
        const double r = 1 - gas.C / z;
        gas.R = r != 0 ? 1 / r : 0;
    }
    return gas;
}

}   // namespace brigadeplan
