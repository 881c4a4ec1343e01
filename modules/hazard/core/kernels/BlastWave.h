#pragma once
// The pressure wave of a fuel-air cloud explosion: the expected regime of explosive transformation
// from the fuel's sensitivity class and the congestion of the territory, the visible speed of the
// flame front, and the overpressure and compression-phase impulse at a distance. Detonation is read
// from the dimensionless curves of a gas or a heterogeneous cloud; deflagration from the series of a
// flame of speed u, bounded by the detonation curves. Pure arithmetic in SI units: callers that keep
// megajoules and megapascals convert, the dimensionless values Rx, Px and Ix stay the same.

#include <functional>
#include <optional>

namespace heldra {

// The regime 1 (detonation) to 6 (deflagration of the slowest flame) for fuel class 1 to 4 and
// territory class 1 to 4; 0 for any other class (classes 5 and 6 included).
int ExplosionRegime(int fuelClass, int territoryClass);
// The visible flame-front speed u, m/s, of a regime with the fuel mass M in kg: 500 for 1; for 2, 3
// and 4 the class maximum 500, 300 or 200, or 43·M^(1/6) where that is larger; 43·M^(1/6) for 5 and
// 26·M^(1/6) for 6; 0 otherwise.
double FlameFrontSpeed(int regime, double fuelMass);

enum class TCloudKind
{
    Gas,             // a gas or vapour cloud
    Heterogeneous,   // drops or dust in air
};

// The detonation curve of a gas cloud.
enum class TGasDetonationCurve
{
    Standard,   // Px = 18 below Rx 0.2 (the impulse there at Rx 0.14), the quadratic log curves above
    Cubic,      // Px = 18.6 and Ix = 0.53 below Rx 0.2, the cubic log curves up to Rx 50
};

struct TBlastWaveOptions
{
    // The coefficient of (ln Rx)² of the standard gas impulse curve: 0.0096, or 0.009 where a method
    // takes it so.
    double ImpulseCurvature = 0.0096;
    TGasDetonationCurve GasCurve = TGasDetonationCurve::Standard;
    // The expansion ratio σ of the combustion products of a gas and of a heterogeneous cloud.
    double GasExpansion = 7;
    double HeterogeneousExpansion = 4;
    // A heterogeneous deflagration takes E' = (σ − 1)/σ · E for the reduced distance and the impulse;
    // off where the caller's energy already holds that share.
    bool ScaleHeterogeneousDeflagrationEnergy = true;
};

// The dimensionless detonation values at the reduced distance Rx.
struct TReducedWave
{
    double Px = 0;
    double Ix = 0;
    bool BeyondCurve = false;   // Rx above the range of the cubic gas curve (50)
};
TReducedWave DetonationWave(TCloudKind cloud, double rx, const TBlastWaveOptions& options = {});

struct TBlastWaveInputs
{
    TCloudKind Cloud = TCloudKind::Gas;
    bool Detonation = true;        // regime 1; any other regime deflagrates
    double Energy = 0;             // E, J
    double AmbientPressure = 0;    // P0, Pa
    double SoundSpeed = 0;         // C0, m/s
    double FlameSpeed = 0;         // u, m/s (deflagration)
};

struct TBlastWave
{
    bool Valid = false;            // false for a zero reduced distance or non-positive inputs
    bool BeyondCurve = false;
    double Rx = 0;
    double Px = 0;
    double Ix = 0;
    double Overpressure = 0;       // ΔP = P0·Px, Pa
    double Impulse = 0;            // I = P0^(2/3)·Ix·E^(1/3)/C0, Pa·s
};
// The wave at Distance metres from the centre of the cloud.
TBlastWave BlastWaveAt(const TBlastWaveInputs& inputs, double distance, const TBlastWaveOptions& options = {});

// The wave of a tank burst or of a cloud burning in the open from the reduced mass m (kg) of gas or
// vapour at Distance metres: ΔP = P0·(0.8·m^0.33/r + 3·m^0.66/r² + 5·m/r³) and I = 123·m^0.66/r.
struct TReducedMassWave
{
    double Overpressure = 0;   // Pa
    double Impulse = 0;        // Pa·s
};
TReducedMassWave ReducedMassWaveAt(double reducedMass, double ambientPressure, double distance);

// The distance between Near and Far at which a falling overpressure reaches Value: the middle of the
// bracket, halved while it is wider than 1 m, at most 50 times. PressureAt answers the overpressure
// at a distance, none to stop the search there.
double OverpressureDistance(double near, double far, double value,
                            const std::function<std::optional<double>(double distance)>& pressureAt);

}   // namespace heldra
