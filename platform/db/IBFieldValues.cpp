#include "platform/db/IBFieldValues.h"

#include "platform/db/IBApi.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBSQLParam.h"
#include "platform/db/IBXSQLVAR.h"
#include "platform/text/DateTime.h"

#include <cstring>

namespace {

constexpr int OctetsCharsetId = 1;
constexpr int SlotDataOffset = sizeof(short);   // the indicator, then the value

TIBFieldType scaledIntegerType(TFieldType plain, int scale, int digits)
{
    if (scale == 0)
        return {plain, 0, 0};
    if (scale >= -4)
        return {ftBCD, -scale, digits};
    return {ftFloat, 0, 0};
}

}   // namespace

TIBFieldType FieldTypeOfColumn(const TIBValue& column)
{
    switch (column.DataType()) {
    case TIBDataType::Short: return scaledIntegerType(ftSmallint, column.Scale(), 4);
    case TIBDataType::Long: return scaledIntegerType(ftInteger, column.Scale(), 9);
    case TIBDataType::Int64: return scaledIntegerType(ftLargeint, column.Scale(), 18);
    case TIBDataType::Float:
    case TIBDataType::Double: return {ftFloat, 0, 0};
    case TIBDataType::Date: return {ftDate, 0, 0};
    case TIBDataType::Time: return {ftTime, 0, 0};
    case TIBDataType::Timestamp: return {ftDateTime, 0, 0};
    case TIBDataType::Text:
        return {column.Charset() == OctetsCharsetId ? ftBytes : ftFixedChar, column.Size(), 0};
    case TIBDataType::Varying:
        return {column.Charset() == OctetsCharsetId ? ftBytes : ftString, column.Size(), 0};
    case TIBDataType::Blob: return {column.IsTextBlob() ? ftMemo : ftBlob, 0, 0};
    case TIBDataType::Boolean: return {ftBoolean, 0, 0};
    case TIBDataType::Unknown: break;
    }
    return {};
}

QVariant NativeValueOf(const TIBValue& value, TFieldType type)
{
    if (value.IsNull())
        return QVariant();
    switch (type) {
    case ftString:
    case ftFixedChar:
    case ftWideString: return value.AsString();
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc: return value.AsInteger();
    case ftLargeint: return value.AsInt64();
    case ftBoolean: return value.AsInteger() != 0;
    case ftFloat:
    case ftCurrency: return value.AsDouble();
    case ftBCD: return QVariant::fromValue(value.AsCurrency());
    case ftDate:
    case ftTime:
    case ftDateTime: return value.AsDateTime();
    case ftMemo: return value.AsString().toUtf8();
    case ftBlob:
    case ftBytes: return value.AsBlob();
    case ftUnknown: break;
    }
    return QVariant();
}

void SetParamValue(TIBSQLParam& param, TFieldType type, const QVariant& native)
{
    if (!native.isValid()) {
        param.Clear();
        return;
    }
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc: param.SetAsInteger(native.toInt()); break;
    case ftLargeint: param.SetAsInt64(native.toLongLong()); break;
    case ftBoolean: param.SetAsInteger(native.toBool() ? 1 : 0); break;
    case ftFloat:
    case ftCurrency: param.SetAsDouble(native.toDouble()); break;
    case ftBCD: param.SetAsCurrency(native.value<Currency>()); break;
    case ftDate: param.SetAsDate(native.toDouble()); break;
    case ftTime: param.SetAsTime(native.toDouble()); break;
    case ftDateTime: param.SetAsDateTime(native.toDouble()); break;
    case ftMemo: param.SetAsString(QString::fromUtf8(native.toByteArray())); break;
    case ftBlob:
    case ftBytes: param.SetAsBlob(native.toByteArray()); break;
    default: param.SetAsString(native.toString()); break;
    }
}

int TIBRowColumn::Describe(const TIBXSQLVAR& column, const TIBSQL& statement, int offset)
{
    TIBValue::operator=(column);   // the description, reading from the statement's row
    statement_ = &statement;
    sourceData_ = data_;
    sourceIndicator_ = ind_;
    varying_ = sqlType_ == SQL_VARYING;
    rawSize_ = varying_ ? static_cast<int>(sizeof(qint32)) : length_;
    offset_ = offset;
    return (SlotDataOffset + rawSize_ + 1) & ~1;   // the next indicator at an even offset
}

int TIBRowColumn::MaxTailSize() const
{
    return varying_ ? (static_cast<int>(sizeof(short)) + length_ + 1) & ~1 : 0;
}

void TIBRowColumn::CopyCurrent(char* row, int& tail) const
{
    char* slot = row + offset_;
    std::memcpy(slot, sourceIndicator_, sizeof(short));
    if (!varying_) {
        std::memcpy(slot + SlotDataOffset, sourceData_, rawSize_);
        return;
    }
    const qint32 place = tail;
    std::memcpy(slot + SlotDataOffset, &place, sizeof place);
    if (*sourceIndicator_ < 0)
        return;
    short length;
    std::memcpy(&length, sourceData_, sizeof length);
    std::memcpy(row + tail, sourceData_, sizeof length + length);
    tail += (static_cast<int>(sizeof length) + length + 1) & ~1;   // the next text at an even place
}

void TIBRowColumn::View(const char* row)
{
    const char* slot = row + offset_;
    ind_ = reinterpret_cast<const short*>(slot);
    if (!varying_) {
        data_ = slot + SlotDataOffset;
        return;
    }
    qint32 place;
    std::memcpy(&place, slot + SlotDataOffset, sizeof place);
    data_ = row + place;
}

QByteArray TIBRowColumn::blobBytes() const
{
    return statement_->ReadBlob(data_);
}
