#pragma once
// The coefficient Z of participation of the fuel in combustion: computed for a gas or the vapour of
// an unheated flammable liquid from its concentration field in the room (pre-exponential factor,
// distances to the lower flammability limit, Z), and for suspended dust as Z = 0.5·F.

#include <QStringList>

namespace heldra {

// CL02 of the Z row: 0 while nothing is chosen.
enum class TFuelState { None = 0, Gas = 1, Liquid = 2 };
// CL01 of the Z row.
enum class TAirMobility { None = 0, Absent = 1, Present = 2 };

struct TZInputs
{
    TFuelState State = TFuelState::None;
    TAirMobility Mobility = TAirMobility::None;
    double Mass = 0;                  // m, kg (K3)
    double Density = 0;               // ρг or ρп, kg/m3 (D)
    double FreeVolume = 0;            // Vсв, m3 (CP)
    double AtmosphericPressure = 0;   // P0, kPa (METEO_PPA)
    double VapourPressure = 0;        // Pн, kPa (TG)
    double AirSpeed = 0;              // U, m/s (WIND_SPEED)
    double Height = 0;                // H, m (ANGLE_DELTA)
    double Length = 0;                // L, m (METEO_PMM)
    double Width = 0;                 // S, m (T)
    double LowerLimit = 0;            // Cнкпр, % (G2_1)
    double Deviation = 0;             // δ (V)
    double EntryTime = 0;             // T, s (G1)
    double K1 = 0, K2 = 0, K3 = 0;    // the distance coefficients as stored (K1, K2, K5)
};

// ---- step 1: Co ----
QStringList CheckPreExponentialInputs(const TZInputs& in);
struct TPreExponential
{
    double Saturation = 0;            // Cн = Pн·100/P0, % (MAP_STEP)
    double Factor = 0;                // Co, % (N)
    bool NeedsAirSpeed = false;       // a gas with air mobility and U = 0
};
TPreExponential PreExponentialFactor(const TZInputs& in);

// ---- step 2: distances ----
QStringList CheckDistanceInputs(const TZInputs& in);
struct TDistanceCoefficients
{
    double K1 = 0, K2 = 0, K3 = 0;
};
// The coefficients of the state and mobility; the stored ones when either is not chosen.
TDistanceCoefficients DistanceCoefficients(const TZInputs& in);
struct TLimitDistances
{
    double FloorArea = 0;             // F = L·S (X)
    TDistanceCoefficients Coefficients;
    double X = 0, Y = 0, Z = 0;       // Xнкпр, Yнкпр, Zнкпр (QE1, Q0, QE2)
};
TLimitDistances LimitDistances(const TZInputs& in, double preExponential);

// ---- step 3: Z ----
QStringList CheckParticipationInputs(const TZInputs& in);
// True when the distances lie within half the room (X ≤ L/2 and Y ≤ S/2): the ellipsoid formula.
bool CloudWithinRoom(const TZInputs& in, const TLimitDistances& distances);
double ParticipationCoefficient(const TZInputs& in, double preExponential, const TLimitDistances& distances);

// ---- suspended dust ----
double DustParticipation(double fineFraction);   // Z = 0.5·F

}   // namespace heldra
