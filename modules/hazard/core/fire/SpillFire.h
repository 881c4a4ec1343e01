#pragma once
// The fire of a liquid spilled into a tray, an embankment or onto open ground (codes 180 and 1180)
// over its method row: the tray's depth, the spill's area and diameter, the dimensionless wind
// speed, the flame's tilt and length, the view factors of the flame cylinder at a distance and the
// table of fluxes and probabilities over a range of distances. The spill-fire window shares it.
//
// Columns: G1_1 mass, G1_2 liquid density, G2_1 tray area, H tray depth, G spill area, CL01 diameter
// mode (1 from the radius G2_2, 2 from the area), G2 diameter D, C0 wind, K1 burning rate, K9 air
// and K10 vapour density, K11 W, WIND_DEGREE tilt θ, G1 flame length L, X distance, K2..K8 h, S, A,
// B, Fv, Fh, Fq, V Ef, K16 τ, QE1 q, WIND_TEMP/T/WIND_SPEED the table's start, end and step,
// K17 the equipment's volume. Results out of the working range (1e-10, 1e10) are stored empty.
// The table (HELDRA_ADDONS): VAR1 r, VAR2 colour, VAR4 τ, VAR5 q, VAR8 Pr, VAR3 Qd (%), VAR13 and
// VAR14 the equipment's probit and probability.

#include "modules/hazard/core/kernels/FlameRadiation.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace heldra {

// The factors at one distance: h, S, A, B, the view factors, τ and q. The factors and q are none
// where they cannot be valid (inside the spill, 0 < S ≤ 1).
struct TSpillFactors
{
    double h = 0, S = 0, A = 0, B = 0;
    std::optional<double> Fv, Fh, Fq;
    double Tau = 0;
    std::optional<double> Q;
};

// θ = 0 for W < 0.6, else arccos(0.75·W^−0.49), degrees.
double SpillFlameTilt(double dimensionlessWind);

struct TSpillTableRow
{
    double R = 0;
    int Colour = 0;
    double Tau = 0;
    std::optional<double> Q;
    double Probit = 0;
    double Percent = 0;
    std::optional<double> EquipmentProbit, EquipmentPercent;
};

class TSpillFire
{
public:
    TEquipmentKind Equipment = TEquipmentKind::Tank;

    QStringList Columns() const;
    // The lines of missing densities; empty when the inputs serve.
    QStringList CheckAllParam(const TMethodRow& row) const;
    static QString CheckAllParamText(const QStringList& lines);

    // H, G, G2, K11, the tilt and G1 (the flame), then the values at X and the table. False when
    // the check failed (nothing computed).
    bool Calculate(TMethodRow& row) const;
    // The flame: H, G, G2, K11, WIND_DEGREE and G1.
    void CalcFlame(TMethodRow& row) const;
    TSpillFactors CalcForX(const TMethodRow& row, double r) const;
    // The values at X into K2..K8, K16 and QE1, WIND_TEMP set to D when 0 (saved), then the table.
    void CalcFq(TMethodRow& row) const;

    // The table's rows; none (the stored table stays) when T is 0, the step is not positive or the
    // start is not before the end.
    std::vector<TSpillTableRow> DistanceTable(const TMethodRow& row) const;
    // Rewrites the table when DistanceTable gives one; false when the stored table stays.
    bool WriteTable(const TMethodRow& row) const;
};

}   // namespace heldra
