#pragma once
// The systematised data of an enterprise's waste generation and placement for a year: the facts of
// its 2-TP (waste) reports, the limits of its issued limits in force in the year and its payments for
// placement, each one row of sums over the enterprise, the region (as a prefix) and the year.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <optional>

namespace waste {

enum class TSystematicGroup { Facts, Limits, Payments };

// The group's one-row select for the year; with HostMaster the enterprise comes from the docked
// host's list (:KODP), else from Kodp. Facts: OBR, razm, RAZM_H, RAZM_Z; limits: NORM, RAZM, RAZM_H,
// RAZM_Z; payments: LIMPLATA, SVLIMPLATA. Sums over no rows are empty.
TNamedSql SystematicSelect(TSystematicGroup group, const QString& kodp, bool hostMaster, const QString& region,
                           int year);
// The year of a year field: a whole number, else none.
std::optional<int> SystematicYear(const QString& text);

}   // namespace waste
