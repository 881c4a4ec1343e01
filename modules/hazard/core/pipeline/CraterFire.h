#pragma once
// The crater fire of a ruptured gas pipeline: an upright flame cylinder over the crater. From the gas
// flow and its heat of combustion come the heat release, the flame's height and diameter; at a
// distance, the view factors of the cylinder, the transmittance of the air and the heat flux; over a
// range of distances, the table of fluxes, probits and probabilities of harm with the zones' colours.

#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <functional>
#include <optional>
#include <vector>

namespace heldra {

struct TCraterFlame
{
    double HeatRelease = 0;   // Q_ф, kW
    double Length = 0;        // L_ф, m
    double Diameter = 0;      // D_эф, m
};
// MassFlow in kg/s, HeatOfCombustion in J/kg.
TCraterFlame CraterFlame(double massFlow, double heatOfCombustion);

struct TCraterFlux
{
    double h = 0, S = 0, A = 0, B = 0;
    double Fv = 0, Fh = 0, Fq = 0;
    double Tau = 0;
    double Q = 0;   // kW/m2; 100 inside the fire
};
TCraterFlux CraterFluxAt(double length, double diameter, double emissivePower, double x);
// t = x/5 + 5 s of exposure; the probit of the flux Q at distance X.
double CraterProbit(double x, double q);

struct TCraterTableRow
{
    double X = 0;
    int Colour = 0;
    double Tau = 0;
    std::optional<double> Q;   // none when out of the working range
    double Probit = 0;
    double Percent = 0;
};
enum class TCraterTableOutcome
{
    Built,
    Unchanged,      // no last distance, no step, or the range is empty
    NegativeStep,
};
struct TCraterTable
{
    TCraterTableOutcome Outcome = TCraterTableOutcome::Unchanged;
    std::vector<TCraterTableRow> Rows;
};
// The rows from First to Last by Step; colours from red through mixed values to green within one
// step of Last. Percent gives the probability in percent of a probit.
TCraterTable CraterTable(double first, double last, double step, double length, double diameter, double emissivePower,
                         const std::function<double(double probit)>& percent);

// The method of the crater fire window (codes 100 and 1100) over its method row.
class TCraterFireMethod final : public TMapMethod
{
public:
    int ProjectCode() const override { return 1100; }
    QStringList Columns() const override;
    QStringList CheckAllParam(const TMethodRow& row) const override;
    void RecomputeForRisk(TMethodRow& row) const override;
    TNodeHarm HarmAt(const TMethodRow& row, double metres, double frequency) const override;
    QList<TDescriptorLine> Descriptors(const TMethodRow& row) const override;

    // G, G1, G2 from the inputs; X 100 when left 0.
    void CalculateFlame(TMethodRow& row) const;
    // The values at X into K2..K8, K16 and QE1 (out-of-range values cleared); the first distance of
    // the table when none.
    void CalculateAtX(TMethodRow& row) const;
    // Rebuilds the detail rows of the method row when its range asks for it.
    TCraterTableOutcome WriteTable(const TMethodRow& row) const;
};

}   // namespace heldra
