#pragma once
// Exhaust checks of vehicles: each check drives a short distance and idles. Annual emissions sum
// over the vehicles checked; the one-time emission of a pollutant is the largest hourly value of
// a single vehicle. Nitrogen oxides stay whole under 301.

#include "modules/methods/core/MaintenanceZoneCalc.h"

namespace methodbook {

struct TCheckedVehicle
{
    TListedVehicle Vehicle;   // Visits: checks a year (COUNTAM)
    double PerHour = 0;       // COUNTH
};

struct TExhaustCheckResult : TCalcOutput
{
    TReportRows Rows;   // AmData (11)
};

TExhaustCheckResult CalculateExhaustChecks(const std::vector<TCheckedVehicle>& vehicles, const TSpecificLookup& lookup);

}   // namespace methodbook
