/*
 * Computes the heat flux from a flame onto a small area and the probits that follow from heat
 * exposure. The tilted flame is worked out here term by term and ends in a flux, while the upright
 * cylinder takes its factors from the shared view-factor kernel and adds only the auxiliary terms.
 * Both fill their result step by step, so an early return leaves the terms found so far and zero
 * factors.
 */
#include "modules/hazard/core/kernels/FlameRadiation.h"

#include "modules/hazard/core/kernels/ViewFactors.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

double sq(double v)
{
    return v * v;
}

}   // namespace

double FlameTransmittance(double x, double diameter)
{
    // At the flame's surface, x = d/2, the exponent is 0 and the transmittance 1.
    return static_cast<double>(std::pow(2.7182L, -0.0007L * (static_cast<long double>(x) - 0.5L * diameter)));
}

TFlameRadiation TiltedFlameRadiation(double length, double diameter, double emissivePower, double x, double thetaDeg)
{
    TFlameRadiation r;
    r.Tau = FlameTransmittance(x, diameter);
    if (diameter == 0)
        return r;
    // Lengths are scaled by the flame's radius from here on, so b = 1 is the surface at ground
    // level.
    const double theta = thetaDeg * std::numbers::pi / 180;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const double a = 2 * length / diameter;
    const double b = 2 * x / diameter;
    r.a = a;
    r.b = b;
    r.A = std::sqrt(sq(a) + sq(b + 1) - 2 * a * (b + 1) * s);
    r.B = std::sqrt(sq(a) + sq(b - 1) - 2 * a * (b - 1) * s);
    r.C = std::sqrt(1 + (sq(b) - 1) * sq(c));
    r.E = a * c / (b - a * s);
    // On or inside the flame's surface (b ≤ 1) D and F have no real value and the area sees no
    // flame from outside: the factors stay 0.
    if (b <= 1)
        return r;
    r.D = std::sqrt((b - 1) / (b + 1));
    r.F = std::sqrt(sq(b) - 1);
    // Each of these terms is a divisor below or makes one zero.
    if (r.A == 0 || r.B == 0 || r.C == 0 || r.D == 0 || r.F == 0)
        return r;
    // Shared by both factors. For an upright flame the sine is 0, so the second arctangent
    // vanishes and the horizontal factor loses this term.
    const double tilt = std::atan((a * b - sq(r.F) * s) / (r.F * r.C)) + std::atan(sq(r.F) * s / (r.F * r.C));
    const double across = std::atan(r.A * r.D / r.B);
    const double fv = (-r.E * std::atan(r.D)
                       + r.E * ((sq(a) + sq(b + 1) - 2 * b * (1 + a * s)) / (r.A * r.B)) * across + (c / r.C) * tilt)
        / std::numbers::pi;
    const double fh = (std::atan(1 / r.D) + (s / r.C) * tilt
                       - ((sq(a) + sq(b + 1) - 2 * (b + 1 + a * b * s)) / (r.A * r.B)) * across)
        / std::numbers::pi;
    // Both factors are checked before either is stored, so the caller sees a complete set or
    // zeros, never half a result.
    if (!std::isfinite(fv) || !std::isfinite(fh))
        return r;
    r.Fv = fv;
    r.Fh = fh;
    r.Fq = std::sqrt(sq(fv) + sq(fh));
    r.Q = emissivePower * r.Fq * r.Tau;
    return r;
}

TCylinderFactors UprightFlameFactors(double height, double diameter, double r)
{
    TCylinderFactors f;
    if (diameter == 0)
        return f;
    f.h = 2 * height / diameter;
    f.S = 2 * r / diameter;
    if (f.S == 0)
        return f;
    f.A = (sq(f.h) + sq(f.S) + 1) / (2 * f.S);
    f.B = (1 + sq(f.S)) / (2 * f.S);
    // S > 1 places the point outside the cylinder; the kernel is not called otherwise, and h, S, A
    // and B stay filled for display.
    if (!(f.S > 1 && sq(f.A) > 1 && sq(f.B) > 1))
        return f;
    const TViewFactor factor = UprightCylinderViewFactor(f.S, f.h);
    f.Fv = factor.Vertical;
    f.Fh = factor.Horizontal;
    f.Fq = factor.Total;
    f.Valid = std::isfinite(f.Fq);
    // The kernel's values were already copied, so non-finite ones are cleared here.
    if (!f.Valid)
        f.Fv = f.Fh = f.Fq = 0;
    return f;
}

double HeatExposureProbit(double exposure, double q)
{
    return -12.8 + 2.56 * std::log(exposure * std::pow(q, 1.33));
}

double EscapeExposure(double r)
{
    // At 25 m this gives 10 s.
    return 5 + r / 5;
}

double EquipmentFailureProbit(TEquipmentKind kind, double q, double volume)
{
    // A stronger flux shortens the time to failure and so raises the probit. A tank of 1000 m³ at
    // 20 kW/m² has a logarithm of about 6.48 and a probit near 0.57.
    const double lnTtf = kind == TEquipmentKind::Tank ? -1.128 * std::log(q) - 2.667e-5 * volume + 9.887
                                                      : -0.947 * std::log(q) + 8.835 * std::pow(volume, 0.032);
    return 12.54 - 1.847 * lnTtf;
}

}   // namespace heldra
