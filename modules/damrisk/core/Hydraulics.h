#pragma once
// The constants and the Chezy coefficient the dam-breach stages share.

namespace damrisk {

inline constexpr double G = 9.81;       // m/s²
inline constexpr double Alpha = 1.1;    // kinetic energy coefficient

// 40·R^(1/6); EMathError for a negative radius.
double Chezy(double radius);

}   // namespace damrisk
