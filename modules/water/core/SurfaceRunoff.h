#pragma once
// The surface runoff sites of an enterprise's year: the days a site's figures count, its annual
// volumes from the daily ones, the next free site number, the outlets the sites discharge into and
// the sites filled from the enterprise's runoff projects.

#include <QList>
#include <QString>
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

// The numbers the enterprise's sites of the year have.
QList<int> RunoffSiteNumbers(const QString& kodp, int year);
// The enterprise's outlet (WP_SYS of kind 4) numbered num, made when it has none; its ID.
QString EnsureOutletSystem(const QString& kodp, const QString& region, const QString& num);

// "Заполнить из проекта": for each runoff water object (KIW 82) of the enterprise in use in the year
// that an active project covers, the site of its outlet (made when missing, with the next free
// number) takes the figures of the project's calculation. The number of sites filled.
int FillRunoffSitesFromProjects(const QString& kodp, const QString& region, int year);

}   // namespace hydrouse
