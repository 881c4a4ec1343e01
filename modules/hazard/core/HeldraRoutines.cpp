#include "modules/hazard/core/HeldraRoutines.h"

#include "modules/hazard/core/DM.h"

#include "platform/text/Format.h"
#include "platform/text/PeriodCalendar.h"

#include <QStringList>
#include <cmath>

namespace heldra {

namespace {

QString NumberChars(const QString& text, QChar decimalMark)
{
    QString kept;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            kept += c;
        else if (c == QLatin1Char('-'))
            kept += c;
        else if (c == QLatin1Char('.') || c == QLatin1Char(','))
            kept += decimalMark;
    }
    return kept;
}

}   // namespace

QString ExtractDelimitedItem(const QString& text, const QString& separator, int index)
{
    if (separator.isEmpty() || index < 1)
        return QString();
    QStringList items = text.split(separator);
    items.removeLast();   // the text after the last separator ends no item
    return index <= items.size() ? items[index - 1] : QString();
}

long double ParseNumberText(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QString upper = text.toUpper();
    const int e = upper.indexOf(QLatin1Char('E'));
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
            mantissa = ParseNumberText(mantissaText);
        else
            mantissa = mantissaText.toInt(&ok), mantissa = ok ? mantissa : 0;
        return mantissa * std::pow(10.0L, sign * exponent);
    }
    bool ok = false;
    const double value = NumberChars(text, QLatin1Char('.')).toDouble(&ok);
    return ok ? value : 0;
}

void CleanNumberText(const QString& text, QString& result)
{
    if (text.isEmpty()) {
        result.clear();
        return;
    }
    const QString kept = NumberChars(text, QLatin1Char('.'));
    if (!kept.isEmpty())
        result = kept;
}

QString FormatFloatOrDash(int decimals, double value)
{
    if (value == 0 || std::isnan(value))
        return QStringLiteral("---");
    QString format = QStringLiteral("0");
    if (decimals > 0)
        format += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return FormatFloat(format, value);
}

QString FormatSqlNumberText(const QString& text, const QString& defaultText, int quote)
{
    if (text.isEmpty())
        return defaultText;
    QString result = text;
    if (text.contains(QLatin1Char(','))) {
        const QStringList items = text.split(QLatin1Char(','));
        result = items[0] + QLatin1Char('.') + items[1];
    }
    return quote == 1 ? QLatin1Char('\'') + result + QLatin1Char('\'') : result;
}

QString ExtractDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

QString AddTrailingBackslash(const QString& path)
{
    return path.endsWith(QLatin1Char('\\')) ? path : path + QLatin1Char('\\');
}

QString PadToLength(const QString& text, const QString& fill, int length, bool atEnd)
{
    QString result = text;
    if (fill.isEmpty())
        return result;
    while (result.size() < length)
        result = atEnd ? result + fill : fill + result;
    return result;
}

QString PadDateTimeParts(const QString& text, const QString& separator)
{
    const QString ended = text + separator;
    QStringList parts;
    for (int i = 1; i <= 3; ++i)
        parts << PadToLength(ExtractDelimitedItem(ended, separator, i), QStringLiteral("0"), 2, false);
    return parts.join(separator);
}

QString ReplaceAllText(const QString& text, const QString& oldText, const QString& newText, int ignoreCase)
{
    QString result = ignoreCase == 1 ? text.toUpper() : text;
    const QString from = ignoreCase == 1 ? oldText.toUpper() : oldText;
    const QString to = ignoreCase == 1 ? newText.toUpper() : newText;
    if (from.isEmpty() || to.contains(from))
        return from.isEmpty() ? result : result.replace(from, to);
    for (int at = result.indexOf(from); at >= 0; at = result.indexOf(from))
        result.replace(at, from.size(), to);
    return result;
}

TListCondition ListToSqlCondition(const QString& list, const QString& separator, const QString& column,
                                  const QString& quote, const QString& op)
{
    TListCondition condition;
    QString plain = list;
    plain.remove(QLatin1Char('\''));
    if (plain.isEmpty() || separator.isEmpty())
        return condition;
    QStringList shown, marks;
    for (const QString& item : plain.split(separator)) {
        if (item.isEmpty())
            break;
        shown << column + quote + item + quote;
        marks << column + QLatin1Char('?');
        condition.Values << item;
    }
    const QString joint = QLatin1Char(' ') + op + QLatin1Char(' ');
    condition.DisplayText = shown.join(joint);
    condition.SqlText = marks.join(joint);
    return condition;
}

QString FormatPeriodText(TDateTime startDate, TDateTime endDate)
{
    return DescribePeriodInWords(startDate, endDate);
}

QString MonthName(int month)
{
    return month >= 1 && month <= 12 ? MonthNameOf(month) : QStringLiteral("???");
}

double ProbitToPercent(int probitKind, double probit)
{
    if (std::isnan(probit) || (probit > 8.09 && probit <= 10000000))
        return 100;
    if (probit > 10000000 || probit < 0)
        return 0;
    const TDM::TProbitBounds bounds = DM->ProbitBounds(probitKind, probit);
    return static_cast<double>(100 * InterpolateLinear(probit, bounds.X1, bounds.X0, bounds.F1, bounds.F0));
}

long double InterpolateLinear(long double x, long double x1, long double x0, long double f1, long double f0)
{
    if (x1 == x0)
        return f0;
    return f0 + (f1 - f0) * (x - x0) / (x1 - x0);
}

bool IsNumberInWorkingRange(double value)
{
    return !std::isnan(value) && std::fabs(value) > 1e-10 && std::fabs(value) < 1e10;
}

double NanToZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

double PointDistance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
}

}   // namespace heldra
