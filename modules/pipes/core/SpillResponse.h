#pragma once
// The oil-spill response methods: the polluted area of a spill and its bund, the spreading radius of
// oil on calm water, the drift of a slick, the boom angle and lengths, the travel of a slick down a
// river and the time the response forces need to localise a spill. Free of windows and data sets:
// the windows read their parameter rows into these and write the results back.

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pipes {

// ---- polluted area ----

// The spill site: 0 a hard surface, 1 ground without a cover, 2 a tank destroyed, 3 a pipeline on
// ground without a cover, 4 a water surface.
struct TPollutionInputs
{
    int Situation = 0;
    double Q = 0;             // spilled volume, m3
    double SpillFactor = 0;   // fз of the source's location, 1/m
    int Location = 0;         // 1 low ground (circle), 2 elevation (ellipse), else none
    double SlopeFactor = 0;   // Kук of the site's slope
};

struct TPollutionArea
{
    double F = 0;                 // area, m2
    double R = 0;                 // radius or the ellipse's major axis, m
    std::optional<double> A;      // the ellipse's minor axis; none clears it
    std::optional<double> L;      // the bund's length; none keeps the stored one
};

// The message refusing inputs without a result (a negative volume under the fractional power of
// situation 3); empty when the area can be computed.
QString PollutionInputError(const TPollutionInputs& in);
TPollutionArea PollutionArea(const TPollutionInputs& in);

// ---- spreading on calm water ----

struct TSpreadingInputs
{
    double Overgrowth = 0;     // Кз
    double OilDensity = 0;     // ρн, t/m3
    double WaterDensity = 0;   // ρв, t/m3
    double Q = 0;              // m3
    double Viscosity = 0;      // γ, m2/s
    int Interval = 0;          // s
    int Step = 0;              // s
};

// The first failing check's message, empty when all pass.
QString SpreadingInputError(const TSpreadingInputs& in);
double SpreadingRadius(const TSpreadingInputs& in, double seconds);
// (t, Rt) for t = step, 2 step, ... up to the interval; inputs must have passed the checks.
std::vector<std::pair<int, double>> SpreadingTable(const TSpreadingInputs& in);

// ---- drift over a water body ----

struct TSlickDrift
{
    double Speed = 0;      // Vарн, m/s
    double Distance = 0;   // L within the 4 hours before localisation, m
};
TSlickDrift SlickDrift(double currentSpeed, double windSpeed);

// ---- booms ----

struct TBoomInputs
{
    double SlickSpeed = 0;     // Vн, m/s
    double CurrentSpeed = 0;   // Vт.р., m/s
    double Width = 0;          // H, m
    double Radius = 0;         // Rt, m
    double TankerLength = 0;   // Lт, m
    double TankerWidth = 0;    // Bт, m
    double PierDistance = 0;   // Hп, m
};

struct TBoomLengths
{
    double Sine = 0;                 // sin α
    double Angle = 0;                // α, degrees
    std::optional<double> Lines;     // Lбз1-3; none when sin α is 0
    double Shore = 0;                // Lбз4
    double Ring = 0;                 // around a spill of radius Rt
    double PierOff = 0;              // a pier standing off the shore
    double PierAdjoining = 0;        // a pier adjoining the shore
};

// The message refusing a zero current or a slick faster than the current; empty when computable.
QString BoomInputError(const TBoomInputs& in);
TBoomLengths BoomLengths(const TBoomInputs& in);

// ---- travel down a watercourse ----

struct TSlickTravel
{
    double Hours = 0;          // Тл = Т0 + Тл.н.
    double Surface = 0;        // Vпов, m/s
    double Maximum = 0;        // Vmax, m/s
    double Bottom = 0;         // Vmin, m/s
    double Kilometres = 0;     // l
};
TSlickTravel SlickTravel(double signalHours, double normHours, double meanSpeed);

// ---- sufficiency of the response forces ----

// Тдв = L : V; none for a zero speed.
std::optional<double> TravelHours(double kilometres, double speed);

struct TMachineLoad
{
    double Norm = 0;   // man-hours of loading or unloading
    int Riggers = 0;
};

struct TLoadingHours
{
    double Loading = 0;     // Тп
    double Unloading = 0;   // Тр
};
// Loading 1: all machines at once (the longest counts), 2: one after another (their sum).
TLoadingHours LoadingHours(const std::vector<TMachineLoad>& machines, int loading, bool preloaded);

struct TBundInputs
{
    int Profile = 0;          // 1 trapezoid, 2 triangle, else none
    double Height = 0;        // Hд, m
    double Width = 0;         // a (trapezoid) or m (triangle), m
    double Base = 0;          // b (trapezoid), m
    double Perimeter = 0;     // Lo, m
    double Productivity = 0;  // w, m3/h
    double RelocationHours = 0;     // Тпб
    double NotificationHours = 0;   // Топ
};

struct TBundWorks
{
    std::optional<double> Section;   // Fs, m2; none without a profile
    double Volume = 0;               // Wz, m3
    std::optional<double> Hours;     // Тлок.р; none for a zero productivity
    double NormHours = 0;            // Тлок.н = 6 − (Тпб + Топ)
    std::optional<double> Machines;  // N, a whole number; none without Тлок.р or for a zero one
};
TBundWorks BundWorks(const TBundInputs& in);

// The norm of localisation, h: a longer Тлн shows in red.
inline constexpr double LocalisationNormHours = 6;

}   // namespace pipes
