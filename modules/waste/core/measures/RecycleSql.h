#pragma once
// The wastes of the recycling window: those with a technology or transfer row whose purpose is use
// (1) or neutralisation (2), and the wastes an enterprise without projects enters by hand (YEAR_ 7).

#include "modules/waste/core/inventory/InventoryScope.h"

namespace waste {

// YEAR_ of the waste rows entered by hand in the recycling window.
constexpr int HandEnteredYear = 7;

// The distinct KTV, NKTV, KL_OP, ID_WASTE, KODP and YEAR_ of the waste rows with a purpose of the
// kind: of the project, of the period, or of the year together with the hand-entered ones.
TNamedSql RecycleWasteList(const TInventoryScope& scope, int kind);
// The technologies of the kind assigned to the current waste (:ID_WASTE), of every project.
TNamedSql RecycleTechnologies(int kind);
// Hand entry needs the year mode outside the docked host, an enterprise and a region, and no project
// of the enterprise.
bool RecycleHandEntryAllowed(const TInventoryScope& scope, bool hostMode);
// Removes the hand-entered rows of the waste of the enterprise and region.
void DeleteHandEnteredWaste(const QString& kodp, const QString& region, const QString& wasteId);

}   // namespace waste
