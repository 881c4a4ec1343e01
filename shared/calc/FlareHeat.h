#pragma once
// The flare's combustion in numbers every flaring calculation shares: the atoms of the burnt gas's
// conditional molecule and the heat content of the combustion products at the table temperatures.

#include <array>
#include <optional>

// Mass shares of the elements in the gas, %; or, from FlareAtomCounts, the atoms of each element in
// the conditional molecule of the gas.
struct TFlareElements
{
    double C = 0, H = 0, S = 0, O = 0, N = 0;
};

// The atoms of the conditional molecule from the elements' mass shares and the molar mass, kg/kmol.
TFlareElements FlareAtomCounts(const TFlareElements& massShares, double molarMass);

// The products of the heat table, in this order.
enum EFlareProduct { FlareCO2, FlareH2O, FlareCO, FlareNO, FlareN2, FlareO2, FlareCH4, FlareProductCount };
// The table temperatures of the products, °C.
inline constexpr std::array<double, 4> FlareProductTemperatures = {1100, 1500, 1900, 2300};

// Per table temperature, the heat content of each product (its specific emission times its heat
// capacity times the temperature rise over 293) and, last, their sum.
using TFlareHeatTable = std::array<std::array<double, FlareProductCount + 1>, 4>;
TFlareHeatTable FlareHeatContents(const std::array<double, FlareProductCount>& specificEmissions);

// The products' temperature at the heat content, linear between the two table rows around it (the
// outer rows beyond the table); none when those rows hold the same heat.
std::optional<double> FlareProductTemperature(const TFlareHeatTable& table, double heat);
