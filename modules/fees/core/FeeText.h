#pragma once
// Text, number and date routines of the fee module that platform/text does not already offer:
// stripping characters for XML and file names, tag lines, number texts for statements, base-36
// identifiers, the mapping of list positions to stored codes and period texts. Pure functions.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct Currency;

namespace feecalc {

// ---- texts ----
// Without ! " ' * / ? and backslash.
QString StripXmlUnsafeChars(const QString& text);
// Without double quotes, slashes and backslashes.
QString StripQuotesAndSlashes(const QString& text);
QString ApostrophesToQuotes(const QString& text);
// The part before the first '<'; empty when there is none.
QString TextBeforeTag(const QString& text);
// Appends "<tag>value</tag>" and answers 1 when the trimmed value is not empty and, with SkipZero,
// not a zero number text; else 0.
int AddXmlValueElement(QStringList& lines, const QString& tag, const QString& value, bool skipZero);
// "tag=value" for each "<tag>value</tag>" line of the file (the list cleared first); the number of
// lines read, 0 without a list or a readable file.
int LoadTagValueLines(QStringList* lines, const QString& fileName);

// ---- statement conditions ----
// The condition text on the OKATO prefixes of the ';'-list (up to its first empty item), each one a
// literal with Quote and its digits only without, or every OKATO for an empty list; with
// Conditions, and any of its lines that name KBK. The text goes where no value can be bound (the
// report templates' statements).
QString BuildOkatoKbkFilter(const QString& okatoList, bool quote, const QStringList* conditions = nullptr);

// ---- numbers ----
// 0 for a blank text; "1,5", "1.5" and "1,5,7" read 1.5. Raises EConvertError for no number.
double StrToFloatPointOrComma(const QString& text);
// Fixed notation with Precision significant digits and Digits decimals, the separator a point.
QString FloatToPointText(int precision, int digits, double value);
// "null" for an empty text or a single blank; else the first ',' made '.', in apostrophes with
// Quote. Statements take the result as a bound value, "null" standing for none.
QString SqlNumberOrNull(const QString& text, bool quote);
// Two decimals with a point, as the payment windows show amounts.
QString MoneyText(Currency value);
// Every character is '0', ',' or '.' (true for an empty text).
bool IsZeroNumberText(const QString& text);
// The non-negative number in digits 0-9 and A-Z, at least two of them.
QString IntToBase36(qint64 number);
// Kind 1/2: operation type position <-> APPTYPE; 3/4: budget type position <-> BTYPE; 5/6: document
// type position <-> DTYPE. Any other value or kind gives 0.
int MapComboCode(int value, int kind);

// ---- dates and periods ----
// "Январь" .. "Декабрь" for 1 to 12, "???" otherwise.
QString MonthName(int month);
// "План на ", "I квартал " .. "IV квартал " for 0 to 4, nothing otherwise; then the year and " год".
QString PlanPeriodText(int period, int year);
// yyyy-mm-dd; mode 1 adds "Thh:mm:ssZ".
QString FormatXmlDate(int mode, const QDateTime& date);

// ---- paths ----
// An empty path stays empty; a path ending in ':' or '/' stays as it is; a drive letter gets ":/";
// anything else gets "/".
QString AddPathDelimiter(const QString& path);

}   // namespace feecalc
