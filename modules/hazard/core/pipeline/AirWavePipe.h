#pragma once
// The air compression wave of a gas-air cloud ignited in open space (method 103, 1103 for a project
// calculation) over its method row: the effective energy reserve of the cloud, the expected regime
// of explosive transformation and the flame-front speed; over the distances the overpressure and the
// impulse of the compression phase with five probabilities of harm; the wall-damage risk of a grid
// node. The wave is computed in SI units (E in J, P_a in Pa); the table keeps ΔP in MPa and I+ in
// kPa·s, the probits take Pa and Pa·s.

#include "modules/hazard/core/kernels/BlastWave.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/shockwave/WaveTable.h"

namespace heldra {

inline constexpr int AirWavePipeCode = 103;

struct TAirWaveEnergy
{
    double Energy = 0;       // E, MJ: f·M·q, times C_ст/C when C_ст < C, f = 2 for a cloud on the ground
    int Regime = 0;          // 1 detonation, 2 to 6 deflagration, 0 undetermined
    double FlameSpeed = 0;   // U_F, m/s
};
TAirWaveEnergy AirWaveEnergyOf(const TMethodRow& row);
// Into K3, CL01 and K4.
void StoreAirWaveEnergy(TMethodRow& row, const TAirWaveEnergy& energy);

// The names of the regime and of the class of the surrounding space, as the window shows them.
QString ExplosiveTypeText(int regime);
QString SpaceKindText(int spaceClass);

// The wave at Distance metres from the stored E, regime and flame speed: Pa and Pa·s.
TBlastWave AirWaveAt(const TMethodRow& row, double distance);

class TAirWavePipeMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1000 + AirWavePipeCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    void RecomputeForRisk(TMethodRow& row) const override { StoreAirWaveEnergy(row, AirWaveEnergyOf(row)); }
    // Q the wall-damage share times the frequency, PR its probit, VAL01 ΔP in MPa; zeros at the source
    // and without energy.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    // The energy E.
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // The table from WIND_TEMP (or one step) to T: VAR4 ΔP, MPa, VAR9 I+, kPa·s, and the five
    // probabilities (VAR13, VAR14, VAR5, VAR10, VAR11); none when E is 0.
    QList<TWaveRow> Rows(const TMethodRow& row) const;
};

}   // namespace heldra
