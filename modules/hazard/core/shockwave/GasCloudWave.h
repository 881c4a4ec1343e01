#pragma once
// The shock wave of a detonating gas-air cloud (method 125, 1125 in the project register): the cloud
// from the fuel mass (volume V, radius rо), the detonation pressure inside it, the share of the
// energy passing into the shock wave and that energy E; then over the distances from the cloud's edge
// the overpressure, the duration and the impulse of the compression phase by the reduced distance
// R̄ = R·E^(−1/3), with the five damage probabilities; and the knockdown risk of a grid node.

#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/shockwave/WaveTable.h"

namespace heldra {

inline constexpr int GasCloudMethodCode = 125;

struct TGasCloud
{
    double Volume = 0;               // V = 2240·x·Mт·T/(μ·Сстх·273), m³
    double Radius = 0;               // rо = 0.78·V^(1/3), m
    double DetonationPressure = 0;   // Рдет = 2.586·(γl − 1)·qm, kPa
    double DetonationExcess = 0;     // ΔРдет = Рдет − Po, kPa
    double Share = 0;                // η = 1 − (2·Po/Рдет)^((γl − 1)/γl)
    double Energy = 0;               // E = 2·η·qv·V, kJ
};
TGasCloud GasCloudOf(const TMethodRow& row);
// Stores the cloud into V, X, QE1, QE2, Q0 and G1.
void StoreGasCloud(TMethodRow& row, const TGasCloud& cloud);

struct TGasCloudWave
{
    double ReducedDistance = 0;
    double Overpressure = 0;            // 0 for R̄ ≤ 0.05
    std::optional<double> Duration;     // 0 for R̄ ≤ 0.052; none beyond R̄ 6.634, where the law ends
    double Impulse = 0;
};
// The wave at R metres for the energy E, kJ (> 0).
TGasCloudWave GasCloudWaveAt(double energy, double distance);

QStringList GasCloudCheck(const TMethodRow& row);
// The rows from rо + step to WIND_TEMP; a distance with neither pressure nor duration gets no row.
QList<TWaveRow> GasCloudRows(const TMethodRow& row);
QList<TDescriptorLine> GasCloudDescriptors(const TMethodRow& row);

// The gas cloud for a risk-field grid: no runner calls it yet.
class TGasCloudMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1000 + GasCloudMethodCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override { return GasCloudCheck(row); }
    void RecomputeForRisk(TMethodRow& row) const override { StoreGasCloud(row, GasCloudOf(row)); }
    // Q the knockdown share of a person of 70 kg, PR its probit, VAL01 ΔP.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override { return GasCloudDescriptors(row); }
};

}   // namespace heldra
