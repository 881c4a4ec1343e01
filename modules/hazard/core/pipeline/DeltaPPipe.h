#pragma once
// The air compression wave of a ruptured gas trunk pipeline, another pipeline or a vessel under
// pressure (method 98, 1098 for a project calculation) over its method row: the energy of the gas in
// the ruptured section, the mass of gas forming the primary shock wave and its TNT equivalent; over
// the distances the wave of that charge (overpressure, impulse and duration of the compression phase)
// with five probabilities of harm; the rupture length's starting row in STO_LD; the wall-damage risk
// of a grid node.

#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/shockwave/WaveTable.h"

namespace heldra {

inline constexpr int DeltaPPipeCode = 98;
// The specific heat equivalent of TNT, J/kg.
inline constexpr double TntHeatEquivalent = 4240000;

struct TPipeGas
{
    double Radius = 0;    // R_o = d_o/2, m
    double Energy = 0;    // E_г = L·π·R_o²·(P_o − P_a)/(k − 1), J
    double GasMass = 0;   // M_г = π/4·d_o²·ρ_o·L, kg
    double TntMass = 0;   // M_тнт = 1.9·η·E_г/Q_тнт, kg
};
// From P and METEO_PPA in kPa, D in mm, X, QE1, N and G2_1.
TPipeGas PipeGasOf(const TMethodRow& row);
// Into Q0, K1, K2 and K3.
void StorePipeGas(TMethodRow& row, const TPipeGas& gas);

// One distance of the table; none at or before the rupture or without a charge.
struct TPipeWavePoint
{
    double Scaled = 0;         // R̄ = R/M_тнт^(1/3)
    double Overpressure = 0;   // MPa
    double Impulse = 0;        // kPa·s
    double Duration = 0;       // s
};
std::optional<TPipeWavePoint> PipeWaveAt(double tntMass, double distance);

// The diameter (mm) and pressure (MPa) of the pipeline object (b3009); none without the row.
struct TPipelineObject
{
    double Diameter = 0;
    double Pressure = 0;
};
std::optional<TPipelineObject> PipelineObjectOf(const QString& pipelineId);

// The first key of the STO_LD selection for the diameter, mm: the smallest nominal diameter from 150
// to 1200 not below it, 1400 above 1200.
int StoLdStartKey(double diameter);
// L of the STO_LD row of the nominal diameter; 0 when there is none or it is not a number.
double StoLdRuptureLength(const QString& key);

class TDeltaPPipeMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1000 + DeltaPPipeCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    void RecomputeForRisk(TMethodRow& row) const override { StorePipeGas(row, PipeGasOf(row)); }
    // Q the wall-damage share times the frequency, PR its probit, VAL01 ΔP in MPa; zeros at the source.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    // The energy, the gas mass and the TNT equivalent.
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // The table from WIND_TEMP (or one step) to T: VAR4 ΔP, MPa, VAR3 I+, kPa·s, VAR9 τ+, s, and the
    // five probabilities (VAR13, VAR14, VAR5, VAR10, VAR11) of ΔP in Pa and I+ in Pa·s.
    QList<TWaveRow> Rows(const TMethodRow& row) const;
};

}   // namespace heldra
