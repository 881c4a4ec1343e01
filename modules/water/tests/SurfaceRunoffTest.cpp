// The days, annual volumes and site numbers of the surface runoff sites.

#include "modules/water/core/SurfaceRunoff.h"

#include <gtest/gtest.h>

using namespace hydrouse;

namespace {

TEST(SurfaceRunoff, DaysFollowTheGregorianCalendar)
{
    for (const auto& [year, days] : {std::pair{2024, 366}, {2023, 365}, {2000, 366}, {2100, 365}})
        EXPECT_EQ(RunoffYearDays(year), days) << year;
    EXPECT_EQ(RunoffSiteDays(std::nullopt, 2100), 365);
    EXPECT_EQ(RunoffSiteDays(0.0, 2024), 366);
    EXPECT_EQ(RunoffSiteDays(200.0, 2024), 200);
}

TEST(SurfaceRunoff, AnnualVolumesAndSiteNumbers)
{
    EXPECT_DOUBLE_EQ(*RunoffAnnualVolume(10, 365), 3.65);
    EXPECT_FALSE(RunoffAnnualVolume(std::nullopt, 365));
    EXPECT_EQ(NextFreeSiteNumber({}), 1);
    EXPECT_EQ(NextFreeSiteNumber({1, 3}), 2);
    EXPECT_EQ(NextFreeSiteNumber({1, 2, 3}, 2), 4);
}

}   // namespace
