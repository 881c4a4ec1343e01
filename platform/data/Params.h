#pragma once
// Statement parameters: named, typed values that may be NULL.

#include "platform/data/DataSetTypes.h"
#include "platform/text/Currency.h"
#include "platform/text/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class TField;

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParam
{
public:
    TParam() = default;
    explicit TParam(const QString& name, TFieldType type = ftUnknown, TParamType paramType = ptUnknown)
        : Name(name), DataType(type), ParamType(paramType)
    {
    }

    QString Name;
    TFieldType DataType = ftUnknown;
    TParamType ParamType = ptUnknown;

    bool IsNull() const { return !value_.isValid(); }
    void Clear() { value_ = QVariant(); }

    // Variant form (FieldValue.h). Setting converts to DataType, or takes the value's own type
    // while DataType is unknown; EConvertError when the value does not fit DataType.
    QVariant Value() const;
    void SetValue(const QVariant& value);
    // The value in the native form of DataType, as statements bind it.
    const QVariant& NativeValue() const { return value_; }

    // The typed setters also set DataType.
    QString AsString() const;
    void SetAsString(const QString& value);
    int AsInteger() const;
    void SetAsInteger(int value);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    Currency AsCurrency() const;
    void SetAsCurrency(Currency value);
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value);
    void SetAsDate(TDateTime value);
    void SetAsTime(TDateTime value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    QByteArray AsBlob() const;
    void SetAsBlob(const QByteArray& value);
    void SetAsMemo(const QString& value);

    // Takes the field's type and current value.
    void AssignFieldValue(const TField& field);

private:
    void setTyped(TFieldType type, const QVariant& value);
    QVariant convertedTo(TFieldType type) const;

    QVariant value_;
};

class TParams
{
public:
    int Count() const { return static_cast<int>(list_.size()); }
    TParam& operator[](int index) { return *list_[index]; }
    const TParam& operator[](int index) const { return *list_[index]; }

    TParam& CreateParam(TFieldType type, const QString& name, TParamType paramType = ptUnknown);
    void Clear() { list_.clear(); }

    TParam* FindParam(const QString& name) const;        // ignoring case
    TParam* FindParamExact(const QString& name) const;   // case matters
    TParam& ParamByName(const QString& name) const;      // ignoring case; EDatabaseError when absent

private:
    std::vector<std::unique_ptr<TParam>> list_;
};
