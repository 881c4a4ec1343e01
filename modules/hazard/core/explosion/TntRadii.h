#pragma once
// The exploding mass and the destruction radii by the TNT equivalent (kinds 106, 148, 189, each also
// 1000 higher) over the method row: the participating mass ZM of a vapour-gas cloud (TR_TOP 1) or of
// a chemically unstable compound (TR_TOP 2), its TNT equivalent QE2 and the radii K1 to K5 of the
// five destruction zones, the description lines and the zone colour rows.

#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <array>

namespace heldra {

// 106, 148, 189 and the same plus 1000.
bool IsTntRadiusKind(int kind);

// The specific explosion energy of TNT, kJ/kg.
inline constexpr double TntExplosionHeat = 4520;
// Above this participating mass, kg, the radii take R = K·∛W without the correction.
inline constexpr double LargeChargeMass = 5000;

struct TTntRadiusZone
{
    const char* Column;
    const char* Pressure;   // the overpressure shown beside the radius, kPa
    const char* Caption;
};
extern const std::array<TTntRadiusZone, 5> TntRadiusZones;

class TTntRadiusMethod final : public TMapMethod
{
public:
    explicit TTntRadiusMethod(int kind = 189) : Kind(kind) {}

    int Kind;
    // The zone colours as the suite's colour numbers: red, fuchsia, yellow, teal, lime.
    std::array<int, 5> ZoneColours{0x0000FF, 0xFF00FF, 0x00FFFF, 0x808000, 0x00FF00};

    int ProjectCode() const override { return Kind; }
    QStringList Columns() const override;
    // The window checks nothing.
    QStringList CheckAllParam(const TMethodRow&) const override { return {}; }
    bool RiskReady(const TMethodRow&) const override { return false; }
    void RecomputeForRisk(TMethodRow&) const override {}
    TNodeHarm HarmAt(const TMethodRow&, double, double) const override { return {}; }
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // The mass the law takes: z·m in mode 1, m otherwise.
    static double ParticipatingMass(const TMethodRow& row);
    // True when the radii of the row's mass take R = K·∛W.
    static bool SimpleLaw(const TMethodRow& row);
    // ZM into the row.
    void CalcMassDot(TMethodRow& row) const;
    // ZM, the TNT equivalent QE2 and the five radii; a TNT equivalent not positive clears the radii.
    void Calculate(TMethodRow& row) const;
    // Rewrites the zone colour rows of the method row (G the zone, SCOLOR red·65536 + green·256 + blue).
    void SetColorTable(const TMethodRow& row) const;
};

}   // namespace heldra
