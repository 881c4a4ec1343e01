/*
 * Keeps statement parameters as a type and a native value. SetValue, except for an untyped NULL,
 * and the typed setters go through setTyped, which stores nothing unless VariantToNative accepts
 * the value, while AssignFieldValue copies a field's native value unconverted. The numeric, date,
 * boolean and blob readers give zero, false or empty for NULL and otherwise convert through
 * convertedTo; AsString formats the stored value by its type instead. TParams finds parameters by
 * a search in list order, so the first match wins.
 */
#include "platform/data/Params.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/data/FieldValue.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"

QVariant TParam::Value() const
{
    return NativeToVariant(DataType, value_);
}

void TParam::SetValue(const QVariant& value)
{
    const TFieldType type = DataType == ftUnknown ? FieldTypeOfVariant(value) : DataType;
    // NULL has no type to take, so the parameter stays untyped and the next value can still choose
    // its type.
    if (type == ftUnknown && !value.isValid()) {
        value_ = QVariant();
        return;
    }
    setTyped(type, value);
}

void TParam::setTyped(TFieldType type, const QVariant& value)
{
    QVariant native;
    if (!VariantToNative(type, value, native))
        throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                .arg(QString::fromLatin1(value.typeName()), FieldTypeName(type)));
    // Set together and only after the conversion worked, so a failed set keeps the old type and
    // value.
    DataType = type;
    value_ = native;
}

QVariant TParam::convertedTo(TFieldType type) const
{
    QVariant native;
    // Starts from the variant form, since a native date is a plain double and would be read as a
    // number, not as a date.
    if (!VariantToNative(type, Value(), native))
        throw EConvertError(QStringLiteral("Parameter '%1' cannot be read as %2")
                                .arg(Name, FieldTypeName(type)));
    return native;
}

QString TParam::AsString() const
{
    if (IsNull())
        return QString();
    switch (DataType) {
    case ftDate: return DateToStr(value_.toDouble());
    case ftTime: return TimeToStr(value_.toDouble());
    case ftDateTime: return DateTimeToStr(value_.toDouble());
    case ftFloat:
    case ftCurrency: return FloatToStr(value_.toDouble());
    case ftBCD: return CurrToStr(value_.value<Currency>());
    case ftBoolean: return BoolToStr(value_.toBool(), true);
    case ftMemo: return QString::fromUtf8(value_.toByteArray());
    // Latin-1 maps each byte to one character, so arbitrary bytes cannot fail to decode as they
    // could in UTF-8.
    case ftBlob:
    case ftBytes: return QString::fromLatin1(value_.toByteArray());
    default: return value_.toString();
    }
}

// Fractions round half to even: a Float parameter of 2.5 reads as 2, one of 3.5 as 4.
int TParam::AsInteger() const { return IsNull() ? 0 : convertedTo(ftInteger).toInt(); }
qint64 TParam::AsLargeInt() const { return IsNull() ? 0 : convertedTo(ftLargeint).toLongLong(); }
double TParam::AsFloat() const { return IsNull() ? 0 : convertedTo(ftFloat).toDouble(); }
Currency TParam::AsCurrency() const { return IsNull() ? Currency() : convertedTo(ftBCD).value<Currency>(); }
TDateTime TParam::AsDateTime() const { return IsNull() ? 0 : convertedTo(ftDateTime).toDouble(); }
bool TParam::AsBoolean() const { return !IsNull() && convertedTo(ftBoolean).toBool(); }
QByteArray TParam::AsBlob() const { return IsNull() ? QByteArray() : convertedTo(ftBlob).toByteArray(); }

void TParam::SetAsString(const QString& value) { setTyped(ftString, value); }
void TParam::SetAsInteger(int value) { setTyped(ftInteger, value); }
void TParam::SetAsLargeInt(qint64 value) { setTyped(ftLargeint, value); }
void TParam::SetAsFloat(double value) { setTyped(ftFloat, value); }
void TParam::SetAsCurrency(Currency value) { setTyped(ftCurrency, QVariant::fromValue(value)); }
void TParam::SetAsDateTime(TDateTime value) { setTyped(ftDateTime, value); }
void TParam::SetAsDate(TDateTime value) { setTyped(ftDate, value); }
void TParam::SetAsTime(TDateTime value) { setTyped(ftTime, value); }
void TParam::SetAsBoolean(bool value) { setTyped(ftBoolean, value); }
void TParam::SetAsBlob(const QByteArray& value) { setTyped(ftBlob, value); }
void TParam::SetAsMemo(const QString& value) { setTyped(ftMemo, value); }

void TParam::AssignFieldValue(const TField& field)
{
    // AutoInc and Integer both hold an int, so only the type changes and the value can be copied
    // as it is.
    DataType = field.DataType() == ftAutoInc ? ftInteger : field.DataType();
    QVariant native;
    value_ = field.GetData(native) ? native : QVariant();
}

TParam& TParams::CreateParam(TFieldType type, const QString& name, TParamType paramType)
{
    // Each parameter is its own heap object, so the returned reference survives growth of the
    // list, until Clear.
    list_.push_back(std::make_unique<TParam>(name, type, paramType));
    return *list_.back();
}

TParam* TParams::FindParam(const QString& name) const
{
    for (const auto& param : list_)
        if (param->Name.compare(name, Qt::CaseInsensitive) == 0)
            return param.get();
    return nullptr;
}

TParam* TParams::FindParamExact(const QString& name) const
{
    for (const auto& param : list_)
        if (param->Name == name)
            return param.get();
    return nullptr;
}

TParam& TParams::ParamByName(const QString& name) const
{
    TParam* param = FindParam(name);
    if (!param)
        DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
    return *param;
}
