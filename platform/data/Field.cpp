#include "platform/data/Field.h"

#include "platform/data/DataSet.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/FieldValue.h"

bool TField::GetData(QVariant& native) const
{
    if (validating_) {
        native = *validating_;
        return native.isValid();
    }
    if (!dataSet_)
        DatabaseError(QStringLiteral("Field '%1' has no dataset").arg(DisplayName()));
    // A data set sets the value whenever it answers true, so the variant is not cleared first: that
    // would cost as much again as reading the value.
    if (dataSet_->GetFieldData(const_cast<TField*>(this), native))
        return true;
    if (native.isValid())
        native.clear();
    return false;
}

void TField::SetData(const QVariant& native)
{
    if (!dataSet_)
        DatabaseError(QStringLiteral("Field '%1' has no dataset").arg(DisplayName()));
    dataSet_->SetFieldData(this, native);
}

bool TField::IsNull() const
{
    QVariant v;
    return !GetData(v);
}

void TField::Validate(const QVariant& native)
{
    if (!OnValidate)
        return;
    validating_ = &native;
    try {
        OnValidate(this);
    } catch (...) {
        validating_ = nullptr;
        throw;
    }
    validating_ = nullptr;
}

void TField::AccessError(const char* typeName) const
{
    DatabaseError(QStringLiteral("Cannot access field '%1' as type %2")
                      .arg(DisplayName(), QString::fromLatin1(typeName)));
}

QString FieldValueMessage(const QString& reason, const QString& label)
{
    return QStringLiteral("%1: «%2»").arg(reason, label);
}

QString RelabelFieldValueMessage(const QString& message, const QString& label, const QString& newLabel)
{
    const QString tail = FieldValueMessage(QString(), label);
    if (label == newLabel || !message.endsWith(tail))
        return message;
    return FieldValueMessage(message.chopped(tail.size()), newLabel);
}

void TField::ConvertError(const QString& text, TValueKind kind) const
{
    throw EConvertError(FieldValueMessage(NotAValueText(text, kind), DisplayName()));
}

QString TField::AsString() const { AccessError("String"); }
void TField::SetAsString(const QString&) { AccessError("String"); }
int TField::AsInteger() const { AccessError("Integer"); }
void TField::SetAsInteger(int) { AccessError("Integer"); }
qint64 TField::AsLargeInt() const { AccessError("Largeint"); }
void TField::SetAsLargeInt(qint64) { AccessError("Largeint"); }
double TField::AsFloat() const { AccessError("Float"); }
void TField::SetAsFloat(double) { AccessError("Float"); }
Currency TField::AsCurrency() const { AccessError("Currency"); }
void TField::SetAsCurrency(Currency) { AccessError("Currency"); }
TDateTime TField::AsDateTime() const { AccessError("DateTime"); }
void TField::SetAsDateTime(TDateTime) { AccessError("DateTime"); }
bool TField::AsBoolean() const { AccessError("Boolean"); }
void TField::SetAsBoolean(bool) { AccessError("Boolean"); }
QByteArray TField::AsBytes() const { AccessError("Bytes"); }
void TField::SetAsBytes(const QByteArray&) { AccessError("Bytes"); }

QVariant TField::AsVariant() const
{
    QVariant v;
    return GetData(v) ? NativeToVariant(dataType_, v) : QVariant();
}

void TField::SetAsVariant(const QVariant& value)
{
    QVariant native;
    if (!VariantToNative(dataType_, value, native))
        throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                .arg(QString::fromLatin1(value.typeName()), FieldTypeName(dataType_)));
    SetData(native);
}

QString TField::textOf(bool displayText) const
{
    QString text;
    if (OnGetText)
        OnGetText(const_cast<TField*>(this), text, displayText);
    else
        GetText(text, displayText);
    return text;
}

void TField::SetText(const QString& text)
{
    if (OnSetText)
        OnSetText(this, text);
    else
        SetTextValue(text);
}

void TField::GetText(QString& text, bool) const
{
    text = AsString();
}

void TField::SetTextValue(const QString& text)
{
    SetAsString(text);
}

QVariant TField::OldValue() const
{
    return dataSet_ ? dataSet_->GetStateFieldValue(dsOldValue, this) : QVariant();
}

QVariant TField::NewValue() const
{
    return dataSet_ ? dataSet_->GetStateFieldValue(dsNewValue, this) : QVariant();
}

bool TField::CanModify() const
{
    return !ReadOnly && FieldKind != fkCalculated && dataSet_ && dataSet_->CanModify();
}

bool TField::IsValidChar(QChar ch) const
{
    if (ch < QLatin1Char(' ') || TypedChars == TTypedChars::Any)
        return true;
    if (ch.isDigit() || ch == QLatin1Char('+') || ch == QLatin1Char('-'))
        return true;
    return TypedChars == TTypedChars::Number && QStringLiteral(".,eE").contains(ch);
}

void TField::FocusControl()
{
    if (dataSet_ && dataSet_->Active())
        dataSet_->DataEvent(deFocusControl, this);
}

void TField::SetVisible(bool value)
{
    if (visible_ != value) {
        visible_ = value;
        layoutChanged();
    }
}

void TField::SetDisplayLabel(const QString& value)
{
    if (displayLabel_ != value) {
        displayLabel_ = value;
        layoutChanged();
    }
}

void TField::SetDisplayWidth(int value)
{
    if (displayWidth_ != value) {
        displayWidth_ = value;
        layoutChanged();
    }
}

void TField::layoutChanged()
{
    if (dataSet_ && dataSet_->Active())
        dataSet_->DataEvent(deLayoutChange);
}
