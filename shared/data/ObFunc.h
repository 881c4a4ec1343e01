#pragma once
// Searching any data set by field values and by edit texts, and copying a record into an
// in-memory data set.

#include "platform/data/DataSet.h"
#include "platform/text/DateTime.h"

#include <QString>
#include <QVariant>
#include <vector>

class TkvMemoryData;

// One key of a search, prepared once for all the records it is tested against.
struct TLocateKey
{
    TField* Field = nullptr;
    bool Null = false;        // the key is NULL: it matches a NULL value (or an empty text)
    bool Text = false;        // a string field: compared as text
    QString TextKey;          // upper-cased when case-insensitive, then right-trimmed
    QVariant Native;          // any other field: the key in the field's native form
    bool Convertible = true;  // false: the key can be no value of the field and matches nothing
};

// KeyFields separated by ";"; KeyValues one value or a QVariantList with one per field.
std::vector<TLocateKey> PrepareLocateKeys(const TDataSet* dataSet, const QString& keyFields,
                                          const QVariant& keyValues, TLocateOptions options);
// A field text against a text key: cut to the key's length for a partial key, then equal
// (ignoring case as the locale does when asked).
bool LocateTextMatches(const QString& fieldText, const TLocateKey& key, TLocateOptions options);
// The key against its field's value in the current record.
bool LocateKeyMatches(const TLocateKey& key, TLocateOptions options);

// Finds the first record whose key fields equal the keys: the current record first, then from the
// first record on; when none matches the cursor stays where it was. Leaves edit mode first.
bool LocateRecord(TDataSet* dataSet, const QString& keyFields, const QVariant& keyValues,
                  TLocateOptions options);

// Gives the target's record (in edit or insert state) the texts of the source's current record:
// by field name, or by the position of the field definitions.
void CopyRecordToMemoryData(TDataSet* source, TkvMemoryData* target, bool byName);

// ---- searching by edit text ----
// Both step row by row (the data controls hear nothing meanwhile and the after-scroll handler runs
// once, after a match); with no match the cursor returns where it was. A row matches when the
// text and the field's edit text are both non-empty and, upper-cased for loCaseInsensitive, equal,
// or for loPartialKey: the edit text begins with the text (one field) or contains it (several).

// FromEdge starts at the first row (forward) or the last; SkipCurrent steps once before testing.
bool LocateByFieldText(TDataSet* dataSet, TField* field, const QString& text, bool fromEdge,
                       bool skipCurrent, bool forward, TLocateOptions options);
// Any of the fields may match. FromCurrent continues after the current row; otherwise the search
// starts at the first row (forward) or the last. An empty list finds nothing.
bool LocateByFieldsText(TDataSet* dataSet, const std::vector<TField*>& fields, const QString& text,
                        bool fromCurrent, bool forward, TLocateOptions options);
// The row test of LocateByFieldsText on the current record (text as given, not upper-cased).
bool FieldsTextMatch(const std::vector<TField*>& fields, const QString& text, TLocateOptions options);

// ---- small routines of the modules ----
// Value rounded to Digits decimals: scaled by 10^Digits (1 for Digits of 0 or less), rounded to an
// integer with halves to the even neighbour, scaled back. Digits above 9 are not supported.
double RoundDigits(double value, int digits);
// The Index-th field (from 1; 1 and below give the first) of a delimited text, trimmed; empty when
// the text has fewer fields.
QString GetDelimitedField(const QString& text, int index, QChar delimiter);
// The text of a number written with a point: with a comma as the local decimal separator the first
// point becomes a comma. A text that is no number raises EConvertError.
double StrToFloatPoint(const QString& text);
// Copies the current record's values, moves to the next record and inserts a new record there with
// them: the comma-separated FieldNames as texts (names that are no field are skipped), or every
// field as a value when FieldNames is empty. The new record stays in insert state.
void DuplicateRecord(TDataSet* dataSet, const QString& fieldNames);
// The standard error box (caption "Ошибка") without an owner window; returns when it is closed.
void ShowErrorBox(const QString& text);
// The real roots of x³ + A·x² + B·x + C = 0. Result 3: three real roots. Result 1: Roots[0] is the
// real root and the other two are Roots[1] ± i·Roots[2]. Result 2: Roots[1] is a double real root.
int SolveCubic(double roots[3], double a, double b, double c);
// The first and last day of a quarter (1..4) of the year; any other quarter gives the whole year.
void QuarterBounds(int quarter, int year, TDateTime& first, TDateTime& last);
int QuarterOfDate(TDateTime date);   // 1..4
int DaysInYear(int year);            // 365 or 366
// The system's name of the user running the program; "Unknown" when it cannot be told.
QString GetWindowsUserName();
