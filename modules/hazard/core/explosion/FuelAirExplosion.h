#pragma once
// The explosion of a fuel-air cloud over its method row: the effective energy from the fuel's mass,
// heat of combustion and concentrations, the regime of explosive transformation and the flame speed,
// the overpressure and impulse at a distance, the distance table with five probabilities of damage,
// the six damage zones (by the TNT estimate or by the table), the distances of the user's
// overpressures and the harm at a node of a risk field. The fuel-air kinds (1, 85, 150, 218, 220)
// and the cloud-combustion kinds (5, 35), each also 1000 higher for a typical calculation, share it.

#include "modules/hazard/core/kernels/BlastWave.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <array>
#include <optional>

namespace heldra {

// 1, 85, 150, 218, 220 and the same plus 1000.
bool IsFuelAirKind(int kind);
// 5, 35 and the same plus 1000.
bool IsCloudCombustionKind(int kind);
// 5 and 1005: the kinds of the cloud-combustion group with zones and names of their own.
bool IsGasCloudCombustionKind(int kind);

// The zone estimates of the zone selector.
enum class TZoneEstimate
{
    TntLaw = 0,     // by the TNT equivalent of the fuel
    Table = 1,      // by the distance table's overpressure thresholds
};

// The columns of the six zones, in the order of the zone boxes.
inline const std::array<const char*, 6> FuelAirZoneColumns{"H", "D", "P", "M", "S1", "S2"};

class TFuelAirMethod final : public TMapMethod
{
public:
    explicit TFuelAirMethod(int kind = 1085) : Kind(kind) {}

    int Kind;
    // The colours of the six zones as the suite's colour numbers (red, fuchsia, purple, maroon,
    // navy, blue); the window's colour panels change them.
    std::array<int, 6> ZoneColours{0x0000FF, 0xFF00FF, 0x800080, 0x000080, 0x800000, 0xFF0000};

    int ProjectCode() const override { return 1085; }
    QStringList Columns() const override;
    // The inputs of the full calculation.
    QStringList CheckAllParam(const TMethodRow& row) const override;
    // The inputs of one step at a distance.
    QStringList LocalCheckParam(const TMethodRow& row) const;
    bool RiskReady(const TMethodRow& row) const override;
    // The risk run takes the stored energy, regime and flame speed.
    void RecomputeForRisk(TMethodRow&) const override {}
    // The step runs silent: a node where it fails (at the source, or with an input missing) gets 0.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // The regime from KATM and CL03; 0 when undetermined.
    int GetExplType(const TMethodRow& row) const;
    // The energy QE1 (MJ), the cloud volume CP, the regime T and the flame speed SF; V and X get
    // their defaults when 0, G1 and G2 are cleared to 0.
    void CalculateEnergy(TMethodRow& row) const;
    // The wave at R metres; none when the step's inputs are missing or R gives no reduced distance.
    std::optional<TBlastWave> CalcOneStep(const TMethodRow& row, double r) const;
    // Rewrites the distance table of the method row (rows of other users, VAR8 777777, stay).
    void CalcParams(const TMethodRow& row) const;
    // A zone's radius (1 to 6) by the estimate; -1 when it has none.
    double CalcZones(const TMethodRow& row, int zone, TZoneEstimate estimate) const;
    // The six zones of the estimate into H, D, P, M, S1, S2 (cleared when none) and CL04.
    void SetZones(TMethodRow& row, TZoneEstimate estimate) const;
    // The distance at which the overpressure falls to G kPa, by the table and bisection.
    double GetRForDP(const TMethodRow& row, double g) const;
    // SF of every overpressure the user listed for the method row.
    void UpdateIsolines(const TMethodRow& row) const;
    // The full calculation: energy, table, zones and the listed overpressures' distances.
    void TotallCalc(TMethodRow& row, TZoneEstimate estimate) const;
};

}   // namespace heldra
