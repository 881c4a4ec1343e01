/*
 * Builds year lists and titles and rounds the figures of measures, with empty optionals standing
 * for missing data.
 */
#include "modules/air/core/StatementFigures.h"

#include "shared/data/ObFunc.h"

QStringList ReportingYears(int workYear)
{
    QStringList years;
    for (int year = workYear - 4; year <= workYear + 4; ++year)
        years << QString::number(year);
    return years;
}

QString YearColumnTitle(int year, const QString& unit)
{
    return QStringLiteral("за %1 %2").arg(year).arg(unit);
}

QStringList SummaryYearItems()
{
    QStringList years;
    for (int year = 2000; year <= 2010; ++year)
        years << QString::number(year);
    return years;
}

// An empty or non-numeric selection fails the conversion and gives the fallback.
int SummaryDataYear(const QString& selected, int fallback)
{
    bool ok = false;
    const int year = selected.toInt(&ok);
    return ok ? year : fallback;
}

std::optional<double> MeasureNorm(bool rowExists, std::optional<double> first, std::optional<double> second)
{
    if (!rowExists)
        return std::nullopt;
    // Only the first addend is narrowed, so swapping the arguments can change the last decimals:
    // 1.1 becomes about 1.10000002. A row with both figures empty gives 0, not an empty result.
    const float single = static_cast<float>(first.value_or(0));
    return RoundDigits(second.value_or(0) + static_cast<double>(single), 8);
}

std::optional<double> MeasureFigure(std::optional<double> value)
{
    if (!value)
        return std::nullopt;
    return RoundDigits(*value, 8);
}

double MeasureReduction(std::optional<double> before, std::optional<double> after)
{
    return RoundDigits(before.value_or(0) - after.value_or(0), 8);
}
