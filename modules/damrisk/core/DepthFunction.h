#pragma once
// The function of relative depth φ(η, X) of varied flow in a prismatic channel, as the norms tabulate
// it: 144 rows of relative depth η by 10 columns of the hydraulic exponent X, three decimals.

#include <vector>

namespace damrisk {

// The columns X and the rows η, ascending.
const std::vector<double>& DepthFunctionExponents();
const std::vector<double>& DepthFunctionDepths();
// The tabulated value of row r, column c.
double DepthFunctionValue(int row, int column);

// The value of the first row whose η is not below eta (the last row when none) in the first column
// whose X is not below x (the last when none); no interpolation.
double LookupDepthFunction(double eta, double x);

}   // namespace damrisk
