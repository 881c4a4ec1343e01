#pragma once
// The places an equipment unit takes in the enterprise as the object structure (sprstruc) knows
// them: whether a place chosen for the unit agrees with the structure.

#include <QString>

namespace prodref {

class TDM;

// The kinds of structure node a column's place is checked against.
enum TPlaceKind { PlaceSite = 0, PlaceProduction = 1, PlaceWorkshop = 3, PlaceSection = 4, PlaceProcess = 5 };

// Accepted when the structure has no equipment node (typ 6) of the unit; refused when that node has
// no parent; otherwise the first node of the kind above it decides (its code equal to the value),
// and a chain that ends before one refuses.
bool StructureAllowsPlace(TDM& dm, const QString& enterprise, const QString& inventoryNumber, TPlaceKind kind,
                          const QString& value);

}   // namespace prodref
