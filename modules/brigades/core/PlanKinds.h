#pragma once
// The kinds (OBJSTR.TYP) of the plan objects of a fire-depot scenario that the calculations read
// parameters of.

namespace brigadeplan {

constexpr int BuildingKind = 21;
constexpr int RoomKind = 23;
constexpr int WorkPlaceKind = 24;
constexpr int FireSourceKind = 26;
constexpr int InstallationKind = 28;
constexpr int DepotKind = 35;

}   // namespace brigadeplan
