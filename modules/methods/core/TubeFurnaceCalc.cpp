/*
 * Converts a year's fuel into hourly rates, derives the flue gas volume from them, and gets
 * pollutant masses in kg/h from the fuel or from that volume. The steps depend on their order: bj
 * and bg give vg, vg gives v, and v turns masses into concentrations. Several intermediate values
 * are rounded before the next step uses them, so moving a rounding changes the results. Each
 * pollutant passes through the add lambda, which feeds both the results and the print rows.
 */
#include "modules/methods/core/TubeFurnaceCalc.h"

#include "shared/data/ObFunc.h"

#include <cmath>

namespace methodbook {

// On false rtg keeps the value it had, so the answer has to be tested before rtg is used.
bool GasTonnesFromVolume(double rmg, double plot, double& rtg)
{
    if (rmg <= 0 || plot <= 0)
        return false;
    rtg = rmg * plot;
    return true;
}

bool GasVolumeFromTonnes(double rtg, double plot, double& rmg)
{
    if (rtg <= 0 || plot <= 0)
        return false;
    rmg = rtg / plot;
    return true;
}

void CalculateTubeFurnace(const TInputRow& row, const TTubeFurnaceReference& ref, TTubeFurnaceResult& out)
{
    const double hours = row(QStringLiteral("VR"));
    if (hours < 1)
        throw ECalcInput(QStringLiteral("Не задано время работы, ч/год"), QStringLiteral("VR"));
    const bool liquid = row.Int(QStringLiteral("VIDT")) == 1;
    const double b = row(QStringLiteral("RMG")) * 1000 / hours;
    const double bg = RoundDigits(row(QStringLiteral("PLOT")) * b, 3);
    double bj = 0, fa, fb, fc = 0, aj = 0;
    if (liquid) {
        bj = RoundDigits(row(QStringLiteral("RASJT")) * 1000 / hours, 3);
        fa = ref.FA1, fb = ref.FB1, fc = ref.FC;
        aj = ref.LiquidEnergy;
    } else {
        fa = ref.FA, fb = ref.FB;
    }
    const double ag = ref.GasEnergy;
    const double kfiz = row(QStringLiteral("KFIZ"));
    const double vg = RoundDigits(kfiz * 7.84 * (bj * aj + bg * ag), 3);
    // Brings the hourly volume to the temperature TE, which doubles it at 273 °C, and then to one
    // second.
    const double v = RoundDigits((row(QStringLiteral("TE")) + 273) / 273 * vg / 3600, 3);
    const auto concentration = [v](double mass) { return v > 0 ? mass * 1000000 / (v * 3600) : 0.0; };
    const auto add = [&](int code, double mass, double printed) {
        // A mass of 3.6 kg/h over 8000 hours gives 28.8 t/year and 1 g/s; the hours cancel out of
        // the g/s.
        const double tonnes = mass * hours / 1000;
        out.Add(code, tonnes * 1000000 / (hours * 3600), tonnes);
        if (mass <= 0)
            return;
        // Three decimals would turn the tiny values of 703 into 0, so they are printed unrounded.
        if (code != 703)
            out.PrintRows.push_back({code, RoundDigits(mass, 3), RoundDigits(printed, 3)});
        else
            out.PrintRows.push_back({code, mass, printed});
    };
    const double so2 = (row(QStringLiteral("SODSJ")) * 2 * bj + row(QStringLiteral("SODS")) * 1.883 * bg) * 0.01;
    add(330, so2, concentration(so2));
    const double co = (bj + bg) * 0.0015;
    add(337, co, concentration(co));
    const double methane = (bj + bg) * 0.00015;
    add(410, methane, concentration(methane));
    const double mbt = row(QStringLiteral("MBT"));
    const double air = kfiz > 0 ? std::sqrt(1.2 / kfiz) : 0;
    const double factor = liquid ? (ref.FA1 + (ref.FB1 + ref.FC * row(QStringLiteral("DJT"))) * mbt) * air
                                 : (ref.FA + ref.FB * mbt) * air;
    const double pnox = RoundDigits(vg * factor / 1000000, 3);
    const double konc = RoundDigits(concentration(pnox), 3);
    add(304, 0.13 * pnox, 0.13 * konc);
    add(301, 0.8 * pnox, 0.8 * konc);
    // The choice goes by the rounded bj and not by VIDT, so liquid fuel with no consumption takes
    // the gas value.
    const double k = bj != 0 ? 4e-5 : 7e-6;
    add(703, vg * k / 1000000, k);
    const double di = row(QStringLiteral("DI"));
    // 0.785 approximates π / 4, so the divisor is the area of a round opening of diameter DI.
    const double velocity = di > 0 ? RoundDigits(v / (di * di * 0.785), 4) : 0;
    const std::pair<const char*, double> printed[] = {
        {"_W", velocity}, {"B", b}, {"BG", bg}, {"BJ", bj}, {"FA", fa}, {"FB", fb}, {"FC", fc}, {"AJ", aj},
        {"AG", ag}, {"VG", vg}, {"V", v}, {"KONC", konc}, {"PNOX", pnox}};
    for (const auto& [name, value] : printed)
        out.Print.insert(QString::fromLatin1(name), value);
}

}   // namespace methodbook
