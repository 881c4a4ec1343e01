// The loaders' text routines on the texts typed into their source files.

#include "modules/journal/core/LoaderText.h"

#include <gtest/gtest.h>

using namespace tattler;

// Comma and point both serve as the decimal sign, and text without a number gives 0. In "15 м3"
// the blank and the letter drop out and the digits join up to 153.
TEST(LoaderTextTest, ParseNumberText)
{
    const std::pair<const char*, double> cases[] = {
        {"1,5", 1.5}, {"1.5", 1.5}, {"2E2", 200}, {"1.5e-3", 0.0015}, {"-7", -7}, {"abc", 0}, {"", 0}, {"15 м3", 153},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(ParseNumberText(QString::fromUtf8(text)), value) << text;
}

// Empty input gives "0", but input with nothing worth keeping gives an empty string; callers meet
// both results.
TEST(LoaderTextTest, KeepDigitsAndMinusAndBlanks)
{
    EXPECT_EQ(KeepDigitsAndMinus(QString()), QStringLiteral("0"));
    EXPECT_EQ(KeepDigitsAndMinus(QStringLiteral("мг")), QString());
    EXPECT_EQ(KeepDigitsAndMinus(QStringLiteral("-12 mg")), QStringLiteral("-12"));
    EXPECT_EQ(StripBlanksAndQuotes(QStringLiteral(" 12\u00a034'5\t\r\n ")), QStringLiteral("12345"));
}

// Trailing zeros go, then the rest is padded to 2, 4 or 7 characters: "5" becomes "50", "771"
// becomes "7710", "77001" becomes "7700100".
TEST(LoaderTextTest, SignificantCodePrefixPadsToTheLevelLength)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("77") + QString(11, '0'), QStringLiteral("77")},
        {QStringLiteral("50") + QString(11, '0'), QStringLiteral("50")},
        {QStringLiteral("5") + QString(12, '0'), QStringLiteral("50")},
        {QStringLiteral("771") + QString(10, '0'), QStringLiteral("7710")},
        {QStringLiteral("77001") + QString(8, '0'), QStringLiteral("7700100")},
        {QString(12, '0') + QStringLiteral("1"), QString()},
        {QString(13, '0'), QString()},
    };
    for (const auto& [code, prefix] : cases)
        EXPECT_EQ(SignificantCodePrefix(code), prefix) << qPrintable(code);
}

TEST(LoaderTextTest, SampleCountAndPeriod)
{
    // "восемь" contains "семь", so a plain search for seven would also hit eight; the two cases
    // keep them apart.
    const std::pair<const char*, int> counts[] = {
        {"раз в пять лет", 1}, {"12 раз в год", 12}, {"10 раз", 10}, {"восемь", 8}, {"семь раз", 7},
        {"раз в год", 1},      {"ежемесячно", 0},
    };
    for (const auto& [text, count] : counts)
        EXPECT_EQ(ParseSampleCount(QString::fromUtf8(text)), count) << text;
    // "пять лет" alone gives 6, but with "год" also present the result is 5, so the year takes
    // precedence.
    const std::pair<const char*, int> periods[] = {
        {"пять лет", 6}, {"раз в пять лет, год", 5}, {"ежеквартально", 4}, {"сутки", 1}, {"по мере", 0},
    };
    for (const auto& [text, period] : periods)
        EXPECT_EQ(ParseSamplePeriod(QString::fromUtf8(text)), period) << text;
}

TEST(LoaderTextTest, NamesAndDashes)
{
    EXPECT_EQ(CapitalizeFirst(QStringLiteral("ЖИВЫЕ ЖИВОТНЫЕ")), QStringLiteral("Живые животные"));
    EXPECT_EQ(CapitalizeFirst(QString()), QString());
    // Outer blanks go and the first two letters turn Cyrillic, while the closing "Ph" stays Latin.
    EXPECT_EQ(LatinLookalikesToCyrillic(QStringLiteral(" pHPh ")), QStringLiteral("рНPh"));
    EXPECT_TRUE(HasFourDashes(QStringLiteral("1-2-3-4-5")));
    EXPECT_FALSE(HasFourDashes(QStringLiteral("1-2-3-4")));
}
