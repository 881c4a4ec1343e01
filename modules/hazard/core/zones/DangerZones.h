#pragma once
// The explosion-hazard zone of a combustible gas or flammable-liquid vapour entering open space: the
// zone bounded by the lower flammability limit (radius, height) and, for some kinds, the flash-fire
// radius or the zone cylinder. Seven method kinds (each also plus 1000, the project calculation)
// share the formulas with their own coefficients; the window and the headless risk-field run both
// compute through TDangerZonesMethod.

#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <QDate>

namespace heldra {

// Substance types of CL01.
constexpr int CombustibleGas = 1;
constexpr int LiquidVapour = 2;

// Kinds whose flash-fire radius is shown, drawn, listed and printed (11) or drawn as R_б (27).
bool DangerZoneDrawsSecondCircle(int kind);
// The kind-26 coefficient of the gas radius: 14.5632 for accidents before 01.02.2011, else 7.8.
double Kind26GasCoefficient(const QDate& accidentDate);

// Computes QE1, QE2, Q0 and K8 of the row by its CL01 and the kind from G1_1 (mass), G1_2 (density),
// G2_1 (lower limit), G2_2 (vapour pressure), G1 (duration) and H (source height). Columns a kind
// does not compute keep their values; any other substance type computes nothing.
void CalculateDangerZones(TMethodRow& row, int kind, const QDate& accidentDate);

class TDangerZonesMethod final : public TMapMethod
{
public:
    explicit TDangerZonesMethod(int kind) : Kind(kind) {}
    // The window opens with the kind of its entry.
    void SetKind(int kind) { Kind = kind; }

    int ProjectCode() const override { return Kind; }
    QStringList Columns() const override;
    // The missing inputs of the row's substance type ("- ..." lines).
    QStringList CheckAllParam(const TMethodRow& row) const override;
    // Recomputes with the accident's date.
    void RecomputeForRisk(TMethodRow& row) const override;
    // Q 1 inside the flash-fire radius (the edge included), else 0.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    // Lines 1 and 2, and line 3 (R_f) for kinds 11 and 1011; 2 decimals.
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

private:
    int Kind;
};

// The message of failed zone checks: "Необходимо указать:" and the lines, CR LF between.
QString DangerZoneCheckText(const QStringList& lines);

// The accident's date (FDATE); invalid when none.
QDate AccidentDate(const QString& accidentId);

// The headless risk-field run of the zones on the scenario (accident, object): the kind is the
// accident's KIND; 0 and nothing written when it is not a number or the flash-fire radius comes out
// 0. A failed check leaves the stored results and puts its text into CheckMessage.
int CalcDangerZonesRiskField(const QString& accidentId, const QString& objectId, QString* checkMessage = nullptr);

}   // namespace heldra
