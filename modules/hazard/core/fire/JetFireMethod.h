#pragma once
// The jet fire as a method of the map calculation frame: its columns, the check of the flame's
// measures, and the description lines (the flame length, and its width except under codes 33 and
// 1033, which do not show it).

#include "modules/hazard/core/fire/JetFire.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

namespace heldra {

// 33 and 1033: three outflow kinds and no flame width.
bool IsJetWithoutWidth(int methodCode);

class TJetFireMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1012; }
    QStringList Columns() const override { return jet.Columns(); }
    QStringList CheckAllParam(const TMethodRow& row) const override { return jet.CheckParams(row); }
    void RecomputeForRisk(TMethodRow& row) const override { jet.CalcFlame(row); }
    // The heat flux of the vertical torch at the distance; no probability of its own.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    TJetFire jet;
};

}   // namespace heldra
