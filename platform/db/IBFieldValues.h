#pragma once
// Firebird values as data-set fields see them: the field type of a result column, the native field
// value of an engine value, the parameter value of a native one, and a column read from a copy of
// a fetched row (the row buffer of TIBCustomDataSet).

#include "platform/data/DataSetTypes.h"
#include "platform/db/IBValue.h"

#include <QVariant>

class TIBSQL;
class TIBSQLParam;
class TIBXSQLVAR;

// SMALLINT/INTEGER/BIGINT without scale: Smallint/Integer/Largeint; with a scale of up to four
// decimals: BCD (Size the decimals, Precision the digits the type holds); with more: Float.
// FLOAT/DOUBLE: Float; DATE, TIME, TIMESTAMP; CHAR: FixedChar, VARCHAR: String (Size in
// characters; OCTETS: Bytes); BLOB SUB_TYPE TEXT: Memo, other blobs: Blob; BOOLEAN.
struct TIBFieldType
{
    TFieldType type = ftUnknown;
    int size = 0;
    int precision = 0;
};
TIBFieldType FieldTypeOfColumn(const TIBValue& column);

// The value in the native form of a field of that type (FieldValue.h); invalid for NULL.
QVariant NativeValueOf(const TIBValue& value, TFieldType type);
// The same, written over the target's value (the path of reading field values).
void PlaceNativeValue(const TIBValue& value, TFieldType type, QVariant& target);
// Sets the parameter from a native value of that type (invalid: NULL).
void SetParamValue(TIBSQLParam& param, TFieldType type, const QVariant& native);

// A result column read from copies of its rows. A row copy holds a fixed slot per column (the
// null indicator, then the value; for a VARCHAR the place of its text) followed by the texts of
// its VARCHARs at their actual length. Describe takes the column of a prepared select and its
// slot's offset and returns the slot's size; TailSize and CopyCurrent copy the value of the row
// the select stands on; View and ReadNative read from a row copy. Blobs are read through the
// select's connection and transaction.
class TIBRowColumn final : public TIBValue
{
public:
    TIBRowColumn() = default;
    int Describe(const TIBXSQLVAR& column, const TIBSQL& statement, int offset);
    int MaxTailSize() const;                      // bytes a value may add after the slots
    void CopyCurrent(char* row, int& tail) const; // tail: where the next text goes; advanced
    void View(const char* row);
    // The value of a row copy in the native form of the column's field type; false for NULL.
    bool ReadNative(const char* row, QVariant& value);

private:
    enum class Kind : unsigned char { General, Integer, Largeint, Double, Date, Timestamp, Varying };
    static Kind kindOf(short sqlType, TFieldType fieldType);
    QByteArray blobBytes() const override;

    const TIBSQL* statement_ = nullptr;
    const char* sourceData_ = nullptr;
    const short* sourceIndicator_ = nullptr;
    bool varying_ = false;
    TFieldType fieldType_ = ftUnknown;
    Kind kind_ = Kind::General;
    int rawSize_ = 0;
    int offset_ = 0;
};
