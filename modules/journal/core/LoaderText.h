#pragma once
// The small text routines of the reference-data loaders: codes, names, numbers and sampling
// periodicities typed by hand into DBF, text and spreadsheet files. Pure functions. The digits of a
// text, one character replaced by a text and the trimmed text or "null" are platform/text's
// ExtractDigits, ReplaceChar and TrimOrNull.

#include <QString>
#include <QVariant>

namespace tattler {

// The first character as it is, the rest in lower case.
QString CapitalizeFirst(const QString& text);
// The text, or null for an empty one, as a statement's value.
QVariant EmptyAsNull(const QString& text);
// Trimmed; Latin "p" becomes Cyrillic "р" and Latin "H" Cyrillic "Н".
QString LatinLookalikesToCyrillic(const QString& text);
// Exactly four "-" in the text.
bool HasFourDashes(const QString& text);
// The code cut after its last significant digit (1 to 9, the last character not examined) and
// padded with "0" to the next level length of the region tree: 1 or 2 kept digits to 2, 3 to 4,
// 5 or 6 to 7, 8 to 11 to 12; empty when no such digit is found.
QString SignificantCodePrefix(const QString& code);
// Digits with "." or "," as the decimal mark, a leading minus kept, a whole number after "E" as the
// power of ten, every other character dropped; 0 when nothing reads.
double ParseNumberText(const QString& text);
// "0" for an empty text, else its digits and "-" in their order.
QString KeepDigitsAndMinus(const QString& text);
// Trimmed, without blanks, tabs, non-breaking spaces, line breaks and apostrophes.
QString StripBlanksAndQuotes(const QString& text);
// Samples per period of a lower-case periodicity ("12 раз в год" 12, "восемь" 8, "раз в пять лет"
// 1); 0 when the text says nothing of it.
int ParseSampleCount(const QString& text);
// The period of a lower-case periodicity: 1 day, 2 decade, 3 month, 4 quarter, 5 year, 6 five
// years; 0 when none is named.
int ParseSamplePeriod(const QString& text);

}   // namespace tattler
