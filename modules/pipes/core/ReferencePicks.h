#pragma once
// The rules of the damage assessment's reference pickers: the soil moisture block of the oil
// capacity table, the regions of the land cost zones, the recovery coefficient of a natural
// recovery period and the period a map zone points at, and the density and temperature classes of
// the hydrocarbon emission table.

#include <QString>
#include <QStringList>

namespace pipes {

// The list entry of a soil moisture in per cent (0 "5" ... 15 "80", 16 ">80"); -1 for none (0 or
// less), which shows the first block.
int MoistureEntry(double moisture);
// The ID condition of an entry's block of 50: "where ID<50", "where (ID>=50) and (ID<100)", ...,
// "where (ID>=800)"; an entry below 0 takes the first block.
QString MoistureBlockCondition(int entry);
// "I зона" ... "XIII зона" and the regions of zone n (1 to 13).
QStringList LandCostZoneNames();
QString LandCostZoneRegions(int zone);

// The recovery periods in years of mode 0 (soil and vegetation, zones 1 to 6) and 1 (water
// objects, А to Г), with their column titles; none for another mode.
struct TRecoveryPeriods
{
    QString Title, Caption;
    QStringList Headers, Periods;
};
TRecoveryPeriods RecoveryPeriods(int mode);
// The coefficient of recalculation for a period in years.
double RecoveryCoefficient(double years);
// The period column a map label's tag (10 × zone digit + letter number) selects among Columns.
int RecoveryColumnOfTag(int tag, int columns);
// A natural zone of the recovery map by its code 1 to 14: its designation (the digit the soil and
// vegetation zone, the letter the water-object zone) and both periods as the grids show them; all
// empty for another code.
struct TRecoveryZone
{
    QString Designation, SoilPeriod, WaterPeriod;
};
TRecoveryZone RecoveryZone(int code);

// The emission table's density class (0 to 2; -1 for none) and temperature class (0 "5" ... 5
// "30").
int EmissionDensityEntry(double density);
int EmissionTemperatureEntry(double temperature);

// The classifier a laboratory's indicator is picked from by the environment (0 soil, 1 water,
// 2 air), with its flags and start code; none for another mode.
struct TClassifierPick
{
    QString Classifier;
    int Flag1 = 0, Flag2 = 0;
    QString Start;
};
bool LaboratoryPollutantPick(int mode, TClassifierPick& pick);
// The unit of measure: water starts on "201", the others on the row's unit.
bool LaboratoryUnitPick(int mode, const QString& currentUnit, TClassifierPick& pick);

// The key of a water payment norm in a PLATA_WATER_NORM choice: the text before its first ";",
// empty when it holds none.
QString WaterNormKey(const QString& choice);

}   // namespace pipes
