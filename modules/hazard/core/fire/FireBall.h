#pragma once
// The fireball over its method row: the effective diameter and lifetime from the released mass, the
// transmittance, view factor and heat flux at a distance, the probits and probabilities of harm to a
// person and to equipment, and the distance table whose rows the zones and charts show. The classic
// codes (10, 24, 25, 29 and their project codes) and the newer ones (76, 216, 1076, 1216) differ in
// the diameter, lifetime and view-factor formulas. The fireball map window and the headless risk run
// share it.
//
// Columns: K3 the mass m (kg), V the emissive power Ef (kW/m²), X the distance r (m), S2 the height H
// of the centre (m, Ds/2 after a calculation), GMIN the exposure t (s), CP the scenario frequency Q
// (1/year), K10 the vessel volume V (m³), WIND_TEMP, T and WIND_DEGREE the table's start, end and
// step (m); results S1 Ds (m), K4 ts (s), K1 τ, K8 Fq, QE1 q (kW/m²), TOX Pr, G1 Qd (%), G2 P(a).
// The table (HELDRA_ADDONS under the method row): VAR1 r, VAR2 colour, VAR4 τ, VAR5 q, VAR8 Pr,
// VAR3 Qd (%), VAR13 Pro, VAR14 Qdo (%).

#include "modules/hazard/core/fire/FireTable.h"
#include "modules/hazard/core/kernels/FlameRadiation.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <optional>
#include <vector>

namespace heldra {

// 76, 216, 1076 and 1216.
bool IsNewerFireBallCode(int methodCode);

struct TFireBallSize
{
    double Diameter = 0;   // Ds, m
    double Lifetime = 0;   // ts, s
};
TFireBallSize FireBallSize(int methodCode, double mass);

struct TFireBallFlux
{
    double Tau = 0;
    double Fq = 0;
    double Q = 0;   // kW/m²
};
// The flux at r metres from the point under the centre at height H of a ball of diameter Ds.
TFireBallFlux FireBallFluxAt(int methodCode, double diameter, double height, double emissivePower, double r);

struct TFireBallTableRow
{
    double R = 0;
    int Colour = 0;
    double Tau = 0, Q = 0;
    double Probit = 0, Percent = 0;
    std::optional<double> EquipmentProbit, EquipmentPercent;
};

enum class TFireBallTableOutcome
{
    Built,            // rows written (none for a zero step, end, Ef, Ds or H, or an end below the start)
    StartTooNear,     // the start lies inside half the diameter: the old table stays
    RangeRefused,     // the end equals the start, or a negative step never reaches the end: the old table stays
};

class TFireBallMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1010; }
    QStringList Columns() const override;
    // The newer codes need the height of the centre.
    QStringList CheckAllParam(const TMethodRow& row) const override;
    void RecomputeForRisk(TMethodRow& row) const override;
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // The "Расчет" action on the row: Ds, ts and H always; τ, Fq, q, Pr, Qd and P(a) only for a
    // non-zero diameter (false then, and the earlier values stay).
    bool Calculate(TMethodRow& row) const;
    // Ds alone.
    void CalculateDiameter(TMethodRow& row) const;

    // The distance table of the row for the equipment kind; the text of a refused range.
    TFireBallTableOutcome Table(const TMethodRow& row, TEquipmentKind equipment, std::vector<TFireBallTableRow>& rows,
                                QString* refusal = nullptr) const;
    // Rewrites the table of the method row (unless the range is refused or starts too near).
    TFireBallTableOutcome WriteTable(const TMethodRow& row, TEquipmentKind equipment, QString* refusal = nullptr) const;
};

}   // namespace heldra
