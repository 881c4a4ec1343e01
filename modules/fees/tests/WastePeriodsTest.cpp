// The waste placement fee's period codes and coefficient products.

#include "modules/fees/core/waste/WastePeriods.h"

#include <gtest/gtest.h>

using namespace feecalc;

namespace {

TEST(WastePeriodsTest, PeriodCodesOfModesAndTotals)
{
    const int quarter3[] = {3, 9, 15, 21};
    for (int mode = 0; mode <= 3; ++mode)
        EXPECT_EQ(PeriodCode(3, mode), quarter3[mode]) << mode;
    EXPECT_EQ(PeriodCode(5, 2), 17);
    EXPECT_EQ(TotalsPeriodCode(PeriodCode(3, 2), TTotalsType::SolidMunicipal), 1015);
    EXPECT_EQ(TotalsPeriodCode(PeriodCode(0, 1), TTotalsType::AllButSolidMunicipal), 2006);
}

TEST(WastePeriodsTest, ProductsOfTheFactors)
{
    const struct
    {
        const char* factors;
        bool keep03;
        double inLimit, overLimit;
    } cases[] = {
        {"5*0.3", true, 1.5, 5},   {"5*0.3", false, 1.5, 1.5}, {"2*0.3*0", true, 0, 2},
        {"2*0.3*0", false, 0, 0.6}, {"", false, 1, 1},          {"1,5**2", false, 3, 3},
    };
    for (const auto& c : cases) {
        const TCoefficientProducts products = CoefficientProducts(QLatin1String(c.factors), c.keep03);
        EXPECT_DOUBLE_EQ(products.InLimit, c.inLimit) << c.factors << " " << c.keep03;
        EXPECT_DOUBLE_EQ(products.OverLimit, c.overLimit) << c.factors << " " << c.keep03;
    }
}

}   // namespace
