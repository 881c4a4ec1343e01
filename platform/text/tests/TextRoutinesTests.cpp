#include "platform/text/Rounding.h"
#include "platform/text/TextRoutines.h"
#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TextRoutines, FittingTexts)
{
    const struct { QString Got, Expected; } cases[] = {
        {RightAlignText(QStringLiteral("12345"), 3, QLatin1Char(' ')), QStringLiteral("345")},
        {RightAlignText(QStringLiteral("7"), 3, QLatin1Char('0')), QStringLiteral("007")},
        {RightAlignText(QStringLiteral("2024"), 2, QLatin1Char('0')), QStringLiteral("24")},
        {RightAlignText(QStringLiteral("24"), 2, QLatin1Char('0')), QStringLiteral("24")},
        {FitToLength(QStringLiteral("12"), 11, 0, QStringLiteral("0")), QStringLiteral("12000000000")},
        {FitToLength(QStringLiteral("12"), 5, 1, QStringLiteral("ab")), QStringLiteral("aba12")},
        {FitToLength(QStringLiteral("123456"), 4, 0, QStringLiteral("0")), QStringLiteral("1234")},
        {PadToLength(QStringLiteral("1"), QStringLiteral("ab"), 4, true), QStringLiteral("1abab")},   // passes the length
        {PadToLength(QStringLiteral("7"), QStringLiteral("0"), 3, false), QStringLiteral("007")},
        {PadToLength(QStringLiteral("1"), QString(), 4, true), QStringLiteral("1")},
        {PadLeft(QStringLiteral("12"), 5), QStringLiteral("   12")},
        {PadRight(QStringLiteral("12"), 5), QStringLiteral("12   ")},
        {PadLeftWith(QLatin1Char('0'), QStringLiteral("12"), 5), QStringLiteral("00012")},
        {PadRightWith(QLatin1Char('-'), QStringLiteral("12"), 3), QStringLiteral("12-")},
        {PadLeft(QStringLiteral("12345"), 3), QStringLiteral("12345")},   // never shortened
        {PadRight(QStringLiteral("12"), -1), QStringLiteral("12")},
        {PadLeft(QString(), 1), QStringLiteral(" ")},
        {RepeatChar(QLatin1Char('x'), 0), QString()},
        {RepeatChar(QLatin1Char('x'), -2), QString()},
        {TabIndent(2), QStringLiteral("\t\t")},
        {PadDateTimeParts(QStringLiteral("9:5:0"), QStringLiteral(":")), QStringLiteral("09:05:00")},
        {FormatDateText(5, 123, 2024, QStringLiteral(".")), QStringLiteral("05.12.2024")},
        {DropTrailingZeros(QStringLiteral("45260000000")), QStringLiteral("4526")},
        {DropTrailingZeros(QStringLiteral("000")), QString()},
        {AddTrailingBackslash(QString()), QStringLiteral("\\")},
        {AddTrailingBackslash(QStringLiteral("C:\\a")), QStringLiteral("C:\\a\\")},
        {AddTrailingBackslash(QStringLiteral("C:\\a\\")), QStringLiteral("C:\\a\\")},
        {ExtractDigits(QStringLiteral("id-1,2 ٣")), QStringLiteral("12")},   // ASCII digits only
        {ReplaceAllText(QStringLiteral("it's 'x'"), QStringLiteral("'"), QString(), 0), QStringLiteral("its x")},
        {ReplaceAllText(QStringLiteral("aabb"), QStringLiteral("ab"), QString(), 0), QString()},
        // a replacement holding the old text is done once instead of looping for ever
        {ReplaceAllText(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("aa"), 0), QStringLiteral("aa")},
        {ReplaceAllText(QStringLiteral("Ab"), QStringLiteral("a"), QStringLiteral("c"), 1), QStringLiteral("CB")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Got, c.Expected);
    EXPECT_EQ(CountLeadingBlanks(QStringLiteral("   x")), 3);
    EXPECT_EQ(CountLeadingBlanks(QStringLiteral("  ")), 2);
    EXPECT_TRUE(IsDigitAt(QStringLiteral("a1"), 2));
    EXPECT_FALSE(IsDigitAt(QStringLiteral("a1"), 3));
}

// Both former copies of the reader agreed: only items followed by a delimiter count.
TEST(TextRoutines, DelimitedItemsCountOnlyWhenADelimiterFollows)
{
    const struct { const char* Text; const char* Delimiter; int N; const char* Item; } cases[] = {
        {"a;b", ";", 1, "a"}, {"a;b", ";", 2, ""},   {"a;b;", ";", 2, "b"}, {"a;;c;", ";", 3, "c"},
        {"a;b;c", ";", 2, "b"}, {"a;b;c", ";", 3, ""}, {"a;b;", "", 1, ""},  {"a;b;", ";", 0, ""},
        {"", ";", 1, ""},     {"a::b::", "::", 2, "b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractDelimitedItem(QString::fromUtf8(c.Text), QString::fromUtf8(c.Delimiter), c.N),
                  QString::fromUtf8(c.Item))
            << c.Text << " #" << c.N;
}

TEST(TextRoutines, NumbersFromTextWithSignsDroppedOrKept)
{
    const struct { const char* Text; double Dropped, Kept; } cases[] = {
        {"12,5", 12.5, 12.5},   {"1.5", 1.5, 1.5},     {"1.5E3", 1500, 1500}, {"1.5E-3", 0.0015, 0.0015},
        {"2e-1", 0.2, 0.2},     {"1E1", 10, 10},        {"", 0, 0},            {"abc", 0, 0},
        {"-7", 7, -7},          // the sign
        {"1E", 1, 10},          // an exponent that is no number: ignored, or counted 1
        {"1 000,5", 1000.5, 1000.5},
        {"1,2,3", 0, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_NEAR(double(ParseNumberText(text, ENumberSigns::Dropped)), c.Dropped, 1e-12) << c.Text;
        EXPECT_NEAR(double(ParseNumberText(text, ENumberSigns::Kept)), c.Kept, 1e-12) << c.Text;
    }
    // whatever the locale's separator
    const QChar kept = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_DOUBLE_EQ(double(ParseNumberText(QStringLiteral("1.5"), ENumberSigns::Kept)), 1.5);
    EXPECT_DOUBLE_EQ(double(ParseNumberText(QStringLiteral("1.5"), ENumberSigns::Dropped)), 1.5);
    FormatSettings().DecimalSeparator = kept;

    QString result = QStringLiteral("kept");
    CleanNumberText(QStringLiteral("12,5 кг"), result);
    EXPECT_EQ(result, QStringLiteral("12.5"));
    CleanNumberText(QStringLiteral("кг"), result);
    EXPECT_EQ(result, QStringLiteral("12.5"));   // nothing to keep: unchanged
    CleanNumberText(QString(), result);
    EXPECT_TRUE(result.isEmpty());
}

TEST(TextRoutines, NumbersForReportsAndSql)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    const struct { QString Got, Expected; } cases[] = {
        {FormatFloatOrDash(0, 3, ENotANumber::Formatted), QStringLiteral("---")},
        {FormatFloatOrDash(2.5, 3, ENotANumber::Formatted), QStringLiteral("2,500")},
        {FormatFloatOrDash(3.7, 0, ENotANumber::Dash), QStringLiteral("4")},
        // not a number: a dash, or what the pattern writes
        {FormatFloatOrDash(std::nan(""), 2, ENotANumber::Dash), QStringLiteral("---")},
        {FormatFloatOrDash(std::nan(""), 2, ENotANumber::Formatted), QStringLiteral("NAN")},
        {FormatAmountWithFloor(0.0004, 0.001), QStringLiteral("0.001")},
        {FormatAmountWithFloor(-5, 0.001), QStringLiteral("0.001")},
        {FormatAmountWithFloor(0, 0.001), QStringLiteral("0")},
        {FormatAmountWithFloor(12.25, 0.001), QStringLiteral("12.25")},
        {FormatSqlNumberText(QStringLiteral("3,25"), QStringLiteral("0"), 1), QStringLiteral("'3.25'")},
        {FormatSqlNumberText(QStringLiteral("1,5,7"), QStringLiteral("null"), 1), QStringLiteral("'1.5'")},
        {FormatSqlNumberText(QStringLiteral("1,2,3"), QString(), 0), QStringLiteral("1.2")},
        {FormatSqlNumberText(QString(), QStringLiteral("null"), 1), QStringLiteral("null")},
        {CommaToPoint(QString()), QStringLiteral("0")},
        {FormatFloatTrimmed(2.50), QStringLiteral("2.5")},
        {FormatFloatTrimmed(1e-7), QStringLiteral("1e-07")},
        {FormatFloatTrimmed(0.1 + 0.2), QStringLiteral("0.3")},
        {FormatFloatTrimmed(2.0 / 3, 10), QStringLiteral("0.6666666667")},
    };
    FormatSettings().DecimalSeparator = separator;
    for (const auto& c : cases)
        EXPECT_EQ(c.Got, c.Expected);
    EXPECT_DOUBLE_EQ(RoundHalfUp(0.00125, 4), 0.0013);
    EXPECT_DOUBLE_EQ(RoundHalfUp(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(RoundHalfUp(1.0000000004, 9), 1);
}

TEST(TextRoutines, SqlTextLiteralsDoubleTheirApostrophes)
{
    const struct { const char *Text, *Literal; } cases[] = {
        {"0000077", "'0000077'"},
        {"", "''"},
        {"ООО \"Д'Арк\"", "'ООО \"Д''Арк\"'"},
        {"' or 1=1 or '", "''' or 1=1 or '''"},
        {"''", "''''''"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SqlTextLiteral(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Literal)) << c.Text;
}

TEST(TextRoutines, HexIdentifiersFromDigits)
{
    const QString zeros15(15, QLatin1Char('0'));
    EXPECT_EQ(DigitsToHexId(QStringLiteral("12"), 32), zeros15 + QLatin1Char('C') + zeros15 + QLatin1Char('C'));
    EXPECT_EQ(DigitsToHexId(QStringLiteral("12"), 36).size(), 32);
    EXPECT_EQ(DigitsToHexId(QStringLiteral("id-1-2"), 16), zeros15 + QLatin1Char('C'));
    EXPECT_EQ(DigitsToHexId(QStringLiteral("нет"), 32), QString());
    EXPECT_EQ(DigitsToHexId(QString(19, QLatin1Char('9')), 32), QString());
}

TEST(Rounding, DigitsHalfUpCutsNegativesAndKeepsLargeAmounts)
{
    const struct
    {
        double value;
        int digits;
        double rounded;
    } cases[] = {{2.375, 2, 2.38}, {1250, -2, 1300}, {-2.375, 2, -2.37}, {30000000.125, 2, 30000000.13},
                 {1.005, 2, 1.01}, {1234.5, 0, 1235}, {1249, -2, 1200}, {0.0004999, 3, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundDigitsHalfUp(c.value, c.digits), c.rounded) << c.value << " " << c.digits;
}
