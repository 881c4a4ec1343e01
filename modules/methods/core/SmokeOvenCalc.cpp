/*
 * Works out the flue gas of an oven from its fuel and the measured gas composition, then the flows
 * of six pollutants. Inputs that would lead to a division by zero are refused with ECalcInput
 * before they are used. The chain runs from the excess-air coefficient through volumes per unit of
 * fuel to hourly volumes and the stack velocity. Intermediate values go to both RowChanges and
 * Trace. SmokeOvenShareErrors is a separate check of the entered sums, which CalculateSmokeOven
 * does not call.
 */
#include "modules/methods/core/SmokeOvenCalc.h"

#include "platform/text/TextRoutines.h"

#include <tuple>

namespace methodbook {

QString SmokeOvenShareErrors(const TSmokeOvenShares& shares)
{
    QString text;
    // This sum has to be exactly 100, while the other three only have an upper limit, so 0 passes
    // there.
    if (shares.GasMass != 100)
        text += QStringLiteral("Сумма массовых долей в газообразном топливе должна быть равна 100\n");
    if (shares.GasVolume > 100)
        text += QStringLiteral("Сумма объемных долей в газообразном топливе не должна быть более 100\n");
    if (shares.Liquid > 100)
        text += QStringLiteral("Сумма долей элементов в жидком топливе не должна быть более 100\n");
    if (shares.FlueGas > 100)
        text += QStringLiteral("Сумма объемных долей элементов в составе дымовых газов не должна быть более 100\n");
    if (!text.isEmpty())
        text += QStringLiteral("расчет невозможен");
    return text;
}

TSmokeOvenResult CalculateSmokeOven(const TSmokeOvenInput& in)
{
    TSmokeOvenResult out;
    const TInputRow& row = in.Row;
    const double qf = row(QStringLiteral("QF")), rashl = row(QStringLiteral("RASHL"));
    const double b = rashl + row(QStringLiteral("RASHG"));
    const double p = row(QStringLiteral("P")), d = row(QStringLiteral("D")), t = row(QStringLiteral("T"));
    if (b == 0)
        throw ECalcInput(QStringLiteral("Не указан расход топлива, расчет невозможен"), QStringLiteral("RASHG"));
    if (p == 0)
        throw ECalcInput(QStringLiteral("Не указано атмосферное давление, расчет невозможен"), QStringLiteral("P"));
    if (d == 0)
        throw ECalcInput(QStringLiteral("Не указан диаметр устья трубы, расчет невозможен"), QStringLiteral("D"));
    // Takes the nitrogen that came with unused air off the total; 3.76 is the ratio of nitrogen to
    // oxygen in air. Oxygen that the unburnt H2, CO and CH4 would still need is not counted as
    // excess. With N2 75, O2 5 and no unburnt gas the result is 75 - 18.8 = 56.2, and alpha is
    // about 1.33.
    const double denominator = in.N2 - 3.76 * (in.O2 - 0.5 * in.H2 - 0.5 * in.CO - 2 * in.CH4);
    if (denominator == 0)
        throw ECalcInput(QStringLiteral("По составу дымовых газов нельзя определить коэффициент избытка воздуха, "
                                        "расчет невозможен"));
    const double alpha = out.Alpha = in.N2 / denominator;
    out.Trace << QStringLiteral("alpfa=%1 = N2(%2)-3.76*(O2(%3)-0.5*H2(%4)-0.5*CO(%5)-2*CH4(%6))")
                     .arg(FormatFloatTrimmed(alpha), FormatFloatTrimmed(in.N2), FormatFloatTrimmed(in.O2),
                          FormatFloatTrimmed(in.H2), FormatFloatTrimmed(in.CO), FormatFloatTrimmed(in.CH4));
    const double* m = in.Fuel;
    const double v0 = 0.0889 * m[0] + 0.265 * m[1] + 0.0333 * (m[2] - m[4]);
    const double vcg = alpha * v0 - 0.056 * m[1] + 0.007 * m[2] + 0.008 * m[3];
    if (vcg == 0)
        throw ECalcInput(QStringLiteral("Объем сухих продуктов сгорания равен 0, расчет невозможен"));
    // The last term is weighted by the part of RASHL in the whole fuel flow and vanishes when
    // RASHL is 0.
    const double vvp = 0.112 * m[1] + 0.0161 * alpha * v0 + 0.124 * qf * rashl / b;
    const double dp = vvp / vcg * row(QStringLiteral("RHO"));
    const double v = b * (vcg + vvp), vpcg = b * vcg;
    // Converts the volume from 273.2 K and a pressure of 760 to the actual state: at t 200 and p
    // 760 it grows by 473.2 / 273.2, about 1.73 times.
    const double vt = (t + 273.2) * v * 760 / (p * 273.2);
    // Hourly volume over the circular area 3.14 * d * d / 4, with 3600 turning hours into seconds.
    const double w = 4 * vt / (3.14 * d * d * 3600);
    const std::tuple<const char*, const char*, double> columns[] = {
        {"V0", "V0=", v0}, {"VCG", "VCG=", vcg}, {"VVP", "VVP=", vvp}, {"VPCG", "VPCG=", vpcg},
        {"DP", "Dp=", dp}, {"V", "V=", v},       {"VT", "VT=", vt},    {"W", "W=", w}};
    for (const auto& [name, traced, value] : columns) {
        out.RowChanges.insert(QString::fromLatin1(name), value);
        out.Trace << QString::fromLatin1(traced) + FormatFloatTrimmed(value);
    }
    // Any RASHL other than 0 selects the first factor, even when RASHG is present too.
    const double benzFactor = rashl != 0 ? 0.00004 : 0.000007;
    // Each entry gives Kod, Kdzv and the flow in kg/h; concentration and tonnes stay 0 until the
    // loop fills them in its copy. The factor 0.01 turns percentages into fractions.
    const TSmokeOvenPollutant flows[] = {
        {13, 337, vpcg * in.CO * 1.25 * 0.01},
        {27, 304, vpcg * in.NO * 2.053 * 0.01},
        {1, 410, vpcg * in.CH4 * 0.717 * 0.01},
        {12, 330, b * 2 * m[4] * 0.01},
        {30, 2904, m[5] * 4000 / 1.8 * 1e-6 * b},
        {17, 703, vt * benzFactor * 1e-6},
    };
    const double hours = row(QStringLiteral("PR"));
    for (TSmokeOvenPollutant flow : flows) {
        // A flow of 0.36 kg/h over 5000 hours gives 1.8 t a year and 0.1 g/s. The concentration is
        // 0 when there is no gas volume to divide by.
        flow.Concentration = vt != 0 ? flow.Flow * 1e6 / vt : 0.0;
        flow.TonnesPerYear = flow.Flow * hours / 1000;
        out.Flows.push_back(flow);
        // The mass flow in g/s: the concentration is no emission rate.
        out.Add(flow.Kdzv, flow.Flow * 1000 / 3600, flow.TonnesPerYear);
    }
    return out;
}

}   // namespace methodbook
