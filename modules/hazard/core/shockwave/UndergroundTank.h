#pragma once
// The shock wave of a gas-air mixture exploding in an underground tank under a layer of soil (method
// 129, 1129 in the project register): ΔPф(R) = 37.5·αр·ρстх·B^(1/3)·(Vр^(1/3)/R)^2.07 kPa with
// B = Vр^(1/3)/(Δhгр + δст·ρст/ρгр), over the distances from the soil thickness up to the limit.

#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/shockwave/WaveTable.h"

namespace heldra {

inline constexpr int UndergroundTankMethodCode = 129;

QStringList UndergroundTankCheck(const TMethodRow& row);

struct TUndergroundTankTable
{
    QList<TWaveRow> Rows;
    bool Broken = false;   // a pressure was not a number: the rows before it stay
};
// The rows from R = H by WIND_DEGREE to WIND_TEMP; QE1 of the row takes the first pressure.
TUndergroundTankTable UndergroundTankRows(TMethodRow& row);

// The report line of the largest pressure.
QList<TDescriptorLine> UndergroundTankDescriptors(const TMethodRow& row);

// The method of the window; it has no risk-field run, so a node gives no harm.
class TUndergroundTankMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1000 + UndergroundTankMethodCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override { return UndergroundTankCheck(row); }
    void RecomputeForRisk(TMethodRow&) const override {}
    TNodeHarm HarmAt(const TMethodRow&, double, double) const override { return {}; }
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override { return UndergroundTankDescriptors(row); }
};

// The colour of window backgrounds as the report lines keep it (0x80000005 as a signed number).
inline constexpr int WindowBackgroundColour = -2147483643;

}   // namespace heldra
