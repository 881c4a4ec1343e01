#pragma once
// Plain routines of the hazard module's windows: numbers from loosely typed text, numbers for
// display and statements, periods in Russian, padding and replacing texts, lists as conditions and
// probits as probabilities.

#include "platform/text/DateTime.h"

#include <QString>
#include <QVariantList>

namespace heldra {

// The Index-th (from 1) Separator-ended item of Text; empty when there are fewer.
QString ExtractDelimitedItem(const QString& text, const QString& separator, int index);
// A number from text with "," or "." as the decimal mark and an optional exponent after "E"; 0 for
// anything that does not read.
long double ParseNumberText(const QString& text);
// The digits and "-" of the text with "," and "." as "."; an empty text gives an empty result, a text
// without such characters leaves Result as it was.
void CleanNumberText(const QString& text, QString& result);
// "0" or "0.00..." with Decimals zeros; 0 or not a number gives "---".
QString FormatFloatOrDash(int decimals, double value);
// "3,25" as "3.25"; an empty text gives Default; Quote 1 puts the result between apostrophes.
QString FormatSqlNumberText(const QString& text, const QString& defaultText, int quote);
QString ExtractDigits(const QString& text);
QString AddTrailingBackslash(const QString& path);
QString PadToLength(const QString& text, const QString& fill, int length, bool atEnd);
// "9:5:0" with ":" gives "09:05:00".
QString PadDateTimeParts(const QString& text, const QString& separator);
// Replaces until no Old is left (a replacement that forms a new Old is replaced too); IgnoreCase 1
// upper-cases everything first.
QString ReplaceAllText(const QString& text, const QString& oldText, const QString& newText, int ignoreCase);

// A list turned into a condition on one column: for display, "id='12' or id='15'"; for SQL, the
// column with "?" marks and the values to bind.
struct TListCondition
{
    QString DisplayText;
    QString SqlText;
    QVariantList Values;
};
// Apostrophes are dropped from List; items are taken up to the first empty one. Column must be a
// column name of the caller's own statement, never outside text.
TListCondition ListToSqlCondition(const QString& list, const QString& separator, const QString& column,
                                  const QString& quote, const QString& op);

QString FormatPeriodText(TDateTime startDate, TDateTime endDate);
// "Январь" to "Декабрь"; "???" for any other number.
QString MonthName(int month);

// The probability in percent of the probit by the probit table of the kind.
double ProbitToPercent(int probitKind, double probit);
long double InterpolateLinear(long double x, long double x1, long double x0, long double f1, long double f0);
bool IsNumberInWorkingRange(double value);
double NanToZero(double value);
double PointDistance(double x1, double y1, double x2, double y2);

}   // namespace heldra
