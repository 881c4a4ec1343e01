#include "platform/text/NumberText.h"

#include "platform/text/Rounding.h"

#include <cmath>
#include <cstdlib>

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QLatin1Char('\t');
}

bool IsDecimalMark(QChar c, const TNumberTextOptions& options)
{
    return (options.DecimalPoint && c == QLatin1Char('.')) || (options.DecimalComma && c == QLatin1Char(','));
}

// Whether the blanks from position i on are followed by a letter.
bool LetterFollows(const QString& text, qsizetype i)
{
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i < text.size() && text[i].isLetter();
}

// "+12", "-3": a whole number with an optional sign.
bool ReadExponent(const QString& text, int& exponent)
{
    bool ok = false;
    exponent = text.trimmed().toInt(&ok);
    return ok && !text.trimmed().isEmpty();
}

// The mantissa as "[-]digits[.digits]", or false when it is no number.
bool KeepMantissa(const QString& text, const TNumberTextOptions& options, QString& kept)
{
    const QString body = options.DropOtherCharacters ? text : text.trimmed();
    bool digits = false;
    bool mark = false;
    bool negative = false;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (IsDigit(c)) {
            kept += c;
            digits = true;
        } else if (IsDecimalMark(c, options)) {
            if (mark)
                return false;
            mark = true;
            kept += QLatin1Char('.');
        } else if (digits && options.LetterEndsNumber && (c.isLetter() || (IsBlank(c) && LetterFollows(body, i)))) {
            break;
        } else if (options.KeepMinus && c == QLatin1Char('-') && kept.isEmpty() && !negative) {
            negative = true;
        } else if (c == QLatin1Char('+') && kept.isEmpty() && !options.DropOtherCharacters) {
            continue;
        } else if (options.ThousandsBlanks && digits && !mark && IsBlank(c) && i + 1 < body.size()
                   && IsDigit(body[i + 1])) {
            continue;
        } else if (!options.DropOtherCharacters) {
            return false;
        }
    }
    if (!digits)
        return false;
    if (negative)
        kept.prepend(QLatin1Char('-'));
    return true;
}

}

bool TryReadNumberText(const QString& text, const TNumberTextOptions& options, double& value)
{
    QString mantissa = text;
    int exponent = 0;
    if (options.Exponent) {
        const qsizetype e = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
        if (e >= 0 && ReadExponent(text.mid(e + 1), exponent))
            mantissa = text.left(e);
        else
            exponent = 0;
    }
    QString kept;
    if (!KeepMantissa(mantissa, options, kept))
        return false;
    bool ok = false;
    value = kept.toDouble(&ok);
    if (!ok)
        return false;
    if (exponent != 0)
        value *= std::pow(10.0, exponent);
    return true;
}

double ReadNumberText(const QString& text, const TNumberTextOptions& options)
{
    double value = 0;
    return TryReadNumberText(text, options, value) ? value : options.Default;
}

TNumberTextOptions TolerantNumberOptions()
{
    TNumberTextOptions options;
    options.DropOtherCharacters = true;
    options.KeepMinus = false;
    options.Exponent = true;
    return options;
}

TNumberTextOptions PointOrCommaNumberOptions(double defaultValue)
{
    TNumberTextOptions options;
    options.Default = defaultValue;
    return options;
}

QString KeepNumberChars(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (IsDigit(c) || c == QLatin1Char('+') || c == QLatin1Char(',') || c == QLatin1Char('-')
            || c == QLatin1Char('.'))
            kept += c;
    return kept;
}

namespace {

QString NormalizeNumberText(QString text, QChar from, QChar to, const QString& defaultText)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text[at] = to;
    const QString kept = KeepNumberChars(text);
    return kept.isEmpty() ? defaultText : kept;
}

}

QString NormalizeNumberTextToPoint(const QString& text, const QString& defaultText)
{
    return NormalizeNumberText(text, QLatin1Char(','), QLatin1Char('.'), defaultText);
}

QString NormalizeNumberTextToComma(const QString& text, const QString& defaultText)
{
    return NormalizeNumberText(text, QLatin1Char('.'), QLatin1Char(','), defaultText);
}

double RoundValue(int digits, int mode, int minSignificant, double x)
{
    if (x == 0 || !std::isfinite(x))
        return x == 0 ? 0 : x;
    double scale = std::pow(10.0, digits);
    switch (mode) {
    case 0:
        return double(Round(x * scale)) / scale;
    case 1: {
        // Only the magnitude is scaled, so negative values and values already large enough end too.
        int steps = 0;
        double scaled = x;
        while (std::fabs(scaled) < scale && steps < 400) {
            scaled *= 10;
            ++steps;
        }
        return double(Round(scaled)) / std::pow(10.0, steps);
    }
    case 2: {
        const double least = std::pow(10.0, minSignificant);
        std::int64_t v = Round(x * scale);
        int guard = 0;
        while (std::llabs(v) < least && guard++ < 400) {
            scale *= 10;
            v = Round(x * scale);
        }
        return double(v) / scale;
    }
    default:
        return x;
    }
}

QString FormatFixedOrError(int precision, int decimals, TFloatFormat format, double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("Ошибка");
    if (std::fabs(value) < 1e-32)
        return QStringLiteral("0");
    return FloatToStrF(value, format, precision, decimals);
}

QString FormatFloatTrimmed(TFloatFormat format, int precision, int digits, double value)
{
    const QString text = FloatToStrF(value, format, precision, digits);
    if (!text.contains(FormatSettings().DecimalSeparator))
        return text;
    qsizetype length = text.size();
    while (length > 1 && text[length - 1] == QLatin1Char('0'))
        --length;
    if (length > 1 && text[length - 1] == FormatSettings().DecimalSeparator)
        --length;
    return text.left(length);
}
