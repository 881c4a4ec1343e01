// Feeds arbitrary text (UTF-8) to the number and date readers, and as the pattern to the number and
// date formatters. The raising and the trying forms of a reader must agree, a value read must read
// back the same from its own text, and nothing may crash, hang or take memory without bound.

#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The raising form raises EConvertError exactly when the trying form refuses.
template <typename Value, typename Raising, typename Trying>
void agree(const QString& text, Raising raising, Trying trying)
{
    Value tried{};
    const bool ok = trying(text, tried);
    bool raised = false;
    try {
        (void)raising(text);
    } catch (const EConvertError&) {
        raised = true;
    }
    if (ok == raised)
        std::abort();
}

void readNumbers(const QString& text)
{
    agree<int>(text, [](const QString& t) { return StrToInt(t); },
               [](const QString& t, int& v) { return TryStrToInt(t, v); });
    agree<qint64>(text, [](const QString& t) { return StrToInt64(t); },
                  [](const QString& t, qint64& v) { return TryStrToInt64(t, v); });
    agree<double>(text, [](const QString& t) { return StrToFloat(t); },
                  [](const QString& t, double& v) { return TryStrToFloat(t, v); });
    agree<Currency>(text, [](const QString& t) { return StrToCurr(t); },
                    [](const QString& t, Currency& v) { return TryStrToCurr(t, v); });
    qint64 whole = 0;
    if (TryStrToInt64(text, whole) && StrToInt64(IntToStr(whole)) != whole)
        std::abort();
    double number = 0;
    if (TryStrToFloat(text, number) && std::isfinite(number))
        (void)FloatToStr(number);
    try {
        (void)StrPointToFloat(text);
    } catch (const EConvertError&) {
    }
    (void)ReadNumberText(text, TolerantNumberOptions());
    (void)ReadNumberText(text, PointOrCommaNumberOptions(-1));
    TNumberTextOptions strict;
    strict.ThousandsBlanks = true;
    strict.LetterEndsNumber = true;
    strict.Exponent = true;
    (void)ReadNumberText(text, strict);
    (void)NormalizeNumberTextToPoint(text, QStringLiteral("null"));
    (void)NormalizeNumberTextToComma(text, QString());
    bool flag = false;
    (void)TryStrToBool(text, flag);
}

void readDates(const QString& text)
{
    agree<TDateTime>(text, [](const QString& t) { return StrToDate(t); },
                     [](const QString& t, TDateTime& v) { return TryStrToDate(t, v); });
    agree<TDateTime>(text, [](const QString& t) { return StrToTime(t); },
                     [](const QString& t, TDateTime& v) { return TryStrToTime(t, v); });
    agree<TDateTime>(text, [](const QString& t) { return StrToDateTime(t); },
                     [](const QString& t, TDateTime& v) { return TryStrToDateTime(t, v); });
    TDateTime value = 0;
    if (TryStrToDateTime(text, value))
        (void)DateTimeToStr(value);
    if (TryStrToDate(text, value)) {
        TDateTime again = 0;
        if (!TryStrToDate(DateToStr(value), again) || again != value)
            std::abort();
    }
}

void formatWith(const QString& pattern)
{
    for (const double value : {0.0, -1234.5678, 1e300, std::nan("")})
        (void)FormatFloat(pattern, value);
    (void)FormatDateTime(pattern, EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 58, 999));
    (void)FormatDateTime(pattern, -700000.5);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readNumbers(text);
    readDates(text);
    formatWith(text);
    return 0;
}
