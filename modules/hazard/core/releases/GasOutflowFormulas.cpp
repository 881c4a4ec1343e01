/*
 * Computes the mass flow of gas escaping from a vessel, taking its inputs from the columns of a
 * calculation row. For compressed gas the calls nest: the flow asks for the outflow type, which
 * runs the check first, so an invalid row ends as 0. For liquefied gas nothing nests, and the
 * caller must get an empty list from the check before computing. The compressed flow is returned,
 * while the liquefied results are written into the row.
 */
#include "modules/hazard/core/releases/GasOutflowFormulas.h"

#include <cmath>

namespace heldra {

QStringList CheckCompressedGas(const TMethodRow& row)
{
    const double pa = row.Value(QStringLiteral("METEO_PPA"));
    const double pv = row.Value(QStringLiteral("K6"));
    const double gamma = row.Value(QStringLiteral("K2"));
    QStringList lines;
    if (pv == 0)
        lines << QStringLiteral("- давление газа в резервуаре не может быть равно 0");
    if (gamma == 1 || gamma == -1)
        lines << QStringLiteral("- показатель адиабаты газа не может быть равен 1");
    else if (gamma < 1)
        lines << QStringLiteral("- показатель адиабаты газа должен быть больше 1");
    // A negative vessel pressure has no test of its own: either the atmospheric pressure exceeds
    // it and it is reported here, or that pressure is negative too and the next test reports it.
    if (pa > pv)
        lines << QStringLiteral("- давление газа в резервуаре должно быть не меньше атмосферного");
    if (pa < 0 || row.Value(QStringLiteral("D")) < 0)
        lines << QStringLiteral("- атмосферное давление и плотность газа не могут быть отрицательными");
    return lines;
}

TGasOutflowType CompressedGasOutflowType(const TMethodRow& row)
{
    // Must come before the division by K6 and the exponent with gamma - 1 in its denominator; an
    // empty list means K6 > 0 and gamma > 1.
    if (!CheckCompressedGas(row).isEmpty())
        return TGasOutflowType::Invalid;
    const double gamma = row.Value(QStringLiteral("K2"));
    const double ratio = row.Value(QStringLiteral("METEO_PPA")) / row.Value(QStringLiteral("K6"));
    // For gamma = 1.4 the limit is (2 / 2.4)^3.5, about 0.528. With 101325 outside, a vessel at
    // 150000 gives 0.68 and is subcritical, one at 300000 gives 0.34 and is supercritical.
    return ratio >= std::pow(2 / (gamma + 1), gamma / (gamma - 1)) ? TGasOutflowType::Subcritical
                                                                   : TGasOutflowType::Supercritical;
}

double CompressedGasFlow(const TMethodRow& row)
{
    const TGasOutflowType type = CompressedGasOutflowType(row);
    if (type == TGasOutflowType::Invalid)
        return 0;
    const double pa = row.Value(QStringLiteral("METEO_PPA"));
    const double pv = row.Value(QStringLiteral("K6"));
    const double gamma = row.Value(QStringLiteral("K2"));
    const double hole = row.Value(QStringLiteral("K3")) * row.Value(QStringLiteral("K1"));
    const double density = row.Value(QStringLiteral("D"));
    if (type == TGasOutflowType::Subcritical) {
        const double ratio = pa / pv;
        return hole * std::sqrt(pv * density * (2 * gamma / (gamma - 1)) * std::pow(ratio, 2 / gamma)
                                * (1 - std::pow(ratio, (gamma - 1) / gamma)));
    }
    // The outside pressure no longer matters here. At the limiting ratio both formulas give the
    // same flow, so the choice of type causes no jump.
    return hole * std::sqrt(gamma * pv * density * std::pow(2 / (gamma + 1), (gamma + 1) / (gamma - 1)));
}

QStringList CheckLiquefiedGas(const TMethodRow& row)
{
    QStringList lines;
    if (row.Value(QStringLiteral("T")) == 0)
        lines << QStringLiteral("- критическая температура сжиженного газа не может быть равна 0");
    if (row.Value(QStringLiteral("K2")) == 0)
        lines << QStringLiteral("- критическое давление сжиженного газа не может быть равно 0");
    if (row.Value(QStringLiteral("D")) == 0)
        lines << QStringLiteral("- плотность паровой фазы не может быть равна 0");
    // T_R divides G_L; the roots need non-negative pressures, densities and masses.
    if (row.Value(QStringLiteral("N")) <= 0)
        lines << QStringLiteral("- температура сжиженного газа в резервуаре должна быть больше 0");
    // One message covers all these columns, hence the break after the first negative one. N is
    // absent because the test above already rejects it.
    for (const char* column : {"K6", "K2", "K4", "T", "D", "H"})
        if (row.Value(QLatin1String(column)) < 0) {
            lines << QStringLiteral("- давления, температуры, плотности и молярная масса не могут быть отрицательными");
            break;
        }
    return lines;
}

// Divides by K2, T, D and a power of N without testing them, so CheckLiquefiedGas has to pass
// first.
void ComputeLiquefiedGas(TMethodRow& row)
{
    const double pc = row.Value(QStringLiteral("K2"));
    const double tc = row.Value(QStringLiteral("T"));
    const double reducedPressure = row.Value(QStringLiteral("K6")) / pc;
    const double reducedTemperature = row.Value(QStringLiteral("N")) / tc;
    const double factor = 0.167 * std::pow(reducedPressure, 5) + 0.534 * std::pow(reducedPressure, 1.95);
    const double vapour = row.Value(QStringLiteral("K1")) * row.Value(QStringLiteral("K3"))
                          * std::sqrt(factor * (pc * row.Value(QStringLiteral("K4")) / (8.31 * tc)) * pc);
    // The liquid flow is scaled from the vapour flow, so a change to the vapour formula changes
    // both results.
    const double liquid = vapour * std::sqrt(reducedPressure * row.Value(QStringLiteral("H")) / row.Value(QStringLiteral("D")))
                          / (1.22 * std::pow(reducedTemperature, 1.5));
    row.Set(QStringLiteral("K5"), reducedPressure);
    row.Set(QStringLiteral("TG"), reducedTemperature);
    row.Set(QStringLiteral("QE1"), vapour);
    row.Set(QStringLiteral("QE2"), liquid);
}

}   // namespace heldra
