#pragma once
// The primary fragments of a ruptured above-ground pressure vessel of brittle steel (cylinder or
// sphere) or of an underground gas pipeline (methods 196 and 206, 1196 and 1206 for a project): the
// initial velocity, the drag of a fragment, the largest scatter range with its launch angle, the
// trajectory for one chosen angle, and the probability that a person at a distance is killed by one
// fragment and by the expected number of them.

#include "modules/hazard/core/mapwindow/MapMethod.h"

namespace heldra {

inline constexpr int VesselFragmentsCode = 196;
inline constexpr int PipeRuptureFragmentsCode = 206;
inline constexpr double FragmentGravity = 9.81;
inline constexpr double FragmentDrag = 2;   // C_x

// The warning of a person farther than 0.992 of the largest range.
inline const QString FragmentRangeWarning =
    QStringLiteral("Отношение расстояния от аварийного участка к максимальному радиусу разлета осколков должно быть не более 0,992");

// U_o of the kind of element (1 cylinder, 2 sphere, 3 underground pipeline) from the excess pressure
// in kPa; none for another kind; not a number where the formula has no value.
std::optional<double> FragmentVelocity(int kind, double pressure, double casingDensity, double volume, double casingMass,
                                       double depth, double diameter);
// Θ_o,max in degrees: arctan(0.65·W^0.16) below W 4.6, else 45.
double MaxRangeAngle(double w);

// The point where a fragment launched at Θ_o (degrees) with drag A (1/m) and velocity U_o meets the
// ground again: its horizontal and vertical displacement and its velocity components.
struct TFragmentLanding
{
    double Range = 0;
    double Height = 0;
    double Horizontal = 0;
    double Vertical = 0;
};
// F of the trajectory equation for the slopes tan Θ_o and x; 0 when its bracket is 0.
double TrajectoryF(double drag, double velocity, double launchSlope, double slope);
std::optional<TFragmentLanding> FragmentLanding(double drag, double velocity, double launchAngle);

class TSCFragmentsMethod final : public TMapMethod
{
public:
    explicit TSCFragmentsMethod(int code = VesselFragmentsCode) : code_(code) {}

    int ProjectCode() const override { return 1000 + code_; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    void RecomputeForRisk(TMethodRow& row) const override { Calculate(row); }
    TNodeHarm HarmAt(const TMethodRow&, double, double) const override { return {}; }
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // Computes the results into the row; the warnings to show (a velocity without a value stops it).
    QStringList Calculate(TMethodRow& row) const;

private:
    int code_;
};

}   // namespace heldra
