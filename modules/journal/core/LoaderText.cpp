/*
 * Cleans up hand-typed codes, names, numbers and sampling periodicities for the loaders. The
 * routines share no changing state and raise nothing of their own: text that says nothing usable
 * comes back as 0, an empty text or null. The two periodicity parsers read the same phrase from
 * two sides, so "12 раз в год" gives the count 12 and the period 5. Both match case-sensitively,
 * so the phrase must be in lower case beforehand.
 */
#include "modules/journal/core/LoaderText.h"

#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace tattler {

// The first character is not raised: "ЖИВЫЕ ЖИВОТНЫЕ" becomes "Живые животные", but a text
// starting in lower case stays so.
QString CapitalizeFirst(const QString& text)
{
    return text.isEmpty() ? text : text.left(1) + text.mid(1).toLower();
}

QString LatinLookalikesToCyrillic(const QString& text)
{
    QString result = text.trimmed();
    result.replace(QLatin1Char('p'), QChar(0x0440));
    result.replace(QLatin1Char('H'), QChar(0x041D));
    return result;
}

bool HasFourDashes(const QString& text)
{
    return CountCharOccurrences(text, QStringLiteral("-")) == 4;
}

QString SignificantCodePrefix(const QString& code)
{
    // Holds the 1-based position of the last digit 1 to 9 found, which is also the length of the
    // prefix to keep. In "01500000000" that is the 5, so kept is 3, the prefix "015" and the
    // padded length 4.
    int kept = 0;
    for (int i = 0; i < code.size() - 1; ++i)
        if (code.at(i) >= QLatin1Char('1') && code.at(i) <= QLatin1Char('9'))
            kept = i + 1;
    if (kept == 0)
        return QString();
    const QString prefix = code.left(kept);
    // Lengths without a branch below, 4, 7 and 12 or more, stay as they are and get no padding.
    int length = kept;
    if (kept <= 2)
        length = 2;
    else if (kept == 3)
        length = 4;
    else if (kept == 5 || kept == 6)
        length = 7;
    else if (kept >= 8 && kept <= 11)
        length = 12;
    return PadToLength(prefix, QStringLiteral("0"), length, true);
}

double ParseNumberText(const QString& text)
{
    TNumberTextOptions options = TolerantNumberOptions();
    options.KeepMinus = true;
    return ReadNumberText(text, options);
}

QString KeepDigitsAndMinus(const QString& text)
{
    // Only an empty input gives "0"; a text holding neither digits nor "-" comes back empty.
    if (text.isEmpty())
        return QStringLiteral("0");
    QString result;
    for (const QChar ch : text)
        if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('-'))
            result += ch;
    return result;
}

QString StripBlanksAndQuotes(const QString& text)
{
    QString result = text.trimmed();
    for (const QChar ch : {QChar(' '), QChar('\t'), QChar(0x00A0), QChar('\r'), QChar('\n'), QChar('\'')})
        result.remove(ch);
    return result;
}

int ParseSampleCount(const QString& text)
{
    if (text.contains(QStringLiteral("раз в пять")))
        return 1;
    static const QRegularExpression wholeNumber(QStringLiteral("\\d+"));
    const QRegularExpressionMatch number = wholeNumber.match(text);
    // Nine digits at most, so that the number fits an int; toInt would answer 0 on overflow.
    if (number.hasMatch())
        return number.captured().left(9).toInt();
    // "восемь" before "семь", which it holds.
    static const std::array<std::pair<const char*, int>, 9> words = {{{"один", 1},
                                                                     {"два", 2},
                                                                     {"три", 3},
                                                                     {"четыре", 4},
                                                                     {"пять", 5},
                                                                     {"шесть", 6},
                                                                     {"восемь", 8},
                                                                     {"семь", 7},
                                                                     {"девять", 9}}};
    for (const auto& [word, count] : words)
        if (text.contains(QString::fromUtf8(word)))
            return count;
    // Reached without a digit or number word, so a bare "раз в год" means one sample.
    return text.contains(QStringLiteral("раз")) ? 1 : 0;
}

int ParseSamplePeriod(const QString& text)
{
    static const std::array<std::pair<const char*, int>, 7> periods = {{{"сутки", 1},
                                                                       {"декада", 2},
                                                                       {"месяц", 3},
                                                                       {"квартал", 4},
                                                                       {"год", 5},
                                                                       {"пять лет", 6},
                                                                       {"5 лет", 6}}};
    // The first entry found in the text wins, so a phrase naming both "месяц" and "год" gives 3.
    for (const auto& [word, period] : periods)
        if (text.contains(QString::fromUtf8(word)))
            return period;
    return 0;
}

QVariant EmptyAsNull(const QString& text)
{
    // No trimming here: a text of blanks stays a value and does not become null.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}   // namespace tattler
