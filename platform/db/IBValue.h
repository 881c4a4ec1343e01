#pragma once
// Reading one value of a statement (a result column or a parameter) in the engine's own form,
// converted only when asked. Conversions follow the platform: scaled integers are exact, texts of
// numbers and dates are read and written with the global format settings.

#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class TIBDatabase;

enum class TIBDataType { Unknown, Text, Varying, Short, Long, Int64, Float, Double, Date, Time, Timestamp, Blob, Boolean };

class TIBValue
{
public:
    TIBDataType DataType() const;
    int Scale() const { return scale_; }          // decimal scale of SMALLINT/INTEGER/BIGINT (<= 0)
    int SubType() const { return subType_; }      // blob sub-type (1: text)
    int Charset() const { return charset_; }      // the engine's character set id of a text
    bool IsTextBlob() const;
    // Characters of a CHAR/VARCHAR value, bytes of the others.
    int Size() const;

    bool IsNull() const { return *ind_ < 0; }
    QString AsString() const;       // empty for NULL
    int AsInteger() const;          // NULL gives 0; fractions are cut off
    qint64 AsInt64() const;
    double AsDouble() const;
    Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    QVariant AsVariant() const;     // an invalid QVariant for NULL
    QByteArray AsBlob() const;      // the bytes of a blob (or of a text)

protected:
    TIBValue() = default;
    ~TIBValue() = default;
    // The bytes of the blob the value names (a result column) or holds (a parameter).
    virtual QByteArray blobBytes() const = 0;
    QString decodeText(const char* data, int size) const;

    short sqlType_ = 0;      // the engine's type code without the null flag
    short subType_ = 0;
    short charset_ = 0;
    short scale_ = 0;
    int length_ = 0;
    const char* data_ = nullptr;
    const short* ind_ = &nullIndicator;
    const TIBDatabase* database_ = nullptr;

    static const short nullIndicator;
};
