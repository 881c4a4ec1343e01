#pragma once
// The surface runoff sites of an enterprise's year: the days a site's figures count, its annual
// volumes from the daily ones and the next free site number.

#include <QList>
#include <optional>

namespace hydrouse {

// 366 in a leap year of the Gregorian calendar, else 365.
int RunoffYearDays(int year);
// A site's days: its own when not empty or 0, else the year's.
int RunoffSiteDays(std::optional<double> days, int year);
// The annual volume in thousand m3 of a daily one in m3 over the days; empty without a daily one.
std::optional<double> RunoffAnnualVolume(std::optional<double> daily, int days);
// The smallest number from start upward that no site has.
int NextFreeSiteNumber(const QList<int>& taken, int start = 1);

}   // namespace hydrouse
