// The waste module's texts, numbers and dates.

#include "modules/waste/core/WasteText.h"

#include <gtest/gtest.h>

TEST(WasteText, PeriodsInWords)
{
    const struct
    {
        QDate start, end;
        const char* text;
    } cases[] = {
        {{2024, 1, 1}, {2024, 12, 31}, "2024 год"},
        {{2024, 3, 1}, {2024, 3, 31}, "Март 2024 года"},
        {{2024, 2, 1}, {2024, 2, 29}, "Февраль 2024 года"},
        {{2024, 1, 1}, {2024, 3, 31}, "I квартал 2024 года"},
        {{2024, 10, 1}, {2024, 12, 31}, "IV квартал 2024 года"},
        {{2024, 1, 1}, {2024, 6, 30}, "I полугодие 2024 года"},
        {{2024, 1, 1}, {2024, 9, 30}, "9 месяцев 2024 года"},
        {{2024, 7, 1}, {2024, 12, 31}, "II полугодие 2024 года"},
        {{2024, 1, 5}, {2024, 1, 20}, " период с 05.01.2024 по 20.01.2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPeriodText(c.start, c.end), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(MonthName(13), QStringLiteral("???"));
}

TEST(WasteText, ParsesNumbersTolerantly)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {{"12,5", 12.5}, {"1.5E3", 1500}, {"1E1", 10}, {"-7", 7}, {"abc", 0}, {"", 0},
                 {"1,2,3", 0},   {"2e-1", 0.2},   {"1 000,5", 1000.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumberText(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(WasteText, FormatsNumbersForReportsAndSql)
{
    EXPECT_EQ(FormatFloatOrDash(0, 3), QStringLiteral("---"));
    EXPECT_EQ(FormatFloatOrDash(2.5, 3), QStringLiteral("2,500"));
    EXPECT_EQ(FormatAmountWithFloor(0.0004, 0.001), QStringLiteral("0.001"));
    EXPECT_EQ(FormatAmountWithFloor(-5, 0.001), QStringLiteral("0.001"));
    EXPECT_EQ(FormatAmountWithFloor(0, 0.001), QStringLiteral("0"));
    EXPECT_EQ(FormatAmountWithFloor(12.25, 0.001), QStringLiteral("12.25"));
    EXPECT_EQ(FormatSqlNumberText(QStringLiteral("1,5,7"), QStringLiteral("null"), 1), QStringLiteral("'1.5'"));
    EXPECT_EQ(FormatSqlNumberText(QString(), QStringLiteral("null"), 1), QStringLiteral("null"));
    EXPECT_EQ(CommaToPoint(QString()), QStringLiteral("0"));
}

TEST(WasteText, QuarterBoundaries)
{
    EXPECT_EQ(QuarterBoundaryDate(2, 2024, 1), QDate(2024, 4, 1));
    EXPECT_EQ(QuarterBoundaryDate(2, 2024, 0), QDate(2024, 6, 30));
    EXPECT_EQ(QuarterBoundaryDate(4, 2024, 1), QDate(2024, 10, 1));
    EXPECT_EQ(QuarterBoundaryDate(7, 2024, 0), QDate(2024, 12, 31));
    EXPECT_EQ(QuarterBoundaryDate(5, 2024, 1), QDate(2024, 1, 1));
}

TEST(WasteText, HexIdentifiersFromDigits)
{
    const QString zeros15(15, QLatin1Char('0'));
    EXPECT_EQ(DigitsToHexId(QStringLiteral("12"), 32), zeros15 + QLatin1Char('C') + zeros15 + QLatin1Char('C'));
    EXPECT_EQ(DigitsToHexId(QStringLiteral("12"), 36).size(), 32);
    EXPECT_EQ(DigitsToHexId(QStringLiteral("id-1-2"), 16), zeros15 + QLatin1Char('C'));
    EXPECT_EQ(DigitsToHexId(QStringLiteral("нет"), 32), QString());
    EXPECT_EQ(DigitsToHexId(QString(19, QLatin1Char('9')), 32), QString());
}

TEST(WasteText, DelimitedItemsCountOnlyWhenADelimiterFollows)
{
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b"), QStringLiteral(";"), 1), QStringLiteral("a"));
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b"), QStringLiteral(";"), 2), QString());
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b;"), QStringLiteral(";"), 2), QStringLiteral("b"));
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;;c;"), QStringLiteral(";"), 3), QStringLiteral("c"));
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b;"), QString(), 1), QString());
    EXPECT_EQ(ExtractDelimitedItem(QStringLiteral("a;b;"), QStringLiteral(";"), 0), QString());
}

TEST(WasteText, FittingTexts)
{
    EXPECT_EQ(RightAlignText(QStringLiteral("12345"), 3, QLatin1Char(' ')), QStringLiteral("345"));
    EXPECT_EQ(RightAlignText(QStringLiteral("7"), 3, QLatin1Char('0')), QStringLiteral("007"));
    EXPECT_EQ(FitToLength(QStringLiteral("12"), 11, 0, QStringLiteral("0")), QStringLiteral("12000000000"));
    EXPECT_EQ(FitToLength(QStringLiteral("12"), 5, 1, QStringLiteral("ab")), QStringLiteral("aba12"));
    EXPECT_EQ(FitToLength(QStringLiteral("123456"), 4, 0, QStringLiteral("0")), QStringLiteral("1234"));
    EXPECT_EQ(PadToLength(QStringLiteral("1"), QStringLiteral("ab"), 4, true), QStringLiteral("1abab"));
    EXPECT_EQ(PadToLength(QStringLiteral("1"), QString(), 4, true), QStringLiteral("1"));
    EXPECT_EQ(DropTrailingZeros(QStringLiteral("45260000000")), QStringLiteral("4526"));
    EXPECT_EQ(DropTrailingZeros(QStringLiteral("000")), QString());
    EXPECT_EQ(CountLeadingBlanks(QStringLiteral("   x")), 3);
    EXPECT_EQ(CountLeadingBlanks(QStringLiteral("  ")), 2);
    EXPECT_EQ(FormatDateText(5, 123, 2024, QStringLiteral(".")), QStringLiteral("05.12.2024"));
    EXPECT_EQ(IsDigitAt(QStringLiteral("a1"), 2), true);
    EXPECT_EQ(IsDigitAt(QStringLiteral("a1"), 3), false);
    EXPECT_EQ(AddTrailingBackslash(QString()), QStringLiteral("\\"));
}

TEST(WasteText, XmlElementsAndDates)
{
    QStringList lines;
    EXPECT_EQ(AddXmlElement(lines, QStringLiteral("N"), QStringLiteral("   ")), 0);
    EXPECT_EQ(AddXmlElement(lines, QStringLiteral("N"), QStringLiteral(" 5")), 1);
    EXPECT_EQ(lines, QStringList{QStringLiteral("<N> 5</N>")});
    const QDateTime moment(QDate(2024, 3, 7), QTime(9, 5, 1));
    EXPECT_EQ(FormatXmlDate(moment, 0), QStringLiteral("2024-03-07"));
    EXPECT_EQ(FormatXmlDate(moment, 1), QStringLiteral("2024-03-07T09:05:01Z"));
}
