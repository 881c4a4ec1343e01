/*
 * Stateless text helpers for dates and periods, padding and cutting, number and SQL texts, and XML
 * lines. Each works on its arguments alone, so there is no order of calls to keep; AddXmlElement
 * is the one that changes an argument, the caller's list. Several build on each other: the number
 * formatters end in FormatSqlNumberText, and DigitsToHexId starts from ExtractDigits.
 */
#include "modules/waste/core/WasteText.h"

#include "platform/text/Format.h"

#include <cmath>

namespace {

QString TwoDigits(int number)
{
    return number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number).left(2);
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

}   // namespace

QString FormatDateText(int day, int month, int year, const QString& separator)
{
    // The parts are not checked as a date. Day 5, month 3, year 2024 with "." give 05.03.2024.
    return TwoDigits(day) + separator + TwoDigits(month) + separator + QString::number(year);
}

QString MonthName(int month)
{
    static const char* const names[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                        "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    // The bounds are tested before the table is read, and month - 1 turns the calendar number into
    // the array index.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QStringLiteral("???");
}

QString FormatPeriodText(const QDate& start, const QDate& end)
{
    const int year = start.year();
    const QString y = QString::number(year);
    const auto is = [&](const QDate& date, int month, int day) { return date == QDate(year, month, day); };
    if (is(start, 1, 1) && is(end, 12, 31))
        return y + QStringLiteral(" год");
    // daysInMonth takes leap years into account: 1 to 29 February 2024 is a whole month, 1 to 28
    // February 2024 is not.
    if (start.day() == 1 && end.year() == year && end.month() == start.month() && end.day() == end.daysInMonth())
        return MonthName(start.month()) + QLatin1Char(' ') + y + QStringLiteral(" года");
    struct TNamedPeriod
    {
        int startMonth, startDay, endMonth, endDay;
        const char* name;
    };
    static const TNamedPeriod periods[] = {
        {1, 1, 3, 31, "I квартал "},  {4, 1, 6, 30, "II квартал "},  {7, 1, 9, 30, "III квартал "},
        {10, 1, 12, 31, "IV квартал "}, {1, 1, 6, 30, "I полугодие "}, {1, 1, 9, 30, "9 месяцев "},
        {7, 1, 12, 31, "II полугодие "}};
    // The names in the table end with a blank, so the year can follow directly.
    for (const TNamedPeriod& period : periods)
        if (is(start, period.startMonth, period.startDay) && is(end, period.endMonth, period.endDay))
            return QString::fromUtf8(period.name) + y + QStringLiteral(" года");
    return QStringLiteral(" период с ") + DateText(start) + QStringLiteral(" по ") + DateText(end);
}

QDate QuarterBoundaryDate(int period, int year, int mode)
{
    const bool first = mode == 1;
    if (period >= 1 && period <= 4) {
        const QDate begin(year, 3 * (period - 1) + 1, 1);
        // The last day is found by stepping back from the next quarter, which avoids a table of
        // month lengths: period 2 begins on 1 April, three months later is 1 July, one day less is
        // 30 June. A period outside 1 to 4 means the whole year.
        return first ? begin : begin.addMonths(3).addDays(-1);
    }
    return first ? QDate(year, 1, 1) : QDate(year, 12, 31);
}

QString FormatXmlDate(const QDateTime& date, int mode)
{
    QString text = date.date().toString(QStringLiteral("yyyy-MM-dd"));
    // The single quotes make T and Z literal characters of the pattern.
    if (mode == 1)
        text += date.time().toString(QStringLiteral("'T'HH:mm:ss'Z'"));
    return text;
}

QString PadToLength(const QString& text, const QString& fill, int length, bool append)
{
    // An empty fill would never lengthen the text and the loop below would not end.
    if (fill.isEmpty())
        return text;
    QString result = text;
    // The fill is added whole, so one of several characters can overshoot: "abc" with "xy" and
    // length 4 becomes "abcxy". A text that is already long enough is not cut; FitToLength is the
    // one that gives an exact length.
    while (result.size() < length)
        result = append ? result + fill : fill + result;
    return result;
}

QString RightAlignText(const QString& text, int width, QChar fill)
{
    // A text that is too long loses its beginning: "12345" at width 3 gives "345". FitToLength
    // keeps the beginning instead.
    if (text.size() >= width)
        return text.right(width);
    return QString(width - text.size(), fill) + text;
}

QString FitToLength(const QString& text, int length, int mode, const QString& fill)
{
    // Covers the text that must be cut and also the empty fill, with which the loop below would
    // not end; a short text then stays short.
    if (text.size() >= length || fill.isEmpty())
        return text.left(length);
    QString filling;
    while (filling.size() < length - text.size())
        filling += fill;
    // Cuts the surplus of a fill of several characters: "7" with length 4, mode 1 and fill "ab"
    // collects "abab", keeps "aba" and returns "aba7".
    filling.truncate(length - text.size());
    return mode == 1 ? filling + text : text + filling;
}

QString TabIndent(int count)
{
    // A negative count is treated as zero.
    return QString(qMax(count, 0), QLatin1Char('\t'));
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
    // Only the first character of the argument is counted; the rest of it has no effect.
    return character.isEmpty() ? 0 : int(text.count(character[0]));
}

QString ReplaceChar(const QString& text, const QString& character, const QString& replacement)
{
    if (character.isEmpty())
        return text;
    QString result = text;
    // Only the first character of the argument is searched for, but the replacement may have any
    // length; an empty one deletes the character.
    return result.replace(character[0], replacement);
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
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

bool IsDigitAt(const QString& text, int position)
{
    // Positions count from 1. The range is tested first, so the index is not used for a position
    // outside the text; the answer there is false.
    return position >= 1 && position <= text.size() && text[position - 1] >= QLatin1Char('0') &&
           text[position - 1] <= QLatin1Char('9');
}

QString ExtractDelimitedItem(const QString& text, const QString& delimiter, int n)
{
    if (n < 1 || delimiter.isEmpty())
        return QString();
    qsizetype from = 0;
    for (int item = 1;; ++item) {
        const qsizetype at = text.indexOf(delimiter, from);
        // An item counts only when a delimiter follows it: in "a;b;c" item 2 is "b", but item 3 is
        // empty, while "a;b;c;" yields "c".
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
    // Zeros inside the code stay: "4050000" becomes "405". A code of zeros only becomes empty.
    while (length > 0 && code[length - 1] == QLatin1Char('0'))
        --length;
    return code.left(length);
}

QString TrimOrNull(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("null") : trimmed;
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
    // A decimal comma becomes a point, "12,5" to "12.5"; a text without a comma passes unchanged.
    // Nothing checks that the text is a number.
    const QString number = parts.size() > 1 ? parts[0] + QLatin1Char('.') + parts[1] : text;
    return quote == 1 ? QLatin1Char('\'') + number + QLatin1Char('\'') : number;
}

QString CommaToPoint(const QString& text)
{
    return FormatSqlNumberText(text, QStringLiteral("0"), 0);
}

QString FormatAmountWithFloor(double amount, double minimum)
{
    // Zero stays zero, while a small amount is lifted so that it does not vanish: 0.0004 with the
    // minimum 0.001 is written as 0.001.
    if (amount != 0 && amount < minimum)
        amount = minimum;
    return FormatSqlNumberText(FloatToStr(amount), QStringLiteral("0"), 0);
}

QString FormatFloatOrDash(double value, int decimals)
{
    // The test is for exact zero, so a value that merely rounds to zero goes through the pattern,
    // which for two decimals is "0.00".
    if (value == 0)
        return QStringLiteral("---");
    QString pattern = QStringLiteral("0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return FormatFloat(pattern, value);
}

// Reads a number leniently. "1,5e3" splits at the E into exponent 3 and mantissa "1,5", which is
// kept as "1.5" and gives 1500; "1 234,5" loses its blank and gives 1234.5. An empty text or one
// that still does not convert, such as "1.2.3" with its two points, gives 0.
double ParseNumberText(const QString& text)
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
        // Without a whole number after the E, the text is not cut; the loop below then drops the
        // letter, so "1.5E" reads as 1.5.
        if (isInteger) {
            exponent = value;
            mantissa = upper.left(e);
        }
    }
    QString kept;
    for (QChar c : mantissa) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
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

QString DigitsToHexId(const QString& text, int length)
{
    const QString digits = ExtractDigits(text);
    // Up to 18 digits fit a signed 64-bit number, so the conversion below cannot overflow; a
    // longer text gives an empty identifier.
    if (digits.isEmpty() || digits.size() > 18)
        return QString();
    const QString hex = QStringLiteral("%1").arg(digits.toLongLong(), 16, 16, QLatin1Char('0')).toUpper();
    // The 16 hex digits are doubled to reach up to 32 characters; a greater length still gives 32.
    // "255" with length 20 becomes 00000000000000FF followed by 0000.
    return (hex + hex).left(length);
}

QString XmlEscaped(const QString& text, bool attribute)
{
    QString result;
    result.reserve(text.size());
    // One pass over the source characters keeps the ampersands of the inserted entities from being
    // escaped again. Double quotes need replacing only inside an attribute value.
    for (QChar c : text) {
        if (c == QLatin1Char('&'))
            result += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            result += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            result += QStringLiteral("&gt;");
        else if (attribute && c == QLatin1Char('"'))
            result += QStringLiteral("&quot;");
        else
            result += c;
    }
    return result;
}

int AddXmlElement(QStringList& lines, const QString& name, const QString& value)
{
    // A value of blanks only adds no element. The result is the number of lines added, so callers
    // can sum it to learn whether anything was written. Otherwise the value goes in untrimmed and
    // escaped, while the name is inserted as it is and must already be a valid element name.
    if (value.trimmed().isEmpty())
        return 0;
    lines.append(QLatin1Char('<') + name + QLatin1Char('>') + XmlEscaped(value) + QStringLiteral("</") + name +
                 QLatin1Char('>'));
    return 1;
}
