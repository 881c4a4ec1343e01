/*
 * Fixes the wording, rounding and limits of the functions that spell out numbers and ruble
 * amounts, and the counting of NthWord. The first two tests loop over tables of a number and its
 * expected text, and print the number on failure because the rows have no names. The group and
 * word checks call their functions directly.
 */
#include "report/expr/AmountInWords.h"

#include <gtest/gtest.h>

TEST(AmountInWords, NumbersInWords)
{
    // The words end in a blank so that more can follow. Thousands are feminine, millions
    // masculine: "Две тысячи" but "Два миллиона". Fractions are cut off, and zero, negative
    // numbers and 10^12 or more give an empty text.
    const std::pair<double, const char*> cases[] = {
        {21, "Двадцать один "},
        {111, "Сто одиннадцать "},
        {2000, "Две тысячи "},
        {1001, "Одна тысяча один "},
        {22000, "Двадцать две тысячи "},
        {1000000, "Один миллион "},
        {5000000, "Пять миллионов "},
        {2000000, "Два миллиона "},
        {5000000000, "Пять миллиардов "},
        {1000001000, "Один миллиард одна тысяча "},
        {999999999999.0, "Девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов "
                         "девятьсот девяносто девять тысяч девятьсот девяносто девять "},
        {12.9, "Двенадцать "},
        {0, ""},
        {0.75, ""},
        {-5, ""},
        {1e12, ""},
    };
    for (const auto& [number, words] : cases)
        EXPECT_EQ(NumberInWords(number), QString::fromUtf8(words)) << number;
}

TEST(AmountInWords, AmountsInRublesAndKopecks)
{
    // Unlike the plain numbers, amounts write zero as "Ноль" and a minus as "Минус". The noun
    // follows the last digits: 21 takes "рубль", 122 "рубля", 111 "рублей".
    const std::pair<double, const char*> cases[] = {
        {21.05, "Двадцать один рубль 05 копеек"},
        {0.5, "Ноль рублей 50 копеек"},
        {3.01, "Три рубля 01 копейка"},
        {11.12, "Одиннадцать рублей 12 копеек"},
        {111, "Сто одиннадцать рублей 00 копеек"},
        {122.22, "Сто двадцать два рубля 22 копейки"},
        {1000.21, "Одна тысяча рублей 21 копейка"},
        {0.125, "Ноль рублей 12 копеек"},   // an exact half goes to the even neighbour
        {1.015, "Один рубль 02 копейки"},   // read as typed, though held as 1.01499...
        {1.025, "Один рубль 02 копейки"},
        {0.01499999, "Ноль рублей 01 копейка"},   // just below a half kopeck
        {0.0050000001, "Ноль рублей 01 копейка"},   // just above one
        {0.999, "Один рубль 00 копеек"},    // 100 kopecks carry into the rubles
        {999999999999.99, "Девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов "
                          "девятьсот девяносто девять тысяч девятьсот девяносто девять рублей 99 копеек"},
        {999999999999.995, ""},   // the carry reaches 10^12 rubles, beyond the words
        {-999999999999.995, ""},
        {1e-300, "Ноль рублей 00 копеек"},
        {-5, "Минус пять рублей 00 копеек"},
    };
    for (const auto& [number, words] : cases)
        EXPECT_EQ(AmountInWords(number), QString::fromUtf8(words)) << number;

    // form is an output that picks the noun after the group. 14 gives 3 as a teen despite its last
    // digit 4, and 342 gives 2 for its last digit 2.
    int form = 0;
    EXPECT_EQ(GroupInWords(14, TGender::Feminine, form), QStringLiteral("четырнадцать "));
    EXPECT_EQ(form, 3);
    EXPECT_EQ(GroupInWords(342, TGender::Feminine, form), QStringLiteral("триста сорок две "));
    EXPECT_EQ(form, 2);
}

TEST(AmountInWords, NthWord)
{
    // Two blanks enclose an empty word, so "b" is word 3 and not word 2. Index 0 counts as 1, and
    // an index past the end gives an empty text.
    const QString text = QStringLiteral("a  b");
    EXPECT_EQ(NthWord(text, 0), "a");
    EXPECT_EQ(NthWord(text, 1), "a");
    EXPECT_EQ(NthWord(text, 2), "");
    EXPECT_EQ(NthWord(text, 3), "b");
    EXPECT_EQ(NthWord(text, 4), "");
}
