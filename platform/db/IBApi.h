#pragma once
// Internal to platform/db: the client library's header and the status check every call uses.

#include "platform/db/IBError.h"

#include <ibase.h>

#include "platform/text/DateTime.h"

#include <QByteArray>

#include <cstring>

// Raises EIBError from a failed status vector.
[[noreturn]] void RaiseIBError(const ISC_STATUS* status);

inline void IBCheck(const ISC_STATUS* status)
{
    if (status[0] == 1 && status[1] != 0)
        RaiseIBError(status);
}

// Appends a parameter-block item: tag, one length byte, the bytes.
inline void AppendBlockItem(QByteArray& block, char tag, const QByteArray& value)
{
    block.append(tag);
    block.append(static_cast<char>(value.size()));
    block.append(value);
}

// Integers of the info buffers and parameter blocks are little-endian, as isc_vax_integer reads.
long ReadInfoInteger(const char* data, int length);

// The engine counts days from 1858-11-17 (Julian day 2400001), the platform from 1899-12-30; times
// are in 1/10000 s.
inline constexpr int EngineToPlatformDays = 15018;
inline constexpr long long EngineTimeUnitsPerDay = 864000000;
inline constexpr long long JulianDayOfEngineDayZero = 2400001;

// Values in the engine's form, from unaligned bytes.
template <typename T>
T ReadEngineValue(const char* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// The stored integer of a SMALLINT, INTEGER or BIGINT value, before its scale.
inline qint64 ReadEngineInteger(short sqlType, const char* data)
{
    switch (sqlType) {
    case SQL_SHORT: return ReadEngineValue<short>(data);
    case SQL_LONG: return ReadEngineValue<ISC_LONG>(data);
    default: return ReadEngineValue<ISC_INT64>(data);
    }
}

inline TDateTime DateTimeOfEngineDate(ISC_DATE date)
{
    return date - EngineToPlatformDays;
}

inline TDateTime DateTimeOfEngineTimestamp(const ISC_TIMESTAMP& stamp)
{
    const double days = stamp.timestamp_date - EngineToPlatformDays;
    const double time = stamp.timestamp_time / double(EngineTimeUnitsPerDay);
    // The platform counts days before its day zero negative with a positive time part.
    return days >= 0 ? days + time : days - time;
}
