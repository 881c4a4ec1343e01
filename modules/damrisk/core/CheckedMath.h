#pragma once
// Floating-point operations that fail the way the calculations expect: a division by zero, a root or
// a fractional power of a negative number and any result that is not a finite number raise
// EMathError instead of carrying infinities and NaNs into the next step.

#include "platform/text/Exception.h"

namespace damrisk {

class EMathError : public Exception
{
public:
    using Exception::Exception;
};

// The value itself; EMathError when it is not a finite number.
double Finite(double value);
double Divide(double numerator, double denominator);
double Root(double value);
// base^exponent; 0 for a base of 0 and a positive exponent.
double Power(double base, double exponent);

}   // namespace damrisk
