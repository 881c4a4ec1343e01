#include "modules/hazard/core/HeldraRoutines.h"

#include "modules/hazard/core/DM.h"

#include <cmath>

namespace heldra {

double ProbitToPercent(int probitKind, double probit)
{
    if (std::isnan(probit) || (probit > 8.09 && probit <= 10000000))
        return 100;
    if (probit > 10000000 || probit < 0)
        return 0;
    const TDM::TProbitBounds bounds = DM->ProbitBounds(probitKind, probit);
    return static_cast<double>(100 * InterpolateLinear(probit, bounds.X1, bounds.X0, bounds.F1, bounds.F0));
}

long double InterpolateLinear(long double x, long double x1, long double x0, long double f1, long double f0)
{
    if (x1 == x0)
        return f0;
    return f0 + (f1 - f0) * (x - x0) / (x1 - x0);
}

bool IsNumberInWorkingRange(double value)
{
    return !std::isnan(value) && std::fabs(value) > 1e-10 && std::fabs(value) < 1e10;
}

double NanToZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

double PointDistance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
}

}   // namespace heldra
