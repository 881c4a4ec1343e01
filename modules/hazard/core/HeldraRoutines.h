#pragma once
// Plain routines of the hazard module's calculations: probits as probabilities, interpolation and
// guards on numbers, distances.

namespace heldra {

// The probability in percent of the probit by the probit table of the kind.
double ProbitToPercent(int probitKind, double probit);
long double InterpolateLinear(long double x, long double x1, long double x0, long double f1, long double f0);
bool IsNumberInWorkingRange(double value);
double NanToZero(double value);
double PointDistance(double x1, double y1, double x2, double y2);

}   // namespace heldra
