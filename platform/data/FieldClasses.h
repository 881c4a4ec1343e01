#pragma once
// The field classes of each data type. A data set creates them from its field definitions
// (TDataSet::GetFieldClass); windows create them as persistent fields (TDataSet::AddField).

#include "platform/data/Field.h"

#include <cstdint>

class TStringField : public TField
{
public:
    TStringField() : TStringField(ftString) {}
    bool FixedChar() const { return dataType_ == ftFixedChar; }
    void SetFixedChar(bool value) { dataType_ = value ? ftFixedChar : ftString; }

    QString AsString() const override;
    void SetAsString(const QString& value) override;
    int AsInteger() const override;
    void SetAsInteger(int value) override;
    qint64 AsLargeInt() const override;
    void SetAsLargeInt(qint64 value) override;
    double AsFloat() const override;
    void SetAsFloat(double value) override;
    Currency AsCurrency() const override;
    void SetAsCurrency(Currency value) override;
    TDateTime AsDateTime() const override;
    void SetAsDateTime(TDateTime value) override;
    bool AsBoolean() const override;
    void SetAsBoolean(bool value) override;

protected:
    explicit TStringField(TFieldType type);
    void GetText(QString& text, bool displayText) const override;
    int DefaultDisplayWidth() const override { return Size > 0 ? Size : 1; }
};

class TWideStringField : public TStringField
{
public:
    TWideStringField() : TStringField(ftWideString) {}
};

// Numbers: right-aligned, shown through DisplayFormat (edited through EditFormat) when set. The
// integer, floating-point and exact forms convert into each other (fractions round half to even).
class TNumericField : public TField
{
public:
    bool Currency = false;   // a float or BCD value shows as money when no format is set

    QString AsString() const override;
    void SetAsString(const QString& value) override;
    int AsInteger() const override;
    void SetAsInteger(int value) override;
    qint64 AsLargeInt() const override;
    void SetAsLargeInt(qint64 value) override;
    double AsFloat() const override;
    void SetAsFloat(double value) override;
    ::Currency AsCurrency() const override;
    void SetAsCurrency(::Currency value) override;
    void SetAsVariant(const QVariant& value) override;
    // Narrows (or widens back) the whole numbers an integer field accepts; a value outside is
    // refused as it is set.
    void SetRange(qint64 minValue, qint64 maxValue);

protected:
    explicit TNumericField(TFieldType type, qint64 minValue = INT64_MIN, qint64 maxValue = INT64_MAX);
    void GetText(QString& text, bool displayText) const override;

private:
    QVariant valueAs(TFieldType type) const;   // the value converted; EConvertError when it cannot be
    void setNumber(const QVariant& value);     // converts to the field's type and checks its range

    qint64 minValue_;
    qint64 maxValue_;
};

class TIntegerField : public TNumericField
{
public:
    TIntegerField() : TNumericField(ftInteger, INT32_MIN, INT32_MAX) {}

protected:
    using TNumericField::TNumericField;
};

class TSmallintField : public TIntegerField
{
public:
    TSmallintField() : TIntegerField(ftSmallint, -32768, 32767) {}
};

class TWordField : public TIntegerField
{
public:
    TWordField() : TIntegerField(ftWord, 0, 65535) {}
};

class TAutoIncField : public TIntegerField
{
public:
    TAutoIncField() : TIntegerField(ftAutoInc, INT32_MIN, INT32_MAX) {}
};

class TLargeintField : public TNumericField
{
public:
    TLargeintField() : TNumericField(ftLargeint) {}
};

class TFloatField : public TNumericField
{
public:
    TFloatField() : TFloatField(ftFloat) {}

protected:
    explicit TFloatField(TFieldType type) : TNumericField(type) { Precision = 15; }
};

// Money as the original platform held it in a field: a double, so every decimal of a computed
// value is kept; AsCurrency gives the exact four-decimal type for arithmetic.
class TCurrencyField : public TFloatField
{
public:
    TCurrencyField() : TFloatField(ftCurrency) { Currency = true; }
};

// Exact decimals (NUMERIC/DECIMAL columns): the value is a Currency, Size its decimals.
class TBCDField : public TNumericField
{
public:
    TBCDField() : TNumericField(ftBCD) { Size = 4; }
};

class TBooleanField : public TField
{
public:
    TBooleanField() : TField(ftBoolean) {}
    // "TrueText;FalseText", used for both reading and writing the field as text.
    QString DisplayValues() const { return displayValues_; }
    void SetDisplayValues(const QString& value);

    QString AsString() const override;
    void SetAsString(const QString& value) override;
    bool AsBoolean() const override;
    void SetAsBoolean(bool value) override;

private:
    QString displayValues_ = QStringLiteral("True;False");
    QString trueText_ = QStringLiteral("True");
    QString falseText_ = QStringLiteral("False");
};

// Date, time and date-time values; texts in the format settings' short date and long time forms
// unless DisplayFormat (a FormatDateTime pattern) is set.
class TDateTimeField : public TField
{
public:
    TDateTimeField() : TDateTimeField(ftDateTime) {}

    QString AsString() const override;
    void SetAsString(const QString& value) override;
    double AsFloat() const override;
    void SetAsFloat(double value) override;
    TDateTime AsDateTime() const override;
    void SetAsDateTime(TDateTime value) override;

protected:
    explicit TDateTimeField(TFieldType type) : TField(type) {}
    void GetText(QString& text, bool displayText) const override;
};

class TDateField : public TDateTimeField
{
public:
    TDateField() : TDateTimeField(ftDate) {}
};

class TTimeField : public TDateTimeField
{
public:
    TTimeField() : TDateTimeField(ftTime) {}
};

// Bytes: a memo holds text (stored as UTF-8), other binary values read as text one character a
// byte. Grids show the kind of value ("(MEMO)", "(Blob)" when empty), not the value.
class TBinaryField : public TField
{
public:
    QString AsString() const override;
    void SetAsString(const QString& value) override;
    QByteArray AsBytes() const override;
    void SetAsBytes(const QByteArray& value) override;   // an empty blob is stored as NULL

protected:
    explicit TBinaryField(TFieldType type) : TField(type) {}
    void GetText(QString& text, bool displayText) const override;
};

class TBlobField : public TBinaryField
{
public:
    TBlobField() : TBinaryField(ftBlob) {}
    bool IsBlob() const override { return true; }

protected:
    using TBinaryField::TBinaryField;
};

class TMemoField : public TBlobField
{
public:
    TMemoField() : TBlobField(ftMemo) {}
};

class TBytesField : public TBinaryField
{
public:
    TBytesField() : TBinaryField(ftBytes) {}
};
