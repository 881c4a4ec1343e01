#pragma once
// The jet fire (torch) over its method row: the flame length from the product flow and the width as
// 15 % of it, the heat radiation of a vertical torch at a distance and over a table of distances,
// the check of the flame's measures, and the bearings of the flame sectors a horizontal torch
// strikes. The jet-fire map window and the headless risk run share it; the drawings are beside the
// window (ui/fire/JetFlameZones).
//
// Columns: CL01 torch kind (1 horizontal, 2 vertical), CL02 outflow kind (1-4, 5 = length typed),
// N the coefficient K, K1 the flow G (kg/s), QE1 the length Lf and QE2 the width Df (m), V the
// emissive power Ef (kW/m²), WIND_TEMP, T and WIND_DEGREE the table's first and last distance and
// step (m), WIND_SPEED the flame's inclination (90 vertical), ANGLE_DELTA its bearing, CL03 the
// isolines' colour step, MAP_STEP the map scale (km/cm), LEFT_ and TOP_ the accident point.
// The table (HELDRA_ADDONS under the method row): VAR1 the distance, VAR4 τ, VAR5 q.

#include "modules/hazard/core/kernels/FlameRadiation.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace heldra {

// The coefficient K of the outflow kind 1 to 4; 0 for any other kind.
double JetLengthCoefficient(int outflowKind);
// 12 and 1012: the codes whose vertical torch gets the radiation table and whose horizontal torch
// has the 10 kW/m² zone.
bool IsJetRadiationCode(int methodCode);

// The bearings (degrees, 0 up, clockwise, within [0, 360)) of the sectors of a horizontal torch:
// the flame's 30° and the 10 kW/m² zone's 45°, each from its first to its last edge clockwise.
struct TJetSectors
{
    double FlameFrom = 0, FlameTo = 0;
    double ZoneFrom = 0, ZoneTo = 0;
};
TJetSectors JetSectors(double bearing);

struct TJetTableRow
{
    double X = 0;
    double Tau = 0;
    double Q = 0;
};

enum class TJetTableOutcome
{
    Built,          // rows written (none when Ef is 0)
    NoTable,        // the torch gets no table: its rows stay
    CheckFailed,    // the flame is not measured: the table stays
    NegativeStep,   // refused: the table stays
};

class TJetFire
{
public:
    QStringList Columns() const;

    // Lf = K·G^0.4 into QE1 and Df = 0.15·Lf into QE2. A length typed for outflow kind 5 stays and
    // only the width follows it.
    void CalcFlame(TMethodRow& row) const;
    // The radiation of the vertical torch of the row at X metres (tilt 0). Inside the flame
    // (X ≤ Df/2) the factors and q are 0.
    TFlameRadiation CalcForX(const TMethodRow& row, double x) const;
    // The lines of measures still to compute ("Df - ширина факела", "Lf - длина факела").
    QStringList CheckParams(const TMethodRow& row) const;
    // The warning of failed checks.
    static QString CheckParamsText(const QStringList& lines);

    // The table's rows: from WIND_TEMP raised to Round(Df/2), by WIND_DEGREE (0 taken as 1), to T
    // (0 taken as 2·Df + 1); none when Ef or Df is 0 or the step is negative.
    std::vector<TJetTableRow> RadiationTable(const TMethodRow& row) const;
    // Rewrites the table of the method row.
    TJetTableOutcome CalcHR(const TMethodRow& row) const;
    // The flame (posted) and, for a vertical torch of codes 12 and 1012, the table: the "Расчет"
    // action.
    TJetTableOutcome Calculate(TMethodRow& row) const;

    // The 10 kW/m² zone is drawn on the map: a horizontal torch of codes 12 and 1012.
    bool ShowsHeatZone(const TMethodRow& row) const;
};

}   // namespace heldra
