#pragma once
// Small text and number routines the modules share: padding and fitting texts, digits and items of
// texts, numbers typed loosely or written into SQL texts and reports. Pure functions.

#include <QChar>
#include <QString>

// ---- fitting texts ----
// Fill added again and again behind (Append) or in front until the length is reached or passed.
QString PadToLength(const QString& text, const QString& fill, int length, bool append);
// Longer texts keep their last Width characters, shorter ones get Fill in front up to the width.
QString RightAlignText(const QString& text, int width, QChar fill);
// Count copies of Ch; empty for a count of 0 or below.
QString RepeatChar(QChar ch, int count);
// Ch in front of (PadLeftWith) or behind (PadRightWith) the text up to Width; never shortens it.
QString PadLeftWith(QChar ch, const QString& text, int width);
QString PadRightWith(QChar ch, const QString& text, int width);
QString PadLeft(const QString& text, int width);    // with blanks
QString PadRight(const QString& text, int width);   // with blanks
// Shorter texts filled up to the length (in front in mode 1, else behind), longer ones cut.
QString FitToLength(const QString& text, int length, int mode, const QString& fill);
// Day and month with two digits, each followed by Separator, then the year.
QString FormatDateText(int day, int month, int year, const QString& separator);
// "9:5:0" with ":" gives "09:05:00".
QString PadDateTimeParts(const QString& text, const QString& separator);
QString TabIndent(int count);
int CountLeadingBlanks(const QString& text);

// ---- characters and items ----
int CountCharOccurrences(const QString& text, const QString& character);
QString ReplaceChar(const QString& text, const QString& character, const QString& replacement);
// Replaces until no Old is left (a replacement that forms a new Old is replaced too); IgnoreCase 1
// upper-cases everything first.
QString ReplaceAllText(const QString& text, const QString& oldText, const QString& newText, int ignoreCase);
QString ReplaceQuotesWithBlanks(const QString& text);
QString StripLeadingComma(const QString& text);
QString AddTrailingBackslash(const QString& folder);
QString ExtractDigits(const QString& text);
// Position from 1; false past the end.
bool IsDigitAt(const QString& text, int position);
// The n-th item (from 1) of the text cut at Delimiter; only items followed by a delimiter count.
QString ExtractDelimitedItem(const QString& text, const QString& delimiter, int n);
// Classifier codes cut to their significant digits; an all-zero code becomes empty.
QString DropTrailingZeros(const QString& code);
// The digits as a 64-bit number in 16 hexadecimal digits, twice, cut to Length; empty without digits
// or when they do not fit.
QString DigitsToHexId(const QString& text, int length);

// ---- numbers from typed or imported texts ----
// What ParseNumberText makes of signs and of an exponent that is no whole number.
enum class ENumberSigns
{
    Dropped,   // "-7" reads 7; "1Ex" reads 1 (the exponent is ignored)
    Kept,      // "-7" reads -7; "1Ex" reads 10 (the exponent counts 1)
};
// Digits with "." or "," as separator and an optional exponent after "E"; other characters are
// dropped; 0 for what does not convert.
long double ParseNumberText(const QString& text, ENumberSigns signs);
// The digits and "-" of the text with "," and "." as "."; an empty text gives an empty result, a text
// without such characters leaves Result as it was.
void CleanNumberText(const QString& text, QString& result);

// ---- values for SQL texts, reports and files ----
// The text as an SQL string literal: between apostrophes, each apostrophe inside doubled. For the
// filter texts of pickers and viewers, which are conditions of their own queries and take no
// parameters.
QString SqlTextLiteral(const QString& text);
QString TrimOrNull(const QString& text);
QString QuotedOrDefault(const QString& value, const QString& defaultValue, int quote);
// The first comma made a point (the text after a second comma is dropped); an empty text gives
// Default; Quote 1 puts the result between apostrophes.
QString FormatSqlNumberText(const QString& text, const QString& defaultValue, int quote);
QString CommaToPoint(const QString& text);
// An amount that is not 0 and below the minimum becomes the minimum; general format with a point.
QString FormatAmountWithFloor(double amount, double minimum);
// What FormatFloatOrDash shows for a value that is not a number.
enum class ENotANumber
{
    Formatted,   // as the format pattern writes it
    Dash,        // "---", as for 0
};
// "---" for 0, else exactly Decimals decimals with the local separator.
QString FormatFloatOrDash(double value, int decimals, ENotANumber notANumber);
// The value with at most Digits significant digits, a point as separator and no trailing zeros
// ("2.5", "1e-07").
QString FormatFloatTrimmed(double value, int digits = 15);
