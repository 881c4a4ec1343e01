#pragma once
// The figures of the water systems pages: percentages, the leaks and working days of circulating
// systems, the daily and yearly loss volumes and their sums, and the losses of repeated-use systems.
// Daily volumes are m3/day, yearly ones thousand m3/year.

#include <QList>
#include <optional>

namespace hydrouse {

// Part / Base x 100; 0 when Base is 0.
double PercentOf(double base, double part);

// A circulating system's actual working days (VRS) and leaks (UFS daily, UFG yearly) as the capacity
// grid's first row edits them: days or daily leaks give the yearly leaks; yearly leaks give the daily
// ones when neither is 0 (a zero divisor leaves them).
struct TLeaks
{
    double Vrs = 0, Ufs = 0, Ufg = 0;
};
void EnterWorkingDays(TLeaks& leaks, double days);
void EnterDailyLeaks(TLeaks& leaks, double daily);
void EnterYearlyLeaks(TLeaks& leaks, double yearly);

double YearlyFromDaily(double daily, double days);
// None when there are no days to divide by.
std::optional<double> DailyFromYearly(double yearly, double days);

// One row of the loss table (IND by the catalogue's rule) and the sums it gives rows 1 and 2.
struct TLossRow
{
    int Ind = 0;
    std::optional<double> Vals, Valg;
};
// 1 actual, 2 permitted, 0 for a heading or a sum row.
int LossRowKind(int ind);
struct TLossSums
{
    double ActualDaily = 0, ActualYearly = 0, PermittedDaily = 0, PermittedYearly = 0;
};
TLossSums SumLosses(const QList<TLossRow>& rows);

// A repeated-use system's losses from its primary capacity row: actual and permitted, daily and
// yearly, and their share of the capacity.
struct TPrimaryCapacity
{
    double Pfs = 0, Pfg = 0, Pns = 0, Png = 0, Ofs = 0, Ofg = 0, Ons = 0, Ong = 0;
};
struct TRepeatedUseLosses
{
    double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, P6 = 0;
};
TRepeatedUseLosses RepeatedUseLosses(const TPrimaryCapacity& capacity);

}   // namespace hydrouse
