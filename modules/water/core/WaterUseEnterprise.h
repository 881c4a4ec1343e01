#pragma once
// The records of an enterprise in the water-use window: the enterprise-level shop every year has,
// the regions whose input is allowed, shop numbers already taken and the carry-over of the records
// from the latest earlier year.

#include <QString>
#include <optional>

namespace hydrouse {

// A full region code: longer than two characters, or one of "77", "78", "99".
bool RegionAllowsInput(const QString& region);

// Makes the enterprise-level shop row (NZ "0") of the year when the year has none, and the
// subdivision "0.00" "по предприятию в целом" of B0100 when the enterprise has none of "0", "0.0",
// "0.00"; true when the shop row was made. Commits retaining.
bool EnsureEnterpriseShop(const QString& kodp, const QString& region, int year);

// Equipment and bath rows still linked to an inventory row (IDI) take its inventory number and
// codes of production, process and site, and lose the link. Commits retaining.
void ClearInventoryLinks();

// Whether the enterprise has a shop row numbered nz in the year.
bool ShopNumberTaken(const QString& kodp, int year, const QString& nz);
// Whether another shop row than id (of any year) of the enterprise is numbered nz.
bool ShopNumberUsedElsewhere(const QString& kodp, const QString& id, const QString& nz);

// The label beside a permitted (or actual) grid of the window for a line height and the label's
// height: spelled letter by letter when twelve lines fit, in syllables when five or three do, else
// cut short.
QString SideGridLabel(bool permitted, int lineHeight, int height);

// The latest year before year with water-use rows of the enterprise.
std::optional<int> LatestEarlierYear(const QString& kodp, int year);

// Deletes the enterprise's rows of toYear and copies those of fromYear into it (WP_COPY_YEAR).
void CarryOverYear(const QString& kodp, const QString& region, int fromYear, int toYear);

}   // namespace hydrouse
