#pragma once
// Rounding as the original platform did it.

#include <cstdint>

std::int64_t Round(double value);                // half to even (banker's rounding)
std::int64_t Trunc(double value);                // towards zero
inline int TruncInt(double value) { return static_cast<int>(Trunc(value)); }
double Frac(double value);                       // value - Trunc(value)
// Rounds to 10^digit (digit -2 = hundredths) half away from zero, the platform's SimpleRoundTo.
double SimpleRoundTo(double value, int digit = -2);
// Rounds to Decimals decimals half away from zero in double arithmetic (amounts stored with a fixed
// number of decimals); SimpleRoundTo may differ in the last bit.
double RoundHalfUp(double value, int decimals);
// The older modules' rounding to Digits decimals (tens, hundreds... for 0 and fewer): a positive
// number half up, a negative one cut toward zero (its fraction never reaches the half). The scaled
// value is read to 15 significant digits first, so 2.375 scaled by 100 is 237.5 and not a hair below it, and
// cut in 64 bits, so 30000000.125 keeps its cents.
double RoundDigitsHalfUp(double value, int digits);
// Rounds to 10^digit half to even, the platform's RoundTo.
double RoundTo(double value, int digit);
