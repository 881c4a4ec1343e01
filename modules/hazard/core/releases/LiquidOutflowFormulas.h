#pragma once
// Outflow of a liquid through a hole in the wall of a vertical tank: the initial mass flow, the flow
// and the level over time, and whether, how long and how much the jet reaches over the bund. The
// calculation row's columns: K1 the discharge coefficient μ, D the density, K3 the hole area, TG
// the hole's height, N the initial level, X the overpressure (CL01 = 2), K4 the distance to the
// bund, K5 the bund height, S2 the tank's section, WIND_TEMP and T the first and last time of the
// table, METEO_PPA its step; results QE1 G_o, K2, CL02, G1_1, G1_2, G2_1, K6 and K7.

#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QStringList>
#include <vector>

namespace heldra {

struct TOutflowPoint
{
    double Time = 0;    // s
    double Flow = 0;    // kg/s
    double Level = 0;   // m
};

class TLiquidOutflow
{
public:
    explicit TLiquidOutflow(const TMethodRow& row);

    QStringList CheckParams() const;
    // True when the jet reaches over the bund (also without a discharge coefficient).
    bool GetFloodCondition() const;
    double InitialFlow() const;
    // The results into the row; the overflow columns are cleared when the jet stays inside.
    void Compute(TMethodRow& row) const;
    // The time table from the first time on, ending at the last time, at a negative flow or a
    // level that is not positive (no row for them), or after the first level below the hole.
    std::vector<TOutflowPoint> TimeTable() const;

private:
    bool pressure_ = false;
    double mu_ = 0, rho_ = 0, hole_ = 0, holeHeight_ = 0, level_ = 0, overpressure_ = 0;
    double distance_ = 0, bund_ = 0, section_ = 0, start_ = 0, end_ = 0, step_ = 0;
};

}   // namespace heldra
