#include "platform/text/TextRoutines.h"

#include "platform/text/Format.h"

#include <QStringList>
#include <cmath>

namespace {

QString TwoDigits(int number)
{
    return number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number).left(2);
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits and "-" kept, "," and "." as the decimal mark.
QString SignedNumberChars(const QString& text, QChar decimalMark)
{
    QString kept;
    for (const QChar c : text) {
        if (IsAsciiDigit(c) || c == QLatin1Char('-'))
            kept += c;
        else if (c == QLatin1Char('.') || c == QLatin1Char(','))
            kept += decimalMark;
    }
    return kept;
}

double ParseUnsignedNumberText(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QString upper = text.toUpper();
    QString mantissa = upper;
    int exponent = 0;
    if (const qsizetype e = upper.indexOf(QLatin1Char('E')); e >= 0) {
        const qsizetype next = upper.indexOf(QLatin1Char('E'), e + 1);
        bool isInteger = false;
        const int value = upper.mid(e + 1, next < 0 ? -1 : next - e - 1).toInt(&isInteger);
        if (isInteger) {
            exponent = value;
            mantissa = upper.left(e);
        }
    }
    QString kept;
    for (QChar c : mantissa) {
        if (IsAsciiDigit(c))
            kept += c;
        else if (c == QLatin1Char('.') || c == QLatin1Char(','))
            kept += QLatin1Char('.');
    }
    bool converted = false;
    const double number = kept.toDouble(&converted);
    if (!converted)
        return 0;
    return exponent == 0 ? number : number * std::pow(10.0, exponent);
}

long double ParseSignedNumberText(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QString upper = text.toUpper();
    const qsizetype e = upper.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        const QString mantissaText = upper.left(e);
        QString exponentText = upper.mid(e + 1);
        int sign = 1;
        if (exponentText.startsWith(QLatin1Char('-'))) {
            sign = -1;
            exponentText.remove(0, 1);
        }
        bool ok = false;
        int exponent = exponentText.toInt(&ok);
        if (!ok)
            exponent = 1;
        long double mantissa = 0;
        if (mantissaText.contains(QLatin1Char(',')) || mantissaText.contains(QLatin1Char('.')))
            mantissa = ParseSignedNumberText(mantissaText);
        else
            mantissa = mantissaText.toInt(&ok), mantissa = ok ? mantissa : 0;
        return mantissa * std::pow(10.0L, sign * exponent);
    }
    bool ok = false;
    const double value = SignedNumberChars(text, QLatin1Char('.')).toDouble(&ok);
    return ok ? value : 0;
}

}   // namespace

QString PadToLength(const QString& text, const QString& fill, int length, bool append)
{
    if (fill.isEmpty() || text.size() >= length)
        return text;
    // whole fills, as many as reach the length
    const QString filling = fill.repeated((length - text.size() + fill.size() - 1) / fill.size());
    return append ? text + filling : filling + text;
}

QString RepeatChar(QChar ch, int count)
{
    return QString(qMax(count, 0), ch);
}

QString PadLeftWith(QChar ch, const QString& text, int width)
{
    return RepeatChar(ch, width - int(text.size())) + text;
}

QString PadRightWith(QChar ch, const QString& text, int width)
{
    return text + RepeatChar(ch, width - int(text.size()));
}

QString PadLeft(const QString& text, int width)
{
    return PadLeftWith(QLatin1Char(' '), text, width);
}

QString PadRight(const QString& text, int width)
{
    return PadRightWith(QLatin1Char(' '), text, width);
}

QString RightAlignText(const QString& text, int width, QChar fill)
{
    if (text.size() >= width)
        return text.right(width);
    return QString(width - text.size(), fill) + text;
}

QString FitToLength(const QString& text, int length, int mode, const QString& fill)
{
    if (text.size() >= length || fill.isEmpty())
        return text.left(length);
    QString filling;
    while (filling.size() < length - text.size())
        filling += fill;
    filling.truncate(length - text.size());
    return mode == 1 ? filling + text : text + filling;
}

QString FormatDateText(int day, int month, int year, const QString& separator)
{
    return TwoDigits(day) + separator + TwoDigits(month) + separator + QString::number(year);
}

QString PadDateTimeParts(const QString& text, const QString& separator)
{
    const QString ended = text + separator;
    QStringList parts;
    for (int i = 1; i <= 3; ++i)
        parts << PadToLength(ExtractDelimitedItem(ended, separator, i), QStringLiteral("0"), 2, false);
    return parts.join(separator);
}

QString TabIndent(int count)
{
    return RepeatChar(QLatin1Char('\t'), count);
}

int CountLeadingBlanks(const QString& text)
{
    int count = 0;
    while (count < text.size() && text[count] == QLatin1Char(' '))
        ++count;
    return count;
}

int CountCharOccurrences(const QString& text, const QString& character)
{
    return character.isEmpty() ? 0 : int(text.count(character[0]));
}

QString ReplaceChar(const QString& text, const QString& character, const QString& replacement)
{
    if (character.isEmpty())
        return text;
    QString result = text;
    return result.replace(character[0], replacement);
}

QString ReplaceAllText(const QString& text, const QString& oldText, const QString& newText, int ignoreCase)
{
    QString result = ignoreCase == 1 ? text.toUpper() : text;
    const QString from = ignoreCase == 1 ? oldText.toUpper() : oldText;
    const QString to = ignoreCase == 1 ? newText.toUpper() : newText;
    if (from.isEmpty() || to.contains(from))
        return from.isEmpty() ? result : result.replace(from, to);
    for (qsizetype at = result.indexOf(from); at >= 0; at = result.indexOf(from))
        result.replace(at, from.size(), to);
    return result;
}

QString ReplaceQuotesWithBlanks(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('\''), QLatin1Char(' '));
    return result.replace(QLatin1Char('"'), QLatin1Char(' '));
}

QString StripLeadingComma(const QString& text)
{
    return text.startsWith(QLatin1Char(',')) ? text.mid(1) : text;
}

QString AddTrailingBackslash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('\\');
}

QString ExtractDigits(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (IsAsciiDigit(c))
            digits += c;
    return digits;
}

bool IsDigitAt(const QString& text, int position)
{
    return position >= 1 && position <= text.size() && IsAsciiDigit(text[position - 1]);
}

QString ExtractDelimitedItem(const QString& text, const QString& delimiter, int n)
{
    if (n < 1 || delimiter.isEmpty())
        return QString();
    qsizetype from = 0;
    for (int item = 1;; ++item) {
        const qsizetype at = text.indexOf(delimiter, from);
        if (at < 0)
            return QString();
        if (item == n)
            return text.mid(from, at - from);
        from = at + delimiter.size();
    }
}

QString DropTrailingZeros(const QString& code)
{
    qsizetype length = code.size();
    while (length > 0 && code[length - 1] == QLatin1Char('0'))
        --length;
    return code.left(length);
}

QString DigitsToHexId(const QString& text, int length)
{
    const QString digits = ExtractDigits(text);
    if (digits.isEmpty() || digits.size() > 18)
        return QString();
    const QString hex = QStringLiteral("%1").arg(digits.toLongLong(), 16, 16, QLatin1Char('0')).toUpper();
    return (hex + hex).left(length);
}

long double ParseNumberText(const QString& text, ENumberSigns signs)
{
    return signs == ENumberSigns::Kept ? ParseSignedNumberText(text) : ParseUnsignedNumberText(text);
}

void CleanNumberText(const QString& text, QString& result)
{
    if (text.isEmpty()) {
        result.clear();
        return;
    }
    const QString kept = SignedNumberChars(text, QLatin1Char('.'));
    if (!kept.isEmpty())
        result = kept;
}

QString TrimOrNull(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("null") : trimmed;
}

QString SqlTextLiteral(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString QuotedOrDefault(const QString& value, const QString& defaultValue, int quote)
{
    if (value.isEmpty())
        return defaultValue;
    return quote == 1 ? QLatin1Char('\'') + value + QLatin1Char('\'') : value;
}

QString FormatSqlNumberText(const QString& text, const QString& defaultValue, int quote)
{
    if (text.isEmpty())
        return defaultValue;
    const QStringList parts = text.split(QLatin1Char(','));
    const QString number = parts.size() > 1 ? parts[0] + QLatin1Char('.') + parts[1] : text;
    return quote == 1 ? QLatin1Char('\'') + number + QLatin1Char('\'') : number;
}

QString CommaToPoint(const QString& text)
{
    return FormatSqlNumberText(text, QStringLiteral("0"), 0);
}

QString FormatAmountWithFloor(double amount, double minimum)
{
    if (amount != 0 && amount < minimum)
        amount = minimum;
    return FormatSqlNumberText(FloatToStr(amount), QStringLiteral("0"), 0);
}

QString FormatFloatOrDash(double value, int decimals, ENotANumber notANumber)
{
    if (value == 0 || (notANumber == ENotANumber::Dash && std::isnan(value)))
        return QStringLiteral("---");
    QString pattern = QStringLiteral("0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return FormatFloat(pattern, value);
}

QString FormatFloatTrimmed(double value, int digits)
{
    return QString::number(value, 'g', digits);
}
