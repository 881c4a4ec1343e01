#pragma once
// The fire load of one material, Q = G · QPн (Q in MJ, G in kg, QPн in MJ/kg).

#include <optional>

namespace heldra {

// The greatest lower heat of combustion taken as MJ/kg; a larger value was typed in other units.
inline constexpr double MaxCombustionHeat = 10000;

// None when the heat of combustion is above the limit.
inline std::optional<double> FireLoadOf(double amount, double combustionHeat)
{
    if (combustionHeat > MaxCombustionHeat)
        return std::nullopt;
    return amount * combustionHeat;
}

}   // namespace heldra
