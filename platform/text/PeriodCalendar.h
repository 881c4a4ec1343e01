#pragma once
// Calendar routines of reporting periods: quarters, months and years of a date, month names and a
// period told in words. Every routine drops the time of day. Leap years follow the Gregorian rule.

#include "platform/text/DateTime.h"

#include <QString>

TDateTime StartOfQuarterOf(TDateTime date);   // 1 January, 1 April, 1 July or 1 October
TDateTime EndOfQuarterOf(TDateTime date);     // 31 March, 30 June, 30 September or 31 December
int QuarterOf(TDateTime date);                // 1..4
TDateTime StartOfMonthOf(TDateTime date);
TDateTime EndOfMonthOf(TDateTime date);
TDateTime StartOfYearOf(TDateTime date);
TDateTime EndOfYearOf(TDateTime date);

// The forms of MonthNameOf.
inline constexpr int MonthNominative = 0;        // "Январь"
inline constexpr int MonthGenitive = 1;          // "Января"
inline constexpr int MonthGenitiveLower = 11;    // "января"

// The month's name in the form; a number outside 1..12 gives "Месяц с номером " and the number.
QString MonthNameOf(int month, int form = MonthNominative);
// What GetMonthName gives for 13, the number of the whole year's row in monthly tables.
enum class EYearRow
{
    Named,     // "Год"
    Unknown,   // "???", as for any other number outside 1..12
};
// The month's name for 1..12; "???" for other numbers except 13 (see EYearRow).
QString GetMonthName(int month, EYearRow yearRow = EYearRow::Named);

// The period in words: "2024 год", "Май 2024 года", "II квартал 2024 года", "I полугодие 2024 года",
// "9 месяцев 2024 года", else " период с dd.mm.yyyy по dd.mm.yyyy" (with its leading blank).
QString DescribePeriodInWords(TDateTime startDate, TDateTime endDate);

// Mode 1 the first day, else the last day of quarter 1..4 of the year; any other period: the year.
QDate QuarterBoundaryDate(int period, int year, int mode);
