#pragma once
// The figures of the monthly statement of emissions: the month table with its running totals from
// the start of the year, and the totals of a subdivision up to a chosen month for the summed print.

#include <QString>

#include <map>
#include <optional>
#include <vector>

struct TMonthFigures
{
    std::optional<double> plan;
    std::optional<double> fact;
};

struct TMonthRow
{
    int month = 0;   // 1..12
    std::optional<double> plan, fact;
    double sumPlan = 0, sumFact = 0;
};

// "Январь" .. "Декабрь"; empty outside 1..12.
QString StatementMonthName(int month);
// The twelve months with the stored figures by month and the sums so far.
std::vector<TMonthRow> BuildMonthTable(const std::map<int, TMonthFigures>& stored);
// The sums again from Month on, the months before it summed from Stored.
void RecomputeRunningTotals(std::vector<TMonthRow>& table, int month, const std::map<int, TMonthFigures>& stored);

// A subdivision's row of the summed print for the chosen month.
struct TSubdivisionTotals
{
    bool printed = false;   // some total above 0
    double sumPlan = 0, sumFact = 0;
    std::optional<double> plan, fact;   // the chosen month's own figures, when it was the last read
};

// Months: the subdivision's sums by month up to the chosen one, ascending.
TSubdivisionTotals SubdivisionTotals(const std::map<int, TMonthFigures>& months, int chosenMonth);
