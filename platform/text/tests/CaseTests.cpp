#include "platform/text/Case.h"

#include <gtest/gtest.h>

TEST(Case, AnsiFormsKnowCyrillicPlainFormsOnlyAscii)
{
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("ёлка Ёж abc їґєі ў")), QStringLiteral("ЁЛКА ЁЖ ABC ЇҐЄІ Ў"));
    EXPECT_EQ(AnsiLowerCase(QStringLiteral("ЁЖИК ABC Љ")), QStringLiteral("ёжик abc љ"));
    EXPECT_EQ(UpperCase(QStringLiteral("abc абв")), QStringLiteral("ABC абв"));
    EXPECT_EQ(LowerCase(QStringLiteral("ABC АБВ")), QStringLiteral("abc АБВ"));
}

TEST(Case, Comparison)
{
    const struct { const char* a; const char* b; int sign; } text[] = {
        {"абв", "АБВ", 0}, {"Ёлка", "ёЛКА", 0}, {"е", "ё", -1}, {"ё", "ж", -1}, {"Ель", "ёж", -1},
        {"а", "Б", -1}, {"z", "а", -1}, {"1", "a", -1}, {"-", "1", -1}, {"аб", "абв", -1}, {"яблоко", "Ящик", -1}};
    for (const auto& c : text) {
        const int r = AnsiCompareText(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
        const int back = AnsiCompareText(QString::fromUtf8(c.b), QString::fromUtf8(c.a));
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " " << c.a;
    }
    EXPECT_LT(AnsiCompareStr(QStringLiteral("а"), QStringLiteral("А")), 0);   // lower case first
    EXPECT_LT(AnsiCompareStr(QStringLiteral("А"), QStringLiteral("б")), 0);   // but the letter decides
    EXPECT_EQ(AnsiCompareStr(QStringLiteral("Ёж"), QStringLiteral("Ёж")), 0);
    EXPECT_TRUE(AnsiSameText(QStringLiteral("ЁЖ"), QStringLiteral("ёж")));

    EXPECT_EQ(CompareText(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(CompareText(QStringLiteral("a"), QStringLiteral("B")), 0);
    EXPECT_FALSE(SameText(QStringLiteral("ж"), QStringLiteral("Ж")));   // ASCII only
}
