#pragma once
// The spill of an accident scenario on a pipeline (the USLUDGE tables): per hole of a segment the
// outflow under the pumping pressure (V1), under the segment's head with what drains from higher
// later segments (V2) and under the height difference less the depth (V3). Computed in SI: the
// scenario's density in t/m³ taken as kg/m³, pressures in MPa as Pa, flows in m³/s, durations in
// seconds, volumes in m³.

#include "platform/text/Exception.h"

#include <QString>
#include <functional>
#include <vector>

namespace pipes {

// The digits of a hole code: the first character M, the second J, the last K; a character that is
// not a digit (or is missing) reads 0.
struct THoleCode
{
    int M = 0, J = 0, K = 0;
};
THoleCode ParseHoleCode(const QString& code);

// A square root whose argument is negative: the scenario's pressures or density are not physical.
class EScenarioRootError : public Exception
{
public:
    EScenarioRootError();
};

// The end pressure (MPa) after the friction drop 32·ν·ρ·L·w/D² of the pumping volume (m³/h) through
// the diameter (m); viscosity in m²/s, density in t/m³.
double PressureAfterDrop(double startPressure, double viscosity, double density, double length, double diameter,
                         double pumpingVolume);

// The hole's discharge coefficient µ: Re of the outflow velocity under the pressure, the equivalent
// diameter √(4S/π) and ν; 0 when ν is 0.
double ScenarioHoleMu(double area, double pressure, double density, double viscosity);
// µ·S·√(2P/ρ), m³/s; 0 when ρ is 0.
double PressureFlow(double mu, double area, double pressure, double density);
// µ·S·√(2g·ΔH), m³/s; 0 when ΔH is not positive.
double HeadFlow(double mu, double area, double head);
// P/(ρg) in metres; 0 when ρ is 0.
double PressureHead(double pressure, double density);

// One segment of a section as the scenario holds it.
struct TScenarioSegment
{
    QString Id;
    double Begin = 0, End = 0, Z1 = 0, Z2 = 0, Depth = 0, Length = 0;
};

// What the segments after the damaged one add to V2: those higher than every one before them (from
// the running mark on) drain under their head during the second duration, or, when it is 0, give
// their whole pipe content (diameter by segment id, m).
struct TLaterDrain
{
    double Volume = 0;   // m³
    double Length = 0;   // of the segments that drain, m
};
TLaterDrain LaterSegmentsDrain(const std::vector<TScenarioSegment>& segments, const QString& damagedId,
                               double startMark, double pressureHead, double muArea, double secondDuration,
                               const std::function<double(const QString&)>& diameterOf);

class TDM;

// The automatic outflow of one hole code on one segment of a scenario, the damage at the segment's
// lower end. Flows in m³/s, durations in seconds, volumes in m³.
struct TSegmentOutflow
{
    double StartPressure = 0, EndPressure = 0;   // K1, K2 (MPa)
    double Q0 = 0;                               // through the hole under the pumping pressure
    double DamageMark = 0, DamagePoint = 0;      // Zм, X*
    double Mu = 0, Head = 0, Viscosity = 0, Density = 0, Area = 0;
    double FirstDuration = 0, SecondDuration = 0;
    double Q2 = 0, V1 = 0, V2 = 0, V3 = 0;
    double DrainedLength = 0;                    // of the later segments that drain into the damage
    // the diamond hole the calculation stands for: its A, B and equivalent diameter and Re
    double HoleA = 0, HoleB = 0, Dekv = 0, Re = 0;
};
TSegmentOutflow SegmentOutflow(TDM& dm, const QString& scenarioId, const QString& segmentId, const THoleCode& code);

// What the run tells its window and asks it.
struct TScenarioRunHooks
{
    std::function<void(const QString&)> Info;             // progress text
    std::function<void(int position, int maximum)> Progress;
    std::function<bool()> Proceed;                        // before each hole row: false stops the run
};

// The volumes of every hole of every segment of the accident's scenario into USLUDGE12, completing the
// pressures and the higher ends of sections and segments. True after a complete run; false for an
// empty accident id or a stopped run. Database and root errors reach the caller; what was posted
// before stays committed.
bool CalcScenarioSpill(TDM& dm, const QString& accidentId, const TScenarioRunHooks& hooks);

}   // namespace pipes
