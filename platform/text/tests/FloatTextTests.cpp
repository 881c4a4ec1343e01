#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/tests/TextTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct PatternCase { const char* pattern; double value; const char* expected; };

} // namespace

TEST(FormatFloat, Patterns)
{
    const double inf = std::numeric_limits<double>::infinity();
    const PatternCase cases[] = {
        {"#0.000", 1.5, "1,500"},
        {"#0.000", -1.5, "-1,500"},
        {"#0.000", 0, "0,000"},
        {"#0.000", 0.0005, "0,001"},
        {"#0.000", 0.00049, "0,000"},
        {"#,##0.00", 1234567.891, "1_234_567,89"},
        {"#,##0.00", -1234.5, "-1_234,50"},
        {"#,##0.00", 1234567890123.45, "1_234_567_890_123,45"},
        {"#,##0", 999999.5, "1_000_000"},
        {"#,##0.00", 12, "12,00"},
        // Ties round away from zero on the decimal digits; 2.675 is 2.67499... in binary.
        {"0.00", 0.125, "0,13"},
        {"0.00", -0.125, "-0,13"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.00", 2.675, "2,67"},
        // Sections: positive; negative; zero. A value that rounds to zero takes the zero section
        // (or the first one) and loses its sign; an empty negative section means the first with '-'.
        {"0.00", -0.001, "0,00"},
        {"0.00;-0.00; ", 0, " "},
        {"0.00;-0.00; ", -0.001, " "},
        {"0.00;-0.00; ", 0.001, " "},
        {"0.00;-0.00; ", -2.5, "-2,50"},
        {"0.00;(0.00)", -2.5, "(2,50)"},
        {"0.00;;'ноль'", -2.5, "-2,50"},
        {"0.00;;'ноль'", 0, "ноль"},
        {"0.00;(0.00)", 0, "0,00"},
        // Optional digits and the decimal point.
        {"#.##", 0, ""},
        {"#.##", 0.5, ",5"},
        {"0.##", 1, "1"},
        {"0.##", 1.256, "1,26"},
        {"0.0#", 1, "1,0"},
        {"#######0.######", 1234.5678, "1234,5678"},
        {"00000", 42, "00042"},
        {".00", 12.5, "12,50"},
        // Literal text: blanks inside the digits, quoted text, other characters.
        {"### ### ###.00", 1234.5, " 1 234,50"},
        {"### ### ###.00", 1234567890.5, "1234 567 890,50"},
        {"'Итого: '#,##0.00\" р.\"", 1234.5, "Итого: 1_234,50 р."},
        {" | ##0.## %", 12.345, " | 12,35 %"},
        {"'a;b'0;'neg'0", -3, "neg3"},
        // Scientific.
        {"0.00E+00", 12345, "1,23E+04"},
        {"0.00E+00", -0.00012345, "-1,23E-04"},
        {"0.00E-00", 12345, "1,23E04"},
        {"0.00e+000", 12355, "1,24e+004"},
        {"0.00E+00", 0, "0,00E+00"},
        {"00.0E+0", 12345, "12,3E+3"},
        // Beyond 18 digits, infinities, NaN and the empty pattern give the general text.
        {"0.00", 1e20, "1E20"},
        {"0.00", inf, "INF"},
        {"0.00", -inf, "-INF"},
        {"0.00", std::nan(""), "NAN"},
        {"", 1.5, "1,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value), nb(c.expected))
            << c.pattern << " with " << c.value;
}

TEST(FormatFloat, CurrencyUsesExactDecimals)
{
    EXPECT_EQ(FormatCurr(QStringLiteral("#,##0.00"), Currency::FromRaw(12345678)), nb("1_234,57"));
    EXPECT_EQ(FormatCurr(QStringLiteral("0.00"), Currency::FromRaw(1250)), QStringLiteral("0,13"));
    EXPECT_EQ(FormatCurr(QStringLiteral("0.00"), Currency::FromRaw(-1250)), QStringLiteral("-0,13"));
    EXPECT_EQ(FormatCurr(QString(), Currency::FromRaw(-15000)), QStringLiteral("-1,5"));
    EXPECT_EQ(CurrToStr(Currency::FromRaw(1)), QStringLiteral("0,0001"));
    EXPECT_EQ(CurrToStr(Currency::FromRaw(std::numeric_limits<std::int64_t>::min())), QStringLiteral("-922337203685477,5808"));
    EXPECT_EQ(CurrToStrF(Currency::FromInt(-1234), TFloatFormat::ffCurrency, 2), nb("-1_234,00 р."));
}

TEST(FloatToStr, GeneralForm)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {1.5, "1,5"},
        {-1.5, "-1,5"},
        {0.1 + 0.2, "0,3"},
        {100, "100"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.23456789012346e-5, "1,23456789012346E-5"},
        {-2.5e-300, "-2,5E-300"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FloatToStr(value), QString::fromUtf8(expected)) << value;

    TFormatSettings point = FormatSettings();
    point.DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(FloatToStr(1234.5, point), QStringLiteral("1234.5"));

    // Numbers in files keep the point whatever the settings say, both ways.
    EXPECT_EQ(FloatToStrPoint(-1234.5), QStringLiteral("-1234.5"));
    EXPECT_EQ(FloatToStrPoint(1e-5), QStringLiteral("1E-5"));
    EXPECT_DOUBLE_EQ(StrPointToFloat(QStringLiteral("297.5")), 297.5);
    EXPECT_THROW(StrPointToFloat(QStringLiteral("297,5")), EConvertError);
}

TEST(FloatToStrF, Formats)
{
    using F = TFloatFormat;
    const struct { double value; F format; int precision, digits; const char* expected; } cases[] = {
        {1234.5, F::ffFixed, 15, 2, "1234,50"},
        {-0.001, F::ffFixed, 15, 2, "0,00"},
        {1e20, F::ffFixed, 15, 2, "1E20"},
        {1234.5, F::ffNumber, 15, 2, "1_234,50"},
        {1234.5, F::ffCurrency, 15, 2, "1_234,50 р."},
        {-1234.5, F::ffCurrency, 15, 2, "-1_234,50 р."},
        {1234.5, F::ffExponent, 4, 2, "1,235E+03"},
        {0, F::ffExponent, 3, 2, "0,00E+00"},
        {-0.000123, F::ffExponent, 2, 0, "-1,2E-4"},
        {1234.5, F::ffGeneral, 3, 0, "1,23E3"},
        {1234.5, F::ffGeneral, 4, 2, "1235"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), nb(c.expected)) << c.value;
}
