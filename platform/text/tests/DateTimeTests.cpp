#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/Rounding.h"

#include <gtest/gtest.h>

TEST(DateTime, EncodeAndDecode)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1.0);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
    EXPECT_EQ(EncodeDate(2000, 2, 29), 36585.0);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);

    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    // Before the epoch the fraction's magnitude is the time: -1.25 is 29.12.1899 06:00.
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 29));
    EXPECT_EQ(QTime(h, n, s, ms), QTime(6, 0));
    EXPECT_EQ(DateTimeFromQt(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(DateTimeToQt(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));

    DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, ms);
    EXPECT_EQ(QTime(h, n, s, ms), QTime(23, 59, 59, 999));
    // A hair below midnight is midnight of the next day, not 23:59:59.999.
    EXPECT_EQ(DateTimeToQt(2.0 - 1e-12), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    EXPECT_EQ(DateToQt(EncodeDate(2024, 2, 29) + 0.75), QDate(2024, 2, 29));
    EXPECT_EQ(TimeToQt(EncodeDate(2024, 2, 29) + 0.75), QTime(18, 0));
}

TEST(DateTime, IncMonthClipsTheDayAndKeepsTheTime)
{
    const struct { QDate from; int months; QDate to; } cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},
        {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 3, 31}, -1, {2024, 2, 29}},
        {{2024, 2, 29}, 12, {2025, 2, 28}},
        {{2024, 12, 15}, 1, {2025, 1, 15}},
        {{2024, 1, 15}, -1, {2023, 12, 15}},
        {{2024, 5, 31}, -27, {2022, 2, 28}},
    };
    for (const auto& c : cases) {
        const TDateTime result = IncMonth(DateFromQt(c.from) + 0.5, c.months);
        EXPECT_EQ(DateTimeToQt(result), QDateTime(c.to, QTime(12, 0))) << c.from.toString().toStdString();
    }
    EXPECT_EQ(DateTimeToQt(IncMonth(-1.25, 1)), QDateTime(QDate(1900, 1, 29), QTime(6, 0)));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
}

TEST(Rounding, PlatformRules)
{
    EXPECT_EQ(Round(2.5), 2);   // half to even
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(2.51), 3);
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);

    const struct { double value; int digit; double simple; double banker; } cases[] = {
        {1.125, -2, 1.13, 1.12},
        {-1.125, -2, -1.13, -1.12},
        {1.375, -2, 1.38, 1.38},
        {2.5, 0, 3, 2},
        {-2.5, 0, -3, -2},
        {1250, 2, 1300, 1200},
        {1234.5678, -3, 1234.568, 1234.568},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SimpleRoundTo(c.value, c.digit), c.simple) << c.value;
        EXPECT_DOUBLE_EQ(RoundTo(c.value, c.digit), c.banker) << c.value;
    }
}
