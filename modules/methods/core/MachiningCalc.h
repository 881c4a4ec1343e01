#pragma once
// The machining of metals: the checks of an input row, the dust split over the metal's
// composition, the pollutant of a kind of equipment with its companions, the aerosols of cooling
// liquids and triethanolamine, written as the result rows (TABMEX3) of one input row (TABMEX1).

#include "modules/methods/core/OlderRows.h"

#include <QString>

class TIBDatabase;
class TIBTransaction;

namespace methodbook {

constexpr int MachiningMethod = 13;
// Triethanolamine of cooling liquids and its specific emission.
constexpr int TriethanolaminePollutant = 1864;
constexpr double TriethanolamineEmission = 8.3e-9;

// Whether the kind of equipment splits its dust over the composition of the metal.
bool SplitsByComposition(int kind, int operation);
// The exhaust coefficient of the dust: KOEF, or without local exhaust and KOEF 0 the method's
// 0.4 (kinds 22 and 23) or 0.2.
double DustExhaustCoefficient(double koef, int nal, int kind);

struct TMachiningEmission
{
    double Mos = 0;   // g/s
    double Mog = 0;   // t/year
};
// Dust of a share (%) of the specific emission r (g/s per machine): n machines, n2 at once, t h/year,
// exhaust coefficient k, passing share c.
TMachiningEmission DustEmission(int n, int n2, double t, double k, double r, double c, double share);
// Cooling-liquid aerosol of machines of power kW with the specific emission r per kW.
TMachiningEmission CoolingEmission(int n, int n2, double t, double k, double r, double c, double power);

class TMachiningCalc
{
public:
    // The input row of IDS over the library's connection.
    TMachiningCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids);

    // The message of a missing input ("Вид оборудования", cooling, composition); empty when complete.
    QString Check();
    // Replaces the result rows of the input row.
    void Run();

private:
    void compositionDust(const TSqlRow& in, double k, double c);
    void equipmentPollutant(const TSqlRow& in, double k, double c);
    void cooling(const TSqlRow& in, double k, double c);
    TSqlRow input();

    TOlderRows rows_;
    TOlderResults results_;
    QString ids_;
};

}   // namespace methodbook

namespace methodbook {

// The templates of a calculation's report: the first one, and for technology 5 with a kind above
// 126 the one of its dust pollutants after it (else empty). Names end in "7" with local exhaust.
struct TMachiningTemplates
{
    QString First;
    QString Second;
};
TMachiningTemplates MachiningReportTemplates(int technology, int kind, int operation, int nal);

}   // namespace methodbook
