#include "modules/water/core/SurfaceRunoff.h"

#include "modules/water/core/NullableNumbers.h"

#include "platform/text/DateTime.h"

namespace hydrouse {

int RunoffYearDays(int year)
{
    return IsLeapYear(year) ? 366 : 365;
}

int RunoffSiteDays(std::optional<double> days, int year)
{
    return days && *days != 0 ? int(*days) : RunoffYearDays(year);
}

std::optional<double> RunoffAnnualVolume(std::optional<double> daily, int days)
{
    return ProductForm(daily, double(days), 1000);
}

int NextFreeSiteNumber(const QList<int>& taken, int start)
{
    int number = start;
    while (taken.contains(number))
        ++number;
    return number;
}

}   // namespace hydrouse
