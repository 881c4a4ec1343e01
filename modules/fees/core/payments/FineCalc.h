#pragma once
// The fine calculator of the personal account: the period it proposes and the fine of a debt over a
// period, one three-hundredth of the rate for each day of delay.

#include <QDate>

namespace feecalc {

// The 21st of the first month of today's quarter in the year (today's year when the year is none).
QDate FineStartDate(const QDate& today, int year);
// The days of the period, both ends counted.
int FineDays(const QDate& start, const QDate& end);
// Debt x days x rate / 300 / 100 (rate in percent).
double FineAmount(double debt, int days, double rate);

}   // namespace feecalc
