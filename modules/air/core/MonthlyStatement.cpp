/*
 * Computes the running totals of planned and actual emissions by month. BuildMonthTable lays the
 * stored figures over twelve rows and leaves the summing to RecomputeRunningTotals, which can also
 * be run alone from a given month. A missing figure counts as 0 in the sums but stays empty in its
 * row.
 */
#include "modules/air/core/MonthlyStatement.h"

#include <array>

QString StatementMonthName(int month)
{
    static const std::array<const char*, 12> names{"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                                   "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

std::vector<TMonthRow> BuildMonthTable(const std::map<int, TMonthFigures>& stored)
{
    std::vector<TMonthRow> table(12);
    for (int month = 1; month <= 12; ++month) {
        TMonthRow& row = table[month - 1];
        row.month = month;
        if (const auto found = stored.find(month); found != stored.end()) {
            row.plan = found->second.plan;
            row.fact = found->second.fact;
        }
    }
    RecomputeRunningTotals(table, 1, stored);
    return table;
}

// Months before the given one are summed from stored, later ones from the table's own rows. With
// month 3, stored plans 10 and 20 and a plan of 5 in row 3, sumPlan of row 3 is 35. The rows must
// be in ascending order.
void RecomputeRunningTotals(std::vector<TMonthRow>& table, int month, const std::map<int, TMonthFigures>& stored)
{
    double plan = 0;
    double fact = 0;
    for (const auto& [m, figures] : stored)
        if (m < month) {
            plan += figures.plan.value_or(0);
            fact += figures.fact.value_or(0);
        }
    for (TMonthRow& row : table) {
        if (row.month < month)
            continue;
        plan += row.plan.value_or(0);
        fact += row.fact.value_or(0);
        row.sumPlan = plan;
        row.sumFact = fact;
    }
}

TSubdivisionTotals SubdivisionTotals(const std::map<int, TMonthFigures>& months, int chosenMonth)
{
    TSubdivisionTotals totals;
    int last = 0;
    for (const auto& [month, figures] : months) {
        // Stopping here relies on the map's ascending keys.
        if (month > chosenMonth)
            break;
        totals.sumPlan += figures.plan.value_or(0);
        totals.sumFact += figures.fact.value_or(0);
        last = month;
    }
    totals.printed = totals.sumPlan > 0 || totals.sumFact > 0;
    // With months 1 and 3 stored and month 4 chosen, the sums cover both but the month's own
    // figures stay empty. The test for last above 0 keeps at() from being asked for a month in an
    // empty map.
    if (last == chosenMonth && last > 0) {
        totals.plan = months.at(last).plan;
        totals.fact = months.at(last).fact;
    }
    return totals;
}
