/*
 * Proposes a start date, counts days with both ends included and computes the fine, without any
 * shared state.
 */
#include "modules/fees/core/payments/FineCalc.h"

namespace feecalc {

namespace {

constexpr int FineStartDay = 21;

}   // namespace

QDate FineStartDate(const QDate& today, int year)
{
    // Integer division finds the quarter: August gives (8 - 1) / 3 * 3 + 1 = 7, July.
    const int quarterMonth = (today.month() - 1) / 3 * 3 + 1;
    return QDate(year > 0 ? year : today.year(), quarterMonth, FineStartDay);
}

int FineDays(const QDate& start, const QDate& end)
{
    return int(start.daysTo(end)) + 1;
}

double FineAmount(double debt, int days, double rate)
{
    // A debt of 10000 over 30 days at 7.5 percent gives 75.
    return debt * days * rate / 300.0 / 100.0;
}

}   // namespace feecalc
