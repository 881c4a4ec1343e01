/*
 * Computes how gas leaves a ruptured pipeline section: the mass it holds, the critical flow, the
 * decay over time and the Mach number of the flow in the pipe. The small formulas supply masses,
 * speeds and time constants, and OutflowTable combines prepared series into rows over time through
 * Flow and CutOffFlow. Pressures are in MPa and are scaled to Pa inside the formulas.
 */
#include "modules/hazard/core/pipeline/GasOutflow.h"

#include <cmath>
#include <numbers>

namespace heldra {

double OutflowCriticalFactor(double k)
{
    // k must differ from 1, or the exponent divides by zero. For k = 1.4 the result is 1.2^6,
    // about 2.99.
    return std::pow((k + 1) / 2, (k + 1) / (k - 1));
}

double SectionGasMass(double length, double diameter, double pressure, double gasConstant, double z, double temperature)
{
    // The gas law with compressibility, for a cylindrical section. 1000 m of 1 m pipe at 5 MPa,
    // with R = 500, z = 0.9 and 280 K, holds about 31,170 kg.
    return length * std::numbers::pi * diameter * diameter * pressure * 1e6 / (4 * gasConstant * z * temperature);
}

double AdiabaticOutflowMass(double gasMass, double diameter, double lambda, double length, double k)
{
    const double q = OutflowCriticalFactor(k) / k;
    return 2 * gasMass * diameter / (std::sqrt(k) * lambda * length) * (std::sqrt(lambda * length / diameter + q) - std::sqrt(q));
}

double GasSoundSpeed(double k, double gasConstant, double z, double temperature)
{
    return std::sqrt(k * gasConstant * z * temperature);
}

double CriticalOutflow(double pressure, double diameter, double k, double gasConstant, double temperature)
{
    return std::numbers::pi * diameter * diameter * pressure * 1e6 * std::sqrt(k) / (4 * std::sqrt(gasConstant * temperature))
           * std::pow(2 / (k + 1), (k + 1) / (2 * (k - 1)));
}

double OutflowTimeConstant(double length, double soundSpeed, double k, double lambda, double diameter)
{
    return 2 * length / (3 * soundSpeed) * std::sqrt(k * lambda * length / diameter);
}

double TOutflowTransient::Flow(double t) const
{
    // The adiabatic mass leaves with the time constant Eta²·Epsilon and the rest with Epsilon.
    // ReleasedUntil is the integral of this sum from 0 to t, so the two must change together.
    const double adiabatic = Eta * Eta * Epsilon;
    return AdiabaticMass / adiabatic * std::exp(-t / adiabatic) + (GasMass - AdiabaticMass) / Epsilon * std::exp(-t / Epsilon);
}

double TOutflowTransient::ReleasedUntil(double t) const
{
    return (1 - std::exp(-t / Epsilon)) * (GasMass - AdiabaticMass) + AdiabaticMass * (1 - std::exp(-t / (Eta * Eta * Epsilon)));
}

double CutOffFlow(double t, double closingTime, double closingFlow, double cutOffEpsilon)
{
    return t <= closingTime ? closingFlow : closingFlow * std::exp(-(t - closingTime) / cutOffEpsilon);
}

double MachEquationRight(double mach, double k)
{
    if (mach == 0)
        return 0;
    const double m2 = mach * mach;
    return 1 / (2 * m2) - 0.5 - (k + 1) / 4 * std::log((1 + (k - 1) / 2 * m2) / ((k + 1) / 2 * m2));
}

double SubsonicMach(double x, double k, double lambda, double diameter, double eps)
{
    const double h = k * lambda * x / (2 * diameter);
    // At M = 1 the right-hand side is 0: a section without length flows at the speed of sound.
    if (std::abs(h - MachEquationRight(1, k)) < eps)
        return 1;
    double lo = 0;
    double hi = 1;
    double mach = 1;
    for (int evaluation = 0; evaluation < 501; ++evaluation) {
        mach = lo + (hi - lo) / 2;
        const double difference = h - MachEquationRight(mach, k);
        if (std::abs(difference) < eps)
            break;
        (difference >= 0 ? hi : lo) = mach;
    }
    return mach;
}

QList<TOutflowRow> OutflowTable(const QList<TOutflowSeries>& series, double step, double end)
{
    QList<TOutflowRow> rows;
    if (!(step > 0))
        return rows;
    // Holds the time at which each series went over to its stationary flow; 0 means not yet, which
    // works because the times start at 0.1.
    QList<double> switched(series.size(), 0);
    for (double t = 0.1; t <= end; t += step) {
        TOutflowRow row;
        row.Time = t;
        for (qsizetype i = 0; i < series.size(); ++i) {
            const TOutflowSeries& s = series[i];
            const double flow = switched[i] != 0 ? *s.StationaryFlow * std::exp(-(t - switched[i]) / s.StationaryEpsilon)
                                                 : s.Transient.Flow(t);
            // The row where the transient falls to the stationary flow still shows the transient
            // value; the decay from the stationary flow starts with the next row.
            if (switched[i] == 0 && s.StationaryFlow && *s.StationaryFlow >= flow)
                switched[i] = t;
            row.Flow << flow;
            row.CutOff << CutOffFlow(t, s.ClosingTime, s.ClosingFlow, s.CutOffEpsilon);
        }
        rows << row;
    }
    return rows;
}

}   // namespace heldra
