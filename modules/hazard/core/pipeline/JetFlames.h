#pragma once
// The jet flames of a gas pipeline ruptured across its whole section (scenario group C2): one jet
// from each end of the rupture. From the outflows, the gas and the pipe come the exit flow, the
// shock-plane state and the equivalent diameter of each jet, its heat release and the truncated
// cone of its flame. For the chosen jet, taken as an upright cylinder of its flame length and
// equivalent diameter: the heat flux at a distance, the dose of a person running away from the fire
// until the flux falls to 4 kW/m², the probits of harm to the person and to equipment, the table of
// these values over a range of distances, and the harm at a node of a risk field.

#include "modules/hazard/core/kernels/FlameRadiation.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <optional>
#include <vector>

namespace heldra {

// The flame of one jet as an upright cylinder.
struct TJetFlame
{
    double Length = 0;     // L_ф, m
    double Diameter = 0;   // D_эф, m
};
// The jet CL01 chooses: 1 the first (G2, ZI), any other value the second (G, ZI1).
TJetFlame ChosenJet(const TMethodRow& row);

// The heat a jet's flame sends to a small area at distance r: the cylinder's auxiliary terms and
// view factors, the transmittance of the air and the flux q = Ef·Fq·τ (kW/m²). A diameter of 0 gives
// factors 0; inside the cylinder the factors are 0 too.
struct TJetRadiation
{
    double h = 0, S = 0, A = 0, B = 0;
    double Fv = 0, Fh = 0, Fq = 0;
    double Tau = 0;
    double Q = 0;
};
TJetRadiation JetRadiationAt(const TJetFlame& flame, double emissivePower, double r);

// The most escape steps the dose adds.
constexpr int MaxEscapeSteps = 1000;
// The dose of a person who starts at r and runs away at Speed m/s by steps of Step metres (to the
// nearest whole metre): 5·q0^(4/3) plus, while the flux stays above 4 kW/m², q^(4/3)·Step/Speed at each
// further step, the first step at or below 4 included. Steps tells how many were taken.
struct TEscapeDose
{
    double Dose = 0;
    int Steps = 0;
};
TEscapeDose EscapeDose(const TJetFlame& flame, double emissivePower, double r, double step, double speed);
// Pr = −12.8 + 2.56·ln(D).
double DoseProbit(double dose);

// One row of the distance table; values out of the working range stay empty.
struct TJetFlameTableRow
{
    double R = 0;
    int Colour = 0;
    double Tau = 0;
    std::optional<double> Q;
    std::optional<double> Probit, Percent;
    std::optional<double> EquipmentProbit, EquipmentPercent;
};

// The method of the jet-flame window (codes 102 and 1102) over its method row.
class TJetFlamesMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1102; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    // The jet parameters of both jets (the angular-coefficient page and the table stay as they are).
    void RecomputeForRisk(TMethodRow& row) const override { CalculateJets(row); }
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // The exit flow, shock plane, equivalent diameter, heat release and flame cone of both jets; a
    // new row (CL01 0) is set to the first jet. A guard that fails leaves its columns as they were;
    // a value without a real result is cleared. Answers how many values had none.
    int CalculateJets(TMethodRow& row) const;
    // The chosen jet at X into K9 to K17 (values out of the working range cleared); the table's first
    // distance takes the jet's equivalent diameter when it is 0.
    void CalculateAtX(TMethodRow& row) const;
    // The table from WIND_TEMP to C0 by the step WIND_SPEED; none when the row gives no range (no end,
    // no positive step, or a start not below the end).
    std::optional<std::vector<TJetFlameTableRow>> Table(const TMethodRow& row, TEquipmentKind equipment) const;
    // Replaces the detail rows of the method row by the table; false when there is none to build.
    bool WriteTable(const TMethodRow& row, TEquipmentKind equipment) const;
};

// The line of the person's speed that both the check and the angular-coefficient page refuse.
inline constexpr const char* PersonSpeedMessage = "Скорость движения человека не может быть равна 0";

}   // namespace heldra
