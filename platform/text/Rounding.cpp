#include "platform/text/Rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rounding_detail {

// 10^n exactly for the n the callers use (|n| <= 37 in the platform's range).
long double powerOfTen(int n)
{
    long double result = 1.0L;
    for (int i = 0; i < n; ++i)
        result *= 10.0L;
    return result;
}

} // namespace rounding_detail

std::int64_t Round(double value) { return std::llrint(value); }   // the default mode: half to even
std::int64_t Trunc(double value) { return static_cast<std::int64_t>(value); }
double Frac(double value) { return value - std::trunc(value); }

double SimpleRoundTo(double value, int digit)
{
    const long double factor = rounding_detail::powerOfTen(std::abs(digit));
    const long double scaled = digit < 0 ? value * factor : value / factor;
    const long double rounded = value < 0 ? std::trunc(scaled - 0.5L) : std::trunc(scaled + 0.5L);
    return static_cast<double>(digit < 0 ? rounded / factor : rounded * factor);
}

double RoundTo(double value, int digit)
{
    const long double factor = rounding_detail::powerOfTen(std::abs(digit));
    const long double scaled = digit < 0 ? value * factor : value / factor;
    const long double rounded = std::nearbyint(scaled);
    return static_cast<double>(digit < 0 ? rounded / factor : rounded * factor);
}

double RoundHalfUp(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor;
}

double RoundDigitsHalfUp(double value, int digits)
{
    const long double factor = rounding_detail::powerOfTen(std::abs(digits));
    long double scaled = digits > 0 ? value * factor : value / factor;
    char digitsText[64];
    std::snprintf(digitsText, sizeof digitsText, "%.15Lg", scaled);
    scaled = std::strtold(digitsText, nullptr);
    std::int64_t whole = static_cast<std::int64_t>(scaled);
    if (scaled - whole >= 0.5L)
        ++whole;
    return static_cast<double>(digits > 0 ? whole / factor : whole * factor);
}
