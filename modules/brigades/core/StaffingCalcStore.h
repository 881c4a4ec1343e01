#pragma once
// The staffing calculation kept in its own tables (FDEPO_*): after any write of a calculation's data
// the window calls RecalcStaffing, which brings the storeys' and buildings' room areas, the automatic
// area of the rooms not served, the type rows' areas and counts and every derived quantity of the
// calculation, its shifts and its agents up to date, so that re-reading the rows shows them.

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace mdm {
class TDM;
}

namespace brigadeplan {

struct TFireStaffing;
struct TRoomOfType;

// The entered values of the calculation as the derivation takes them (a missing row gives zeros).
TFireStaffing ReadStaffingCalc(mdm::TDM& dm, const QString& calcId);

// Recomputes the calculation and writes the derived values back.
void RecalcStaffing(mdm::TDM& dm, const QString& calcId);

// Recomputes every calculation of the enterprise (on opening the calculation window).
void RecalcEnterpriseStaffing(mdm::TDM& dm, const QString& kodp);

// Gives the calculation a type row for every type of the three references (common and the
// enterprise's own) that has none yet, with q from the reference and, for control units, P 1; the
// rows already there keep their Q, P and M.
void FillTypeRows(mdm::TDM& dm, const QString& calcId, const QString& kodp);

// A count typed for a new territory type: an integer written without anything else ("05" and "5 "
// are asked again).
bool IsPlainInteger(const QString& text);

// Adds the enterprise's territory type with the number of controlled features and makes it the
// calculation's, with Q_TER that number; the new type's ID.
int AddTerritoryType(mdm::TDM& dm, const QString& calcId, const QString& kodp, const QString& name, int features);

// The sum of the buildings' plan areas, empty when no building has one ("автоматически" of S_зас).
std::optional<double> BuildingsPlanArea(mdm::TDM& dm, const QString& calcId);

// The served rooms of the room type in the calculation's buildings, named "building\Этаж n \ room"
// with " - " for a building without a name and "\ - " for a storey or room part without one.
std::vector<TRoomOfType> CalcRoomsOfType(mdm::TDM& dm, const QString& calcId, const QVariant& type);

}   // namespace brigadeplan
