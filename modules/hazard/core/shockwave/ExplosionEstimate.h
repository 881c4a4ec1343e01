#pragma once
// The preliminary estimate of an explosion of a gas cloud (method 122, 1122 in the project register):
// the excess pressure outside the cloud at R metres, ΔP = P0·(0.8·m̄ + 2.2·m̄² + 1.2·m̄³) with
// m̄ = 0.0605·(1000·qm·mr/R)^(1/3), either over the distances by a step (mode 1, CL01 = 1) or
// inversely, the whole metre at which the pressure falls below a given one (mode 2).

#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/shockwave/WaveTable.h"

namespace heldra {

inline constexpr int ExplosionEstimateMethodCode = 122;

// ΔP, kPa, at R metres for the atmospheric pressure P0 (kPa), the specific energy q (kJ/kg) and the
// mass of gas m (kg).
double EstimatePressure(double ambientPressure, double specificEnergy, double gasMass, double distance);

QStringList ExplosionEstimateCheck(const TMethodRow& row, int mode);
// Mode 1: VAR1 the distance from one step up to WIND_TEMP, VAR4 the pressure.
QList<TWaveRow> ExplosionEstimateRows(const TMethodRow& row);

// Mode 2: the first whole metre (from 1 up) with a pressure below K1; none when K1 is above the
// pressure at 1 m, which the charge cannot give.
std::optional<int> GivenPressureDistance(const TMethodRow& row);

// The method of the window; it has no risk-field run, so a node gives no harm.
class TExplosionEstimateMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1000 + ExplosionEstimateMethodCode; }
    QStringList Columns() const override;
    // The check of the row's mode (CL01).
    QStringList CheckAllParam(const TMethodRow& row) const override;
    void RecomputeForRisk(TMethodRow&) const override {}
    TNodeHarm HarmAt(const TMethodRow&, double, double) const override { return {}; }
    QList<TDescriptorLine> Descriptors(const TMethodRow&) const override { return {}; }
};

}   // namespace heldra
