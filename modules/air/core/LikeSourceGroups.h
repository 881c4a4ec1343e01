#pragma once
// Saving the pollutants of a group of like release sources: the totals entered for the group are
// shared equally among its release sources by the database procedure UPDATES301.

class TDataSet;
class TModuleData;

// Group: the current group row (YEAR_, KODP, NIZ, KOB, KOBJ, MAR1, KOD, KODR, CNZ); Pollutants:
// the group's pollutant rows (KDZV, MOS, MOG, KONC). Removes the group's pollutants of the period,
// then writes every row with a pollutant code, each value divided by the number of release sources
// (MOS and MOG to 8 decimals, KONC to 5). Errors reach the caller; nothing is committed.
void SaveLikeSourceGroup(TModuleData& dm, TDataSet* group, TDataSet* pollutants, int period);
