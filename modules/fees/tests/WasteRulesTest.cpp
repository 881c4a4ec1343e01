// The waste placement fee's period codes, coefficient products and rate rules.

#include "modules/fees/core/waste/WastePeriods.h"
#include "modules/fees/core/waste/WasteRates.h"

#include "platform/text/Exception.h"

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

TEST(WasteRatesTest, KindsAndCodes)
{
    const QString tko = QStringLiteral("73310001724");
    EXPECT_EQ(ChosenWasteKind(4, tko, OtherKind, 2017), MiningKind);
    EXPECT_EQ(RateCode(4, ChosenWasteKind(4, tko, OtherKind, 2017)), 4);
    EXPECT_EQ(ChosenWasteKind(4, tko, MiningKind, 2018), SolidMunicipalKind);
    EXPECT_EQ(RateCode(4, ChosenWasteKind(4, tko, MiningKind, 2018)), 8);
    EXPECT_EQ(ChosenWasteKind(5, tko, ProcessingKind, 2018), ProcessingKind);   // only class IV
    EXPECT_EQ(RateCode(5, ProcessingKind), 6);
    EXPECT_EQ(WasteKindName(5, ProcessingKind), QStringLiteral("перераб. пром."));
    EXPECT_EQ(WasteKindName(4, ProcessingKind), QStringLiteral("---"));
    EXPECT_EQ(WasteKindName(5, SolidMunicipalKind), QStringLiteral("---"));
}

TEST(WasteRatesTest, ANegativeAmountIsRefused)
{
    try {
        RefuseNegativeAmount(-1.5);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Количество отходов не может быть отрицательным"));
    }
    EXPECT_NO_THROW(RefuseNegativeAmount(0));
}

}   // namespace
