#include "platform/text/NumberText.h"

#include "TextTestSupport.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Each option set the readers use; NAN marks a text that is no number (the default comes back).
TNumberTextOptions Strict()
{
    return PointOrCommaNumberOptions(NAN);
}

TNumberTextOptions CommaOnlyWithThousands()
{
    TNumberTextOptions o;
    o.DecimalPoint = false;
    o.ThousandsBlanks = true;
    o.Default = NAN;
    return o;
}

TNumberTextOptions UnitEnds()
{
    TNumberTextOptions o;
    o.ThousandsBlanks = true;
    o.LetterEndsNumber = true;
    o.Default = NAN;
    return o;
}

// The tolerant reader drops signs and letters but keeps the digits of units.
TNumberTextOptions Tolerant()
{
    TNumberTextOptions o = TolerantNumberOptions();
    o.Default = NAN;
    return o;
}

void ExpectRead(const TNumberTextOptions& options, const char* name, const char* text, double expected)
{
    const double value = ReadNumberText(QString::fromUtf8(text), options);
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(value)) << name << " \"" << text << "\" gave " << value;
    else
        EXPECT_DOUBLE_EQ(value, expected) << name << " \"" << text << "\"";
}

}

TEST(NumberText, EachOptionSetOnTheSameTexts)
{
    const char* texts[] = {"12,5", "12.5", "1 234,5", "-7", "15 м3", "", "abc"};
    const struct { const char* Name; TNumberTextOptions Options; double Results[7]; } sets[] = {
        {"strict", Strict(), {12.5, 12.5, NAN, -7, NAN, NAN, NAN}},
        {"comma", CommaOnlyWithThousands(), {12.5, NAN, 1234.5, -7, NAN, NAN, NAN}},
        {"unit", UnitEnds(), {12.5, 12.5, 1234.5, -7, 15, NAN, NAN}},
        {"tolerant", Tolerant(), {12.5, 12.5, 1234.5, 7, 153, NAN, NAN}},
    };
    for (const auto& set : sets)
        for (int i = 0; i < 7; ++i)
            ExpectRead(set.Options, set.Name, texts[i], set.Results[i]);
}

TEST(NumberText, MarksExponentsAndTheLocale)
{
    // The local separator never matters.
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    ExpectRead(Tolerant(), "tolerant", "1,5", 1.5);
    ExpectRead(Tolerant(), "tolerant", "1.5E3", 1500);
    ExpectRead(Tolerant(), "tolerant", "1E1", 10);
    ExpectRead(Tolerant(), "tolerant", "1.5e-3", 0.0015);
    ExpectRead(Tolerant(), "tolerant", "1.2.3", NAN);
    ExpectRead(Tolerant(), "tolerant", "1 000,5 тонн", 1000.5);
    // An "E" without a whole number after it is one more letter to drop.
    ExpectRead(Tolerant(), "tolerant", "2Ex", 2);
    // Without the exponent option the "E" is dropped with the other letters.
    TNumberTextOptions noExponent = Tolerant();
    noExponent.Exponent = false;
    ExpectRead(noExponent, "no exponent", "1.5E3", 1.53);
    ExpectRead(Strict(), "strict", " 3,25 ", 3.25);
    ExpectRead(Strict(), "strict", "+4", 4);
    ExpectRead(Strict(), "strict", "--4", NAN);
    ExpectRead(Strict(), "strict", "1,2,3", NAN);
    ExpectRead(Strict(), "strict", "1.234,5", NAN);   // one mark only, whichever it is
    ExpectRead(UnitEnds(), "unit", "12 345 кг", 12345);
    ExpectRead(CommaOnlyWithThousands(), "comma", "1 234 ", 1234);
}

TEST(NumberText, NormalizedTextsForStatements)
{
    EXPECT_EQ(KeepNumberChars(QStringLiteral("a+1,2-b.3")), "+1,2-.3");
    EXPECT_EQ(NormalizeNumberTextToPoint(QString::fromUtf8("1 234,5 м3"), "null"), "1234.53");
    EXPECT_EQ(NormalizeNumberTextToPoint(QStringLiteral("1,2,3"), "null"), "1.2,3");
    EXPECT_EQ(NormalizeNumberTextToPoint(QStringLiteral("нет"), "null"), "null");
    EXPECT_EQ(NormalizeNumberTextToComma(QStringLiteral("12.50"), ""), "12,50");
}

TEST(NumberText, RoundValueModes)
{
    const struct { int Digits, Mode, MinSignificant; double X, Expected; } cases[] = {
        {2, 0, 0, 1.23456, 1.23},
        {0, 0, 0, 2.5, 2},          // halves to even
        {0, 0, 0, 3.5, 4},
        {2, 1, 0, 0.0123456, 0.0123},
        {2, 1, 0, 456.7, 457},      // already at least 10^digits: whole number
        {2, 2, 1, 0.0001234, 0.00012},
        {3, 2, 0, 1.23456, 1.235},
        {2, 2, 2, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundValue(c.Digits, c.Mode, c.MinSignificant, c.X), c.Expected)
            << c.Digits << " " << c.Mode << " " << c.X;
    // Negative values end too.
    EXPECT_DOUBLE_EQ(RoundValue(2, 1, 0, -0.0123456), -0.0123);
    EXPECT_DOUBLE_EQ(RoundValue(2, 2, 1, -0.0001234), -0.00012);
}

TEST(NumberText, FixedTextOrError)
{
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(FormatFixedOrError(15, 3, TFloatFormat::ffFixed, NAN), "Ошибка");
    EXPECT_EQ(FormatFixedOrError(15, 3, TFloatFormat::ffFixed, INFINITY), "Ошибка");
    EXPECT_EQ(FormatFixedOrError(15, 3, TFloatFormat::ffFixed, 1e-40), "0");
    EXPECT_EQ(FormatFixedOrError(15, 3, TFloatFormat::ffFixed, 2.5), "2,500");
}

TEST(NumberText, FormatFloatTrimmedDropsTheZerosOfTheFraction)
{
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    const struct
    {
        double value;
        int digits;
        const char* text;
    } cases[] = {{0, 11, "0"}, {100, 11, "100"}, {0.25, 11, "0,25"}, {1.5, 11, "1,5"}, {-2, 4, "-2"}, {100, 0, "100"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloatTrimmed(TFloatFormat::ffFixed, 18, c.digits, c.value), QString::fromLatin1(c.text)) << c.value;
}
