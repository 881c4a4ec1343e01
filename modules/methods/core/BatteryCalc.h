#pragma once
// Battery works: the charging of batteries (by the capacities charged in a year and the largest
// one) and the melting of lead or bitumen mastic in a crucible, written as the result rows
// (TABBAT3) of one input row (TABBAT1).

#include "modules/methods/core/OlderRows.h"

#include <QString>
#include <utility>
#include <vector>

namespace methodbook {

constexpr int BatteryMethod = 22;

struct TBatteryEmission
{
    double Mos = 0;    // g/s
    double Mog = 0;    // t/year
    double Msut = 0;   // the daily amount of charging
};
// Charging with the specific emission q: batteries as (capacity EMK, charges a year KOL), at most
// connected batteries at once, a charging cycle of cycle hours a day (below 1: no g/s).
TBatteryEmission BatteryCharging(double q, const std::vector<std::pair<int, int>>& batteries, int connected,
                                 int cycle);
// Melting: the crucible's surface (m2), heatings a year and the seconds molten per heating.
TBatteryEmission BatteryMelting(double q, double surface, int heatings, int seconds);
// The template of a calculation by its kind of work and process.
QString BatteryReportTemplate(int kind, int process);

class TBatteryCalc
{
public:
    TBatteryCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids);

    // Adds or overwrites a result row per pollutant of the kind and process.
    void Run();

private:
    TOlderRows rows_;
    TOlderResults results_;
    QString ids_;
};

}   // namespace methodbook
