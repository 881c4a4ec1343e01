#pragma once
// The rows the summary limits window changes in the database: which limits it lists in each opening
// mode, a new limit numbered after every limit of the database, the removal of a member from a group
// limit, the waste list filled from the source data, the yearly split and the storage totals. Values
// are bound.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QDate>
#include <QString>

namespace waste {

// How the window was opened: LimitId "-1" is the mode "-1" with no limit.
struct TSummaryLimitScope
{
    QString LimitId;       // a limit and the members of its group, or empty for a list
    QString ObjectId;      // a disposal object, "-1" for a group limit, or empty
    bool AllLimits = false;   // the mode "-1": limits of every NOLIMIT, new ones stamped IDPOL "-1"
    QString Kodp;
    QString Region;
};
TSummaryLimitScope SummaryLimitScope(const QString& limitId, const QString& objectId, const QString& kodp,
                                     const QString& region);
// The list is shown unless a single limit was given without an object.
bool SummaryLimitListShown(const TSummaryLimitScope& scope);
// The WASTE_PMAIN rows of the scope, ordered by LIMD1, LIMN; without FeeLimitsShown those loaded
// from the fee calculation (IDPOL -1) are left out.
TNamedSql SummaryLimitsSelect(const TSummaryLimitScope& scope, bool feeLimitsShown = true);

// A new limit: NOLIMIT 2 in application type 2, IDPOL the object or "-1" in the mode "-1", LIMN the
// count of all limits + 1, issued today, starting the day after the latest end of the enterprise's
// limits in the region (of the object when opened for one) and valid 365 days; with its journal row.
// Answers its ID.
QString CreateSummaryLimit(const TSummaryLimitScope& scope, int applicationType, const QDate& today);

// The group limit's wastes and placement become the sums of its members': one waste row per waste,
// one placement row per waste and object.
void FillGroupLimitAsSum(const QString& groupId);

// The member leaves the group; the limit itself stays.
void RemoveGroupMember(const QString& groupId, const QString& memberId);

// The limit has waste rows.
bool LimitHasWastes(const QString& limitId);
// Every waste row of the limit goes.
void ClearLimitWastes(const QString& limitId);
// One waste row per distinct pair of codes of the wastes of the enterprise and its group (the first
// directory row of the pair). Answers the rows added.
int FillLimitWastesFromSource(const QString& limitId, const QString& kodp, const QString& region);

// The storage totals of the waste row after a change of its storage at own objects.
void RecountStorageTotals(const QString& wasteId, const QString& limitId);

}   // namespace waste
