#pragma once
// Numbers and amounts of money in Russian words, and the n-th word of a text.

#include <QString>

enum class TGender { Masculine, Feminine };

// The words of a three-digit group (0..999), each followed by a blank; form receives 1 (один),
// 2 (два..четыре) or 3 (all others), which chooses the group word.
QString GroupInWords(int value, TGender gender, int& form);
// "Двадцать один " (with a final blank); empty for numbers below 1 and from 10^12 on.
QString NumberInWords(double number);
// "Двадцать один рубль 05 копеек"; "Ноль рублей 50 копеек" below one ruble; a negative amount is
// written as "Минус " and the amount of its absolute value; empty from 10^12 rubles on, also when
// the kopecks carry there. The number is read as the shortest decimal that gives the same double
// (what was typed), and the kopecks round from its digits, an exact half to the even neighbour
// (0,125 -> 12, 1,015 -> 1 рубль 02 копейки).
QString AmountInWords(double number);
// Words are separated by single blanks; n of 1 or less gives the first word.
QString NthWord(const QString& text, int n);
