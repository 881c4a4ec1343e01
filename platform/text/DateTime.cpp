/*
 * Converts between day-count values, calendar fields and Qt's date and time classes. Decoding goes
 * through toStamp, which rounds to whole milliseconds before it splits off the day, so the date
 * and the time of one value agree. In the other direction combine joins a day and a time,
 * subtracting the time before the epoch, where the fraction grows away from zero. Encoding rejects
 * bad fields with EConvertError, while decoding a value out of range gives an invalid QDate.
 */
#include "platform/text/DateTime.h"

#include "platform/text/Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace datetime_detail {

constexpr qint64 MSecsPerDay = 86400000;
const qint64 epochJulianDay = QDate(1899, 12, 30).toJulianDay();

// The value as whole days and milliseconds of the day. The milliseconds are rounded first, so a
// value a hair below midnight reads as the next day; before the epoch the fraction's magnitude is
// the time (-1.25 is 29.12.1899 06:00).
struct Stamp { qint64 days; qint64 msecs; };

Stamp toStamp(TDateTime value)
{
    // The limit keeps the product below about 8.64e16, well inside 64 bits; NaN and infinities
    // could not be cast at all.
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return {0, 0};
    const qint64 total = static_cast<qint64>(std::nearbyint(value * MSecsPerDay));
    const qint64 magnitude = std::llabs(total);
    // For -1.25 the total is -108000000 ms; its magnitude splits into 1 day and 21600000 ms,
    // giving day -1 at 06:00.
    return {total < 0 ? -(magnitude / MSecsPerDay) : magnitude / MSecsPerDay, magnitude % MSecsPerDay};
}

TDateTime combine(double days, double time)
{
    return days >= 0 ? days + time : days - time;
}

} // namespace datetime_detail

using namespace datetime_detail;

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // February is the one month that depends on the year: 29 days in 2000 and 2024, 28 in 1900.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    // The month is checked before the day, and on failure `result` is left untouched.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    result = static_cast<double>(QDate(year, month, day).toJulianDay() - epochJulianDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    // 06:00 is 21600000 ms, which divided by the day's 86400000 gives 0.25.
    return static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + msec) / MSecsPerDay;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    const QDate date = DateToQt(value);
    year = date.year();
    month = date.month();
    day = date.day();
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec)
{
    const qint64 ms = toStamp(value).msecs;
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    msec = int(ms % 1000);
}

TDateTime DateFromQt(const QDate& date)
{
    return date.isValid() ? static_cast<double>(date.toJulianDay() - epochJulianDay) : 0.0;
}

TDateTime TimeFromQt(const QTime& time)
{
    return time.isValid() ? static_cast<double>(time.msecsSinceStartOfDay()) / MSecsPerDay : 0.0;
}

TDateTime DateTimeFromQt(const QDateTime& dateTime)
{
    return combine(DateFromQt(dateTime.date()), TimeFromQt(dateTime.time()));
}

// Values outside the years 1..9999 give an invalid QDate (year 0 in DecodeDate).
QDate DateToQt(TDateTime value)
{
    // toStamp turns NaN into day 0, which would read as 30.12.1899, so such values are refused
    // here first.
    if (!std::isfinite(value) || std::fabs(value) > 3000000.0)
        return {};
    const QDate date = QDate::fromJulianDay(epochJulianDay + toStamp(value).days);
    return date.year() >= 1 && date.year() <= 9999 ? date : QDate();
}

QTime TimeToQt(TDateTime value)
{
    return QTime::fromMSecsSinceStartOfDay(int(toStamp(value).msecs));
}

QDateTime DateTimeToQt(TDateTime value)
{
    return QDateTime(DateToQt(value), TimeToQt(value));
}

TDateTime Now() { return DateTimeFromQt(QDateTime::currentDateTime()); }
TDateTime Date() { return DateFromQt(QDate::currentDate()); }
// Both cut toward zero, so -1.25 gives -1 and -0.25; toStamp uses the fraction's magnitude and
// still reads 06:00.
TDateTime DateOf(TDateTime value) { return std::trunc(value); }
TDateTime TimeOf(TDateTime value) { return value - std::trunc(value); }

TDateTime IncMonth(TDateTime value, int months)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    // Counts months from zero so that years carry by division: 31.01.2024 plus one month is 24289,
    // which gives year 2024, month 2, and the day is cut to 29.
    const int total = year * 12 + (month - 1) + months;
    year = total / 12;
    month = total % 12 + 1;
    day = std::min(day, DaysInAMonth(year, month));
    // combine puts the fraction's sign back to suit the new day, so the time survives crossing the
    // epoch. A result outside the years 1..9999 raises EConvertError in EncodeDate.
    return combine(EncodeDate(year, month, day), std::fabs(value - std::trunc(value)));
}

int YearOf(TDateTime value) { return DateToQt(value).year(); }
int MonthOf(TDateTime value) { return DateToQt(value).month(); }
int DayOf(TDateTime value) { return DateToQt(value).day(); }
