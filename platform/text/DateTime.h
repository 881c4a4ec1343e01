#pragma once
// The original platform's date-time value: days since 1899-12-30, the fraction being the time of day.

#include <QDate>
#include <QDateTime>
#include <QTime>

using TDateTime = double;

TDateTime EncodeDate(int year, int month, int day);                     // EConvertError when invalid
TDateTime EncodeTime(int hour, int minute, int second, int msec);        // EConvertError when invalid
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);

TDateTime DateFromQt(const QDate& date);
TDateTime DateTimeFromQt(const QDateTime& dateTime);
TDateTime TimeFromQt(const QTime& time);
QDate DateToQt(TDateTime value);
QDateTime DateTimeToQt(TDateTime value);
QTime TimeToQt(TDateTime value);

TDateTime Now();
TDateTime Date();                 // today, no time part
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
// Adds months; the day is clipped to the length of the target month; the time part is kept.
TDateTime IncMonth(TDateTime value, int months = 1);
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
