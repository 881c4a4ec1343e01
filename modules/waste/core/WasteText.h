#pragma once
// Texts, numbers and dates of the waste module: periods in words, numbers for reports, SQL texts and
// XML files, tolerant parsing of typed or imported numbers, and small text routines. Pure functions.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// ---- dates and periods ----
// Day and month with two digits, each followed by Separator, then the year.
QString FormatDateText(int day, int month, int year, const QString& separator);
// The period in words: "2024 год", "Март 2024 года", "I квартал 2024 года", ..., else
// " период с dd.mm.yyyy по dd.mm.yyyy".
QString FormatPeriodText(const QDate& start, const QDate& end);
// "Январь" .. "Декабрь"; "???" for any other number.
QString MonthName(int month);
// Mode 1 the first day, else the last day of quarter 1..4 of the year; any other period: the year.
QDate QuarterBoundaryDate(int period, int year, int mode);
// yyyy-mm-dd, with mode 1 followed by "Thh:mm:ssZ".
QString FormatXmlDate(const QDateTime& date, int mode);

// ---- fitting texts ----
// Fill added again and again behind (Append) or in front until the length is reached or passed.
QString PadToLength(const QString& text, const QString& fill, int length, bool append);
// Longer texts keep their last Width characters, shorter ones get Fill in front up to the width.
QString RightAlignText(const QString& text, int width, QChar fill);
// Shorter texts filled up to the length (in front in mode 1, else behind), longer ones cut.
QString FitToLength(const QString& text, int length, int mode, const QString& fill);
QString TabIndent(int count);
int CountLeadingBlanks(const QString& text);
int CountCharOccurrences(const QString& text, const QString& character);
QString ReplaceChar(const QString& text, const QString& character, const QString& replacement);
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

// ---- numbers and values for SQL texts, reports and XML ----
QString TrimOrNull(const QString& text);
QString QuotedOrDefault(const QString& value, const QString& defaultValue, int quote);
// The first comma made a point (the text after a second comma is dropped).
QString FormatSqlNumberText(const QString& text, const QString& defaultValue, int quote);
QString CommaToPoint(const QString& text);
// An amount that is not 0 and below the minimum becomes the minimum; general format with a point.
QString FormatAmountWithFloor(double amount, double minimum);
// "---" for 0, else exactly Decimals decimals with the local separator.
QString FormatFloatOrDash(double value, int decimals);
// Digits with "." or "," as separator and an optional exponent after "E"; signs and other
// characters are dropped; 0 for what does not convert.
double ParseNumberText(const QString& text);
// The digits as a 64-bit number in 16 hexadecimal digits, twice, cut to Length; empty without digits
// or when they do not fit.
QString DigitsToHexId(const QString& text, int length);
// The text with &, < and > as character entities, in an attribute value also ".
QString XmlEscaped(const QString& text, bool attribute = false);
// Appends "<name>value</name>" (the value escaped) and returns 1; a blank value adds nothing and
// returns 0.
int AddXmlElement(QStringList& lines, const QString& name, const QString& value);
