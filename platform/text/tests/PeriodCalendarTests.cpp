#include "platform/text/PeriodCalendar.h"

#include "TextTestSupport.h"

#include <gtest/gtest.h>

namespace {

TDateTime D(int year, int month, int day)
{
    return EncodeDate(year, month, day);
}

}

TEST(PeriodCalendar, FebruaryFollowsTheGregorianRule)
{
    const struct { int Year; int LastDay; } cases[] = {{1900, 28}, {2000, 29}, {2024, 29}, {2100, 28}, {2023, 28}};
    for (const auto& c : cases)
        EXPECT_EQ(EndOfMonthOf(D(c.Year, 2, 10)), D(c.Year, 2, c.LastDay)) << c.Year;
}

TEST(PeriodCalendar, QuarterMonthAndYearBoundsDropTheTime)
{
    const TDateTime noon = D(2024, 8, 17) + 0.5;
    EXPECT_EQ(StartOfQuarterOf(noon), D(2024, 7, 1));
    EXPECT_EQ(EndOfQuarterOf(noon), D(2024, 9, 30));
    EXPECT_EQ(StartOfMonthOf(noon), D(2024, 8, 1));
    EXPECT_EQ(EndOfMonthOf(noon), D(2024, 8, 31));
    EXPECT_EQ(StartOfYearOf(noon), D(2024, 1, 1));
    EXPECT_EQ(EndOfYearOf(noon), D(2024, 12, 31));
    const int quarters[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(QuarterOf(D(2024, month, 15)), quarters[month - 1]) << month;
    EXPECT_EQ(EndOfQuarterOf(D(2024, 2, 1)), D(2024, 3, 31));
    EXPECT_EQ(EndOfQuarterOf(D(2024, 11, 30)), D(2024, 12, 31));
}

TEST(PeriodCalendar, MonthNamesInEachForm)
{
    EXPECT_EQ(MonthNameOf(1), "Январь");
    EXPECT_EQ(MonthNameOf(5, MonthGenitive), "Мая");
    EXPECT_EQ(MonthNameOf(12, MonthGenitiveLower), "декабря");
    EXPECT_EQ(MonthNameOf(3, 7), "Март");
    EXPECT_EQ(MonthNameOf(13), "Месяц с номером 13");
    EXPECT_EQ(MonthNameOf(0, MonthGenitive), "Месяц с номером 0");
    EXPECT_EQ(GetMonthName(2), "Февраль");
    EXPECT_EQ(GetMonthName(13), "Год");
    EXPECT_EQ(GetMonthName(13, EYearRow::Unknown), "???");
    EXPECT_EQ(GetMonthName(0), "???");
    EXPECT_EQ(GetMonthName(14), "???");
}

TEST(PeriodCalendar, PeriodInWords)
{
    const struct { TDateTime From, To; const char* Words; } cases[] = {
        {D(2024, 1, 1), D(2024, 12, 31), "2024 год"},
        {D(2024, 2, 1), D(2024, 2, 29), "Февраль 2024 года"},
        {D(2024, 1, 1), D(2024, 1, 31), "Январь 2024 года"},   // the month comes before the quarter
        {D(2024, 1, 1), D(2024, 3, 31), "I квартал 2024 года"},
        {D(2024, 4, 1), D(2024, 6, 30), "II квартал 2024 года"},
        {D(2024, 7, 1), D(2024, 9, 30), "III квартал 2024 года"},
        {D(2024, 10, 1), D(2024, 12, 31), "IV квартал 2024 года"},
        {D(2024, 1, 1), D(2024, 6, 30), "I полугодие 2024 года"},
        {D(2024, 1, 1), D(2024, 9, 30), "9 месяцев 2024 года"},
        {D(2024, 7, 1), D(2024, 12, 31), "II полугодие 2024 года"},
        {D(2024, 1, 5), D(2024, 1, 20), " период с 05.01.2024 по 20.01.2024"},
        // A year that runs into the next one is a plain span.
        {D(2024, 1, 1), D(2025, 12, 31), " период с 01.01.2024 по 31.12.2025"},
        {D(2023, 12, 1), D(2024, 1, 31), " период с 01.12.2023 по 31.01.2024"},
        // Times of day do not matter: the end counts to its day's last moment.
        {D(2024, 5, 1) + 0.25, D(2024, 5, 31) + 0.999, "Май 2024 года"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribePeriodInWords(c.From, c.To), QString::fromUtf8(c.Words));
}

TEST(PeriodCalendar, QuarterBoundaries)
{
    EXPECT_EQ(QuarterBoundaryDate(2, 2024, 1), QDate(2024, 4, 1));
    EXPECT_EQ(QuarterBoundaryDate(2, 2024, 0), QDate(2024, 6, 30));
    EXPECT_EQ(QuarterBoundaryDate(4, 2024, 1), QDate(2024, 10, 1));
    EXPECT_EQ(QuarterBoundaryDate(7, 2024, 0), QDate(2024, 12, 31));   // not a quarter: the year
    EXPECT_EQ(QuarterBoundaryDate(5, 2024, 1), QDate(2024, 1, 1));
}
