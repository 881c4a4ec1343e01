#include "platform/text/Convert.h"
#include "platform/text/Exception.h"

#include <gtest/gtest.h>

namespace {

template <typename F>
QString errorOf(F f)
{
    try {
        f();
    } catch (const EConvertError& e) {
        return e.Message;
    }
    return QStringLiteral("no error");
}

} // namespace

// A handler that words the message anew before passing the error on is heard in the log too.
TEST(Convert, ErrorTextFollowsAChangedMessage)
{
    try {
        try {
            StrToInt(QStringLiteral("x"));
        } catch (Exception& error) {
            error.Message = QStringLiteral("Таблица T: ") + error.Message;
            throw;
        }
    } catch (const std::exception& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Таблица T: ")));
    }
}

TEST(Convert, Integers)
{
    const std::pair<const char*, int> good[] = {
        {"123", 123}, {"  -45", -45}, {"+7", 7}, {"$FF", 255}, {"0x1A", 26}, {"x10", 16}, {"-$10", -16},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"$FFFFFFFF", -1}};
    for (const auto& [text, value] : good)
        EXPECT_EQ(StrToInt(QString::fromLatin1(text)), value) << text;
    // Nothing may follow the digits, not even a blank.
    for (const char* bad : {"", " ", "12 ", "1.5", "2147483648", "-2147483649", "abc", "0x", "$", "--1", "$1FFFFFFFF", "１２"})
        EXPECT_FALSE([&] { int v = 0; return TryStrToInt(QString::fromUtf8(bad), v); }()) << bad;
    EXPECT_EQ(errorOf([] { StrToInt(QStringLiteral("12 ")); }), QStringLiteral("«12 » не является целым числом"));
    EXPECT_EQ(StrToIntDef(QStringLiteral("x"), 7), 7);
    EXPECT_EQ(StrToInt64(QStringLiteral("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(StrToInt64Def(QStringLiteral("9223372036854775808"), -1), -1);
}

TEST(Convert, Floats)
{
    const std::pair<const char*, double> good[] = {
        {"1,5", 1.5}, {"  -2,5e3  ", -2500}, {",5", 0.5}, {"1,", 1}, {"1E-2", 0.01}, {"+3", 3}, {"1e-400", 0}};
    for (const auto& [text, value] : good)
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromLatin1(text)), value) << text;
    for (const char* bad : {"", "1.5", "1 000", "e5", "1e", "1,5,", ",", "1e999", "INF", "1,5x"})
        EXPECT_FALSE([&] { double v = 0; return TryStrToFloat(QString::fromLatin1(bad), v); }()) << bad;
    EXPECT_EQ(errorOf([] { StrToFloat(QStringLiteral("1.5")); }), QStringLiteral("«1.5» не является числом"));

    TFormatSettings point = FormatSettings();
    point.DecimalSeparator = QLatin1Char('.');
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("1.5"), point), 1.5);
    EXPECT_THROW(StrToFloat(QStringLiteral("1,5"), point), EConvertError);
}

TEST(Convert, Currency)
{
    const std::pair<const char*, std::int64_t> good[] = {
        {"1234,56789", 12345679}, {"0,00005", 0}, {"0,00015", 2}, {"0,000051", 1}, {"-1,5", -15000},
        {"1e2", 1000000}, {"922337203685477,5807", std::numeric_limits<std::int64_t>::max()}};
    for (const auto& [text, raw] : good)
        EXPECT_EQ(StrToCurr(QString::fromLatin1(text)).raw, raw) << text;
    Currency c;
    EXPECT_FALSE(TryStrToCurr(QStringLiteral("922337203685478"), c));
    EXPECT_FALSE(TryStrToCurr(QStringLiteral("abc"), c));
}

TEST(Convert, Dates)
{
    EXPECT_EQ(StrToDate(QStringLiteral("05.03.2024")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(QStringLiteral(" 5.3.2024 ")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(QStringLiteral("5.3.24")), EncodeDate(2024, 3, 5));   // within the century window
    EXPECT_EQ(StrToDate(QStringLiteral("5.3.99")), EncodeDate(1999, 3, 5));
    EXPECT_EQ(StrToDate(QStringLiteral("05.03")), EncodeDate(QDate::currentDate().year(), 3, 5));   // no year: this year
    EXPECT_EQ(StrToDate(QStringLiteral("29.02.2024")), EncodeDate(2024, 2, 29));
    for (const char* bad : {"29.02.2023", "31.04.2024", "05/03/2024", "05.03.2024x", "5", "", "00.01.2024"})
        EXPECT_FALSE([&] { TDateTime v = 0; return TryStrToDate(QString::fromLatin1(bad), v); }()) << bad;
    EXPECT_EQ(errorOf([] { StrToDate(QStringLiteral("31.04.2024")); }), QStringLiteral("«31.04.2024» не является датой"));

    TFormatSettingsScope scope;
    FormatSettings().ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    FormatSettings().DateSeparator = QLatin1Char('-');
    EXPECT_EQ(StrToDate(QStringLiteral("2024-03-05")), EncodeDate(2024, 3, 5));
}

TEST(Convert, TimesAndDateTimes)
{
    EXPECT_DOUBLE_EQ(StrToTime(QStringLiteral("14:07")), EncodeTime(14, 7, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime(QStringLiteral("14:07:09")), EncodeTime(14, 7, 9, 0));
    EXPECT_DOUBLE_EQ(StrToTime(QStringLiteral("9")), EncodeTime(9, 0, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime(QStringLiteral("2:30 PM")), EncodeTime(14, 30, 0, 0));
    EXPECT_DOUBLE_EQ(StrToTime(QStringLiteral("12:00 am")), 0.0);
    EXPECT_EQ(errorOf([] { StrToTime(QStringLiteral("25:00")); }), QStringLiteral("«25:00» не является временем"));
    EXPECT_THROW(StrToTime(QStringLiteral("13:00 PM")), EConvertError);

    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("05.03.2024 14:07")), EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("05.03.2024")), EncodeDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("14:07")), EncodeTime(14, 7, 0, 0));
    EXPECT_DOUBLE_EQ(StrToDateTime(QStringLiteral("29.12.1899 06:00")), -1.25);
    EXPECT_EQ(errorOf([] { StrToDateTime(QStringLiteral("05.03.2024 x")); }),
              QStringLiteral("«05.03.2024 x» не является датой и временем"));
    EXPECT_EQ(StrToDateDef(QStringLiteral("?"), 7.0), 7.0);
}

TEST(Convert, Booleans)
{
    const std::pair<const char*, bool> good[] = {
        {"true", true}, {"TRUE", true}, {"False", false}, {"0", false}, {"-1", true}, {"0,5", true}};
    for (const auto& [text, value] : good)
        EXPECT_EQ(StrToBool(QString::fromLatin1(text)), value) << text;
    EXPECT_EQ(errorOf([] { StrToBool(QStringLiteral("yes")); }), QStringLiteral("«yes» не является логическим значением"));
    EXPECT_EQ(BoolToStr(true), QStringLiteral("-1"));
    EXPECT_EQ(BoolToStr(false), QStringLiteral("0"));
    EXPECT_EQ(BoolToStr(false, true), QStringLiteral("False"));
}
