#pragma once
// The small rules of the enterprise's statements: the choice of the reporting year, the titles of
// the year columns, the year lists of the polluter's summary, and the figures of the measures to
// reach the permissible emissions.

#include <QString>
#include <QStringList>

#include <optional>

// The nine reporting years around the work year (- 4 to + 4).
QStringList ReportingYears(int workYear);
// "за 2009 г/с" and the like: the title of a value column of a year.
QString YearColumnTitle(int year, const QString& unit);

// The items the two year lists of the summary start with (2000 to 2010).
QStringList SummaryYearItems();
// The year a list's data set reads: the selected item, else Fallback.
int SummaryDataYear(const QString& selected, int fallback);

// A norm of the measures window: R(second + first) with the first addend held in single
// precision; empty without the norm's row.
std::optional<double> MeasureNorm(bool rowExists, std::optional<double> first, std::optional<double> second);
// A figure rounded to 8 decimals; empty stays empty.
std::optional<double> MeasureFigure(std::optional<double> value);
// The reduction R(before - after), an empty figure counting as 0.
double MeasureReduction(std::optional<double> before, std::optional<double> after);
