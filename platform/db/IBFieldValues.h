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
// Sets the parameter from a native value of that type (invalid: NULL).
void SetParamValue(TIBSQLParam& param, TFieldType type, const QVariant& native);

// A result column read from copies of its rows. A row copy holds a fixed slot per column (the
// null indicator, then the value; for a VARCHAR the place of its text) followed by the texts of
// its VARCHARs at their actual length. Describe takes the column of a prepared select and its
// slot's offset and returns the slot's size; TailSize and CopyCurrent copy the value of the row
// the select stands on; View reads from a row copy. Blobs are read through the select's
// connection and transaction.
class TIBRowColumn final : public TIBValue
{
public:
    TIBRowColumn() = default;
    int Describe(const TIBXSQLVAR& column, const TIBSQL& statement, int offset);
    int MaxTailSize() const;                      // bytes a value may add after the slots
    void CopyCurrent(char* row, int& tail) const; // tail: where the next text goes; advanced
    void View(const char* row);

private:
    QByteArray blobBytes() const override;

    const TIBSQL* statement_ = nullptr;
    const char* sourceData_ = nullptr;
    const short* sourceIndicator_ = nullptr;
    bool varying_ = false;
    int rawSize_ = 0;
    int offset_ = 0;
};
