#pragma once
// The pressure wave of a tank burst in a fire (a superheated liquid or a liquefied gas) and of a gas
// and vapour cloud burning in the open, over its method row: the reduced mass, the wave and the
// probit at 30 m, the distance table with the probabilities of harm and damage, the distances of the
// overpressures the user lists, the six damage levels of the cloud kinds 30 and 1030, the summary
// lines of the accident and the harm at a node of a risk field. The tank-burst kinds 7, 219 (and the
// captions of 197) and the cloud kinds 20, 21, 30, each also 1000 higher, share it.

#include "modules/hazard/core/kernels/BlastWave.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <array>

namespace heldra {

// 7, 219 and the same plus 1000: the reduced mass from the explosion energy.
bool IsTankBurstKind(int kind);
// Every kind of the pressure-wave window: 7, 20, 21, 30, 197, 219 and the same plus 1000.
bool IsPressureWaveKind(int kind);
// 197 and 1197: the tank-burst captions with the flash-evaporation page.
bool IsFlashEvaporationKind(int kind);
// 30 and 1030: the kinds with damage levels.
bool IsDamageLevelKind(int kind);
// 20 and 1020: the kinds that list the fire risk.
bool IsFireRiskKind(int kind);

// The constant Q0 of the reduced mass, J/kg.
inline constexpr double ReferenceCombustionHeat = 4520000;

// The damage levels of kinds 30 and 1030, Pa, and their names.
struct TDamageLevel
{
    double Pressure;
    const char* Name;
};
inline constexpr std::array<TDamageLevel, 6> DamageLevels{{
    {100000, "Полное разрушение зданий"},
    {53000, "50 %-ное разрушение зданий"},
    {28000, "Средние повреждения зданий"},
    {12000, "Умеренные повреждения зданий (повреждение внутренних перегородок, рам, дверей и т.п.)"},
    {5000, "Нижний порог повреждения человека волной давления"},
    {3000, "Малые повреждения (разбита часть остекления)"},
}};
// The name of a level (within 0.1 Pa); empty for another value.
QString DamageLevelName(double pressure);

// How a calculation ended.
enum class TWaveOutcome
{
    Done,
    NoMass,          // m not positive
    NoHeat,          // Cp or Q not positive
    ColdLiquid,      // the liquid below its boiling temperature: QE1 and QE2 stored as 0
    NoRange,         // the last distance or the step is 0
    BadRange,        // a negative step or a last distance below the first
};
// The message of an outcome; empty for Done.
QString WaveOutcomeText(TWaveOutcome outcome);

// The distance range of the table.
struct TWaveRange
{
    double First = 0.1;   // 0 stored means 0.1
    double Last = 0;
    double Step = 0;
    int ColourStep = 0;   // 65025 / n, halves to even
};

class TPressureWaveMethod final : public TMapMethod
{
public:
    explicit TPressureWaveMethod(int kind = 20) : Kind(kind) {}

    int Kind;

    int ProjectCode() const override { return Kind; }
    QStringList Columns() const override;
    // The range check: one line when the last distance or the step is missing or the range runs
    // backwards.
    QStringList CheckAllParam(const TMethodRow& row) const override;
    TWaveOutcome CheckRange(const TMethodRow& row) const;
    bool RiskReady(const TMethodRow& row) const override;
    void RecomputeForRisk(TMethodRow&) const override {}
    // Q is the probability of harm to people times the frequency.
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // Steps 2 and 3: the inputs and the reduced mass QE2 (and QE1 of the tank-burst kinds).
    TWaveOutcome ReducedMass(TMethodRow& row) const;
    // The wave of the row's reduced mass and pressure at R metres.
    TReducedMassWave WaveAt(const TMethodRow& row, double r) const;
    // K6, K7, TOX, G1 and G2 at 30 m; TOX, G1 and G2 empty when the wave there is zero.
    void WaveAt30(TMethodRow& row) const;
    TWaveRange Range(const TMethodRow& row) const;
    // Rewrites the distance table of the row.
    void BuildTable(const TMethodRow& row) const;
    // The distance at which the overpressure falls to Value Pa, by the table and bisection.
    double GetRForDP(const TMethodRow& row, double value) const;
    // DELTAT of every overpressure the user listed for the row.
    void UpdateGivenPressures(const TMethodRow& row) const;
    // The six damage levels of kinds 30 and 1030 from the table.
    void GetLevels(const TMethodRow& row) const;
    // The whole calculation; the row is saved at every step that stores values.
    TWaveOutcome Calculate(TMethodRow& row) const;
};

// The defaults of a new method row of the kind (column, value).
QList<std::pair<QString, double>> PressureWaveDefaults(int kind);

// The mass (kg) an earlier calculation of the chosen accident gives: the mass of the vapour kinds,
// the mass of gas of a natural-gas calculation (kept in tonnes); 0 for another kind.
double ArchivedMassOf(const QString& chosenAccidentId);

// The headless risk-field run: the kind's method row of the accident, its range check (the message
// into CheckMessage), then the grid walk with the stored reduced mass; the source node itself gets
// no row. 1 when the grid was computed, 0 when the range is incomplete or there is no row.
int RunPressureWaveRiskField(int kind, const QString& accidentId, const QString& objectId, double frequency,
                             QString* checkMessage = nullptr);

}   // namespace heldra
