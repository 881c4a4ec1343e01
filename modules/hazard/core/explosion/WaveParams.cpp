/*
 * Evaluates the pressure wave of a cloud detonation from fitted curves in the logarithm of the
 * reduced distance, and stores one parameter as a table. CalcWaveParams reads the method row,
 * deletes the earlier rows of the same type and parameter, then steps over distance or time,
 * converts each distance with CalcLambda and inserts one row per step. The TCloudWave methods only
 * read the energy and pressure set at construction, so they can be called in any order.
 */
#include "modules/hazard/core/explosion/WaveParams.h"

#include "modules/hazard/core/DM.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

// e^(a + b·L + c·L²) with L = ln λ; 0 for λ ≤ 0.
struct TLogCurve
{
    double A, B, C;

    double operator()(double lambda) const
    {
        // Guards the logarithm. CalcLambda gives 0 for zero energy, so that case yields 0 here
        // too.
        if (lambda <= 0)
            return 0;
        const double l = std::log(lambda);
        return std::exp(A + B * l + C * l * l);
    }
};

// Incident and reflected curves of each parameter.
constexpr TLogCurve CompressionAmplitude[] = {{0.299, -2.058, -0.26}, {1.264, -2.055, 0.211}};
// Element 0 is the incident curve and element 1 the reflected one, as at() selects them.
constexpr TLogCurve RarefactionAmplitude[] = {{-1.46, -1.402, 0.079}, {-0.673, -1.403, 0.252}};
constexpr TLogCurve CompressionDuration[] = {{0.106, 0.448, -0.026}, {-0.109, 0.983, -0.23}};
constexpr TLogCurve RarefactionDuration[] = {{1.299, 0.412, -0.079}, {1.265, 0.857, -0.192}};
constexpr TLogCurve CompressionImpulse[] = {{-0.843, -0.932, -0.037}, {-0.07, -1.033, 0.045}};
constexpr TLogCurve RarefactionImpulse[] = {{-0.873, -1.25, -0.132}, {-0.052, -0.462, -0.27}};
// A single curve without a wave type, as the total time exists for reflected waves only.
constexpr TLogCurve TotalTime{1.497, 0.908, -0.404};
// The decrement is the polynomial itself.
constexpr TLogCurve DecayDecrement[] = {{0.889, -0.356, 0.105}, {0.978, -0.554, 0.26}};

size_t at(TWaveType type)
{
    return type == TWaveType::Reflected ? 1 : 0;
}

// The number of steps of Step from First that stay within Last (a rounding hair beyond counts).
long stepsWithin(double first, double last, double step)
{
    // Without the small addend 0.3 / 0.1, which is 2.9999999999999996 in doubles, would give 2
    // steps instead of 3. The step must not be zero; both loops test step > 0 before calling this.
    return static_cast<long>(std::floor((last - first) / step + 1e-9));
}

}   // namespace

double TCloudWave::CalcLambda(double r) const
{
    if (energy_ == 0)
        return 0;
    // With energy 100 the cube root is that of 1e9, or 1000, so r = 10 gives λ = 1.
    return 100 * r / std::cbrt(energy_ * 1e7);
}

double TCloudWave::CalcDPPlus(TWaveType type, double lambda) const
{
    // The curve gives the ratio to the ambient pressure; dividing by 1000 turns Pa into kPa. At λ
    // = 1 the logarithm is 0, so the incident ratio is e^0.299 ≈ 1.349, or about 134.9 kPa at
    // 100000 Pa.
    return CompressionAmplitude[at(type)](lambda) * p0_ / 1000;
}

double TCloudWave::CalcDPMinus(TWaveType type, double lambda) const
{
    return RarefactionAmplitude[at(type)](lambda) * p0_ / 1000;
}

double TCloudWave::CalcTimePlus(TWaveType type, double lambda) const
{
    // The curve describes 10⁵·τ/E^(1/3), hence the multiplication by the cube root and the
    // division by 1e5.
    return std::cbrt(energy_) * CompressionDuration[at(type)](lambda) / 1e5;
}

double TCloudWave::CalcTimeMinus(TWaveType type, double lambda) const
{
    return std::cbrt(energy_) * RarefactionDuration[at(type)](lambda) / 1e5;
}

double TCloudWave::CalcImpPlus(TWaveType type, double lambda) const
{
    return std::cbrt(energy_) * CompressionImpulse[at(type)](lambda);
}

double TCloudWave::CalcImpMinus(TWaveType type, double lambda) const
{
    return std::cbrt(energy_) * RarefactionImpulse[at(type)](lambda);
}

double TCloudWave::CalcDecKi(TWaveType type, double lambda) const
{
    if (lambda <= 0)
        return 0;
    // Uses the coefficients directly, because calling the curve would exponentiate the polynomial.
    // That also makes the λ check above necessary.
    const TLogCurve& k = DecayDecrement[at(type)];
    const double l = std::log(lambda);
    return k.A + k.B * l + k.C * l * l;
}

double TCloudWave::CalcTimeTotal(double lambda) const
{
    return std::cbrt(energy_) * TotalTime(lambda) / 1e5;
}

double TCloudWave::CalcWaveForm(TWaveType type, double t, double lambda) const
{
    if (lambda <= 0)
        return 0;
    const double amplitude = CalcDPPlus(type, lambda);
    const double plus = CalcTimePlus(type, lambda);
    const double minus = CalcTimeMinus(type, lambda);
    const double k = CalcDecKi(type, lambda);
    // Both durations are divisors below: minus in the sine's angle, plus in the decay exponent.
    if (plus == 0 || minus == 0)
        return 0;
    const double start = std::sin(-std::numbers::pi * plus / minus);
    if (start == 0)
        return 0;
    // At t = 0 this is the amplitude, and at t = plus the sine is zero, which ends the compression
    // phase.
    return amplitude * std::sin(std::numbers::pi * (t - plus) / minus) / start * std::exp(-k * t / plus);
}

// Only the wave form uses t, and the total time ignores the type.
double TCloudWave::Parameter(TWaveType type, TWaveParam parameter, double lambda, double t) const
{
    switch (parameter) {
    case TWaveParam::CompressionAmplitude:
        return CalcDPPlus(type, lambda);
    case TWaveParam::RarefactionAmplitude:
        return CalcDPMinus(type, lambda);
    case TWaveParam::CompressionDuration:
        return CalcTimePlus(type, lambda);
    case TWaveParam::RarefactionDuration:
        return CalcTimeMinus(type, lambda);
    case TWaveParam::CompressionImpulse:
        return CalcImpPlus(type, lambda);
    case TWaveParam::RarefactionImpulse:
        return CalcImpMinus(type, lambda);
    case TWaveParam::DecayDecrement:
        return CalcDecKi(type, lambda);
    case TWaveParam::WaveForm:
        return CalcWaveForm(type, t, lambda);
    case TWaveParam::TotalTime:
        return CalcTimeTotal(lambda);
    }
    return 0;
}

// Must name each column that CalcWaveParams reads from the row.
QStringList WaveParamColumns()
{
    return {QStringLiteral("QE1"), QStringLiteral("METEO_PPA"), QStringLiteral("V"),   QStringLiteral("WIND_TEMP"),
            QStringLiteral("TMO"), QStringLiteral("ZI"),        QStringLiteral("TVE"), QStringLiteral("TME"),
            QStringLiteral("TVO")};
}

TWaveTableOutcome CalcWaveParams(const TMethodRow& row, TWaveType type, TWaveParam parameter, TWaveFormMode mode)
{
    if (row.Id.isEmpty())
        return TWaveTableOutcome::NoRow;
    const int typeIndex = static_cast<int>(type);
    const int parameterIndex = static_cast<int>(parameter);
    // Runs before the range checks, so a run that ends in NoRange or NoTimeRange leaves no old
    // rows behind.
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDITION where IDM=? and DELTAT=? and DELAYT=?"),
                {row.Id, typeIndex, parameterIndex});
    const double energy = row.Value(QStringLiteral("QE1"));
    const double last = row.Value(QStringLiteral("V"));
    if (energy == 0 || last == 0)
        return TWaveTableOutcome::NoRange;
    const TCloudWave wave(energy, row.Value(QStringLiteral("METEO_PPA")));
    // The column name is put into the SQL text because a placeholder cannot stand for an
    // identifier; the callers pass only the literals VAL01 and VAL04.
    auto insert = [&](const char* column, double argument, double value) {
        DM->ExecSql(QStringLiteral("insert into HELDRA_ADDITION (ID, IDM, DELTAT, DELAYT, %1, VAL03) values (?, ?, ?, ?, ?, ?)")
                        .arg(QLatin1String(column)),
                    {DM->NewId(), row.Id, typeIndex, parameterIndex, argument, value});
    };
    if (parameter == TWaveParam::WaveForm && mode == TWaveFormMode::Point) {
        const double end = row.Value(QStringLiteral("TME"));
        const double step = row.Value(QStringLiteral("TVO"));
        if (end == 0 || step == 0)
            return TWaveTableOutcome::NoTimeRange;
        const double start = row.Value(QStringLiteral("TVE"));
        const double lambda = wave.CalcLambda(row.Value(QStringLiteral("ZI")));
        // A negative step would never reach the end.
        for (long i = 0; step > 0 && i <= stepsWithin(start, end, step); ++i) {
            // Computed from the index rather than summed, so rounding errors do not build up. The
            // start is included: 0 to 0.3 by 0.1 gives four rows.
            const double t = start + double(i) * step;
            insert("VAL04", t, wave.CalcWaveForm(type, t, lambda));
        }
        return TWaveTableOutcome::Done;
    }
    // WIND_TEMP holds the distance step here.
    double step = row.Value(QStringLiteral("WIND_TEMP"));
    if (step == 0)
        step = 1;
    const double moment = row.Value(QStringLiteral("TMO"));
    // Starts at 1 because distance 0 has no λ. V = 10 with step 3 gives 3, 6 and 9.
    for (long i = 1; step > 0 && i <= stepsWithin(0, last, step); ++i) {
        const double r = double(i) * step;
        insert("VAL01", r, wave.Parameter(type, parameter, wave.CalcLambda(r), moment));
    }
    return TWaveTableOutcome::Done;
}

}   // namespace heldra
