#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/tests/TextTestSupport.h"

#include <gtest/gtest.h>

namespace {

QString convertErrorOf(const QString& format, const QVariantList& args)
{
    try {
        Format(format, args);
    } catch (const EConvertError& e) {
        return e.Message;
    }
    return QStringLiteral("no error");
}

} // namespace

TEST(Format, Directives)
{
    const struct { const char* format; QVariantList args; const char* expected; } cases[] = {
        {"%s: %d", {QStringLiteral("Итого"), 5}, "Итого: 5"},
        {"%5d|%-5d|%.3d", {42, 42, -7}, "   42|42   |-007"},
        {"%x %.4X", {255, 255}, "FF 00FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {qint64(-1)}, "FFFFFFFFFFFFFFFF"},
        {"%u", {-1}, "4294967295"},
        {"%d", {qint64(-9000000000)}, "-9000000000"},
        {"%f", {1.5}, "1,50"},
        {"%8.3f", {3.14159}, "   3,142"},
        {"%.0f", {2.5}, "3"},
        {"%.2f", {-0.001}, "0,00"},
        {"%n", {1234567.891}, "1_234_567,89"},
        {"%m", {1234.5}, "1_234,50 р."},
        {"%m", {QVariant::fromValue(Currency::FromRaw(15000))}, "1,50 р."},
        {"%e", {1234.5}, "1,23450000000000E+003"},
        {"%.3e", {-1234.5}, "-1,23E+003"},
        {"%g", {0.5}, "0,5"},
        {"%1:s %0:s %s", {QStringLiteral("a"), QStringLiteral("b")}, "b a b"},
        {"%*d", {5, 42}, "   42"},
        {"%-*.*f|", {8, 1, 2.25}, "2,3     |"},
        {"100%%", {}, "100%"},
        {"%.2s|%3s", {QStringLiteral("abc"), QChar(u'ж')}, "ab|  ж"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.args), nb(c.expected)) << c.format;

    TFormatSettings point = FormatSettings();
    point.DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(Format(QStringLiteral("%d;%f;%.3f"), {1, 2.5, 0.1}, point), QStringLiteral("1;2.50;0.100"));
}

TEST(Format, MismatchedArgumentsRaise)
{
    EXPECT_EQ(convertErrorOf(QStringLiteral("%d"), {1.5}), QStringLiteral("Format '%d' invalid or incompatible with argument"));
    EXPECT_EQ(convertErrorOf(QStringLiteral("%f"), {5}), QStringLiteral("Format '%f' invalid or incompatible with argument"));
    EXPECT_EQ(convertErrorOf(QStringLiteral("%s"), {5}), QStringLiteral("Format '%s' invalid or incompatible with argument"));
    EXPECT_EQ(convertErrorOf(QStringLiteral("%d"), {true}), QStringLiteral("Format '%d' invalid or incompatible with argument"));
    EXPECT_EQ(convertErrorOf(QStringLiteral("%q"), {1}), QStringLiteral("Format '%q' invalid or incompatible with argument"));
    EXPECT_EQ(convertErrorOf(QStringLiteral("%s %s"), {QStringLiteral("a")}), QStringLiteral("No argument for format '%s %s'"));
}

TEST(FormatDateTime, Tokens)
{
    const TDateTime value = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);   // a Tuesday
    const std::pair<const char*, const char*> cases[] = {
        {"dd.mm.yyyy", "05.03.2024"},
        {"d.m.yy", "5.3.24"},
        {"hh:nn:ss.zzz", "14:07:09.045"},
        {"h:mm", "14:07"},            // m after h is minutes
        {"hh 'ч' mm", "14 ч 07"},     // quoted text does not break that
        {"mmmm yyyy", "Март 2024"},
        {"mmm", "мар"},
        {"ddd dddd", "Вт вторник"},
        {"ddddd", "05.03.2024"},
        {"dddddd", "5 Март 2024 г."},
        {"c", "05.03.2024 14:07:09"},
        {"t|tt", "14:07|14:07:09"},
        {"hh:nn am/pm", "02:07 pm"},
        {"h A/P", "2 P"},
        {"yyyy/mm/dd", "2024.03.05"},
        {"\"mm\" mm", "mm 03"},
        {"", "05.03.2024 14:07:09"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(format), value), QString::fromUtf8(expected)) << format;

    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), EncodeDate(2024, 2, 29)), QStringLiteral("29.02.2024"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), -1.25), QStringLiteral("29.12.1899 06:00"));
    EXPECT_EQ(DateToStr(value), QStringLiteral("05.03.2024"));
    EXPECT_EQ(TimeToStr(value), QStringLiteral("14:07:09"));
    EXPECT_EQ(DateTimeToStr(value), QStringLiteral("05.03.2024 14:07:09"));
}
