#pragma once
// How a permit's yearly amounts spread over its term: the permissible emission over the calendar
// years of the term (at most six), the temporarily agreed emission over its first quarters (at most
// five, twelve months at most), and the labels of those years and quarters.

#include <QDate>
#include <QStringList>
#include <array>
#include <optional>

using TYearShares = std::array<std::optional<double>, 6>;
using TQuarterShares = std::array<std::optional<double>, 5>;

// YEAR1 to YEAR6 of a permissible emission of PerYear tonnes a year; none for a term before 2001.
TYearShares SpreadPdvOverYears(double perYear, const QDate& begin, const QDate& end);
// KV1 to KV5 of a temporarily agreed emission of PerYear tonnes a year.
TQuarterShares SpreadVsvOverQuarters(double perYear, const QDate& begin, const QDate& end);

// The six year labels and the five quarter labels over a term; the quarter labels only when the
// permit agrees a temporary emission (VsvSum above 0). Dates in the short date format.
struct TPeriodLabels
{
    QStringList Years;
    QStringList Quarters;
};
TPeriodLabels PeriodLabels(const QDate& begin, const QDate& end, double vsvSum);

