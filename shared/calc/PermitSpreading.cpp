/*
 * Spreads a yearly amount over the calendar years or the first quarters of a term by counting
 * days, and builds the labels of those periods. The years have loops of their own, while quarter
 * shares and quarter labels both go through WalkTermQuarters, which calls back once per quarter.
 * Nothing is kept between calls, but the text of the dates depends on the global format settings.
 */
#include "shared/calc/PermitSpreading.h"

#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

#include <functional>

namespace {

constexpr int FirstSpreadYear = 2001;
// This and the next constant match the sizes of the share arrays, which are indexed without a
// check.
constexpr int YearsOfTerm = 6;
constexpr int QuartersOfTerm = 5;

int DaysOf(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

QString DateText(const QDate& date)
{
    return FormatDateTime(FormatSettings().ShortDateFormat, DateFromQt(date));
}

// Both ends count: 1 to 31 January is 31 days.
int Days(const QDate& from, const QDate& to)
{
    return int(from.daysTo(to)) + 1;
}

// The quarters of the term from its first one, each cut to the term, until the term ends, a year's
// days are counted (Limit: 0 for the days of the quarter's year) or five are done; the end moves to
// the day before the begin one year on when that comes earlier. The day before a 29 February
// begin is taken as 28 February in the following years.
void WalkTermQuarters(const QDate& begin, QDate end, int limit,
                      const std::function<void(int n, int year, const QDate& first, const QDate& last)>& visit)
{
    // May gives (5 - 1) / 3 + 1 = 2, the second quarter.
    int quarter = (begin.month() - 1) / 3 + 1;
    int year = begin.year();
    const QDate before = begin.addDays(-1);
    int counted = 0;
    for (int n = 1; n <= QuartersOfTerm; ++n) {
        QDate first(year, 3 * (quarter - 1) + 1, 1);
        QDate last = first.addMonths(3).addDays(-1);
        if (first >= end)
            return;
        if (begin > first)
            first = begin;
        if (end < last)
            last = end;
        visit(n, year, first, last);
        counted += Days(first, last);
        // With limit 0 and a begin on 1 January 2013 the count reaches 90 + 91 + 92 + 92 = 365,
        // and the walk stops after four quarters.
        if (counted >= (limit > 0 ? limit : DaysOf(year)))
            return;
        if (quarter == 4) {
            ++year;
            quarter = 1;
            // A begin on 15.02.2013 moves the end to 14.02.2014. The day is cut to the month's
            // length, since a begin on 01.03.2012 has 29 February before it, which 2013 lacks; the
            // date becomes 28.02.2013.
            const QDate yearOn(year, before.month(), std::min(before.day(), QDate(year, before.month(), 1).daysInMonth()));
            if (yearOn < end)
                end = yearOn;
        } else {
            ++quarter;
        }
    }
}

}   // namespace

TYearShares SpreadPdvOverYears(double perYear, const QDate& begin, const QDate& termEnd)
{
    QDate end = termEnd;
    TYearShares shares;
    int beginYear = begin.year();
    int endYear = end.year();
    if (perYear <= 0 || beginYear < FirstSpreadYear || endYear < FirstSpreadYear)
        return shares;
    // Keeps the index within the six shares. A term from 2010 to 2020 ends on 31.12.2015 instead,
    // so its sixth year counts in full.
    if (endYear - beginYear >= YearsOfTerm) {
        endYear = beginYear + YearsOfTerm - 1;
        end = QDate(endYear, 12, 31);
    }
    // A term within one year may be cut at both ends, whereas the branches of the loop below cut
    // only one.
    if (beginYear == endYear) {
        shares[0] = perYear / DaysOf(beginYear) * Days(begin, end);
        return shares;
    }
    for (int year = beginYear; year <= endYear; ++year) {
        const int k = year - beginYear;
        // A begin on 15.03.2010 leaves 292 of 365 days, so 100 a year gives 80. Years that are not
        // cut take the amount itself.
        if (year == beginYear && begin != QDate(year, 1, 1))
            shares[k] = perYear / DaysOf(year) * Days(begin, QDate(year, 12, 31));
        else if (year == endYear && end != QDate(year, 12, 31))
            shares[k] = perYear / DaysOf(year) * Days(QDate(year, 1, 1), end);
        else
            shares[k] = perYear;
    }
    return shares;
}

TQuarterShares SpreadVsvOverQuarters(double perYear, const QDate& begin, const QDate& end)
{
    TQuarterShares shares;
    if (perYear == 0 || !begin.isValid() || !end.isValid())
        return shares;
    // The visitor's n counts from 1. Each quarter is divided by the days of its own year, so one
    // term can use both 365 and 366.
    WalkTermQuarters(begin, end, 0, [&](int n, int year, const QDate& first, const QDate& last) {
        shares[n - 1] = perYear / DaysOf(year) * Days(first, last);
    });
    return shares;
}

TPeriodLabels PeriodLabels(const QDate& begin, const QDate& end, double vsvSum)
{
    TPeriodLabels labels;
    // Filled with empty texts first, so both lists have their full length even when the dates are
    // refused below.
    for (int i = 0; i < YearsOfTerm; ++i)
        labels.Years << QString();
    for (int i = 0; i < QuartersOfTerm; ++i)
        labels.Quarters << QString();
    if (!begin.isValid() || !end.isValid() || begin.year() < FirstSpreadYear)
        return labels;
    const int beginYear = begin.year();
    const int endYear = end.year();
    const bool fromFirstDay = begin == QDate(beginYear, 1, 1);
    const bool toLastDay = end == QDate(endYear, 12, 31);
    for (int i = 0; i < YearsOfTerm && beginYear + i <= endYear; ++i) {
        const int year = beginYear + i;
        // A single year cut at both ends is labelled by its two dates alone, without the year in
        // front.
        if (i == 0 && !fromFirstDay && beginYear == endYear && !toLastDay) {
            labels.Years[i] = QStringLiteral(" c ") + DateText(begin) + QStringLiteral("г. по ") + DateText(end) +
                              QStringLiteral("г.");
            continue;
        }
        QString label = QString::number(year) + QStringLiteral(" г.");
        if (i == 0 && !fromFirstDay)
            label += QStringLiteral(" c ") + DateText(begin) + QStringLiteral("г.");
        if (year == endYear && !toLastDay)
            label += QStringLiteral(" по ") + DateText(end) + QStringLiteral("г.");
        labels.Years[i] = label;
    }
    if (vsvSum > 0)
        WalkTermQuarters(begin, end, 366, [&](int n, int, const QDate& first, const QDate& last) {
            labels.Quarters[n - 1] =
                QStringLiteral("c ") + DateText(first) + QStringLiteral("г. по ") + DateText(last) + QStringLiteral("г.");
        });
    return labels;
}

