#pragma once
// What the declaration reads from the other registers for the year Y: the permitted emissions of
// an enterprise's air permits valid in Y, and the wastes generated, placed and transferred by the
// waste journals (actual) and by the valid waste limits (planned).

#include "modules/impact/core/DeclarationRows.h"
#include "modules/impact/core/PermitScope.h"

namespace impactreg {

class TDM;

// The enterprises the emissions are gathered for: code and short name, the enterprise alone in
// leaf mode, else its group's marked enterprises and itself, by code.
QList<std::pair<QString, QString>> DeclarationEnterprises(TDM& dm, const TPermitScope& scope);
// One row per source and pollutant of the enterprise's permits valid in Year, by source and
// pollutant; none without a valid permit.
QList<TPermittedEmission> ReadPermittedEmissions(TDM& dm, const QString& kodp, int year);

// A discharge of a pollutant at an outlet of class 1 in use during Y by the standards of the water
// permits valid in Y: the largest concentrations and masses, its class and masses.
struct TDischargeRow
{
    QString Kodp, WaterBody, Outlet, Pollutant, Klop;
    double Cy = 0;
    TDischargeMasses Masses;
};
QList<TDischargeRow> ReadDischarges(TDM& dm, const TPermitScope& scope);

// The wastes of the journals in Y (limit_phsv rows of year_ 1 whose period covers Y).
QList<TWaste> ReadActualWastes(TDM& dm, const TPermitScope& scope);
// The wastes of the limits valid in Y: the largest sum of norms over their documents and the
// largest placements per register number.
QList<TWaste> ReadPlannedWastes(TDM& dm, const TPermitScope& scope);

}   // namespace impactreg
