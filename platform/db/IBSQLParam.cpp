#include "platform/db/IBSQLParam.h"

#include "platform/db/IBApi.h"
#include "platform/db/IBDatabase.h"

#include <cmath>

namespace {

constexpr short OctetsCharset = 1;

// The engine's date and time of a platform date-time (days before 1899-12-30 are negative with a
// positive time part).
std::pair<qint64, qint64> engineDateTime(TDateTime value)
{
    const double days = std::trunc(value);
    qint64 date = static_cast<qint64>(days) + EngineToPlatformDays;
    qint64 time = std::llround(std::fabs(value - days) * EngineTimeUnitsPerDay);
    if (time >= EngineTimeUnitsPerDay) {
        time -= EngineTimeUnitsPerDay;
        ++date;
    }
    return {date, time};
}

}

TIBSQLParam::TIBSQLParam(const TIBDatabase* database, QString name) : name_(std::move(name))
{
    database_ = database;
    ind_ = &indicator_;
}

QByteArray TIBSQLParam::blobBytes() const
{
    return buffer_;
}

void TIBSQLParam::store(short sqlType, const void* data, int size, short scale, short charset)
{
    sqlType_ = sqlType;
    scale_ = scale;
    charset_ = charset;
    buffer_ = QByteArray(static_cast<const char*>(data), size);
    data_ = buffer_.constData();
    length_ = size;
    indicator_ = 0;
}

void TIBSQLParam::storeDateTime(short sqlType, qint64 engineDate, qint64 engineTime)
{
    if (sqlType == SQL_TYPE_DATE) {
        const ISC_DATE date = static_cast<ISC_DATE>(engineDate);
        store(sqlType, &date, sizeof date);
    } else if (sqlType == SQL_TYPE_TIME) {
        const ISC_TIME time = static_cast<ISC_TIME>(engineTime);
        store(sqlType, &time, sizeof time);
    } else {
        const ISC_TIMESTAMP stamp{static_cast<ISC_DATE>(engineDate), static_cast<ISC_TIME>(engineTime)};
        store(sqlType, &stamp, sizeof stamp);
    }
}

void TIBSQLParam::Clear()
{
    buffer_.clear();
    indicator_ = -1;
}

void TIBSQLParam::SetAsString(const QString& value)
{
    const QByteArray bytes = database_->EncodeText(value);
    store(SQL_TEXT, bytes.constData(), static_cast<int>(bytes.size()), 0,
          static_cast<short>(database_->CharsetId()));
}

void TIBSQLParam::SetAsInteger(int value)
{
    const ISC_LONG v = value;
    store(SQL_LONG, &v, sizeof v);
}

void TIBSQLParam::SetAsInt64(qint64 value)
{
    const ISC_INT64 v = value;
    store(SQL_INT64, &v, sizeof v);
}

void TIBSQLParam::SetAsDouble(double value)
{
    store(SQL_DOUBLE, &value, sizeof value);
}

void TIBSQLParam::SetAsCurrency(Currency value)
{
    const ISC_INT64 v = value.raw;
    store(SQL_INT64, &v, sizeof v, -4);
}

void TIBSQLParam::SetAsDateTime(TDateTime value)
{
    const auto [date, time] = engineDateTime(value);
    storeDateTime(SQL_TIMESTAMP, date, time);
}

void TIBSQLParam::SetAsDate(TDateTime value)
{
    storeDateTime(SQL_TYPE_DATE, engineDateTime(value).first, 0);
}

void TIBSQLParam::SetAsTime(TDateTime value)
{
    storeDateTime(SQL_TYPE_TIME, 0, engineDateTime(value).second);
}

void TIBSQLParam::SetAsBlob(const QByteArray& bytes)
{
    store(SQL_TEXT, bytes.constData(), static_cast<int>(bytes.size()), 0, OctetsCharset);
}

void TIBSQLParam::SetAsVariant(const QVariant& value)
{
    // an invalid date is Qt's null date, and a date that does not read stays one
    const bool invalidDate = (value.typeId() == QMetaType::QDate && !value.toDate().isValid()) ||
                             (value.typeId() == QMetaType::QDateTime && !value.toDateTime().isValid());
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr || invalidDate) {
        Clear();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString: SetAsString(value.toString()); break;
    case QMetaType::Bool: SetAsInteger(value.toBool() ? 1 : 0); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong: SetAsInt64(value.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: SetAsDouble(value.toDouble()); break;
    case QMetaType::QDate:
        storeDateTime(SQL_TYPE_DATE, value.toDate().toJulianDay() - JulianDayOfEngineDayZero, 0);
        break;
    case QMetaType::QTime:
        storeDateTime(SQL_TYPE_TIME, 0, qint64(value.toTime().msecsSinceStartOfDay()) * 10);
        break;
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        storeDateTime(SQL_TIMESTAMP, stamp.date().toJulianDay() - JulianDayOfEngineDayZero,
                      qint64(stamp.time().msecsSinceStartOfDay()) * 10);
        break;
    }
    case QMetaType::QByteArray: SetAsBlob(value.toByteArray()); break;
    default: SetAsString(value.toString()); break;
    }
}
