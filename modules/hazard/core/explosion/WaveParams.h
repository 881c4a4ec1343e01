#pragma once
// The parameters of the pressure wave of a fuel-air cloud detonation as functions of the reduced
// distance λ = 100·R/(E·10⁷)^(1/3): amplitude, duration and impulse of the compression and the
// rarefaction phase, the decay decrement and the wave form, for the incident wave and for the wave
// reflected at normal incidence, and the total time the reflected waves act on a target. The table
// of a parameter over the distance range (or of the wave form over time at one point) is stored in
// HELDRA_ADDITION under the calculation, the wave type and the parameter.

#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QString>

namespace heldra {

enum class TWaveType
{
    Incident = 0,
    Reflected = 1,
};

// The parameters of the parameter box, in its order.
enum class TWaveParam
{
    CompressionAmplitude = 0,
    RarefactionAmplitude = 1,
    CompressionDuration = 2,
    RarefactionDuration = 3,
    CompressionImpulse = 4,
    RarefactionImpulse = 5,
    DecayDecrement = 6,
    WaveForm = 7,
    TotalTime = 8,   // the reflected wave only
};

// The wave-form table: at the moment TMO over the distances, or over time at the distance ZI.
enum class TWaveFormMode
{
    Moment = 0,
    Point = 1,
};

// The wave of the energy E (MJ) in air of pressure P0 (Pa).
class TCloudWave
{
public:
    TCloudWave(double energy, double ambientPressure) : energy_(energy), p0_(ambientPressure) {}

    // λ of R metres; 0 when the energy is zero.
    double CalcLambda(double r) const;
    // Each answers 0 for λ ≤ 0. Amplitudes in kPa, durations in s, impulses E^(1/3)·e^f.
    double CalcDPPlus(TWaveType type, double lambda) const;
    double CalcDPMinus(TWaveType type, double lambda) const;
    double CalcTimePlus(TWaveType type, double lambda) const;
    double CalcTimeMinus(TWaveType type, double lambda) const;
    double CalcImpPlus(TWaveType type, double lambda) const;
    double CalcImpMinus(TWaveType type, double lambda) const;
    double CalcDecKi(TWaveType type, double lambda) const;
    double CalcTimeTotal(double lambda) const;
    // ΔP(t) = ΔP+·sin(π(t − τ+)/τ−)/sin(−πτ+/τ−)·e^(−K·t/τ+), kPa; 0 where the phases give no form.
    double CalcWaveForm(TWaveType type, double t, double lambda) const;
    // The parameter at λ; the wave form at the moment T.
    double Parameter(TWaveType type, TWaveParam parameter, double lambda, double t = 0) const;

private:
    double energy_;
    double p0_;
};

// How a table run ended.
enum class TWaveTableOutcome
{
    Done,
    NoRow,         // the calculation has no id
    NoRange,       // QE1 or V zero: the old rows are gone and none are written
    NoTimeRange,   // the wave form at a point without an end time or a time step
};

// The columns of the method row the table reads.
QStringList WaveParamColumns();

// Rewrites the table of the parameter and wave type of the method row (QE1, METEO_PPA, V, WIND_TEMP,
// TMO, ZI, TVE, TME, TVO): over the distances WIND_TEMP (1 m when 0), 2·WIND_TEMP, ... up to V, or,
// for the wave form at a point, over the times TVE, TVE + TVO, ... up to TME.
TWaveTableOutcome CalcWaveParams(const TMethodRow& row, TWaveType type, TWaveParam parameter, TWaveFormMode mode);

// The warning of the wave form at a point without its time range.
inline const char* const WaveFormRangeWarning = "Укажите параметры для расчета формы волны";

}   // namespace heldra
