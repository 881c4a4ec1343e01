#pragma once
// The technological norms of emissions (Section II 2.2, pek 67, 68, 78) and of discharges (2.3, pek
// 69, 70, 79) of a permit application: for each technology with a technique of the medium, the
// object's indicator of each of the technique's indicators from the linked emission sources or
// water outlets, the recalculation coefficient MIN(BAT, object) / object, the norm of the object
// and of each source, and the three result tables that "Сформировать" writes anew.

#include "modules/impact/core/PermitScope.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace impactreg {

class TDM;

enum class TNormMedium { Emissions, Discharges };

// A technique's indicator (sprndtvp): specific (emission per unit of production, kvibprod turning
// volume times indicator into t/year) when Specific is not 0, else a concentration.
struct TBatIndicator
{
    QString Codes, Name, HazardClass, SpecificUnit, ConcentrationUnit;
    double Specific = 0, Divisor = 0, Concentration = 0;
};

// A pollutant measured at a source or outlet: mg/m3, g/s, t/year.
struct TNormPollutant
{
    QString Code, Name, HazardClass;
    double Concentration = 0, PerSecond = 0, Annual = 0;
};

// A linked emission source or water outlet: its number, name, gas-air volume m3/s (outlets: waste
// water m3/year), hours a year, and its pollutants among the technique's codes by code.
struct TNormSource
{
    QString Kodp, Number, Name, LinkId;
    double Volume = 0, Hours = 0;
    QList<TNormPollutant> Pollutants;
};

// The object's indicator of one technique indicator.
struct TObjectIndicator
{
    QString Unit, Bat, Object;   // ei, p1, p2 ("мощность?" without production)
    double Total = 0;            // the t/year of the indicator's pollutants
    double BatValue = 0, Value = 0;
    // MIN(BAT, object) / object, 1 for an object value of 0; none when the object has no value.
    std::optional<double> Coefficient;
};

// Text "мощность?" of an indicator per unit of production of a technology without production.
extern const QString NoProductionText;

bool IsInCommaList(const QString& code, const QString& list);
// Every code of the indicators' lists, in their order, each once.
QStringList BatCodes(const QList<TBatIndicator>& indicators);

// The object's indicator from the production volume and the linked sources: per unit of production
// the t/year of its pollutants times kvibprod / volume, a concentration their largest.
TObjectIndicator ObjectIndicator(const TBatIndicator& indicator, double volume, const QList<TNormSource>& sources);

// The norm of the object as a whole, the coefficient of its sources and the comparison with the
// technique. Production is the technology's volume of production as written in 2.2.2.
struct TIndicatorNorm
{
    std::optional<double> Norm, Coefficient;
    QString Comparison;
};
TIndicatorNorm IndicatorNorm(const TBatIndicator& indicator, const TObjectIndicator& object, double production);
// "Т.п.объекта лучше НДТ" or "Т.п.объекта > НДТ в R раза" (R from 5 " раз") with R = 1 / k.
QString ComparisonText(double coefficient);

// The t/year norm of a source pollutant on the data page: its t/year times the coefficient of the
// last indicator listing its code; none without one.
std::optional<double> SourceNormOfPollutant(const TNormPollutant& pollutant, const QList<TBatIndicator>& indicators,
                                            const QList<TObjectIndicator>& objects);
// The pollutants of the sources summed: largest mg/m3, summed g/s and t/year, by code.
QList<TNormPollutant> PollutantTotals(const QList<TNormSource>& sources);

// A technology of 2.1 with what its norms need.
struct TNormTechnology
{
    QString Id, Name, BatCode, ItsCode, Unit, Production;   // id, p1, p16, p17, p5, p15
    int SourceCount = 0, PollutantCount = 0;                 // c11 / c11a, c12 / c12a
    double Volume = 0;                                       // c15 / c15a
    QList<TBatIndicator> Indicators;
    QList<TObjectIndicator> Objects;
    QList<TNormSource> Sources;
};

// The technology row's figures, technique indicators, linked sources or outlets (of the group's
// technologies with the same technique in group mode) and their pollutants.
TNormTechnology LoadNormTechnology(TDM& dm, const TPermitScope& scope, TNormMedium medium, const QMap<QString, QString>& row);

// A result row: its columns (upper case) and, for a 2.2.2 row, the index of its 2.2.1 row.
struct TNormRow
{
    QMap<QString, QString> Values;
    int Summary = -1;
};
struct TNormTables
{
    QList<TNormRow> Summary, Calculations, SourceIndicators;
};
// The three tables of the technologies, numbered from 1.
TNormTables BuildNormTables(TNormMedium medium, const QList<TNormTechnology>& technologies);

// "Сформировать": the result tables of the enterprise, region and year deleted and written anew from
// its technologies in number order; committed.
void WriteNormTables(TDM& dm, const TPermitScope& scope, TNormMedium medium);
// The filter of the air inventory's sources picker for a technology: "!" and the sources linked to
// any technology of the enterprise, region and year joined by ";"; MarkedOnly adds "/" and the
// indicators' codes.
QString SourcePickerFilter(TDM& dm, const TPermitScope& scope, const QList<TBatIndicator>& indicators, bool markedOnly);
// The nt codes of the medium's three tables.
QList<int> NormTableCodes(TNormMedium medium);

// The hazard class of a water pollutant (klzw): the smaller of rkloh and rklor as texts when both
// are filled, else the one that is; empty without a row.
QString GetWaterPollutantHazardClass(TDM& dm, const QString& code);

// Hours a year typed into an outlet: below 366 one hour on that many days, else 365 days of H div
// 365 hours. Returns hours a day and days.
std::pair<double, double> SplitWorkingHours(int hours);

// An outlet of a discharge link written back when posted: its number Niz gives it the id
// Niz * 10 + 1 in water_obj, water_obj_char, water_obj_volume and its measurements (water_qual),
// with its name, hours a day, days and the volume part blim of the application year. Returns the
// new id.
struct TOutletEdit
{
    QString Kodp, Name;
    int OldId = 0, Niz = 0;
    double HoursPerDay = 0, Days = 0, Blim = 0;
};
int WriteOutletBack(TDM& dm, int year, const TOutletEdit& outlet);

}   // namespace impactreg
