#pragma once
// Road machines leaving and returning to their parking and, optionally, working under load:
// the periods of the year of a climate zone, the rules that keep a group's periods consistent,
// and the emissions of each group and period (annual sums, and the one-time emission of a
// pollutant as the largest, over the periods, of the groups' summed one-time values).

#include "modules/methods/core/ReportRows.h"
#include "modules/methods/core/VehicleEmissions.h"

#include <array>
#include <optional>
#include <vector>

namespace methodbook {

enum TRoadPeriod { WarmPeriod = 0, TransitionalPeriod = 1, ColdPeriod = 2 };

// Days of the warm (mean temperature at least 5), transitional (at least -5) and cold months.
std::array<int, 3> PeriodDays(const std::array<double, 12>& temperatures);
// The names of the months of a period joined by ", " in calendar order.
QString PeriodMonths(const std::array<double, 12>& temperatures, int period);

// Minutes to drive a distance in metres: 10 km/h for machine type 1, 5 km/h for type 2, rounded
// with halves to even; none for other types.
std::optional<int> MovementMinutes(double metres, int machineType);

// The three times of the 30 minutes (VRDV_, VRN_, VRXX_) after one was entered (cut to 30): the
// others follow so that they add up to 30.
struct TThirtyMinutes
{
    int Free = 0, Loaded = 0, Idle = 0;
};
enum TThirtyMinuteField { EnteredFree, EnteredLoaded, EnteredIdle };
TThirtyMinutes EnterThirtyMinutes(TThirtyMinutes times, TThirtyMinuteField field, int value);

// The warm-up minutes a period forces or raises.
int PeriodWarmUp(int period, int warmUp);
// The days a period may count: heated parking without load counts only the warm period (at most
// 365); otherwise the zone's days of the period bound it (zoneDays empty: no zone chosen, 0 days).
int PeriodCountDays(int period, int days, bool heatedParking, bool underLoad, const std::optional<std::array<int, 3>>& zoneDays);

struct TMachinePeriod
{
    int Period = 0;
    QString Name;
    double Days = 0, Machines = 0, WarmUp = 0;
    double Free = 0, Loaded = 0, Idle = 0;            // VRDV, VRN, VRXX
    double Free30 = 0, Loaded30 = 0, Idle30 = 0;      // VRDV_, VRN_, VRXX_
};

struct TMachineMake
{
    QString Make;
    double Count = 0;
};

struct TMachineGroup
{
    int Category = 0, Type = 0;
    QString Power;
    double MaxMachines = 0, ToExit = 0, FromEntry = 0;   // MAXCOUNTDM, TDV1, TDV2
    std::vector<TMachinePeriod> Periods;
    std::vector<TMachineMake> Makes;
};

struct TRoadMachineResult : TCalcOutput
{
    TReportRows Periods;   // DMCatData (12)
    TReportRows Rows;      // DMData (11)
    TReportRows OneTime;   // DMDataMos (21)
    TReportRows Makes;     // MarkaData (10)
};

TRoadMachineResult CalculateRoadMachines(const std::vector<TMachineGroup>& groups, bool heatedParking, bool underLoad,
                                         const TSpecificLookup& lookup);

}   // namespace methodbook
