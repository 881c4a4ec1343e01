#pragma once
// Text to value conversions of the original platform. The Str* forms raise EConvertError (with a
// Russian message, NotAValueText) on input they cannot read; the Try* forms return false; the *Def
// forms return the default.

#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

#include <QString>

// What a text that is not a value of the kind was taken for: «abc» не является числом.
enum class TValueKind { Integer, Number, Date, Time, DateTime, Boolean };
QString NotAValueText(const QString& text, TValueKind kind);

// Decimal, or hex after '$', 'x' or 0x; blanks may lead but nothing may follow ("12 " is no integer).
int StrToInt(const QString& text);
qint64 StrToInt64(const QString& text);
int StrToIntDef(const QString& text, int defaultValue);
qint64 StrToInt64Def(const QString& text, qint64 defaultValue);
bool TryStrToInt(const QString& text, int& value);
bool TryStrToInt64(const QString& text, qint64& value);

// Reads with the global (or given) decimal separator; thousands separators are not accepted.
double StrToFloat(const QString& text);
double StrToFloat(const QString& text, const TFormatSettings& settings);
double StrToFloatDef(const QString& text, double defaultValue);
bool TryStrToFloat(const QString& text, double& value);
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings);
// Reads a number written with a point as decimal separator (numbers in files).
double StrPointToFloat(const QString& text);
Currency StrToCurr(const QString& text);
bool TryStrToCurr(const QString& text, Currency& value);

// Dates in the order of ShortDateFormat with DateSeparator; two-digit years as the platform read them.
TDateTime StrToDate(const QString& text);
TDateTime StrToTime(const QString& text);
TDateTime StrToDateTime(const QString& text);
bool TryStrToDate(const QString& text, TDateTime& value);
bool TryStrToTime(const QString& text, TDateTime& value);
bool TryStrToDateTime(const QString& text, TDateTime& value);
TDateTime StrToDateDef(const QString& text, TDateTime defaultValue);

bool StrToBool(const QString& text);               // "true"/"false"/numbers, EConvertError otherwise
bool TryStrToBool(const QString& text, bool& value);
QString BoolToStr(bool value, bool useBoolStrs = false);   // "-1"/"0", or "True"/"False"
