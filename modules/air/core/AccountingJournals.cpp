#include "modules/air/core/AccountingJournals.h"

#include "shared/data/ObFunc.h"

#include <cmath>

SampleEmissions SamplePollutantEmissions(double ob, double vr, double koncb, double konca)
{
    SampleEmissions emissions;
    emissions.mos = RoundDigits(ob * konca / 3600, 8);
    emissions.mog = RoundDigits(ob * konca * vr / 1000000, 8);
    emissions.post = RoundDigits(ob * koncb * vr / 1000000, 8);
    emissions.ulov = std::max(0.0, emissions.post - emissions.mog);
    return emissions;
}

bool JournalHoursValid(double hours)
{
    const double whole = std::trunc(hours);
    return whole >= 0 && whole <= 24;
}

QDate JournalDateInYear(const QDate& date, int year)
{
    if (!date.isValid() || date.year() == year)
        return date;
    const int day = std::min(date.day(), QDate(year, date.month(), 1).daysInMonth());
    return QDate(year, date.month(), day);
}
