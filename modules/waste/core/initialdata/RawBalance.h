#pragma once
// The raw-material balance without widgets: which raw materials a balance window selects, and the
// templates its prints use.

#include "modules/waste/core/inventory/InventoryScope.h"

namespace waste {

// The balance kinds: the movement of raw materials, and the material balance of the processes.
enum TBalanceKind { MovementBalance = 0, ProcessBalance = 1 };

// The raw materials of the balance kind in the scope, ordered by their code: the project's, or the
// enterprise's current data of the period or the year (every subdivision's for a group; under the
// docked host's list its current enterprise, :KODP).
TNamedSql RawMaterialSelect(const TInventoryScope& scope, int balanceKind);

// The template of "Материальный баланс" for kind 0, and for kind 1 without a project.
QString BalanceTemplate(int balanceKind, bool withProject);

// The prints of kind 1 with a project, in menu order; the last only in the 2014-guideline mode.
struct TBalancePrint
{
    const char* Caption;
    const char* Template;
};
extern const TBalancePrint ProcessBalancePrints[3];
extern const TBalancePrint SourceDataPrint2014;

}   // namespace waste
