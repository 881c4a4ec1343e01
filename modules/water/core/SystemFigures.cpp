#include "modules/water/core/SystemFigures.h"

namespace hydrouse {

double PercentOf(double base, double part)
{
    return base == 0 ? 0 : part / base * 100;
}

void EnterWorkingDays(TLeaks& leaks, double days)
{
    leaks.Vrs = days;
    leaks.Ufg = leaks.Vrs * leaks.Ufs / 1000;
}

void EnterDailyLeaks(TLeaks& leaks, double daily)
{
    leaks.Ufs = daily;
    leaks.Ufg = leaks.Vrs * leaks.Ufs / 1000;
}

void EnterYearlyLeaks(TLeaks& leaks, double yearly)
{
    leaks.Ufg = yearly;
    if (leaks.Ufg != 0 && leaks.Vrs != 0)
        leaks.Ufs = leaks.Ufg / leaks.Vrs * 1000;
}

double YearlyFromDaily(double daily, double days)
{
    return daily * days / 1000;
}

std::optional<double> DailyFromYearly(double yearly, double days)
{
    if (days == 0)
        return std::nullopt;
    return yearly / days * 1000;
}

int LossRowKind(int ind)
{
    if (ind <= 10)
        return 0;
    const int digit = ind % 10;
    return digit == 1 || digit == 2 ? digit : 0;
}

TLossSums SumLosses(const QList<TLossRow>& rows)
{
    TLossSums sums;
    for (const TLossRow& row : rows) {
        const int kind = LossRowKind(row.Ind);
        if (kind == 1) {
            sums.ActualDaily += row.Vals.value_or(0);
            sums.ActualYearly += row.Valg.value_or(0);
        } else if (kind == 2) {
            sums.PermittedDaily += row.Vals.value_or(0);
            sums.PermittedYearly += row.Valg.value_or(0);
        }
    }
    return sums;
}

TRepeatedUseLosses RepeatedUseLosses(const TPrimaryCapacity& c)
{
    TRepeatedUseLosses losses;
    losses.P1 = c.Pfs - c.Ofs;
    losses.P2 = c.Pns - c.Ons;
    losses.P3 = c.Pfg - c.Ofg;
    losses.P4 = c.Png - c.Ong;
    losses.P5 = PercentOf(c.Pfs, losses.P1);
    losses.P6 = PercentOf(c.Pns, losses.P2);
    return losses;
}

}   // namespace hydrouse
