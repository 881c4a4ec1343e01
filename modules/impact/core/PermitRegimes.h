#pragma once
// Sub-pages 2 to 5 of Section III.I: the site's meteorology row, the numbers of new observation
// posts and financing years, and the plan for adverse weather: the emission of a source (the mos of
// all its pollutants), the enterprise's total, a source's emission after its reduction and the
// efficiency of a regime.

#include "modules/impact/core/PermitScope.h"

#include <QString>

namespace impactreg {

class TDM;

// The METRCHAR row of the enterprise and region, created when the scope's enterprise has none
// (committed).
void EnsureMeteorologyRow(TDM& dm, const QString& kodp, const QString& reg);
// The next observation post of the enterprise and region (1 for the first).
int NextPostNumber(TDM& dm, const QString& kodp, const QString& reg);
// The next financing year of measure Id: one past the largest, Y + 1 when none or the largest is 0.
int NextFinancingYear(TDM& dm, const QString& measureId, int applicationYear);

// S: the summed mos of the source's pollutants (every class) whose source's region starts with Reg.
double SourceEmission(TDM& dm, const QString& kodp, int niz, const QString& reg);
// The enterprise's total emission of the scope as text; empty when there is no pollutant.
QString EnterpriseEmissionText(TDM& dm, const TPermitScope& scope);
// S less Sn per cent of it, with nine decimals.
QString EmissionAfterReductionText(double emission, double sn);
// The regime's efficiency: its emission after the reductions as a share of the total, in per cent
// with two decimals; "0" for an empty regime or a total that is empty or zero.
QString RegimeEfficiencyText(TDM& dm, const TPermitScope& scope, int rejim, const QString& totalText);

}   // namespace impactreg
