#pragma once
// The staffing calculation kept in its own tables (FDEPO_*): after any write of a calculation's data
// the window calls RecalcStaffing, which brings the storeys' and buildings' room areas, the automatic
// area of the rooms not served, the type rows' areas and counts and every derived quantity of the
// calculation, its shifts and its agents up to date, so that re-reading the rows shows them.

#include <QString>

#include <optional>

namespace mdm {
class TDM;
}

namespace brigadeplan {

struct TFireStaffing;

// The entered values of the calculation as the derivation takes them (a missing row gives zeros).
TFireStaffing ReadStaffingCalc(mdm::TDM& dm, const QString& calcId);

// Recomputes the calculation and writes the derived values back.
void RecalcStaffing(mdm::TDM& dm, const QString& calcId);

// The sum of the buildings' plan areas, empty when no building has one ("автоматически" of S_зас).
std::optional<double> BuildingsPlanArea(mdm::TDM& dm, const QString& calcId);

}   // namespace brigadeplan
