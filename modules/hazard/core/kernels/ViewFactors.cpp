#include "modules/hazard/core/kernels/ViewFactors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace heldra {

namespace {

constexpr double Pi = std::numbers::pi;

double sq(double v)
{
    return v * v;
}

double rad(double degrees)
{
    return degrees * Pi / 180;
}

TViewFactor combined(double vertical, double horizontal)
{
    return {vertical, horizontal, std::sqrt(sq(vertical) + sq(horizontal))};
}

}   // namespace

TViewFactor PlateViewFactor(double x, double height, double length1, double length2)
{
    if (length1 == 0 || length2 == 0)
        return {};
    double vertical = 0, horizontal = 0;
    for (const double length : {length1, length2}) {
        const double h = height / length;
        const double xi = x / length;
        if (h == 0 || xi == 0)
            return {};
        const double a = 1 / std::sqrt(sq(h) + sq(xi));
        // The second term of the vertical factor falls with distance, as a view factor must.
        const double b = h / std::sqrt(1 + sq(xi));
        horizontal += (std::atan(1 / xi) - a * xi * std::atan(a)) / (2 * Pi);
        vertical += (h * a * std::atan(a) + (b / h) * std::atan(b)) / (2 * Pi);
    }
    return combined(vertical, horizontal);
}

double SphereViewFactor(double x, double thetaDeg, double betaDeg, double radius)
{
    if (x == 0 || radius == 0)
        return 0;
    const double theta = rad(thetaDeg);
    const double beta = rad(betaDeg);
    if (theta <= Pi / 2 - beta)
        return sq(radius / x) * std::cos(theta);
    // Partly visible sphere: the standard form, continuous with the fully visible one where
    // cos θ = r / x and falling to 0 where the sphere sinks below the area's plane.
    const double hr = x / radius;
    const double root = std::sqrt(std::max(0.0, sq(hr) - 1));
    const double sinTheta = std::sin(theta);
    const double cosTheta = std::cos(theta);
    if (sinTheta <= 0)
        return 0;
    const double asinArg = std::clamp(root / (hr * sinTheta), -1.0, 1.0);
    const double acosArg = std::clamp(-root * cosTheta / sinTheta, -1.0, 1.0);
    const double phi = 0.5 - std::asin(asinArg) / Pi
        + (cosTheta * std::acos(acosArg) - root * std::sqrt(std::max(0.0, 1 - sq(hr * cosTheta)))) / (Pi * sq(hr));
    return std::max(0.0, phi);
}

TViewFactor HalfCylinderRaysViewFactor(double x, double radius, double length1, double length2)
{
    if (radius == 0)
        return {};
    const double h = x / radius;
    double vertical = 0, horizontal = 0;
    for (const double length : {length1, length2}) {
        const double l = length / radius;
        const double bigX = sq(h + 1) + sq(l);
        const double bigZ = sq(h - 1) + sq(l);
        if (bigX == 0 || bigZ == 0 || h == 1)
            return {};
        const double k = std::sqrt((h - 1) / (h + 1));
        const double g = std::atan(std::sqrt((h - 1) * bigX / ((h + 1) * bigZ)));
        vertical += (std::atan(l / std::sqrt(sq(h) - 1)) - l * std::atan(k)
                     + (l * (bigX + bigZ) / (2 * std::sqrt(bigX * bigZ))) * g)
            / (2 * Pi * h);
        horizontal += (std::atan(std::sqrt((h + 1) / (h - 1))) - ((sq(h) + sq(l) - 1) / std::sqrt(bigX * bigZ)) * g)
            / (2 * Pi);
    }
    return combined(vertical, horizontal);
}

double HalfCylinderAxisViewFactor(double x, double radius)
{
    if (x == 0)
        return 0;
    return (std::atan(radius / x) - x * radius / (sq(x) + sq(radius))) / Pi;
}

TViewFactor UprightCylinderViewFactor(double relDistance, double relHeight)
{
    const double h = relDistance;
    const double l = relHeight;
    if (h == 1 || h == 0)
        return {};
    const double bigX = sq(h + 1) + sq(l);
    const double bigZ = sq(h - 1) + sq(l);
    const double k = std::sqrt((h - 1) / (h + 1));
    const double e = std::sqrt(sq(h) - 1);
    const double g = std::atan(std::sqrt((h - 1) * bigX / ((h + 1) * bigZ)));
    const double vertical =
        (std::atan(l / e) - l * std::atan(k) + (l * (bigX + bigZ) / (2 * std::sqrt(bigX * bigZ))) * g) / (Pi * h);
    const double horizontal =
        (std::atan(std::sqrt((h + 1) / (h - 1))) - ((sq(l) + sq(h) - 1) / std::sqrt(bigX * bigZ)) * g) / Pi;
    return combined(vertical, horizontal);
}

TViewFactor InclinedCylinderViewFactor(int direction, double x, double diameter, double length1, double length2,
                                       double thetaDeg)
{
    if (diameter == 0)
        return {};
    const double theta = rad(thetaDeg);
    const double h = 2 * x / diameter;
    const double l = 2 * (length1 + length2) / diameter;
    if (direction == 3)
        return UprightCylinderViewFactor(h, l);
    const double bigX = sq(h + 1) + sq(l);
    const double bigZ = sq(h - 1) + sq(l);
    const double k = std::sqrt((h - 1) / (h + 1));
    const double e = std::sqrt(sq(h) - 1);
    const double sinT = std::sin(theta);
    const double cosT = std::cos(theta);
    if (direction == 1) {
        if (h == 1)
            return {};
        const double p = bigX - 2 * l * (h + 1) * sinT;
        const double q = bigZ - 2 * l * (h - 1) * sinT;
        const double w = std::sqrt(1 + (sq(h) - 1) * sq(cosT));
        const double a1 = std::atan((l * h - (sq(h) - 1) * sinT) / (e * w));
        const double a2 = std::atan((sq(h) - 1) * sinT / (e * w));
        const double a3 = std::atan(std::sqrt(p / q) * k);
        const double lean = l * cosT / (h - l * sinT);
        const double vertical = (-lean / std::tan(k)
                                 + lean * ((bigX - 2 * h * (1 + l * sinT)) / (std::sqrt(p) * std::sqrt(q))) * a3
                                 + (cosT / w) * (a1 + a2))
            / Pi;
        const double horizontal = (std::atan(k) + (sinT / (1 + (sq(h) - 1) * sq(cosT))) * (a1 + a2)
                                   - ((bigX - 2 * (h + 1 + l * h * sinT)) / (std::sqrt(p) * std::sqrt(q))) * a3)
            / Pi;
        return combined(vertical, horizontal);
    }
    if (direction == 2) {
        if (h == 1 || h == 0)
            return {};
        const double s = std::sqrt(sq(h) - sq(sinT));
        const double u = std::sqrt(sq(h) + sq(l) * sq(sinT));
        const double n = sq(h) + sq(l) + 1;
        const double v = std::sqrt(sq(n) - 4 * (sq(h) + sq(l) * sq(sinT)));
        const double y = (sq(l) + sq(h + 1)) * std::sqrt(h - 1) / std::sqrt(h + 1);
        const double vertical =
            (-(sq(l) * sinT * cosT / (2 * (sq(h) - sq(l) * sq(sinT))))
                 * std::log((sq(h) + sq(l) - 1 - 2 * l * sinT * e / h) / (sq(h) + sq(l) - 1 + 2 * l * sinT * e / h))
             + (cosT / s) * (std::atan((l * h / e + sinT) / s) + std::atan((l * h / e - sinT) / s))
             - (2 * l * h * cosT / u) * std::atan(k)
             + (l * h * cosT / u) * (n / v) * (std::atan((y - 2 * l * sinT) / v) + std::atan((y + 2 * l * sinT) / v)))
            / (2 * Pi);
        return {std::fabs(vertical), 0, std::fabs(vertical)};
    }
    return {};
}

double TruncatedConeViewFactor(int variant, double rho, double betaDeg, double s, double h)
{
    const double beta = rad(betaDeg);
    const double t = std::tan(beta);
    const double j = std::sqrt((1 + sq(t)) / (sq(rho) - sq(s) * sq(t)));
    const double bigT = sq(h - s) * sq(t) - sq(rho) - sq(h);
    const double w = sq(h) + sq(rho) + sq(h - s) * sq(t);
    const double f = bigT / (Pi * std::sqrt(sq(w) - 4 * sq(rho) * sq(h - s) * sq(t)));
    const double g = std::sqrt(((sq((h - s) * t + rho) + sq(h)) / (sq((h - s) * t - rho) + sq(h)))
                               * ((rho + s * t) / (rho - s * t)));
    const double ratio = (rho - s * t) / (rho + s * t);
    if (variant == 1)
        return std::sin(beta) / Pi * std::atan(h * j) + std::atan(h * std::sqrt(ratio)) / Pi + f * std::atan(g);
    if (variant == 2)
        return std::atan(std::sqrt(1 / ratio)) / Pi + std::sin(beta) / Pi * (std::atan(h * j) - std::atan(s * j))
            + std::atan(std::sqrt(ratio)) / Pi + f * std::atan(g);
    return 0;
}

double CountQ(const TEmitterInputs& in, double x)
{
    switch (static_cast<TEmitterModel>(in.Model)) {
    case TEmitterModel::Plate:
        return PlateViewFactor(x, in.H, in.K5, in.K6).Total;
    case TEmitterModel::Sphere:
        return SphereViewFactor(x, in.K5, in.K6, in.M);
    case TEmitterModel::HalfCylinders:
        if (in.Variant == 1)
            return HalfCylinderRaysViewFactor(x, in.M, in.K5, in.K6).Total;
        return in.Variant == 2 ? HalfCylinderAxisViewFactor(x, in.M) : 0;
    case TEmitterModel::InclinedCylinder:
        return InclinedCylinderViewFactor(in.Variant, x, in.G2, in.K5, in.K6, in.K7).Total;
    case TEmitterModel::TruncatedCone:
        return TruncatedConeViewFactor(in.Variant, x, in.K5, in.K6, in.K7);
    }
    return 0;
}

}   // namespace heldra
