#pragma once
// The air shock wave of the detonation of an explosive charge (method 124, 1124 in the project
// register): the effective mass Qэф = (1 − ε)·α·M from the share of energy spent on the crater (K1),
// the TNT equivalence (K2) and the mass (K3); the table of the wave over the distances TG (0: one
// step) to WIND_TEMP by WIND_DEGREE with its five damage probabilities; and the knockdown risk of
// the risk-field grid.

#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/shockwave/WaveTable.h"

namespace heldra {

inline constexpr int DetonationMethodCode = 124;

double DetonationEffectiveMass(const TMethodRow& row);
QStringList DetonationCheck(const TMethodRow& row);
// The rows of the table: the near zone (R̄ < 1.2) gets fixed values without a colour.
QList<TWaveRow> DetonationRows(const TMethodRow& row);

class TDetonationMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1000 + DetonationMethodCode; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override { return DetonationCheck(row); }
    void RecomputeForRisk(TMethodRow&) const override {}
    // Q the knockdown share of a person of 70 kg (the frequency is not applied), PR its probit,
    // VAL01 ΔP; the near zone gives 1, 1 and 1000.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow&) const override { return {}; }
};

// The headless risk run of the calculation saved under MethodCode; nodes at the source are skipped.
int RunDetonationRiskField(int methodCode, const QString& accidentId, const QString& objectId, double frequency,
                           QString* checkMessage = nullptr);

}   // namespace heldra
