#include "report/expr/AmountInWords.h"

#include "platform/text/Rounding.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

const std::array<const char*, 9> kUnitsMasculine{"один ", "два ", "три ", "четыре ", "пять ",
                                                  "шесть ", "семь ", "восемь ", "девять "};
const std::array<const char*, 9> kUnitsFeminine{"одна ", "две ", "три ", "четыре ", "пять ",
                                                 "шесть ", "семь ", "восемь ", "девять "};
const std::array<int, 9> kUnitForms{1, 2, 2, 2, 3, 3, 3, 3, 3};
const std::array<const char*, 10> kTeens{"десять ", "одиннадцать ", "двенадцать ", "тринадцать ",
                                         "четырнадцать ", "пятнадцать ", "шестнадцать ",
                                         "семнадцать ", "восемнадцать ", "девятнадцать "};
const std::array<const char*, 8> kTens{"двадцать ", "тридцать ", "сорок ", "пятьдесят ",
                                       "шестьдесят ", "семьдесят ", "восемьдесят ", "девяносто "};
const std::array<const char*, 9> kHundreds{"сто ", "двести ", "триста ", "четыреста ", "пятьсот ",
                                           "шестьсот ", "семьсот ", "восемьсот ", "девятьсот "};
const std::array<const char*, 3> kBillions{"миллиард ", "миллиарда ", "миллиардов "};
const std::array<const char*, 3> kMillions{"миллион ", "миллиона ", "миллионов "};
const std::array<const char*, 3> kThousands{"тысяча ", "тысячи ", "тысяч "};

constexpr double kLimit = 1e12;   // the words reach 999 999 999 999

QString Group(qint64 value, TGender gender, const std::array<const char*, 3>& groupWords)
{
    int form;
    const QString words = GroupInWords(static_cast<int>(value), gender, form);
    return words + QString::fromUtf8(groupWords[form - 1]);
}

// The word of a count by its last two digits: form 1 for 1, 2 for 2..4, 3 otherwise and for 11..19.
const char* CountWord(qint64 count, const char* one, const char* few, const char* many)
{
    if (count % 100 >= 11 && count % 100 <= 19)
        return many;
    switch (count % 10) {
    case 1: return one;
    case 2: case 3: case 4: return few;
    default: return many;
    }
}

} // namespace

QString GroupInWords(int value, TGender gender, int& form)
{
    form = 3;
    QString words;
    if (value >= 100) {
        words += QString::fromUtf8(kHundreds[value / 100 - 1]);
        value %= 100;
    }
    if (value >= 20) {
        words += QString::fromUtf8(kTens[value / 10 - 2]);
        value %= 10;
    }
    if (value >= 10) {
        words += QString::fromUtf8(kTeens[value - 10]);
        value = 0;
    }
    if (value >= 1) {
        words += QString::fromUtf8(gender == TGender::Masculine ? kUnitsMasculine[value - 1]
                                                                : kUnitsFeminine[value - 1]);
        form = kUnitForms[value - 1];
    }
    return words;
}

QString NumberInWords(double number)
{
    if (!(number >= 1) || number >= kLimit)
        return {};
    QString words;
    qint64 rest;
    if (number >= 1e9) {
        const qint64 billions = Trunc(number / 1e9);
        words += Group(billions, TGender::Masculine, kBillions);
        rest = Trunc(number - static_cast<double>(billions) * 1e9);
    } else {
        rest = Trunc(number);
    }
    if (rest > 999999) {
        words += Group(rest / 1000000, TGender::Masculine, kMillions);
        rest %= 1000000;
    }
    if (rest > 999) {
        words += Group(rest / 1000, TGender::Feminine, kThousands);
        rest %= 1000;
    }
    if (rest > 0) {
        int form;
        words += GroupInWords(static_cast<int>(rest), TGender::Masculine, form);
    }
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words;
}

namespace {

// The amount of whole rubles and the decimal digits of its fraction: the first two digits are the
// kopecks, the others round them, an exact half to the even neighbour; 100 kopecks carry into the
// rubles, and the limit of the words holds after the carry.
QString AmountText(bool negative, qint64 rubles, const QString& fraction)
{
    const QString digits = fraction.leftJustified(2, QLatin1Char('0'));
    qint64 kopecks = digits.left(2).toLongLong();
    const QString rest = digits.mid(2);
    if (!rest.isEmpty() && rest[0] >= QLatin1Char('5')) {
        const bool exactHalf = rest[0] == QLatin1Char('5') && rest.mid(1).count(QLatin1Char('0')) == rest.size() - 1;
        if (!exactHalf || kopecks % 2 == 1)
            ++kopecks;
    }
    if (kopecks == 100) {
        ++rubles;
        kopecks = 0;
    }
    if (rubles >= static_cast<qint64>(kLimit))
        return {};
    QString words = NumberInWords(static_cast<double>(rubles));
    if (!words.isEmpty())
        words.chop(1);
    const QString rubleWord =
        rubles == 0 ? QStringLiteral("Ноль рублей") : QString::fromUtf8(CountWord(rubles, "рубль", "рубля", "рублей"));
    const QString kopeckText = QStringLiteral("%1 %2").arg(kopecks, 2, 10, QLatin1Char('0'))
                                   .arg(QString::fromUtf8(CountWord(kopecks, "копейка", "копейки", "копеек")));
    QString text = (words.isEmpty() ? QString() : words + QLatin1Char(' ')) + rubleWord + QLatin1Char(' ') + kopeckText;
    if (!negative)
        return text;
    text[0] = text[0].toLower();
    return QStringLiteral("Минус ") + text;
}

} // namespace

QString AmountInWords(double number)
{
    if (!std::isfinite(number) || std::fabs(number) >= kLimit)
        return {};
    // The shortest decimal that reads back as the same double is the number as it was typed, so
    // 1.015 (held as 1.01499...) is read as 1.015; the kopecks then round once, from those digits.
    std::array<char, 400> buffer;   // room for the longest fixed-point text below the limit
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(number),
                                       std::chars_format::fixed);
    const QString text = QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return AmountText(number < 0, text.left(point).toLongLong(), point < 0 ? QString() : text.mid(point + 1));
}

QString NthWord(const QString& text, int n)
{
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype blank = text.indexOf(QLatin1Char(' '), start);
        if (blank < 0)
            return {};
        start = blank + 1;
    }
    const qsizetype end = text.indexOf(QLatin1Char(' '), start);
    return text.mid(start, end < 0 ? -1 : end - start);
}
