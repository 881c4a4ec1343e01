#pragma once
// The fragments of a gas pipeline torn open together with the soil above it (method 97, 1097 for a
// project): the size and mass of a pipe fragment, the gas and the soil wedge per metre of pipe, the
// potential energy of the compressed gas, the throw velocity with its components, and the flight of
// the fragment as a table until it reaches the ground.

#include "modules/hazard/core/mapwindow/MapMethod.h"

namespace heldra {

inline constexpr int PipeSplintersCode = 97;
inline constexpr double FlightStep = 0.05;
inline constexpr int FlightStepLimit = 10001;

inline const QString FragmentSizeMissingText =
    QStringLiteral("Расчет не выполнен т.к.:\r\n- не расчитан эффективный размер осколка");

struct TFlightPoint
{
    double Time = 0;
    double X = 0;
    double Y = 0;
    double Vx = 0;
    double Vy = 0;
};
// The flight from the rupture without drag: a row after every step of FlightStep, until the first
// point below the ground or FlightStepLimit steps.
QList<TFlightPoint> FlightTable(double vx, double vy);

class TSplintersMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1000 + PipeSplintersCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    void RecomputeForRisk(TMethodRow& row) const override { Calculate(row, false); }
    TNodeHarm HarmAt(const TMethodRow&, double, double) const override { return {}; }
    QList<TDescriptorLine> Descriptors(const TMethodRow&) const override { return {}; }

    // The parameters into the row; with ManualMass the fragment's mass K5 is kept as typed.
    void Calculate(TMethodRow& row, bool manualMass) const;
    // Rewrites the flight table of the row from V_ox and V_oy; the number of rows.
    int WriteFlight(const TMethodRow& row) const;
};

}   // namespace heldra
