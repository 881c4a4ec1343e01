#pragma once
// Field values as data sets hold them and as callers exchange them.
//
// The native form is what a concrete data set stores and hands over in GetFieldData/SetFieldData:
//   strings QString; Smallint, Integer, Word, AutoInc int; Largeint qint64; Boolean bool;
//   Float double; Currency and BCD Currency; Date, Time, DateTime TDateTime (double);
//   Blob, Memo, Bytes QByteArray (a memo holds UTF-8 text).
// The variant form (TField::AsVariant, parameter values, Locate keys) differs only for dates
// (QDate, QTime, QDateTime) and memos (QString). An invalid QVariant is NULL in both forms.

#include "platform/data/DataSetTypes.h"

#include <QString>
#include <QVariant>

QVariant NativeToVariant(TFieldType type, const QVariant& native);
// Converts a value of any variant type (texts read in the current format settings, fractions
// rounded half to even into integers) to the native form of type; false when it cannot be read as
// such or does not fit.
bool VariantToNative(TFieldType type, const QVariant& value, QVariant& native);
// The field type a variant value naturally has (ftUnknown for NULL and foreign types).
TFieldType FieldTypeOfVariant(const QVariant& value);

// Equality of two non-NULL values in the native form of type.
bool SameNativeValue(TFieldType type, const QVariant& a, const QVariant& b);

QString FieldTypeName(TFieldType type);
bool IsStringFieldType(TFieldType type);     // String, FixedChar, WideString
bool IsIntegerFieldType(TFieldType type);    // Smallint, Integer, Word, AutoInc, Largeint
bool IsNumericFieldType(TFieldType type);    // the integers, Float, Currency, BCD
bool IsDateTimeFieldType(TFieldType type);   // Date, Time, DateTime
bool IsBlobFieldType(TFieldType type);       // Blob, Memo
