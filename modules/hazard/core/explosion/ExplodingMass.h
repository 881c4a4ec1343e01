#pragma once
// The exploding mass of a fuel-air cloud and the radii of destruction by the type of explosive
// transformation (kinds 107, 149, 151, 153, 190, each also 1000 higher) over its method row: the
// effective energy K3 = m·q (three quarters of it for a heterogeneous deflagration), the distance
// table of the overpressure, the impulse and five probabilities of harm, the radii where each
// probability reaches 90 %, the distances of the degrees of destruction of a building type and the
// harm at a node of a risk field. The row keeps megajoules, megapascals and metres.

#include "modules/hazard/core/kernels/BlastWave.h"
#include "modules/hazard/core/kernels/BuildingDestruction.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <array>
#include <optional>

namespace heldra {

// 107, 149, 151, 153, 190 and the same plus 1000.
bool IsExplodingMassKind(int kind);
// 190 and 1190: the cubic detonation curves of a gas cloud.
bool IsCubicCurveKind(int kind);

// The speed of the visible flame front, m/s, of a class of explosive transformation: 500, 300, 200
// and 150 for classes 1 to 4, k·m^(1/6) with k 43 and 26 for classes 5 and 6 (m the fuel mass, kg);
// 0 for any other class.
double VisibleFlameSpeed(int explosionClass, double fuelMass);

// The five damage radii: the column, the probability column of the table and the summary's name.
struct TDamageRadius
{
    const char* Column;
    const char* TableColumn;
    const char* Name;
};
extern const std::array<TDamageRadius, 5> DamageRadii;

// The wave at a distance, MPa and MPa·s.
struct TMassWave
{
    double Overpressure = 0;
    double Impulse = 0;
    bool BeyondCurve = false;   // the cubic gas curve ends before this distance
};

class TExplodingMassMethod final : public TMapMethod
{
public:
    explicit TExplodingMassMethod(int kind = 1107) : Kind(kind) {}

    int Kind;
    // The swatch colours of the five damage radii as the suite's colour numbers: red, maroon,
    // purple, fuchsia, yellow.
    std::array<int, 5> ZoneColours{0x0000FF, 0x000080, 0x800080, 0xFF00FF, 0x00FFFF};

    int ProjectCode() const override { return 1107; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    // The energy of the inputs.
    void RecomputeForRisk(TMethodRow& row) const override { CalcEnergy(row); }
    // Q of the wall-damage probit times the frequency; a node at the source gives nothing.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // The class of explosive transformation from KATM and CL03; 0 when undetermined.
    int GetExplType(const TMethodRow& row) const;
    // K8 and K4 from the classes.
    void UpdateClass(TMethodRow& row) const;
    // K3 := M·Q0, three quarters of it for a heterogeneous deflagration.
    void CalcEnergy(TMethodRow& row) const;
    // The wave at R metres; RiskCurves takes the standard gas curves whatever the kind.
    TMassWave WaveAt(const TMethodRow& row, double r, bool riskCurves = false) const;
    // The whole calculation after the check: radii zeroed, energy, the table rewritten, the radii.
    void Calculate(TMethodRow& row) const;
    // The four degrees of destruction of the building type (0 to 12) from the stored table.
    void GetBRezults(TMethodRow& row, int buildingType) const;
};

// The fuel mass (kg) an earlier calculation of the chosen accident gives: the mass of the vapour and
// liquefied-gas calculations, of a natural gas (kept in tonnes) or of a gas release; 0 for another
// kind.
double ArchivedFuelMass(const QString& chosenAccidentId);

// Rewrites the five zone colour rows of the method row in HELDRA_ANIMATION (G the zone, SCOLOR the
// colour with its red and blue bytes exchanged).
void StoreZoneColours(const QString& rowId, const std::array<int, 5>& colours);

}   // namespace heldra
