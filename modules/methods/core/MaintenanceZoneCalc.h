#pragma once
// The maintenance and repair zone of vehicles and road machines: vehicles driving to dead-end
// posts or through a flow line and warming up there, and road machines started, warmed up and
// driven in the zone. Annual emissions sum over the lists; the one-time emission of a layout
// comes from its vehicle with the largest emission per visit, of the machines from the highest
// category.

#include "modules/methods/core/ReportRows.h"
#include "modules/methods/core/VehicleEmissions.h"

#include <vector>

namespace methodbook {

// A vehicle kind and engine type of a list with its visits a year.
struct TListedVehicle
{
    int Category = 0, EngineType = 0;
    double Visits = 0;
    QString Power, EngineName;   // shown names of kind and engine type
};

// A layout of the zone: warm-up factor K, distance S (km), times the distance is driven per visit,
// the greatest number present, and the number of posts of a flow line (none for dead-end posts).
struct TZoneLayout
{
    double WarmUpFactor = 1.5;
    double Distance = 0;
    double Passes = 2;
    double Present = 0;
    bool FlowLine = false;
    double Posts = 0;
};
TZoneLayout DeadEndPosts(double distance, double present);
TZoneLayout FlowLine(double posts, double distance, double present);

struct TRoadMachine
{
    int Category = 0;
    QString Power;
    double Length = 0, Visits = 0;   // path in the zone (km), visits a year
};

struct TZoneResult : TCalcOutput
{
    TReportRows Rows;      // PostData, LineData or DMData
    TReportRows OneTime;   // PostDataMos, LineDataMos or DMDataMos
};

// Books into out and returns the layout's tables (ids 11/21 for posts, 12/22 for lines).
TZoneResult CalculateZoneVehicles(const std::vector<TListedVehicle>& vehicles, const TZoneLayout& layout,
                                  const TSpecificLookup& lookup);
// presentMachines: COUNTDM. Tables DMData (13) and DMDataMos (23).
TZoneResult CalculateZoneMachines(const std::vector<TRoadMachine>& machines, double presentMachines,
                                  const TSpecificLookup& lookup);

}   // namespace methodbook
