#pragma once
// The kinematics of objects thrown by an explosion (method 128, 1128 in the project register): the
// initial speed of a fragment of a bursting vessel (method 1: the speed of sound in the gas a1, the
// reduced pressure P̄ and the reduced speed Ū from figure 7.1) or of an unfixed secondary fragment
// driven by the air shock wave (method 2: the reduced impulse ī, the dimensionless pressure P̄ and Ū
// from the nearest curve of figure 7.3), then the greatest range of flight from the lift and drag of
// the fragment (the reduced speed and the dimensionless range R̄ from figure 7.6). The figures are
// read through a reader of nomogram curves by name.

#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <functional>

namespace heldra {

inline constexpr int ThrownObjectsCode = 128;

// The ordinate of the named curve ("GRAPH_1" and the curve number) at the abscissa on the labelled
// figure ("рис.7.1"); 0 when the curve gives no reading.
using TNomogramReader = std::function<double(const QString& curve, double abscissa, const QString& figure)>;

// The curve name of a curve number.
QString NomogramCurveName(int number);
// Figure 7.1: by the vessel's shape (1 a cylinder, 2 a sphere) and the planned number of fragments.
int FragmentSpeedCurve(int shape, int plannedFragments);
// Figure 7.6: by the ratio of lift to drag.
int RangeCurve(double liftToDrag);
// Figure 7.3: the reduced speed of each curve.
inline constexpr double SecondaryCurveSpeeds[10] = {0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1, 5, 10, 50};
// Ū of a secondary fragment: the curve whose ordinate at ī is nearest P̄ among those above 0.0001,
// scaled by its speed (y/P̄)·U_n; none when no curve qualifies.
std::optional<double> SecondaryReducedSpeed(double reducedImpulse, double pressure, const TNomogramReader& read);

// The check lines of the row's speed method; a row without a method checks the range only.
QStringList ThrownObjectsCheck(const TMethodRow& row);
// The speed of the row's method: the full steps, or (Full off) only Uo from the present Ū.
void ComputeFragmentSpeed(TMethodRow& row, bool full, const TNomogramReader& read);
// The range: CLD, the reduced speed, R̄ (kept below Ū 0.01) and R.
void ComputeFragmentRange(TMethodRow& row, const TNomogramReader& read);
// The inputs and results of the speed pages cleared for a change of method (page 3 stays).
void ClearSpeedInputs(TMethodRow& row);

class TThrownObjectsMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1000 + ThrownObjectsCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override { return ThrownObjectsCheck(row); }
    void RecomputeForRisk(TMethodRow&) const override {}
    // No risk field is walked for thrown objects.
    TNodeHarm HarmAt(const TMethodRow&, double, double) const override { return {}; }
    // The speed (QE2) and the radius (GN).
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;
};

}   // namespace heldra
