// A permit's amounts spread over the years and quarters of its term, and the labels of those periods.

#include "shared/calc/PermitSpreading.h"

#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>


namespace {

// The pattern is fixed here and does not depend on the format settings the fixture changes.
QDate Day(const char* text)
{
    return QDate::fromString(QLatin1String(text), QStringLiteral("dd.MM.yyyy"));
}

// Fixes the date format, because the labels are compared as text. The scope member is built before
// SetUp changes the global settings.
class PermitSpreadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FormatSettings().ShortDateFormat = QStringLiteral("dd.mm.yyyy");
        FormatSettings().DateSeparator = QLatin1Char('.');
    }
    TFormatSettingsScope settings;
};

}   // namespace

TEST_F(PermitSpreadingTest, PermissibleEmissionOverTheYears)
{
    // 15 March to 31 December, both included, is 292 days.
    const TYearShares shares = SpreadPdvOverYears(100, Day("15.03.2010"), Day("31.12.2012"));
    EXPECT_DOUBLE_EQ(*shares[0], 100.0 / 365 * 292);
    EXPECT_DOUBLE_EQ(*shares[1], 100);
    EXPECT_DOUBLE_EQ(*shares[2], 100);
    EXPECT_FALSE(shares[3]);
    // At 365 a year each day carries 1, so the share equals the 181 days from January to June.
    EXPECT_DOUBLE_EQ(*SpreadPdvOverYears(365, Day("01.01.2011"), Day("30.06.2011"))[0], 181);
    // Longer than six years: six, the sixth in full; before 2001 or 0: nothing.
    const TYearShares longer = SpreadPdvOverYears(10, Day("01.07.2010"), Day("30.06.2020"));
    EXPECT_DOUBLE_EQ(*longer[5], 10);
    // The begin year alone rules the term out, though 2001 and 2002 lie inside it.
    EXPECT_FALSE(SpreadPdvOverYears(10, Day("01.01.2000"), Day("31.12.2002"))[0]);
    EXPECT_FALSE(SpreadPdvOverYears(0, Day("01.01.2010"), Day("31.12.2012"))[0]);
}

TEST_F(PermitSpreadingTest, AgreedEmissionOverTwelveMonths)
{
    const TQuarterShares shares = SpreadVsvOverQuarters(365, Day("15.02.2013"), Day("31.12.2015"));
    // 14 days of February and 31 of March make 45; the last 45 are 1 January to 14 February 2014.
    // Together they make 365.
    const double expected[] = {45, 91, 92, 92, 45};
    // A missing share counts as -1, so it shows up as a failed comparison.
    for (int n = 0; n < 5; ++n)
        EXPECT_DOUBLE_EQ(shares[n].value_or(-1), expected[n]) << n + 1;
    // A leap year after the first divides the fifth share by 366; a term of 2000 spreads as well.
    EXPECT_DOUBLE_EQ(*SpreadVsvOverQuarters(366, Day("15.02.2015"), Day("31.12.2017"))[4], 45);
    EXPECT_TRUE(SpreadVsvOverQuarters(10, Day("01.01.2000"), Day("31.12.2001"))[0]);
}

TEST_F(PermitSpreadingTest, LabelsOfTheTerm)
{
    EXPECT_EQ(PeriodLabels(Day("15.03.2010"), Day("31.12.2012"), 0).Years,
              QStringList({"2010 г. c 15.03.2010г.", "2011 г.", "2012 г.", "", "", ""}));
    // A term from 1 January names only its end.
    EXPECT_EQ(PeriodLabels(Day("01.01.2011"), Day("30.06.2011"), 0).Years.first(), QStringLiteral("2011 г. по 30.06.2011г."));
    EXPECT_EQ(PeriodLabels(Day("01.03.2011"), Day("31.05.2011"), 0).Years.first(),
              QStringLiteral(" c 01.03.2011г. по 31.05.2011г."));
    // Any sum above 0 brings the quarter labels; the amount itself does not appear in them.
    const TPeriodLabels agreed = PeriodLabels(Day("15.02.2013"), Day("31.12.2015"), 1);
    EXPECT_EQ(agreed.Quarters.first(), QStringLiteral("c 15.02.2013г. по 31.03.2013г."));
    // The fifth label ends the day before the begin's anniversary, not at the term's end in 2015.
    EXPECT_EQ(agreed.Quarters.last(), QStringLiteral("c 01.01.2014г. по 14.02.2014г."));
    EXPECT_EQ(PeriodLabels(Day("01.01.2000"), Day("31.12.2002"), 1).Years.join(QString()), QString());
}
