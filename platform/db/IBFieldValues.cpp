#include "platform/db/IBFieldValues.h"

#include "platform/db/IBApi.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBSQLParam.h"
#include "platform/db/IBXSQLVAR.h"
#include "platform/text/DateTime.h"

#include <cstring>
#include <new>
#include <utility>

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

namespace {

// Replaces the variant's value by one built in place: the value is computed first (it may throw),
// then the variant is rebuilt without a temporary variant moved in.
template <typename T>
void place(QVariant& target, T&& value)
{
    target.~QVariant();
    new (&target) QVariant(std::forward<T>(value));
}

void placeConverted(const TIBValue& value, TFieldType type, QVariant& target)
{
    switch (type) {
    case ftString:
    case ftFixedChar:
    case ftWideString: return place(target, value.AsString());
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc: return place(target, value.AsInteger());
    case ftLargeint: return place(target, value.AsInt64());
    case ftBoolean: return place(target, value.AsInteger() != 0);
    case ftFloat:
    case ftCurrency: return place(target, value.AsDouble());
    case ftBCD: return place(target, QVariant::fromValue(value.AsCurrency()));
    case ftDate:
    case ftTime:
    case ftDateTime: return place(target, value.AsDateTime());
    case ftMemo: return place(target, value.AsString().toUtf8());
    case ftBlob:
    case ftBytes: return place(target, value.AsBlob());
    case ftUnknown: break;
    }
    target.clear();
}

}   // namespace

// A value that fails to convert leaves the target NULL.
void PlaceNativeValue(const TIBValue& value, TFieldType type, QVariant& target)
{
    if (value.IsNull()) {
        if (target.isValid())
            target.clear();
        return;
    }
    try {
        placeConverted(value, type, target);
    } catch (...) {
        target.clear();
        throw;
    }
}

QVariant NativeValueOf(const TIBValue& value, TFieldType type)
{
    QVariant native;
    PlaceNativeValue(value, type, native);
    return native;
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
    fieldType_ = FieldTypeOfColumn(*this).type;
    kind_ = kindOf(sqlType_, fieldType_);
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

// The kinds most columns are of read straight from the row copy, the rest through View.
TIBRowColumn::Kind TIBRowColumn::kindOf(short sqlType, TFieldType fieldType)
{
    switch (fieldType) {
    case ftSmallint:
    case ftInteger: return Kind::Integer;
    case ftLargeint: return Kind::Largeint;
    case ftFloat: return sqlType == SQL_DOUBLE ? Kind::Double : Kind::General;
    case ftDate: return sqlType == SQL_TYPE_DATE ? Kind::Date : Kind::General;
    case ftDateTime: return sqlType == SQL_TIMESTAMP ? Kind::Timestamp : Kind::General;
    case ftString: return sqlType == SQL_VARYING ? Kind::Varying : Kind::General;
    default: return Kind::General;
    }
}

bool TIBRowColumn::ReadNative(const char* row, QVariant& value)
{
    const char* slot = row + offset_;
    if (ReadEngineValue<short>(slot) < 0) {
        if (value.isValid())
            value.clear();
        return false;
    }
    const char* data = slot + SlotDataOffset;
    switch (kind_) {
    case Kind::Integer: place(value, static_cast<int>(ReadEngineInteger(sqlType_, data))); return true;
    case Kind::Largeint: place(value, ReadEngineInteger(sqlType_, data)); return true;
    case Kind::Double: place(value, ReadEngineValue<double>(data)); return true;
    case Kind::Date: place(value, DateTimeOfEngineDate(ReadEngineValue<ISC_DATE>(data))); return true;
    case Kind::Timestamp:
        place(value, DateTimeOfEngineTimestamp(ReadEngineValue<ISC_TIMESTAMP>(data)));
        return true;
    case Kind::Varying: {
        const char* text = row + ReadEngineValue<qint32>(data);
        place(value, decodeText(text + sizeof(short), ReadEngineValue<short>(text)));
        return true;
    }
    case Kind::General: break;
    }
    View(row);
    PlaceNativeValue(*this, fieldType_, value);
    return value.isValid();
}

QByteArray TIBRowColumn::blobBytes() const
{
    return statement_->ReadBlob(data_);
}
