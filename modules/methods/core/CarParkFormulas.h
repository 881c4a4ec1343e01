#pragma once
// The formulas of the car-park method over plain values: the period and temperature class of a
// month, the daily averages and peak shares of a vehicle group, the run lengths and coefficients
// of a pollutant row, the grams per vehicle of a month and of the warm and transitional periods,
// and the split of the nitrogen oxides. The counts are whole numbers (WholeCount).

#include <vector>

namespace methodbook {

// Counts stored as fractions are read rounded to the nearest whole number, halves to even.
double WholeCount(double value);

// The period (1 warm, 2 transitional, 3 cold) and temperature class (1-6) of a month of that mean
// temperature under the storage condition (1 the whole year warm, 3 with pre-heating, else 2).
struct TMonthClass
{
    int Period;
    int TempClass;
};
TMonthClass MonthClass(double temperature, int storage);

// A month row as the averages read it.
struct TCarParkMonth
{
    int Period = 0;
    double Sred = 0;    // departures per day
    double Sred2 = 0;   // entries per day (scheme 2)
};
// The group's departures per day by period: the SRED sums of a period over its month count; KOLT
// and KOLP are 0 without months, KOLX keeps its value.
struct TDailyAverages
{
    double Warm;
    double Transitional;
    double Cold;
};
TDailyAverages DailyAverages(const std::vector<TCarParkMonth>& months, int warmMonths, int transitionalMonths,
                             int coldMonths, double previousCold);
// The object's daily passes of its internal drive (scheme 2): SRED plus SRED2 per period over the
// month counts, 0 without months.
TDailyAverages DriveAverages(const std::vector<TCarParkMonth>& months, int warmMonths, int transitionalMonths,
                             int coldMonths);
// The share of a group leaving in the peak hour of a month.
double PeakShare(double count, double peak);
// The mean run from the nearest and farthest place; none (false) when both are 0.
bool RunAverage(double nearest, double farthest, double& average);

// The coefficients that apply to a pollutant row of a group.
struct TRowCoefficients
{
    double KF = 0, KFNT1 = 0, KFNT2 = 0, KPAND1 = 0, KPAND2 = 0;   // as stored
};
struct TCoefficients
{
    double KF = 1, KFNT1 = 1, KFNT2 = 1;
    double RampOut = 0, RampIn = 0;   // scheme 3: on the leaving and the returning run
};
TCoefficients Coefficients(const TRowCoefficients& row, int control, int neutralizer, int parkingType);

// The runs when leaving and returning, km, of scheme 1, 2 or 3 (scheme 2 takes the object's).
struct TRuns
{
    double Out = 0, In = 0;
};
struct TRunInputs
{
    double Lp1 = 0, Lp2 = 0, Ramp = 0;   // the calculation row
    double Lpt1 = 0, Lpt2 = 0;           // the group's object
};
TRuns RunLengths(int scheme, const TRunInputs& inputs, const TCoefficients& coefficients);

// Grams per vehicle leaving (E1) and returning (E2) in a month, and its g/s: warm-up Ug g/min for
// the minutes, run Ub g/km, idle g/min; schemes 1 and 2 count the departures of the peak hour,
// scheme 3 the entries too.
struct TMonthEmission
{
    double Out, In, GramsPerSecond;
};
TMonthEmission MonthEmission(int scheme, double warmUp, double run, double idle, double minutes, double peakOut,
                             double peakIn, const TRuns& runs, const TCoefficients& k);
// Scheme 4: the g/s of the internal drive of a month.
double DriveMonthEmission(double peak, double driveLength, double run, const TCoefficients& k);

// Grams per vehicle of the warm (MOG1T, MOG2T) and transitional (MOG1P, MOG2P) periods.
struct TPeriodGrams
{
    double OutWarm, InWarm, OutTransitional, InTransitional;
};
struct TSpecificEmissions
{
    double WarmUpWarm = 0, WarmUpTransitional = 0;   // UDPROGT, UDPROGP g/min
    double RunWarm = 0, RunTransitional = 0;         // UDPROBT, UDPROBP g/km
    double Idle = 0;                                 // UDXOL g/min
};
TPeriodGrams PeriodGrams(int scheme, int category, const TSpecificEmissions& e, const TRuns& runs,
                         const TCoefficients& k);
// Tonnes a year of a period: days × vehicles × grams of both runs × the departing share.
double PeriodTonnes(double days, double count, double grams, double departures);

// A total as written to the results: nitrogen oxides (301) as 0.8 of dioxide (301) and 0.13 of
// oxide (304), every other pollutant as it is.
struct TPollutantShare
{
    int Code;
    double GramsPerSecond, TonnesPerYear;
};
std::vector<TPollutantShare> SplitNitrogenOxides(int code, double gramsPerSecond, double tonnesPerYear);

}   // namespace methodbook
