#pragma once
// The outflow of gas from a ruptured section of a gas pipeline, shared by the single pipeline, the
// multi-strand pipeline and the process line: the gas held in the section and its adiabatic part, the
// critical flow and the time constants, the transient flow with its adiabatic and slow parts, the
// quasi-stationary decay once the flow has fallen to the stationary rate, the emptying of the part cut
// off by the closed line valve, the Mach number near the jumpers, and the time table of the rates.

#include <QList>
#include <optional>

namespace heldra {

// ((k + 1)/2)^((k + 1)/(k − 1)); k = 1 is refused by the checks before.
double OutflowCriticalFactor(double k);
// The gas of a section of length L (m), diameter d (m), mean pressure P (MPa), constant R, compressibility
// Z and mean temperature T (K), kg.
double SectionGasMass(double length, double diameter, double pressure, double gasConstant, double z, double temperature);
// M_н: the part of the section's gas M_г that flows out in the adiabatic regime.
double AdiabaticOutflowMass(double gasMass, double diameter, double lambda, double length, double k);
// a = √(k·R·Z·T), m/s.
double GasSoundSpeed(double k, double gasConstant, double z, double temperature);
// G_o: the critical mass flow through the full section at the rupture pressure P (MPa), Z_k = 1.
double CriticalOutflow(double pressure, double diameter, double k, double gasConstant, double temperature);
// ε = (2·L/(3·a))·√(k·λ·L/d), s.
double OutflowTimeConstant(double length, double soundSpeed, double k, double lambda, double diameter);

// The transient of one section: its gas, the adiabatic part, the time constant and η = 2·M_г/(G_o·ε).
struct TOutflowTransient
{
    double GasMass = 0;
    double AdiabaticMass = 0;
    double Epsilon = 0;
    double Eta = 0;

    // G(t) = M_н/(η²ε)·exp(−t/(η²ε)) + (M_г − M_н)/ε·exp(−t/ε), kg/s.
    double Flow(double t) const;
    // The gas released until t: (1 − exp(−t/ε))(M_г − M_н) + M_н(1 − exp(−t/(η²ε))), kg.
    double ReleasedUntil(double t) const;
};

// The rate after the line valve closed at ClosingTime with the rate ClosingFlow: constant until then,
// then decaying with the cut-off part's time constant.
double CutOffFlow(double t, double closingTime, double closingFlow, double cutOffEpsilon);

// The right-hand side of the Mach equation k·λ·x/(2·d) = 1/(2M²) − 1/2 − ((k+1)/4)·ln((1 + (k−1)/2·M²)/((k+1)/2·M²));
// 0 for M = 0.
double MachEquationRight(double mach, double k);
// The subsonic Mach number of a section whose line valve lies at x: the root in (0, 1], where the
// right-hand side falls from infinity to 0, halved until within Eps (x = 0 gives 1).
double SubsonicMach(double x, double k, double lambda, double diameter, double eps = 0.001);

// One section's series of the time table.
struct TOutflowSeries
{
    TOutflowTransient Transient;
    // The quasi-stationary regime taking over once the transient has fallen to its rate; none keeps
    // the transient.
    std::optional<double> StationaryFlow;
    double StationaryEpsilon = 0;
    double ClosingTime = 0;
    double ClosingFlow = 0;
    double CutOffEpsilon = 0;
};

struct TOutflowRow
{
    double Time = 0;
    QList<double> Flow;       // stage 1 of each series
    QList<double> CutOff;     // after the line valve, of each series
};

// From 0.1 s by Step (added up) while not past End. The stationary switch of a series takes effect
// from the row after the one whose rate fell to the stationary rate. None for a step not positive.
QList<TOutflowRow> OutflowTable(const QList<TOutflowSeries>& series, double step, double end);

}   // namespace heldra
