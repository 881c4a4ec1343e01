/*
 * Turns a gas's composition into atom counts, and the emissions of its combustion products into a
 * heat table that is then read backwards to find a temperature. FlareHeatContents puts the sum in
 * the last column, the only one FlareProductTemperature reads.
 */
#include "shared/calc/FlareHeat.h"

namespace {

// Heat capacities of the products at the table temperatures.
constexpr double HeatCapacity[4][FlareProductCount] = {
    {0.263, 0.5, 0.266, 0.254, 0.263, 0.244, 0.844},
    {0.279, 0.543, 0.276, 0.263, 0.273, 0.252, 0.967},
    {0.289, 0.563, 0.283, 0.269, 0.28, 0.258, 1.06},
    {0.297, 0.589, 0.288, 0.274, 0.285, 0.263, 1.132},
};

}   // namespace

TFlareElements FlareAtomCounts(const TFlareElements& massShares, double molarMass)
{
    // Carbon of 74.87 % at 16.043 kg/kmol gives 74.87 * 16.043 / 12.011 / 100, about 1 atom.
    const double m = molarMass;
    return {massShares.C * m / 12.011 / 100, massShares.H * m / 1.008 / 100, massShares.S * m / 32.066 / 100,
            massShares.O * m / 16 / 100, massShares.N * m / 14.008 / 100};
}

TFlareHeatTable FlareHeatContents(const std::array<double, FlareProductCount>& specificEmissions)
{
    TFlareHeatTable table{};
    for (size_t j = 0; j < table.size(); ++j) {
        for (int p = 0; p < FlareProductCount; ++p) {
            const double heat = specificEmissions[p] * HeatCapacity[j][p] * (FlareProductTemperatures[j] - 293);
            table[j][FlareProductCount] += heat;
            table[j][p] = heat;
        }
    }
    return table;
}

std::optional<double> FlareProductTemperature(const TFlareHeatTable& table, double heat)
{
    const auto sum = [&table](int row) { return table[row][FlareProductCount]; };
    // Stays within 1 to 3, so that upper - 1 is a row too.
    int upper = 1;
    while (upper < 3 && sum(upper) < heat)
        ++upper;
    const double span = sum(upper) - sum(upper - 1);
    // Without emissions all sums are 0, and the division below would have no meaning.
    if (span == 0)
        return std::nullopt;
    const std::array<double, 4>& t = FlareProductTemperatures;
    return t[upper - 1] + (heat - sum(upper - 1)) * (t[upper] - t[upper - 1]) / span;
}
