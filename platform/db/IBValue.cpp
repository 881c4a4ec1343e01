/*
 * Converts one value from the engine's raw bytes into the type the caller asks for. Every getter
 * tests the null indicator first, then picks its conversion by sqlType_, which must carry no null
 * flag. The getters lean on each other: numbers held in texts and blobs go through AsString, and
 * scaled integers become text through AsCurrency or AsDouble. Blob bytes come from the derived
 * class through blobBytes, and unsupported pairs of types raise EIBError.
 */
#include "platform/db/IBValue.h"

#include "platform/db/IBApi.h"
#include "platform/db/IBDatabase.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// A value not yet bound to a buffer points here, so it reads as NULL and its null data_ is not
// touched by the getters.
const short TIBValue::nullIndicator = -1;

namespace {

// Zero or a negative n gives 1. The result fits in 64 bits up to n = 18.
constexpr qint64 powerOfTen(int n)
{
    qint64 result = 1;
    while (n-- > 0)
        result *= 10;
    return result;
}

// Being noreturn, it can close the default branch of a switch in functions that must return a
// value.
[[noreturn]] void raiseConversion()
{
    throw EIBError(QStringLiteral("Недопустимое преобразование данных"));
}

// Texts of numbers from the engine carry a point; typed ones may carry the local separator.
QString withLocalSeparator(QString text)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    text = text.trimmed();
    // Point and comma both count as the decimal mark: with a comma as the local separator, "1.5"
    // and "1,5" both become "1,5".
    text.replace(QLatin1Char('.'), separator).replace(QLatin1Char(','), separator);
    return text;
}

}

TIBDataType TIBValue::DataType() const
{
    switch (sqlType_) {
    case SQL_TEXT: return TIBDataType::Text;
    case SQL_VARYING: return TIBDataType::Varying;
    case SQL_SHORT: return TIBDataType::Short;
    case SQL_LONG: return TIBDataType::Long;
    case SQL_INT64: return TIBDataType::Int64;
    case SQL_FLOAT: return TIBDataType::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TIBDataType::Double;
    case SQL_TYPE_DATE: return TIBDataType::Date;
    case SQL_TYPE_TIME: return TIBDataType::Time;
    case SQL_TIMESTAMP: return TIBDataType::Timestamp;
    case SQL_BLOB: return TIBDataType::Blob;
    case SQL_BOOLEAN: return TIBDataType::Boolean;
    default: return TIBDataType::Unknown;
    }
}

bool TIBValue::IsTextBlob() const
{
    return sqlType_ == SQL_BLOB && subType_ == isc_blob_text;
}

int TIBValue::Size() const
{
    if (sqlType_ != SQL_TEXT && sqlType_ != SQL_VARYING)
        return length_;
    // length_ counts bytes, so a CHAR(10) in UTF8 has length_ 40 and gives 10 characters.
    const int bytesPerChar = charset_ == 4 ? 4 : charset_ == 3 ? 3 : 1;   // UTF8, UNICODE_FSS
    return length_ / bytesPerChar;
}

// Character sets without a case of their own are decoded by the connection, or as UTF-8 when the
// value has no database.
QString TIBValue::decodeText(const char* data, int size) const
{
    switch (charset_) {
    case 1: return QString::fromLatin1(data, size);    // OCTETS
    case 3:
    case 4: return QString::fromUtf8(data, size);
    case 52: return FromWin1251(QByteArrayView(data, size));
    default: return database_ ? database_->DecodeText(data, size) : QString::fromUtf8(data, size);
    }
}

QString TIBValue::AsString() const
{
    if (IsNull())
        return {};
    switch (sqlType_) {
    case SQL_TEXT: {
        // A CHAR(n) arrives padded with spaces to n characters times the bytes a character may
        // take; it keeps n characters. A space is one byte in every character set read here, so
        // the padding is cut before decoding and what n needs is put back after.
        int size = length_;
        // For "AB" in a UTF8 CHAR(5), length_ is 20 and size drops to 2. The text is then widened
        // to min(5, 2 + 18) = 5 characters, so no more spaces return than were cut.
        while (size > 0 && data_[size - 1] == ' ')
            --size;
        QString text = decodeText(data_, size);
        const int chars = Size();
        if (text.size() < chars)
            text.resize(std::min<qsizetype>(chars, text.size() + (length_ - size)), QLatin1Char(' '));
        return text;
    }
    case SQL_VARYING:
        // A VARCHAR starts with its length in bytes as a short; the characters follow it.
        return decodeText(data_ + sizeof(short), ReadEngineValue<short>(data_));
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (scale_ == 0)
            return QString::number(AsInt64());
        // Currency holds four decimals, so scales down to -4 print exactly: raw 12345 with scale
        // -2 is 123.45. Finer scales go through double.
        return scale_ >= -4 ? CurrToStr(AsCurrency()) : FloatToStr(AsDouble());
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return FloatToStr(AsDouble());
    case SQL_TYPE_DATE: return DateToStr(AsDateTime());
    case SQL_TYPE_TIME: return TimeToStr(AsDateTime());
    case SQL_TIMESTAMP: return DateTimeToStr(AsDateTime());
    case SQL_BOOLEAN: return QString::number(AsInteger());
    case SQL_BLOB: {
        const QByteArray bytes = blobBytes();
        // Latin-1 maps each byte of a binary blob to the character of the same code, so no byte is
        // lost.
        return IsTextBlob() ? decodeText(bytes.constData(), static_cast<int>(bytes.size()))
                            : QString::fromLatin1(bytes);
    }
    default:
        raiseConversion();
    }
}

qint64 TIBValue::AsInt64() const
{
    if (IsNull())
        return 0;
    switch (sqlType_) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 raw = ReadEngineInteger(sqlType_, data_);
        // Integer division cuts toward zero: raw -1299 with scale -2 gives -12. The floating types
        // below are truncated the same way.
        return scale_ < 0 ? raw / powerOfTen(-scale_) : raw;
    }
    case SQL_BOOLEAN: return data_[0] != 0 ? 1 : 0;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return static_cast<qint64>(std::trunc(AsDouble()));
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB: return StrToInt64(AsString().trimmed());
    default: raiseConversion();
    }
}

int TIBValue::AsInteger() const
{
    // The result is narrowed to int; BIGINT values beyond that range need AsInt64.
    return static_cast<int>(AsInt64());
}

double TIBValue::AsDouble() const
{
    if (IsNull())
        return 0;
    switch (sqlType_) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 raw = ReadEngineInteger(sqlType_, data_);
        return scale_ < 0 ? static_cast<double>(raw) / static_cast<double>(powerOfTen(-scale_))
                          : static_cast<double>(raw);
    }
    case SQL_FLOAT: return ReadEngineValue<float>(data_);
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return ReadEngineValue<double>(data_);
    // Dates and times become their TDateTime number, counted in days with the time as the
    // fraction.
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP: return AsDateTime();
    case SQL_BOOLEAN: return AsInteger();
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB: return StrToFloat(withLocalSeparator(AsString()));
    default: raiseConversion();
    }
}

Currency TIBValue::AsCurrency() const
{
    if (IsNull())
        return {};
    switch (sqlType_) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 raw = ReadEngineInteger(sqlType_, data_);
        // Currency's raw form counts ten-thousandths. Raw 12345 with scale -2 has shift 2 and
        // becomes 1234500, that is 123.4500.
        const int shift = 4 + scale_;   // decimals to add (> 0) or to drop (< 0)
        if (shift >= 0)
            return Currency::FromRaw(raw * powerOfTen(shift));
        return Currency::FromRaw(static_cast<qint64>(
            std::nearbyintl(static_cast<long double>(raw) / powerOfTen(-shift))));
    }
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB: return StrToCurr(withLocalSeparator(AsString()));
    default: return Currency::FromDouble(AsDouble());
    }
}

TDateTime TIBValue::AsDateTime() const
{
    if (IsNull())
        return 0;
    switch (sqlType_) {
    case SQL_TYPE_DATE:
        return DateTimeOfEngineDate(ReadEngineValue<ISC_DATE>(data_));
    case SQL_TYPE_TIME:
        // The engine counts time in ten-thousandths of a second since midnight; dividing by a
        // day's worth gives the fraction, so noon is 0.5.
        return ReadEngineValue<ISC_TIME>(data_) / double(EngineTimeUnitsPerDay);
    case SQL_TIMESTAMP: return DateTimeOfEngineTimestamp(ReadEngineValue<ISC_TIMESTAMP>(data_));
    case SQL_TEXT:
    case SQL_VARYING: return StrToDateTime(AsString().trimmed());
    // AsDouble sends date and time types back to this method, but they are handled above, so the
    // two cannot call each other endlessly.
    default: return AsDouble();
    }
}

QVariant TIBValue::AsVariant() const
{
    if (IsNull())
        return {};
    switch (sqlType_) {
    case SQL_TEXT:
    case SQL_VARYING: return AsString();
    case SQL_SHORT:
    case SQL_LONG:
        // A scaled integer leaves as a double, which may not hold the decimal exactly; AsCurrency
        // is the exact way for up to four decimals.
        return scale_ == 0 ? QVariant(AsInteger()) : QVariant(AsDouble());
    case SQL_INT64:
        return scale_ == 0 ? QVariant(AsInt64()) : QVariant(AsDouble());
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return AsDouble();
    case SQL_TYPE_DATE:
        return QDate::fromJulianDay(ReadEngineValue<ISC_DATE>(data_) + JulianDayOfEngineDayZero);
    case SQL_TYPE_TIME:
        // Ten engine units make one millisecond, so the last digit of the time is dropped.
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ReadEngineValue<ISC_TIME>(data_) / 10));
    case SQL_TIMESTAMP: {
        const auto stamp = ReadEngineValue<ISC_TIMESTAMP>(data_);
        return QDateTime(QDate::fromJulianDay(stamp.timestamp_date + JulianDayOfEngineDayZero),
                         QTime::fromMSecsSinceStartOfDay(static_cast<int>(stamp.timestamp_time / 10)));
    }
    case SQL_BOOLEAN: return data_[0] != 0;
    case SQL_BLOB: return IsTextBlob() ? QVariant(AsString()) : QVariant(blobBytes());
    default: raiseConversion();
    }
}

QByteArray TIBValue::AsBlob() const
{
    if (IsNull())
        return {};
    switch (sqlType_) {
    case SQL_BLOB: return blobBytes();
    // Texts are returned as stored, undecoded and with a CHAR's padding. Other non-blob types are
    // first written as text, then encoded for the connection.
    case SQL_TEXT: return QByteArray(data_, length_);
    case SQL_VARYING: return QByteArray(data_ + sizeof(short), ReadEngineValue<short>(data_));
    default: return database_ ? database_->EncodeText(AsString()) : AsString().toUtf8();
    }
}
