/*
 * Turns a feedstock rate into a system group, and that group's two specific emissions into
 * one-time (g/s) and annual (t) values of pollutants 2754 and 333.
 */
#include "modules/methods/core/VacuumCalc.h"

namespace methodbook {

int VacuumGroup(int system, double feedstock)
{
    if (system == 1)
        return 4;
    // The limits are exclusive: 150 gives group 1, 151 gives 2, and 100 or less gives 0.
    return feedstock > 200 ? 3 : feedstock > 150 ? 2 : feedstock > 100 ? 1 : 0;
}

TCalcOutput CalculateVacuum(const TInputRow& row, double qi, double ks)
{
    TCalcOutput out;
    const double feedstock = row(QStringLiteral("COUNTS")), hours = row(QStringLiteral("VR"));
    const double sulphur = row(QStringLiteral("SODS"));
    out.Add(2754, feedstock * qi * 1000 / 3600, qi * feedstock * hours / 1000);
    out.Add(333, feedstock * ks * sulphur * 1000 / 3600, ks * feedstock * sulphur * hours / 1000);
    return out;
}

}   // namespace methodbook
