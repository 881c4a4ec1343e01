#pragma once
// The rules of the farm window's yearly rows and soil pollution: what a row clears before it is
// stored, irrigation per hectare from an outlet's volume, which crop classifier a year uses, the
// year a new projects row or planned pollutant takes.

#include <QString>
#include <optional>

class TDataSet;

namespace landuse {

// Before a yearly row is stored: no irrigated area clears the source, the outlet and both
// irrigation values; an amount 0 of the pH correction clears its kind; yields that are both 0 (one
// entered) clear the crop.
void ApplyFarmRowRules(TDataSet& row);

// Cubic metres per hectare of a volume (m3) over an area in m2.
double IrrigationPerHectare(double volume, double areaM2);

// The crop classifier of a year (0: the current calendar year): up to 2013 OKP alone, in 2014 a
// choice starting at OKP, from 2015 OKPD alone.
struct TCropClassifier
{
    bool Okpd = false;        // shows "наименование по ОКПД"
    bool Switchable = false;
};
TCropClassifier CropClassifierOfYear(int year, int currentYear);

// A new projects row of a plot: the year after its latest, or the module's year without rows.
int NextProjectRowYear(std::optional<int> latest, int moduleYear);
// A new planned pollutant row: the year after the pollutant's latest on the plot, the module's year
// without one (or a latest of 0).
int NextPlannedYear(std::optional<int> latest, int moduleYear);

}   // namespace landuse
