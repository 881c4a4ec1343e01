#pragma once
// The kinds (OBJSTR.TYP) of the plan objects of a fire-depot scenario.

namespace brigadeplan {

// The enterprise whose staffing the brigade window shows.
constexpr int EnterpriseKind = 0;
constexpr int PlanKind = 20;
constexpr int BuildingKind = 21;
constexpr int FloorKind = 22;
constexpr int RoomKind = 23;
constexpr int WorkPlaceKind = 24;
constexpr int FireSourceKind = 26;
constexpr int InstallationKind = 28;
constexpr int SecondInstallationKind = 30;
constexpr int InstallationSchemeKind = 31;
constexpr int PossibleZoneKind = 33;
constexpr int DepotKind = 35;
constexpr int BuildingZoneKind = 36;
constexpr int DepotZoneKind = 37;
constexpr int StreetKind = 38;
constexpr int StreetSectionKind = 39;

// A kind that holds a scheme picture of its own.
constexpr bool HoldsScheme(int kind)
{
    return kind == PlanKind || kind == FloorKind || kind == InstallationSchemeKind;
}

}   // namespace brigadeplan
