#include "platform/data/FieldClasses.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/EditMask.h"
#include "platform/data/FieldValue.h"
#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"

// ---- strings ----

TStringField::TStringField(TFieldType type) : TField(type)
{
    Size = 20;
}

QString TStringField::AsString() const
{
    return valueOr<QString>(QString());
}

void TStringField::SetAsString(const QString& value)
{
    SetData(value);
}

int TStringField::AsInteger() const { return StrToInt(AsString()); }
void TStringField::SetAsInteger(int value) { SetAsString(IntToStr(value)); }
qint64 TStringField::AsLargeInt() const { return StrToInt64(AsString()); }
void TStringField::SetAsLargeInt(qint64 value) { SetAsString(IntToStr(value)); }
double TStringField::AsFloat() const { return StrToFloat(AsString()); }
void TStringField::SetAsFloat(double value) { SetAsString(FloatToStr(value)); }
Currency TStringField::AsCurrency() const { return StrToCurr(AsString()); }
void TStringField::SetAsCurrency(Currency value) { SetAsString(CurrToStr(value)); }
TDateTime TStringField::AsDateTime() const { return StrToDateTime(AsString()); }
void TStringField::SetAsDateTime(TDateTime value) { SetAsString(DateTimeToStr(value)); }

bool TStringField::AsBoolean() const
{
    const QString s = AsString();
    return !s.isEmpty() && QStringLiteral("TtYy").contains(s[0]);
}

void TStringField::SetAsBoolean(bool value)
{
    SetAsString(value ? QStringLiteral("T") : QStringLiteral("F"));
}

void TStringField::GetText(QString& text, bool displayText) const
{
    text = AsString();
    if (displayText && !EditMask.isEmpty())
        text = FormatMaskText(EditMask, text);
}

// ---- numbers ----

TNumericField::TNumericField(TFieldType type, qint64 minValue, qint64 maxValue)
    : TField(type), minValue_(minValue), maxValue_(maxValue)
{
    Alignment = taRightJustify;
    TypedChars = IsIntegerFieldType(type) ? TTypedChars::Integer : TTypedChars::Number;
}

QVariant TNumericField::valueAs(TFieldType type) const
{
    QVariant value;
    if (!GetData(value))
        return QVariant();
    QVariant converted;
    if (!VariantToNative(type, value, converted))
        throw EConvertError(QStringLiteral("Value %1 of field '%2' does not fit the type %3")
                                .arg(value.toString(), DisplayName(), FieldTypeName(type)));
    return converted;
}

void TNumericField::setNumber(const QVariant& value)
{
    const bool integer = IsIntegerFieldType(dataType_);
    QVariant native;
    if (!VariantToNative(integer ? ftLargeint : dataType_, value, native))
        ConvertError(value.toString(), integer ? TValueKind::Integer : TValueKind::Number);
    if (integer) {
        const qint64 v = native.toLongLong();
        if (v < minValue_ || v > maxValue_)
            DatabaseError(FieldValueMessage(QStringLiteral("%1 вне допустимых пределов (от %2 до %3)")
                                                .arg(v)
                                                .arg(minValue_)
                                                .arg(maxValue_),
                                            DisplayName()));
        if (dataType_ != ftLargeint)
            native = static_cast<int>(v);
    }
    SetData(native);
}

void TNumericField::SetRange(qint64 minValue, qint64 maxValue)
{
    minValue_ = minValue;
    maxValue_ = maxValue;
}

int TNumericField::AsInteger() const { return valueAs(ftInteger).toInt(); }
qint64 TNumericField::AsLargeInt() const { return valueAs(ftLargeint).toLongLong(); }
double TNumericField::AsFloat() const { return valueAs(ftFloat).toDouble(); }
::Currency TNumericField::AsCurrency() const { return valueAs(ftBCD).value<::Currency>(); }
void TNumericField::SetAsInteger(int value) { setNumber(value); }
void TNumericField::SetAsLargeInt(qint64 value) { setNumber(value); }
void TNumericField::SetAsFloat(double value) { setNumber(value); }
void TNumericField::SetAsCurrency(::Currency value) { setNumber(QVariant::fromValue(value)); }

void TNumericField::SetAsVariant(const QVariant& value)
{
    if (value.isValid())
        setNumber(value);
    else
        Clear();
}

void TNumericField::SetAsString(const QString& value)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        Clear();
    else
        setNumber(text);
}

QString TNumericField::AsString() const
{
    QVariant v;
    if (!GetData(v))
        return QString();
    if (IsIntegerFieldType(dataType_))
        return IntToStr(v.toLongLong());
    return dataType_ == ftBCD ? CurrToStr(v.value<::Currency>()) : FloatToStr(v.toDouble());
}

void TNumericField::GetText(QString& text, bool displayText) const
{
    QVariant v;
    if (!GetData(v)) {
        text.clear();
        return;
    }
    const bool exact = dataType_ == ftBCD;
    const QString format = displayText || EditFormat.isEmpty() ? DisplayFormat : EditFormat;
    const TFloatFormat money = displayText ? TFloatFormat::ffCurrency : TFloatFormat::ffFixed;
    const int decimals = FormatSettings().CurrencyDecimals;
    if (!format.isEmpty())
        text = exact ? FormatCurr(format, v.value<::Currency>()) : FormatFloat(format, v.toDouble());
    else if (IsIntegerFieldType(dataType_))
        text = IntToStr(v.toLongLong());
    else if (exact)
        text = Currency ? CurrToStrF(v.value<::Currency>(), money, decimals)
                        : CurrToStr(v.value<::Currency>());
    else
        text = Currency ? FloatToStrF(v.toDouble(), money, Precision, decimals)
                        : FloatToStrF(v.toDouble(), TFloatFormat::ffGeneral, Precision, 0);
}

// ---- booleans ----

void TBooleanField::SetDisplayValues(const QString& value)
{
    displayValues_ = value;
    const int sep = value.indexOf(QLatin1Char(';'));
    trueText_ = sep < 0 ? value : value.left(sep);
    falseText_ = sep < 0 ? QString() : value.mid(sep + 1);
}

bool TBooleanField::AsBoolean() const { return valueOr<bool>(false); }
void TBooleanField::SetAsBoolean(bool value) { SetData(value); }

QString TBooleanField::AsString() const
{
    QVariant v;
    return GetData(v) ? (v.toBool() ? trueText_ : falseText_) : QString();
}

// A text that begins either display value (ignoring case) sets that value, as typed into a grid.
void TBooleanField::SetAsString(const QString& value)
{
    if (value.isEmpty())
        return Clear();
    if (AnsiSameText(value, falseText_.left(value.size())))
        SetAsBoolean(false);
    else if (AnsiSameText(value, trueText_.left(value.size())))
        SetAsBoolean(true);
    else
        ConvertError(value, TValueKind::Boolean);
}

// ---- dates and times ----

QString TDateTimeField::AsString() const
{
    QString text;
    GetText(text, false);
    return text;
}

void TDateTimeField::SetAsString(const QString& value)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return Clear();
    TDateTime moment = 0;
    switch (dataType_) {
    case ftDate:
        if (!TryStrToDate(text, moment))
            ConvertError(text, TValueKind::Date);
        break;
    case ftTime:
        if (!TryStrToTime(text, moment))
            ConvertError(text, TValueKind::Time);
        break;
    default:
        if (!TryStrToDateTime(text, moment))
            ConvertError(text, TValueKind::DateTime);
        break;
    }
    SetAsDateTime(moment);
}

double TDateTimeField::AsFloat() const { return AsDateTime(); }
void TDateTimeField::SetAsFloat(double value) { SetAsDateTime(value); }
TDateTime TDateTimeField::AsDateTime() const { return valueOr<double>(0); }

void TDateTimeField::SetAsDateTime(TDateTime value)
{
    SetData(dataType_ == ftDate ? DateOf(value) : dataType_ == ftTime ? TimeOf(value) : value);
}

void TDateTimeField::GetText(QString& text, bool displayText) const
{
    QVariant v;
    if (!GetData(v)) {
        text.clear();
        return;
    }
    QString format;
    if (displayText && !DisplayFormat.isEmpty())
        format = DisplayFormat;
    else
        format = dataType_ == ftDate   ? QStringLiteral("ddddd")
                 : dataType_ == ftTime ? QStringLiteral("tt")
                                       : QStringLiteral("c");
    text = FormatDateTime(format, v.toDouble());
}

// ---- blobs and bytes ----

QByteArray TBinaryField::AsBytes() const
{
    return valueOr<QByteArray>(QByteArray());
}

void TBinaryField::SetAsBytes(const QByteArray& value)
{
    if (value.isEmpty() && IsBlob())
        Clear();
    else
        SetData(value);
}

QString TBinaryField::AsString() const
{
    const QByteArray bytes = AsBytes();
    return dataType_ == ftMemo ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

void TBinaryField::SetAsString(const QString& value)
{
    SetAsBytes(dataType_ == ftMemo ? value.toUtf8() : value.toLatin1());
}

void TBinaryField::GetText(QString& text, bool) const
{
    text = dataType_ == ftMemo ? QStringLiteral("(Memo)")
           : dataType_ == ftBlob ? QStringLiteral("(Blob)")
                                 : QStringLiteral("(Bytes)");
    if (IsBlob() && !IsNull())
        text = text.toUpper();
}
