#pragma once
// The pool fire as a method of the map calculation frame: its columns and check, the harm at a
// distance, the accident's result lines, and the colours of its map layers: the probability scale
// of the table rows and the rings of the reference levels.

#include "modules/hazard/core/fire/PoolFire.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <optional>
#include <vector>

namespace heldra {

class TPoolFireMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1009; }
    QStringList Columns() const override { return pool.Columns(); }
    QStringList CheckAllParam(const TMethodRow& row) const override { return pool.CheckParams(row); }
    void RecomputeForRisk(TMethodRow& row) const override { pool.CalcFlame(row); }
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    TPoolFire pool;
};

// The legend panel (0 for DP0 ... 10 for DP100) of a probability in percent: 0 itself, then each
// panel up to its bound (10 for DP10, 10.01 for DP20), above 90 DP100.
int PoolProbabilityPanel(double percent);
// The ring colour of a reference level of the code's table (colour values, red in the low byte);
// none for a level without an entry.
std::optional<int> PoolLevelRingColour(double level, int methodCode, const TPoolLegendColours& legend = {});
// The colours of the rings of the levels in their order: a level without an entry keeps the colour
// of the ring before it (0 before the first).
std::vector<int> PoolLevelRingColours(const std::vector<double>& levels, int methodCode,
                                      const TPoolLegendColours& legend = {});

}   // namespace heldra
