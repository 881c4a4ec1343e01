// The fee's arithmetic without a database: norm documents, coefficients, the split of an emission by
// its permit, the permit's share of a period, the fuel fee and the increasing coefficient.

#include "modules/airfee/core/FeeRules.h"

#include "shared/data/FeeLaw.h"

#include "platform/text/Exception.h"

#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

TRazrVbr Permit(QDate begin, QDate end)
{
    TRazrVbr permit;
    permit.Id = 1;
    permit.TermBegin = begin;
    permit.TermEnd = end;
    return permit;
}

TPermitPollutant YearlyPollutant(double perYear, double perQuarter = 0)
{
    TPermitPollutant pollutant;
    for (TOptional& year : pollutant.Years)
        year = perYear;
    for (TOptional& quarter : pollutant.Quarters)
        quarter = perQuarter;
    return pollutant;
}

}   // namespace

TEST(FeeRules, FuelNormDocumentsOfTheYears)
{
    const struct { int year, period, fuel; } cases[] = {
        {2004, 0, 1020400000}, {2005, 2, 1020400000}, {2005, 0, 1020400100}, {2005, 4, 1020400100},
        {2015, 1, 1020400100}, {2016, 0, 1020400100}, {2026, 4, 1020400100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FuelNormDocument(c.year, c.period), c.fuel) << c.year << '/' << c.period;
    // A 2004 fuel row takes the first document whatever its own; later rows keep theirs.
    EXPECT_EQ(FuelNormDocument(2004, 0, 1020400100), 1020400000);
    EXPECT_EQ(FuelNormDocument(2010, 0, 1020400001), 1020400001);
}

TEST(FeeRules, CoefficientsAsTheFeeTakesThem)
{
    EXPECT_DOUBLE_EQ(IndexationCoefficient(0.9), 1);
    EXPECT_DOUBLE_EQ(IndexationCoefficient(1.234), 1.23);
    EXPECT_DOUBLE_EQ(IndexationCoefficient(std::nullopt), 1);
    EXPECT_DOUBLE_EQ(IncreasingCoefficient(0.5), 1);
    EXPECT_DOUBLE_EQ(IncreasingCoefficient(2.4), 2.4);
    EXPECT_DOUBLE_EQ(IncreasingCoefficient(std::nullopt), 1);
}

TEST(FeeRules, EmissionSplitAndFee)
{
    const struct { TOptional fact, pdv, vsv, priv; double emissPdv, emissVsv, emissSlim, priv2; } cases[] = {
        {10, 6, 3, std::nullopt, 6, 3, 1, 0},
        {5, 6, std::nullopt, 8, 5, 0, 0, 5},
        {10, 6, 3, 8, 6, 3, 1, 6},
        {7.5, std::nullopt, std::nullopt, std::nullopt, 0, 0, 7.5, 0},   // without a permit all is over the limit
        {-4, 6, 3, -1, 0, 0, 0, 0},   // a negative emission or privilege counts as none
    };
    for (const auto& c : cases) {
        TPollutantFee row{c.fact, c.pdv, c.vsv, c.priv};
        ComputePollutantFee(row, 2, 1.5, 1.1, TFeeMultipliers{5, 25});
        EXPECT_DOUBLE_EQ(row.EmissPdv, c.emissPdv);
        EXPECT_DOUBLE_EQ(row.EmissVsv, c.emissVsv);
        EXPECT_DOUBLE_EQ(row.EmissSlim, c.emissSlim);
        EXPECT_DOUBLE_EQ(row.Priv.value_or(0), c.priv2);
        EXPECT_DOUBLE_EQ(row.SumPdv, 2 * c.emissPdv * 1.5 * 1.1);
        EXPECT_DOUBLE_EQ(row.SumVsv, 10 * c.emissVsv * 1.5 * 1.1);
        EXPECT_DOUBLE_EQ(row.SumSlim, 50 * c.emissSlim * 1.5 * 1.1);
        EXPECT_DOUBLE_EQ(row.SumPriv, c.priv2 * 2 * 1.5 * 1.1);
    }
    // typed, a negative emission is refused
    EXPECT_THROW(RefuseNegativeEmission(-0.5), Exception);
    EXPECT_NO_THROW(RefuseNegativeEmission(0));
    EXPECT_NO_THROW(RefuseNegativeEmission(std::nullopt));
}

TEST(FeeRules, PermitDaysAndQuarters)
{
    const TRazrVbr permit = Permit(QDate(2010, 3, 15), QDate(2012, 2, 10));
    EXPECT_EQ(PermitDaysInYear(permit, 2010), 292);
    EXPECT_EQ(PermitDaysInYear(permit, 2011), 365);
    EXPECT_EQ(PermitDaysInYear(permit, 2012), 41);
    EXPECT_EQ(PermitDaysInYear(permit, 2013), 0);
    EXPECT_EQ(PermitDaysInPeriod(permit, 2010, 1), 17);
    EXPECT_EQ(PermitDaysInPeriod(permit, 2010, 2), 91);
    EXPECT_EQ(PermitDaysInPeriod(permit, 2010, 0), 292);
    EXPECT_EQ(PermitQuarterNumber(permit, 2010, 1), 1);
    EXPECT_EQ(PermitQuarterNumber(permit, 2011, 1), 5);
    EXPECT_EQ(PermitQuarterNumber(permit, 2011, 2), 0);
    EXPECT_EQ(PermitQuarterNumber(permit, 2009, 4), 0);
}

// The days a term covers at the edges of the year and its quarters: both ends count, and a term
// ending on the first day of the year or quarter covers none of it.
TEST(FeeRules, PermitDaysAtTheEdgesOfThePeriod)
{
    const struct { QDate begin, end; int year, period, days; } cases[] = {
        {QDate(2009, 6, 1), QDate(2010, 1, 1), 2010, 0, 0},
        {QDate(2009, 6, 1), QDate(2010, 1, 1), 2010, 1, 0},
        {QDate(2009, 6, 1), QDate(2010, 1, 2), 2010, 0, 2},     // 1 and 2 January
        {QDate(2009, 6, 1), QDate(2010, 1, 2), 2010, 1, 2},
        {QDate(2010, 12, 31), QDate(2011, 6, 30), 2010, 0, 1},  // begins on the last day
        {QDate(2010, 12, 31), QDate(2011, 6, 30), 2010, 4, 1},
        {QDate(2010, 12, 31), QDate(2011, 6, 30), 2010, 3, 0},
        {QDate(2011, 1, 1), QDate(2011, 6, 30), 2010, 0, 0},
        {QDate(2010, 1, 1), QDate(2010, 12, 31), 2010, 0, 365},
        {QDate(2010, 1, 1), QDate(2010, 12, 31), 2010, 1, 90},  // 31 + 28 + 31
        {QDate(2010, 1, 1), QDate(2010, 12, 31), 2010, 2, 91},  // 30 + 31 + 30
        {QDate(2010, 1, 1), QDate(2010, 12, 31), 2010, 3, 92},  // 31 + 31 + 30
        {QDate(2010, 1, 1), QDate(2010, 12, 31), 2010, 4, 92},  // 31 + 30 + 31
        {QDate(2010, 2, 1), QDate(2010, 4, 1), 2010, 0, 60},    // 28 + 31 + 1
        {QDate(2010, 2, 1), QDate(2010, 4, 1), 2010, 1, 59},
        {QDate(2010, 2, 1), QDate(2010, 4, 1), 2010, 2, 0},     // ends on the quarter's first day
        {QDate(2010, 6, 30), QDate(2010, 9, 1), 2010, 2, 1},    // begins on the quarter's last day
        {QDate(2010, 6, 30), QDate(2010, 9, 1), 2010, 3, 63},   // 31 + 31 + 1
        {QDate(2010, 4, 1), QDate(2010, 6, 30), 2010, 1, 0},
        {QDate(2010, 4, 1), QDate(2010, 6, 30), 2010, 3, 0},
        {QDate(2012, 1, 1), QDate(2012, 12, 31), 2012, 0, 366},
        {QDate(2012, 1, 1), QDate(2012, 12, 31), 2012, 1, 91},  // 31 + 29 + 31
    };
    for (const auto& c : cases) {
        const TRazrVbr permit = Permit(c.begin, c.end);
        const int days = c.period == 0 ? PermitDaysInYear(permit, c.year) : PermitDaysInPeriod(permit, c.year, c.period);
        EXPECT_EQ(days, c.days) << c.begin.toString(Qt::ISODate).toStdString() << ".."
                                << c.end.toString(Qt::ISODate).toStdString() << " period " << c.period;
    }
}

// A permit over the whole of 2010 allowing 365 t a year, 100 t agreed a quarter.
TEST(FeeRules, PermitLimitsOfAQuarter)
{
    const TRazrVbr permit = Permit(QDate(2010, 1, 1), QDate(2010, 12, 31));
    const TPermitPollutant pollutant = YearlyPollutant(365, 100);
    const struct { TOptional pdv; int period; TOptional earlier; double expectedPdv, expectedVsv; } cases[] = {
        {std::nullopt, 2, std::nullopt, 91, 9},
        {std::nullopt, 2, 100.0, 91, 9},
        {std::nullopt, 2, 300.0, 65, 35},
        {0.0, 4, std::nullopt, 92, 8},     // the fourth quarter works a PDV of 0 out again
        {0.0, 3, std::nullopt, 0, 100},    // any other keeps it
        {400.0, 0, std::nullopt, 365, 35},  // an entered PDV is lowered to the permit
    };
    for (const auto& c : cases) {
        TPermitLimits row{c.pdv, std::nullopt, std::nullopt};
        ApplyPermitLimits(row, permit, true, &pollutant, 2010, c.period, c.earlier);
        EXPECT_NEAR(row.Pdv.value_or(-1), c.expectedPdv, 1e-9) << c.period;
        EXPECT_NEAR(row.Vsv.value_or(0), c.expectedVsv, 1e-9) << c.period;
        if (c.expectedPdv > 0)
            EXPECT_EQ(row.Fact, row.Pdv);   // an empty actual emission takes the PDV
    }
}

TEST(FeeRules, PermitTermOutsideTheYearAllowsNothing)
{
    const TPermitPollutant pollutant = YearlyPollutant(100, 30);
    for (const QDate begin : {QDate(2004, 1, 1), QDate(2011, 1, 1)}) {   // N = 7 and N = 0
        TPermitLimits row{5.0, 2.0, 3.0};
        ApplyPermitLimits(row, Permit(begin, QDate(2015, 12, 31)), true, &pollutant, 2010, 0, std::nullopt);
        EXPECT_FALSE(row.Pdv);
        EXPECT_FALSE(row.Vsv);
        EXPECT_EQ(row.Fact, 3.0);
    }
    TPermitLimits missing{5.0, 2.0, 3.0};
    ApplyPermitLimits(missing, Permit(QDate(2010, 1, 1), QDate(2012, 1, 1)), true, nullptr, 2010, 1, std::nullopt);
    EXPECT_FALSE(missing.Pdv);
    TRazrVbr lost = Permit(QDate(2010, 1, 1), QDate(2012, 1, 1));
    lost.WithoutPermit = true;
    TPermitLimits withoutPermit{5.0, 2.0, 3.0};
    ApplyPermitLimits(withoutPermit, lost, false, nullptr, 2010, 1, std::nullopt);
    EXPECT_FALSE(withoutPermit.Pdv);
    EXPECT_FALSE(withoutPermit.Vsv);
}

TEST(FeeRules, YearVsvSumsTheQuartersOfTheFirstCalendarYear)
{
    // From 15 August: quarters 3 and 4 of 2010 count (KV1, KV2), those of 2011 do not.
    const TRazrVbr permit = Permit(QDate(2010, 8, 15), QDate(2012, 12, 31));
    TPermitPollutant pollutant = YearlyPollutant(10);
    pollutant.Quarters[0] = 4;
    pollutant.Quarters[1] = 5;
    pollutant.Quarters[2] = 50;
    TPermitLimits row;
    ApplyPermitLimits(row, permit, true, &pollutant, 2010, 0, std::nullopt);
    EXPECT_DOUBLE_EQ(*row.Pdv, 10);
    EXPECT_FALSE(row.Vsv);   // 9 less the PDV of 10 leaves nothing
    pollutant.Quarters[1] = 15;
    TPermitLimits more;
    ApplyPermitLimits(more, permit, true, &pollutant, 2010, 0, std::nullopt);
    EXPECT_DOUBLE_EQ(*more.Vsv, 9);
}

// The quarters of the year's VSV end before the first one that begins on or after the term's last day.
TEST(FeeRules, YearVsvStopsAtTheQuarterBeginningOnTheLastDay)
{
    TPermitPollutant pollutant = YearlyPollutant(5);
    pollutant.Quarters[0] = 1;
    pollutant.Quarters[1] = 2;
    pollutant.Quarters[2] = 4;
    pollutant.Quarters[3] = 8;
    const struct { QDate end; double vsv; } cases[] = {
        {QDate(2010, 10, 1), 2},    // 1 + 2 + 4 less the PDV of 5
        {QDate(2010, 10, 2), 10},   // the fourth quarter's 8 joins
        {QDate(2010, 7, 1), 0},     // 1 + 2 leaves nothing
    };
    for (const auto& c : cases) {
        TPermitLimits row;
        ApplyPermitLimits(row, Permit(QDate(2010, 1, 1), c.end), true, &pollutant, 2010, 0, std::nullopt);
        EXPECT_DOUBLE_EQ(row.Pdv.value_or(-1), 5) << c.end.toString(Qt::ISODate).toStdString();
        EXPECT_DOUBLE_EQ(row.Vsv.value_or(0), c.vsv) << c.end.toString(Qt::ISODate).toStdString();
    }
}

TEST(FeeRules, FuelFeeAndPrivileges)
{
    // Fee and privileges each rounded to kopecks; the fee with privileges is their difference.
    const struct { TOptional rasx, lgota; double nplt, k, kind, platak, sumLgota, platakL; } fees[] = {
        {100, 20, 2.5, 1.9, 1.32, 627, 125.4, 501.6},                // 100 x 2.5 x 1.9 x 1.32 = 627
        {12.345, 3.21, 2.7, 1.2, 1.32, 52.80, 13.73, 39.07},         // 52.797096 and 13.728528
        {1.004, 0.006, 1, 1, 1, 1.00, 0.01, 0.99},                   // not 0.998 rounded to 1.00
        {0.333, std::nullopt, 3, 1, 1, 1.00, 0, 1.00},               // 0.999
    };
    for (const auto& c : fees) {
        const TFuelFee fee = ComputeFuelFee(c.rasx, c.lgota, c.nplt, c.k, c.kind);
        EXPECT_DOUBLE_EQ(fee.Platak, c.platak) << *c.rasx;
        EXPECT_DOUBLE_EQ(fee.SumLgota, c.sumLgota) << *c.rasx;
        EXPECT_DOUBLE_EQ(fee.PlatakL, c.platakL) << *c.rasx;
    }

    const struct { const char* text; TOptional consumption; TOptional stored; } inputs[] = {
        {"150", 100.0, 100.0}, {"20,5", 100.0, 20.5}, {"0", 100.0, std::nullopt}, {"-3", 100.0, std::nullopt},
        {"  ", 100.0, std::nullopt}, {"7", std::nullopt, 7.0},
    };
    for (const auto& input : inputs)
        EXPECT_EQ(PrivilegedConsumption(QString::fromUtf8(input.text), input.consumption), input.stored) << input.text;
    EXPECT_THROW(PrivilegedConsumption(QStringLiteral("abc"), 1.0), EConvertError);

    EXPECT_EQ(RegisterNumberKey(QStringLiteral("46000")), QString());
    EXPECT_EQ(RegisterNumberKey(QStringLiteral("460000145")), QStringLiteral("0145"));
}

TEST(FeeRules, IncreasingCoefficientFromItsFactors)
{
    EXPECT_NEAR(IncreasingCoefficientOf(1.1, true, 1.2, true, 2.0), 2.64, 1e-12);
    EXPECT_DOUBLE_EQ(IncreasingCoefficientOf(std::nullopt, false, 1.2, false, 2.0), 1);
    EXPECT_DOUBLE_EQ(IncreasingCoefficientOf(0.0, false, std::nullopt, true, 2.0), 2);
}
