#pragma once
// Calculations of the primary accounting journals: the emissions of a pollutant measured in a
// sample at an emission source, and the checks of a day's line in the journal of a gas-cleaning
// unit.

#include <QDate>
#include <QString>

// Emissions of a pollutant of a sample: OB the gas-air volume (m3/h), VR the working time (h),
// KONCB and KONCA the concentrations before and after cleaning (mg/m3).
struct SampleEmissions
{
    double mos = 0;   // g/s
    double mog = 0;   // t a day
    double post = 0;  // sent to cleaning, t a day
    double ulov = 0;  // captured, t a day; never negative
};
SampleEmissions SamplePollutantEmissions(double ob, double vr, double koncb, double konca);

// Hours of a journal line: the whole part of the value must lie within a day.
bool JournalHoursValid(double hours);
inline const QString JournalHoursErrorText = QStringLiteral("Значение поля дожно быть в пределах от 0 до 24 часов");

// A journal date moved into the work year with its day and month; 29 February of a year that has
// none becomes 28 February.
QDate JournalDateInYear(const QDate& date, int year);
