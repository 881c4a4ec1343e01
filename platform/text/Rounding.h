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
// Rounds to 10^digit half to even, the platform's RoundTo.
double RoundTo(double value, int digit);
