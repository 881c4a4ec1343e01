#pragma once
// The degrees of destruction of buildings and structures by the overpressure of an air blast: for
// each of the thirteen types the overpressure limits of weak, medium, strong and complete
// destruction, and from a table of the overpressure over distance the radius of each degree. The
// fuel-air explosion windows that tabulate the overpressure share it.

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace heldra {

struct TBuildingType
{
    const char* Name;
    // The limits t0 < t1 < t2 < t3, MPa: weak t0..t1 (both included), medium (t1, t2], strong (t2, t3],
    // complete above t3.
    std::array<double, 4> Limits;
};

// The columns of a method row that keep the radii of weak, medium, strong and complete destruction.
inline const std::array<const char*, 4> DestructionColumns{"G1_1", "G1_2", "G2_1", "G2_2"};

// The types in the order of the building type box (item index = type − 1).
extern const std::array<TBuildingType, 13> BuildingTypes;

// The degree of destruction an overpressure falls into.
enum class TDestruction
{
    None,
    Weak,
    Medium,
    Strong,
    Complete,
};
TDestruction DestructionOf(const TBuildingType& type, double overpressure);

struct TDestructionRadii
{
    // The nearest distance whose overpressure falls into the band; none when no distance does.
    std::optional<double> Weak, Medium, Strong;
    // The farthest distance whose overpressure is above the strong band; 0 when none is.
    double Complete = 0;
};

// The radii of the type from the table of (distance m, overpressure MPa).
TDestructionRadii DestructionRadii(const TBuildingType& type, const std::vector<std::pair<double, double>>& table);

}   // namespace heldra
