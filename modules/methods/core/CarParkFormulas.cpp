/*
 * Holds the arithmetic of the car-park method as functions without state, so each result depends
 * only on the arguments. The coefficients have to be built first: the runs of scheme 3 use their
 * ramp factors, and the gram functions take both coefficients and runs. Grams per vehicle then
 * become grams per second inside the month functions, or tonnes through the period function.
 * Counts pass through the same rounding wherever they multiply or divide, so fractions kept in the
 * rows do not leak into the results.
 */
#include "modules/methods/core/CarParkFormulas.h"

#include <cmath>

namespace methodbook {

// For example 2.5 gives 2 and 3.5 gives 4.
double WholeCount(double value)
{
    return std::nearbyint(value);   // the default rounding mode takes halves to even
}

TMonthClass MonthClass(double temperature, int storage)
{
    // From 5 degrees up the storage condition plays no part.
    if (temperature >= 5)
        return {1, 1};
    // The lower bound belongs to the milder period: exactly -5 is still transitional.
    const int period = temperature >= -5 ? 2 : 3;
    if (storage == 1)
        return {period, 1};
    if (storage == 3)
        return {period, 2};
    // From here on the storage is neither 1 nor 3, and the class rises with each 5 degrees of
    // frost. Each bound stays in the milder class, so -10 gives class 3 and -10.1 gives class 4.
    if (temperature >= -5)
        return {period, 2};
    if (temperature >= -10)
        return {period, 3};
    if (temperature >= -15)
        return {period, 4};
    if (temperature >= -20)
        return {period, 5};
    return {period, 6};
}

namespace {

TDailyAverages averages(const std::vector<TCarParkMonth>& months, int warm, int transitional, int cold,
                        bool withEntries)
{
    // Indexed directly by period 1 to 3; element 0 stays unused, and months with another period
    // are left out.
    double sums[4] = {};
    for (const TCarParkMonth& month : months)
        if (month.Period >= 1 && month.Period <= 3)
            sums[month.Period] += month.Sred + (withEntries ? month.Sred2 : 0);
    // The divisor is the month count passed in, not the number of rows summed; a count below 1
    // gives 0 instead of a division by zero.
    const auto mean = [](double sum, int count) { return count < 1 ? 0.0 : sum / count; };
    return {mean(sums[1], warm), mean(sums[2], transitional), mean(sums[3], cold)};
}

}   // namespace

TDailyAverages DailyAverages(const std::vector<TCarParkMonth>& months, int warmMonths, int transitionalMonths,
                             int coldMonths, double previousCold)
{
    TDailyAverages result = averages(months, warmMonths, transitionalMonths, coldMonths, false);
    if (coldMonths <= 0)
        result.Cold = previousCold;
    return result;
}

TDailyAverages DriveAverages(const std::vector<TCarParkMonth>& months, int warmMonths, int transitionalMonths,
                             int coldMonths)
{
    return averages(months, warmMonths, transitionalMonths, coldMonths, true);
}

double PeakShare(double count, double peak)
{
    count = WholeCount(count);
    peak = WholeCount(peak);
    // This test has to precede the next one: count 0 with peak 2 gives 1, while 0 with 0 falls
    // through to 0. With count 10 and peak 3 the share is 0.3.
    if (count < peak)
        return 1;
    if (count < 1)
        return 0;
    return peak / count;
}

bool RunAverage(double nearest, double farthest, double& average)
{
    // On false the output argument is left untouched. One zero is enough to go on: 0 and 0.4
    // average to 0.2.
    if (nearest <= 0 && farthest <= 0)
        return false;
    average = (nearest + farthest) / 2;
    return true;
}

TCoefficients Coefficients(const TRowCoefficients& row, int control, int neutralizer, int parkingType)
{
    TCoefficients k;
    if (control >= 2)
        k.KF = row.KF;
    // A stored 0 means no factor here and leaves the default 1, since multiplying by it would wipe
    // out the emission.
    if (neutralizer >= 2 && row.KFNT1 > 0)
        k.KFNT1 = row.KFNT1;
    if (neutralizer >= 2 && row.KFNT2 > 0)
        k.KFNT2 = row.KFNT2;
    // Leaving goes up the ramp of an underground park and down that of a park above ground.
    k.RampOut = parkingType < 2 ? row.KPAND1 : row.KPAND2;
    k.RampIn = parkingType < 2 ? row.KPAND2 : row.KPAND1;
    return k;
}

TRuns RunLengths(int scheme, const TRunInputs& in, const TCoefficients& k)
{
    switch (scheme) {
    case 1:
        return {in.Lp1, in.Lp2};
    case 2:
        return {in.Lpt1, in.Lpt2};
    case 3:
        // Half the ramp length counts, weighted by its coefficient: 0.1 + 0.2 * 1.5 * 0.5 = 0.25.
        return {in.Lp1 + in.Ramp * k.RampOut * 0.5, in.Lp2 + in.Ramp * k.RampIn * 0.5};
    default:
        // Any other scheme gets zero runs, which leaves only warm-up and idling in the grams.
        return {};
    }
}

TMonthEmission MonthEmission(int scheme, double warmUp, double run, double idle, double minutes, double peakOut,
                             double peakIn, const TRuns& runs, const TCoefficients& k)
{
    const double idleGrams = idle * k.KF * k.KFNT1;
    // KF acts on warm-up and idling but not on the run; KFNT2 belongs to the warm-up, KFNT1 to the
    // run and idling.
    const double out = warmUp * WholeCount(minutes) * k.KF * k.KFNT2 + run * runs.Out * k.KFNT1 + idleGrams;
    const double in = run * runs.In * k.KFNT1 + idleGrams;
    const double perHour = scheme == 3 ? in * WholeCount(peakIn) + out * WholeCount(peakOut) : out * WholeCount(peakOut);
    // The peak-hour grams are spread over 3600 seconds: 18 g for each of 4 departures gives 72 /
    // 3600 = 0.02 g/s.
    return {out, in, perHour / 3600};
}

double DriveMonthEmission(double peak, double driveLength, double run, const TCoefficients& k)
{
    return WholeCount(peak) * (driveLength * run * k.KFNT1) / 3600;
}

TPeriodGrams PeriodGrams(int scheme, int category, const TSpecificEmissions& e, const TRuns& runs,
                         const TCoefficients& k)
{
    // A category below 1 gets no warm-up minutes but keeps its run and idling grams.
    const double warmMinutes = category == 1 ? 3 : category > 1 ? 4 : 0;
    const double transitionalMinutes = category == 1 ? 4 : category > 1 ? 6 : 0;
    const double idle = e.Idle * k.KF * k.KFNT1;
    TPeriodGrams g;
    g.OutWarm = e.WarmUpWarm * warmMinutes * k.KF * k.KFNT2 + e.RunWarm * runs.Out * k.KFNT1 + idle;
    g.InWarm = e.RunWarm * runs.In * k.KFNT1 + idle;
    if (scheme == 2) {   // objects count no neutralizer in the transitional period
        // The shared idle term already contains KFNT1, so it is rebuilt here with KF alone.
        g.OutTransitional = e.WarmUpTransitional * k.KF * transitionalMinutes + e.RunTransitional * runs.Out + e.Idle * k.KF;
        g.InTransitional = e.RunTransitional * runs.In + e.Idle * k.KF;
    } else {
        g.OutTransitional = e.WarmUpTransitional * transitionalMinutes * k.KF * k.KFNT2 + e.RunTransitional * runs.Out * k.KFNT1 + idle;
        g.InTransitional = e.RunTransitional * runs.In * k.KFNT1 + idle;
    }
    return g;
}

double PeriodTonnes(double days, double count, double grams, double departures)
{
    count = WholeCount(count);
    // Guards the division below.
    if (count < 1)
        return 0;
    // 100 days, 50 vehicles, 20 g and 10 departures give 100 * 50 * (20 * 0.2) / 1000000 = 0.02 t.
    return WholeCount(days) * count * (grams * (WholeCount(departures) / count)) / 1000000;
}

std::vector<TPollutantShare> SplitNitrogenOxides(int code, double gramsPerSecond, double tonnesPerYear)
{
    if (code != 301)
        return {{code, gramsPerSecond, tonnesPerYear}};
    // The two shares add up to 0.93, so a total of 10 is written as 8 and 1.3.
    return {{301, 0.8 * gramsPerSecond, 0.8 * tonnesPerYear}, {304, 0.13 * gramsPerSecond, 0.13 * tonnesPerYear}};
}

}   // namespace methodbook
