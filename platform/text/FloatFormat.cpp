// Floating-point and currency text: FloatToStr, FloatToStrF, FormatFloat and their currency forms.
// Every routine works on the value's decimal image (its significant digits and decimal exponent)
// and rounds that image half away from zero, as the platform did; binary rounding never enters.
#include "platform/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace floatformat_detail {

// value = 0.d1 d2 d3 ... * 10^exponent; no trailing zeros; no digits for zero.
struct DecimalImage
{
    bool negative = false;
    // 1234.5 is held as the digits "12345" with exponent 4, and 0.05 as "5" with exponent -1.
    int exponent = 0;
    int count = 0;
    // Characters '0' to '9' without a terminator; count says how many are valid. The room suffices
    // for the 20 digits a 64-bit magnitude can have.
    char digits[24] = {};

    bool isZero() const { return count == 0; }
    // Positions outside the stored digits read as '0', so callers can ask for places on either
    // side. For 0.05 the first decimal is digit(-1), a zero, and the second is digit(0), the 5.
    char digit(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }

    void trim()
    {
        while (count > 0 && digits[count - 1] == '0')
            --count;
        if (count == 0) {
            exponent = 0;
            negative = false;   // a value that rounds to zero has no sign
        }
    }

    // Keeps at most `precision` significant digits and `decimals` digits after the point.
    void round(int precision, int decimals)
    {
        // The number of digits to keep, whichever limit is tighter. With 1234.567 and two decimals
        // it is 4 + 2 = 6. Callers pass 9999 decimals when precision alone should count.
        const long long keep = std::min<long long>(precision, static_cast<long long>(exponent) + decimals);
        if (keep < count) {
            // The cut lies at least one place to the left of the first digit, as for 0.0004 with
            // two decimals, so the value is too small to round up.
            if (keep < 0) {
                count = 0;
            } else {
                // The sign is stored apart from the digits, so rounding the magnitude up at 5
                // moves away from zero for negative values too.
                const bool up = digits[keep] >= '5';
                count = int(keep);
                if (up) {
                    // A 9 that takes the carry would become a trailing zero, so it is dropped, and
                    // the carry goes to the digit before it.
                    while (count > 0 && digits[count - 1] == '9')
                        --count;
                    // No digit is left to take the carry, so the value becomes the next power of
                    // ten: 9.996 to two decimals turns from "999" into "1" with exponent 2, which
                    // is 10. 0.005 also comes here, with nothing kept, and becomes 0.01.
                    if (count == 0) {
                        digits[0] = '1';
                        count = 1;
                        ++exponent;
                    } else {
                        ++digits[count - 1];
                    }
                }
            }
        }
        trim();
    }
};

// 18 significant digits, the most the platform's 80-bit conversion produced.
constexpr int MaxDigits = 18;

// Expects a finite value, since the parsing below relies on the scientific layout; FloatToStrF and
// FormatFloat filter out NaN and infinities first. Negative zero compares equal to 0 and so loses
// its sign.
DecimalImage imageOf(double value)
{
    DecimalImage image;
    if (value == 0)
        return image;
    image.negative = value < 0;
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, MaxDigits - 1).ptr;
    // d.ddddddddddddddddde[+-]x...
    image.digits[0] = buffer[0];
    // Skips the point at index 1 and copies the 17 digits after it.
    std::memcpy(image.digits + 1, buffer + 2, MaxDigits - 1);
    image.count = MaxDigits;
    int exponent = 0;
    // The 18 digits and the point fill indexes 0 to 18, so the 'e' is at 19, the sign at 20 and
    // the exponent's digits start at 21. The sign is read by hand because from_chars does not
    // accept a plus.
    std::from_chars(buffer + MaxDigits + 3, end, exponent);
    // The text has one digit before the point but the image has none, hence the added 1:
    // 1.2345e+03 gives exponent 4.
    image.exponent = (buffer[MaxDigits + 2] == '-' ? -exponent : exponent) + 1;
    image.trim();
    return image;
}

DecimalImage imageOf(Currency value)
{
    DecimalImage image;
    image.negative = value.raw < 0;
    // Negates in unsigned arithmetic, because the lowest 64-bit value has no positive counterpart
    // in the signed type.
    const std::uint64_t magnitude = value.raw < 0 ? 0 - std::uint64_t(value.raw) : std::uint64_t(value.raw);
    const auto end = std::to_chars(image.digits, image.digits + sizeof image.digits, magnitude).ptr;
    // Zero is written as the one digit "0", but an image of zero must have no digits.
    image.count = magnitude == 0 ? 0 : int(end - image.digits);
    // The raw value has four decimals. For 1234.5 it is 12345000, eight digits, so the exponent is
    // 4; for 0.0005 it is 5, one digit, so the exponent is -3.
    image.exponent = image.count - 4;
    image.trim();
    return image;
}

// minDigits pads with zeros and does not cut: -5 with two digits gives "-05".
void appendExponent(QString& out, int exponent, bool plusSign, int minDigits)
{
    if (exponent < 0)
        out += QLatin1Char('-');
    else if (plusSign)
        out += QLatin1Char('+');
    const QString number = QString::number(std::abs(exponent));
    for (qsizetype i = number.size(); i < minDigits; ++i)
        out += QLatin1Char('0');
    out += number;
}

void appendIntegerPart(QString& out, const DecimalImage& image, QChar thousands)
{
    if (image.exponent <= 0) {
        out += QLatin1Char('0');
        return;
    }
    for (int i = 0; i < image.exponent; ++i) {
        out += QLatin1Char(image.digit(i));
        // Digits still to come before the point. In 1234567 a separator follows the 1, with six
        // left, and the 4, with three left.
        const int left = image.exponent - i - 1;
        if (!thousands.isNull() && left > 0 && left % 3 == 0)
            out += thousands;
    }
}

// The image (already rounded) in the platform's general form: fixed unless the exponent exceeds the
// precision or the value is below 0.0001.
QString generalText(const DecimalImage& image, int precision, int expDigits, const TFormatSettings& s)
{
    // Zero has no digits, so it must leave before digits[0] is used below.
    if (image.isZero())
        return QStringLiteral("0");
    QString out;
    if (image.negative)
        out += QLatin1Char('-');
    // 0.0001 has exponent -3 and stays fixed, while 0.00001 has exponent -4 and prints as 1E-5.
    if (image.exponent > precision || image.exponent < -3) {
        out += QLatin1Char(image.digits[0]);
        if (image.count > 1) {
            out += s.DecimalSeparator;
            for (int i = 1; i < image.count; ++i)
                out += QLatin1Char(image.digits[i]);
        }
        out += QLatin1Char('E');
        appendExponent(out, image.exponent - 1, false, expDigits);
        return out;
    }
    appendIntegerPart(out, image, QChar());
    const int first = std::max(image.exponent, 0);
    if (image.count > first) {
        out += s.DecimalSeparator;
        // Writes the zeros between the point and the first stored digit: 0.0012 is "12" with
        // exponent -2, so two zeros go out before the 12.
        for (int i = image.exponent; i < 0; ++i)
            out += QLatin1Char('0');
        for (int i = first; i < image.count; ++i)
            out += QLatin1Char(image.digits[i]);
    }
    return out;
}

// Unlike the general form, this one shows exactly `precision` digits and fills up with zeros:
// 1234.5 at precision 3 with two exponent digits gives 1.23E+03.
QString exponentText(const DecimalImage& image, int precision, int expDigits, const TFormatSettings& s)
{
    QString out;
    if (image.negative)
        out += QLatin1Char('-');
    out += QLatin1Char(image.digit(0));
    if (precision > 1) {
        out += s.DecimalSeparator;
        for (int i = 1; i < precision; ++i)
            out += QLatin1Char(image.digit(i));
    }
    out += QLatin1Char('E');
    appendExponent(out, image.isZero() ? 0 : image.exponent - 1, true, expDigits);
    return out;
}

// Fixed text without the sign: the integer part (grouped when `thousands` is set) and `digits`
// decimals.
QString fixedDigits(const DecimalImage& image, int digits, QChar thousands, const TFormatSettings& s)
{
    QString out;
    appendIntegerPart(out, image, thousands);
    if (digits > 0) {
        out += s.DecimalSeparator;
        for (int i = 0; i < digits; ++i)
            out += QLatin1Char(image.digit(image.exponent + i));
    }
    return out;
}

// In the forms '$' is replaced by the currency text and '1' by the number, and anything else is
// copied. The number must come without a sign, as the negative forms bring their own minus or
// brackets. A format index out of range takes the nearest valid one.
QString currencyText(const QString& number, bool negative, const TFormatSettings& s)
{
    static const char* const positive[4] = {"$1", "1$", "$ 1", "1 $"};
    static const char* const negativeForms[16] = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                                                  "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    const char* form = negative ? negativeForms[std::clamp(s.NegCurrFormat, 0, 15)]
                                : positive[std::clamp(s.CurrencyFormat, 0, 3)];
    QString out;
    for (const char* p = form; *p; ++p) {
        if (*p == '$')
            out += s.CurrencyString;
        else if (*p == '1')
            out += number;
        else
            out += QLatin1Char(*p);
    }
    return out;
}

// Takes the image by value because it rounds it. In the general and exponent formats `digits` is
// the least number of exponent digits; in the others it is the number of decimals.
QString imageToText(DecimalImage image, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& s)
{
    precision = std::clamp(precision, 1, MaxDigits + 1);
    digits = std::clamp(digits, 0, MaxDigits);
    switch (format) {
    case TFloatFormat::ffGeneral:
        image.round(precision, 9999);
        return generalText(image, precision, std::clamp(digits, 0, 4), s);
    case TFloatFormat::ffExponent:
        image.round(precision, 9999);
        return exponentText(image, precision, std::clamp(digits, 0, 4), s);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency:
        break;
    }
    image.round(precision, digits);
    // Such a number has more integer digits than the precision vouches for, so it changes to
    // exponent form: 1E20 at precision 18 has exponent 21 and is not written out.
    if (image.exponent > precision)
        return generalText(image, precision, 0, s);
    const QChar thousands = format == TFloatFormat::ffFixed ? QChar() : s.ThousandSeparator;
    const QString number = fixedDigits(image, digits, thousands, s);
    if (format == TFloatFormat::ffCurrency)
        return currencyText(number, image.negative, s);
    // The sign is read after rounding, so -0.001 with two decimals prints as 0.00 without a minus.
    return image.negative ? QLatin1Char('-') + number : number;
}

// Infinities and NaN in the platform's spelling, or an empty text for a finite value.
QString specialText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return {};
}

// ---- FormatFloat patterns ----

// What a section of a pattern asks for.
struct SectionLayout
{
    // For "#,##0.00" the scan yields six placeholders, four of them before the point, firstDigit 1
    // and lastDigit 2: at least one integer digit and two decimals are shown.
    int digitCount = 0;      // placeholders '0' and '#'
    int decimalIndex = -1;   // placeholders before the decimal point
    int firstDigit = 0;      // integer positions (from the point leftwards) that always show a digit
    int lastDigit = 0;       // decimal positions that always show a digit
    bool thousands = false;
    bool scientific = false;
};

bool isQuote(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); }
// An E counts as an exponent only with a sign right after it; a bare E in the pattern is literal
// text.
bool isExponentAt(const QString& f, qsizetype pos)
{
    return (f[pos] == QLatin1Char('E') || f[pos] == QLatin1Char('e')) && pos + 1 < f.size()
        && (f[pos + 1] == QLatin1Char('+') || f[pos + 1] == QLatin1Char('-'));
}

qsizetype skipQuoted(const QString& f, qsizetype pos)
{
    const QChar quote = f[pos++];
    while (pos < f.size() && f[pos] != quote)
        ++pos;
    // For a quote left open this is one past the end of the text, so callers must compare
    // positions with < or >= and not test for equality.
    return pos + 1;
}

// Start of section `index` (0 positive, 1 negative, 2 zero); a missing or empty section gives the first.
qsizetype findSection(const QString& f, int index)
{
    qsizetype pos = 0;
    for (int section = 0; section < index;) {
        if (pos >= f.size())
            return 0;
        // A semicolon inside quotes is text and must not start a new section.
        if (isQuote(f[pos])) {
            pos = skipQuoted(f, pos);
            continue;
        }
        if (f[pos++] == QLatin1Char(';'))
            ++section;
    }
    // In "0.0;;-" the negative section is empty, so negative values use the first. Returning 0
    // also tells applySection that the minus sign is still to be written.
    return pos >= f.size() || f[pos] == QLatin1Char(';') ? 0 : pos;
}

SectionLayout scanSection(const QString& f, qsizetype pos, const TFormatSettings& s)
{
    SectionLayout layout;
    // Larger than the placeholder count of ordinary patterns, so a section without a '0' ends with
    // firstDigit 0.
    int firstZero = 32767;
    int lastZero = 0;
    while (pos < f.size() && f[pos] != QLatin1Char(';')) {
        const QChar c = f[pos];
        if (isQuote(c)) {
            pos = skipQuoted(f, pos);
            continue;
        }
        if (isExponentAt(f, pos)) {
            layout.scientific = true;
            // The zeros after the exponent sign set the exponent's width and must not be counted
            // as digit placeholders.
            pos += 2;
            while (pos < f.size() && f[pos] == QLatin1Char('0'))
                ++pos;
            continue;
        }
        switch (c.unicode()) {
        case '#':
            ++layout.digitCount;
            break;
        case '0':
            firstZero = std::min(firstZero, layout.digitCount);
            ++layout.digitCount;
            lastZero = layout.digitCount;
            break;
        case '.':
            if (layout.decimalIndex == -1)
                layout.decimalIndex = layout.digitCount;
            break;
        case ',':
            layout.thousands = !s.ThousandSeparator.isNull();
            break;
        }
        ++pos;
    }
    // Without a point all placeholders belong to the integer part.
    if (layout.decimalIndex == -1)
        layout.decimalIndex = layout.digitCount;
    layout.firstDigit = std::max(layout.decimalIndex - firstZero, 0);
    layout.lastDigit = std::max(lastZero - layout.decimalIndex, 0);
    if (layout.scientific)
        layout.thousands = false;
    return layout;
}

// Writes the section starting at `pos` for the rounded image.
QString applySection(const QString& f, qsizetype pos, const SectionLayout& layout, const DecimalImage& image,
                     const TFormatSettings& s)
{
    // The digits the integer placeholders show and those after the point.
    int integerCount = 0;     // digits of the integer part
    int fractionStart = 0;    // index into the image of the first decimal digit (may be negative)
    int printedExponent = 0;
    if (layout.scientific) {
        // The placeholders before the point fix how many digits stand there, and the exponent
        // makes up the rest: 1234.5 gives 1.23E+03 in "0.00E+00" but 12.3E+2 in "00.0E+0".
        integerCount = layout.decimalIndex;
        fractionStart = layout.decimalIndex;
        printedExponent = image.isZero() ? 0 : image.exponent - layout.decimalIndex;
    } else {
        integerCount = std::max(image.exponent, 0);
        // Negative for small values, which makes digit() supply the leading zeros: 0.05 in "0.00"
        // reads positions -1 and 0 and shows 05 after the point.
        fractionStart = image.exponent;
    }
    const int fractionCount = image.count - fractionStart;   // digits left for the decimal places

    QString out;
    // A section starting at 0 is the first one and says nothing about the sign. A negative section
    // of its own supplies the sign itself: -2.5 in "0.0;(0.0)" gives (2.5).
    if (image.negative && pos == 0)
        out += QLatin1Char('-');

    auto putInteger = [&](char digit, int place) {
        out += QLatin1Char(digit);
        // Places are counted from the point starting at 1, so the separator follows the digits at
        // places 4, 7 and so on.
        if (layout.thousands && place > 1 && (place - 1) % 3 == 0)
            out += s.ThousandSeparator;
    };
    // The point waits for the first decimal digit, so 3 in "0.##" prints as "3" with no point
    // after it.
    bool pointWritten = false;
    auto putDecimal = [&](char digit) {
        if (!pointWritten) {
            out += s.DecimalSeparator;
            pointWritten = true;
        }
        out += QLatin1Char(digit);
    };

    bool firstPlaceholder = true;
    int place = layout.decimalIndex;   // integer place of the next placeholder, counted from the point
    int decimalPlace = 0;
    while (pos < f.size() && f[pos] != QLatin1Char(';')) {
        const QChar c = f[pos];
        if (isQuote(c)) {
            const qsizetype end = skipQuoted(f, pos);
            out += QStringView(f).mid(pos + 1, end - pos - 2);   // an open quote runs to the end
            pos = end;
            continue;
        }
        if (layout.scientific && isExponentAt(f, pos)) {
            out += c;
            const bool plus = f[pos + 1] == QLatin1Char('+');
            pos += 2;
            int zeros = 0;
            for (; pos < f.size() && f[pos] == QLatin1Char('0'); ++pos)
                ++zeros;
            appendExponent(out, printedExponent, plus, std::min(zeros, 4));
            continue;
        }
        ++pos;
        // Both were already taken into account by scanSection, and the separators are written
        // along with the digits.
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            continue;
        }
        if (c != QLatin1Char('0') && c != QLatin1Char('#')) {
            out += c;
            continue;
        }
        if (firstPlaceholder) {
            // Integer digits beyond the placeholders all go out at the first one.
            firstPlaceholder = false;
            // For 1234 in "0" the digits 1, 2 and 3 go out here with places 4 to 2, and the
            // placeholder itself then writes the 4.
            for (int i = 0; i < integerCount - layout.decimalIndex; ++i)
                putInteger(image.digit(i), integerCount - i);
        }
        if (place > 0) {
            // A place the number reaches shows its digit, one covered by a '0' shows a zero, and
            // one left of all zeros shows nothing: 7 gives "007" in "000" but "7" in "##0".
            if (place <= integerCount)
                putInteger(image.digit(integerCount - place), place);
            else if (place <= layout.firstDigit)
                putInteger('0', place);
            --place;
        } else {
            ++decimalPlace;
            // After the stored digits run out, zeros are added only as far as the last '0' of the
            // pattern: 2.5 gives "2.5" in "0.0#" and "2.50" in "0.00".
            if (decimalPlace <= fractionCount)
                putDecimal(image.digit(fractionStart + decimalPlace - 1));
            else if (decimalPlace <= layout.lastDigit)
                putDecimal('0');
        }
    }
    return out;
}

// FormatFloat over a decimal image; `sign` is the value's sign (-1, 0, 1) choosing the section.
QString formatImage(const QString& format, const DecimalImage& exact, int sign, const TFormatSettings& s)
{
    qsizetype start = findSection(format, sign > 0 ? 0 : sign < 0 ? 1 : 2);
    SectionLayout layout = scanSection(format, start, s);
    DecimalImage image = exact;
    // A scientific pattern limits the significant digits to its placeholders; a fixed one limits
    // the decimals to the placeholders after the point.
    if (layout.scientific)
        image.round(std::max(layout.digitCount, 1), 9999);
    else
        image.round(MaxDigits + 1, layout.digitCount - layout.decimalIndex);
    // With more than 18 integer digits the pattern is set aside for the general form, which starts
    // from the unrounded image.
    if (!layout.scientific && image.exponent > MaxDigits)
        return imageToText(exact, TFloatFormat::ffGeneral, 15, 0, s);
    // A value that rounds to zero moves to the zero section: -0.001 in "0.00;(0.00);-" prints "-".
    // The layout has to be scanned again, as it describes one section only.
    if (image.isZero()) {
        start = findSection(format, 2);
        layout = scanSection(format, start, s);
    }
    return applySection(format, start, layout, image, s);
}

} // namespace floatformat_detail

using namespace floatformat_detail;

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& settings)
{
    const QString special = specialText(value);
    if (!special.isEmpty())
        return special;
    // A double's image holds at most 18 digits; the 19 that imageToText allows are for currency.
    return imageToText(imageOf(value), format, std::min(precision, MaxDigits), digits, settings);
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(value, format, precision, digits, FormatSettings());
}

QString FloatToStr(double value, const TFormatSettings& settings)
{
    // Fifteen digits hide the binary tail: 0.1 + 0.2 prints as 0.3.
    return FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, settings);
}

QString FloatToStr(double value) { return FloatToStr(value, FormatSettings()); }

QString FloatToStrPoint(double value)
{
    // Works on a copy, so the global separator stays as it is.
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = QLatin1Char('.');
    return FloatToStr(value, settings);
}

QString FloatToStrFPoint(double value, TFloatFormat format, int precision, int digits)
{
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = QLatin1Char('.');
    return FloatToStrF(value, format, precision, digits, settings);
}

QString CurrToStrF(Currency value, TFloatFormat format, int digits, const TFormatSettings& settings)
{
    // Every digit of a currency value counts: 19 significant digits cover the whole range.
    const int precision = format == TFloatFormat::ffExponent ? 15 : MaxDigits + 1;
    // A currency value has no NaN or infinity, so there is no special text to check for.
    return imageToText(imageOf(value), format, precision, digits, settings);
}

QString CurrToStrF(Currency value, TFloatFormat format, int digits)
{
    return CurrToStrF(value, format, digits, FormatSettings());
}

// The result has no exponent: the range allows at most 15 integer digits, below the precision of
// 19, and the smallest amount, 0.0001, still prints in fixed form.
QString CurrToStr(Currency value) { return CurrToStrF(value, TFloatFormat::ffGeneral, 0); }

QString FormatFloat(const QString& format, double value, const TFormatSettings& settings)
{
    const QString special = specialText(value);
    if (!special.isEmpty())
        return special;
    if (format.isEmpty())
        return FloatToStr(value, settings);
    // The sign passed is that of the exact value, before rounding, and picks the section whose
    // placeholders then decide the rounding.
    return formatImage(format, imageOf(value), value > 0 ? 1 : value < 0 ? -1 : 0, settings);
}

QString FormatFloat(const QString& format, double value) { return FormatFloat(format, value, FormatSettings()); }

QString FormatCurr(const QString& format, Currency value)
{
    if (format.isEmpty())
        return CurrToStr(value);
    // The sign comes from the raw integer, so no conversion to double takes place on the way.
    return formatImage(format, imageOf(value), value.raw > 0 ? 1 : value.raw < 0 ? -1 : 0, FormatSettings());
}
