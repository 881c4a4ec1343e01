#pragma once
// The original platform's formatting routines, reading the global format settings.

#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

// Format("%s: %5.2f", {name, value}): %s %d %u %f %g %e %n %m %x %p with [index:][-][width][.precision]
// and '*' widths; a directive that does not fit its argument raises EConvertError. The arguments' types
// decide as the platform's did: %d %u %x take integers only, %e %f %g %n %m doubles or Currency
// (QVariant::fromValue), %s texts, %p pointers.
QString Format(const QString& format, const QVariantList& args);
QString Format(const QString& format, const QVariantList& args, const TFormatSettings& settings);

// FormatFloat("#,##0.00", v): '0' '#' '.' ',' 'E+' 'E-' 'e+' 'e-', up to three ';' sections
// (positive; negative; zero), quoted text in '' or "", other characters copied.
QString FormatFloat(const QString& format, double value);
QString FormatFloat(const QString& format, double value, const TFormatSettings& settings);
QString FormatCurr(const QString& format, Currency value);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// General text with 15 significant digits, as the platform's FloatToStr.
QString FloatToStr(double value);
QString FloatToStr(double value, const TFormatSettings& settings);
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& settings);
// FloatToStr with a point as decimal separator whatever the settings say (numbers in files).
QString FloatToStrPoint(double value);
// FloatToStrF with a point as decimal separator whatever the settings say.
QString FloatToStrFPoint(double value, TFloatFormat format, int precision, int digits);
QString CurrToStr(Currency value);
// Currency text from the exact four decimals (no binary rounding).
QString CurrToStrF(Currency value, TFloatFormat format, int digits);
QString CurrToStrF(Currency value, TFloatFormat format, int digits, const TFormatSettings& settings);
QString IntToStr(qint64 value);
QString IntToHex(qint64 value, int digits);

// FormatDateTime("dd.mm.yyyy hh:nn", v): c d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn
// s ss z zzz t tt am/pm a/p ampm / : and quoted text; 'm' after 'h' means minutes.
QString FormatDateTime(const QString& format, TDateTime value);
QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings);
QString DateToStr(TDateTime value);
QString TimeToStr(TDateTime value);
QString DateTimeToStr(TDateTime value);
