#pragma once
// Numbers shown with a fixed count of significant digits in their fraction, as the modules' lists
// and prints show emissions.

#include <QString>

// 0 in fixed notation with Digits decimals; any other value with as many decimals as show Digits
// significant digits after the leading zeros of its fraction (at most 8), trailing zeros dropped.
QString FormatSignificant(int digits, double value);
