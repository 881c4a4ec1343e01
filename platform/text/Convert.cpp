#include "platform/text/Convert.h"

#include "platform/text/Case.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace convert_detail {

[[noreturn]] void fail(TValueKind kind, const QString& text)
{
    throw EConvertError(NotAValueText(text, kind));
}

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// The platform's integer reading: leading blanks, a sign, decimal digits or hexadecimal after '$',
// 'x' or "0x"; nothing may follow (not even a blank). Hexadecimal may use every bit of the type,
// so "$FFFFFFFF" reads as -1 for a 32-bit result.
template <typename T>
bool readInteger(const QString& text, T& result)
{
    using U = std::make_unsigned_t<T>;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n && text[pos] == QLatin1Char(' '))
        ++pos;
    bool negative = false;
    if (pos < n && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+')))
        negative = text[pos++] == QLatin1Char('-');
    bool hex = false;
    if (pos < n && (text[pos] == QLatin1Char('$') || text[pos] == QLatin1Char('x') || text[pos] == QLatin1Char('X'))) {
        hex = true;
        ++pos;
    } else if (pos + 1 < n && text[pos] == QLatin1Char('0')
               && (text[pos + 1] == QLatin1Char('x') || text[pos + 1] == QLatin1Char('X'))) {
        hex = true;
        pos += 2;
    }
    if (pos >= n)
        return false;
    U value = 0;
    if (hex) {
        for (; pos < n; ++pos) {
            const int digit = hexValue(text[pos]);
            if (digit < 0 || value > (std::numeric_limits<U>::max() >> 4))
                return false;
            value = U(value << 4 | U(digit));
        }
        result = T(negative ? U(0 - value) : value);
        return true;
    }
    const U limit = U(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    for (; pos < n; ++pos) {
        if (!isAsciiDigit(text[pos]))
            return false;
        const U digit = U(text[pos].unicode() - '0');
        if (value > (limit - digit) / 10)
            return false;
        value = U(value * 10 + digit);
    }
    result = negative ? T(U(0 - value)) : T(value);
    return true;
}

// The platform's float syntax: blanks, sign, digits with at most one decimal separator (at least one
// digit), an optional exponent, blanks. Gives the text in C form ("-12.5e3") or an empty text.
std::string floatSyntax(const QString& text, QChar decimalSeparator)
{
    std::string c;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] { while (pos < n && text[pos] == QLatin1Char(' ')) ++pos; };
    auto digits = [&] {
        int count = 0;
        for (; pos < n && isAsciiDigit(text[pos]); ++pos, ++count)
            c += char(text[pos].unicode());
        return count;
    };
    skipBlanks();
    if (pos < n && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+')))
        c += char(text[pos++].unicode());
    int mantissa = digits();
    if (pos < n && text[pos] == decimalSeparator) {
        ++pos;
        c += '.';
        mantissa += digits();
    }
    if (mantissa == 0)
        return {};
    if (pos < n && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
        ++pos;
        c += 'e';
        if (pos < n && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+')))
            c += char(text[pos++].unicode());
        if (digits() == 0)
            return {};
    }
    skipBlanks();
    return pos == n ? c : std::string();
}

// Currency from the C form: the exact decimal scaled by 10000, further decimals rounded half to even.
bool currencyFromSyntax(const std::string& c, Currency& result)
{
    const bool negative = c[0] == '-';
    std::string digits;
    long decimals = 0;   // digits after the point
    bool afterPoint = false;
    size_t pos = (c[0] == '-' || c[0] == '+') ? 1 : 0;
    for (; pos < c.size() && c[pos] != 'e'; ++pos) {
        if (c[pos] == '.') {
            afterPoint = true;
        } else {
            digits += c[pos];
            decimals += afterPoint ? 1 : 0;
        }
    }
    long exponent = 0;
    if (pos < c.size()) {
        const char* first = c.data() + pos + 1 + (c[pos + 1] == '+' ? 1 : 0);
        if (std::from_chars(first, c.data() + c.size(), exponent).ec != std::errc())
            return false;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // raw = digits * 10^shift
    const long shift = exponent - decimals + 4;
    const long kept = long(digits.size()) + shift;   // digits before the raw value's point
    if (digits.empty() || kept < 0) {
        result = Currency();   // below a tenth of the fourth decimal's unit
        return true;
    }
    if (kept > 19)
        return false;
    std::uint64_t raw = 0;
    for (long i = 0; i < kept; ++i)
        raw = raw * 10 + std::uint64_t(i < long(digits.size()) ? digits[size_t(i)] - '0' : 0);
    if (kept < long(digits.size())) {
        const char first = digits[size_t(kept)];
        const bool rest = digits.find_first_not_of('0', size_t(kept) + 1) != std::string::npos;
        if (first > '5' || (first == '5' && (rest || raw % 2 == 1)))
            ++raw;
    }
    const std::uint64_t limit = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (raw > limit)
        return false;
    result = Currency::FromRaw(negative ? std::int64_t(0 - raw) : std::int64_t(raw));
    return true;
}

// ---- dates and times: the platform's scanner ----

class DateScanner
{
public:
    DateScanner(const QString& text, const TFormatSettings& s) : t_(text), s_(s) {}

    bool atEnd() const { return pos_ >= t_.size(); }

    void blanks()
    {
        while (pos_ < t_.size() && t_[pos_] == QLatin1Char(' '))
            ++pos_;
    }

    bool character(QChar c)
    {
        blanks();
        if (pos_ < t_.size() && t_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Up to four digits after blanks; `length` gets how many.
    bool number(int& value, int& length)
    {
        blanks();
        const qsizetype start = pos_;
        value = 0;
        while (pos_ < t_.size() && isAsciiDigit(t_[pos_]) && value < 1000)
            value = value * 10 + (t_[pos_++].unicode() - '0');
        length = int(pos_ - start);
        return length > 0;
    }

    bool word(const QString& w)
    {
        if (w.isEmpty() || !QStringView(t_).mid(pos_).startsWith(w, Qt::CaseInsensitive))
            return false;
        pos_ += w.size();
        return true;
    }

    bool date(TDateTime& result)
    {
        enum Order { MDY, DMY, YMD };
        Order order = MDY;
        for (const QChar c : s_.ShortDateFormat) {
            const char16_t u = c.toUpper().unicode();
            if (u == 'Y' || u == 'D' || u == 'M') {
                order = u == 'Y' ? YMD : u == 'D' ? DMY : MDY;
                break;
            }
        }
        int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
        if (!(number(n1, l1) && character(s_.DateSeparator) && number(n2, l2)))
            return false;
        int year = 0, month = 0, day = 0, yearLength = 0;
        if (character(s_.DateSeparator)) {
            if (!number(n3, l3))
                return false;
            switch (order) {
            case MDY: year = n3; yearLength = l3; month = n1; day = n2; break;
            case DMY: year = n3; yearLength = l3; month = n2; day = n1; break;
            case YMD: year = n1; yearLength = l1; month = n2; day = n3; break;
            }
            if (yearLength <= 2) {
                const int window = s_.TwoDigitYearCenturyWindow;
                const int base = QDate::currentDate().year() - window;
                year += base / 100 * 100;
                if (window > 0 && year < base)
                    year += 100;
            }
        } else {
            year = QDate::currentDate().year();
            if (order == DMY) {
                day = n1;
                month = n2;
            } else {
                month = n1;
                day = n2;
            }
        }
        blanks();
        return TryEncodeDate(year, month, day, result);
    }

    bool time(TDateTime& result)
    {
        int baseHour = -1;
        if (word(s_.TimeAMString) || word(QStringLiteral("AM")))
            baseHour = 0;
        else if (word(s_.TimePMString) || word(QStringLiteral("PM")))
            baseHour = 12;
        if (baseHour >= 0)
            blanks();
        int hour = 0, minute = 0, second = 0, msec = 0, length = 0;
        if (!number(hour, length))
            return false;
        if (character(s_.TimeSeparator)) {
            if (!number(minute, length))
                return false;
            if (character(s_.TimeSeparator)) {
                if (!number(second, length))
                    return false;
                if (character(s_.DecimalSeparator) && !number(msec, length))
                    return false;
            }
        }
        if (baseHour < 0) {
            blanks();
            if (word(s_.TimeAMString) || word(QStringLiteral("AM")))
                baseHour = 0;
            else if (word(s_.TimePMString) || word(QStringLiteral("PM")))
                baseHour = 12;
        }
        if (baseHour >= 0) {
            if (hour == 0 || hour > 12)
                return false;
            hour = hour % 12 + baseHour;
        }
        blanks();
        if (hour > 23 || minute > 59 || second > 59 || msec > 999)
            return false;
        result = EncodeTime(hour, minute, second, msec);
        return true;
    }

private:
    const QString& t_;
    const TFormatSettings& s_;
    qsizetype pos_ = 0;
};

// The Str* form over a Try* reader: the value or EConvertError with the message.
template <typename T, typename Reader>
T readOrFail(const QString& text, Reader read, TValueKind kind)
{
    T value{};
    if (!read(text, value))
        fail(kind, text);
    return value;
}

template <typename T, typename Reader>
T readOrDefault(const QString& text, Reader read, T defaultValue)
{
    T value{};
    return read(text, value) ? value : defaultValue;
}

} // namespace convert_detail

using namespace convert_detail;

QString NotAValueText(const QString& text, TValueKind kind)
{
    const char* what = "";
    switch (kind) {
    case TValueKind::Integer: what = "целым числом"; break;
    case TValueKind::Number: what = "числом"; break;
    case TValueKind::Date: what = "датой"; break;
    case TValueKind::Time: what = "временем"; break;
    case TValueKind::DateTime: what = "датой и временем"; break;
    case TValueKind::Boolean: what = "логическим значением"; break;
    }
    return QStringLiteral("«%1» не является %2").arg(text, QString::fromUtf8(what));
}

bool TryStrToInt(const QString& text, int& value) { return readInteger(text, value); }
bool TryStrToInt64(const QString& text, qint64& value) { return readInteger(text, value); }
int StrToInt(const QString& text) { return readOrFail<int>(text, readInteger<int>, TValueKind::Integer); }
qint64 StrToInt64(const QString& text) { return readOrFail<qint64>(text, readInteger<qint64>, TValueKind::Integer); }
int StrToIntDef(const QString& text, int defaultValue) { return readOrDefault(text, readInteger<int>, defaultValue); }
qint64 StrToInt64Def(const QString& text, qint64 defaultValue)
{
    return readOrDefault(text, readInteger<qint64>, defaultValue);
}

bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings)
{
    const std::string c = floatSyntax(text, settings.DecimalSeparator);
    if (c.empty())
        return false;
    double parsed = 0;
    const char* first = c.data() + (c[0] == '+' ? 1 : 0);
    const auto [ptr, ec] = std::from_chars(first, c.data() + c.size(), parsed);
    if (ptr != c.data() + c.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Overflow is an error; an underflow reads as zero.
        if (c.find("e-") == std::string::npos)
            return false;
        parsed = 0;
    }
    value = parsed;
    return true;
}

bool TryStrToFloat(const QString& text, double& value) { return TryStrToFloat(text, value, FormatSettings()); }

double StrToFloat(const QString& text, const TFormatSettings& settings)
{
    return readOrFail<double>(
        text, [&](const QString& t, double& v) { return TryStrToFloat(t, v, settings); }, TValueKind::Number);
}

double StrToFloat(const QString& text) { return StrToFloat(text, FormatSettings()); }

double StrPointToFloat(const QString& text)
{
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = QLatin1Char('.');
    return StrToFloat(text, settings);
}

double StrToFloatDef(const QString& text, double defaultValue)
{
    return readOrDefault(text, [](const QString& t, double& v) { return TryStrToFloat(t, v); }, defaultValue);
}

bool TryStrToCurr(const QString& text, Currency& value)
{
    const std::string c = floatSyntax(text, FormatSettings().DecimalSeparator);
    return !c.empty() && currencyFromSyntax(c, value);
}

Currency StrToCurr(const QString& text) { return readOrFail<Currency>(text, TryStrToCurr, TValueKind::Number); }

bool TryStrToDate(const QString& text, TDateTime& value)
{
    DateScanner scanner(text, FormatSettings());
    return scanner.date(value) && scanner.atEnd();
}

bool TryStrToTime(const QString& text, TDateTime& value)
{
    DateScanner scanner(text, FormatSettings());
    return scanner.time(value) && scanner.atEnd();
}

// A date, optionally followed by a time; or a time alone.
bool TryStrToDateTime(const QString& text, TDateTime& value)
{
    DateScanner scanner(text, FormatSettings());
    TDateTime date = 0;
    TDateTime time = 0;
    if (scanner.date(date) && (scanner.atEnd() || (scanner.time(time) && scanner.atEnd()))) {
        value = date >= 0 ? date + time : date - time;
        return true;
    }
    return TryStrToTime(text, value);
}

TDateTime StrToDate(const QString& text)
{
    return readOrFail<TDateTime>(text, TryStrToDate, TValueKind::Date);
}

TDateTime StrToTime(const QString& text)
{
    return readOrFail<TDateTime>(text, TryStrToTime, TValueKind::Time);
}

TDateTime StrToDateTime(const QString& text)
{
    return readOrFail<TDateTime>(text, TryStrToDateTime, TValueKind::DateTime);
}

TDateTime StrToDateDef(const QString& text, TDateTime defaultValue)
{
    return readOrDefault(text, TryStrToDate, defaultValue);
}

// A number (non-zero is true) or the words True / False in any case.
bool TryStrToBool(const QString& text, bool& value)
{
    double number = 0;
    if (TryStrToFloat(text, number)) {
        value = number != 0;
        return true;
    }
    if (AnsiSameText(text, QStringLiteral("True")) || AnsiSameText(text, QStringLiteral("False"))) {
        value = AnsiSameText(text, QStringLiteral("True"));
        return true;
    }
    return false;
}

bool StrToBool(const QString& text)
{
    return readOrFail<bool>(text, TryStrToBool, TValueKind::Boolean);
}

QString BoolToStr(bool value, bool useBoolStrs)
{
    if (useBoolStrs)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}
