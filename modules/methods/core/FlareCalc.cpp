/*
 * Derives the properties of a burnt gas mixture and, from them, the emissions, product temperature
 * and flame size of a flare. The main calculation runs one way: mass shares, element sums and atom
 * counts, air demand, the sooting test, specific emissions, pollutants, heat balance and finally
 * flame geometry. The sooting test selects the emission factors, so it must precede all the
 * specific emissions. Small helpers convert between annual flow, flow per second and velocity for
 * the input fields. Intermediate values are gathered in the result's Print map for the report.
 */
#include "modules/methods/core/FlareCalc.h"

#include "shared/calc/FlareHeat.h"

#include "platform/text/NumberText.h"

#include <array>
#include <cmath>

namespace methodbook {

namespace {

double R11(double value) { return RoundValue(11, 0, 0, value); }
double R6(double value) { return RoundValue(6, 0, 0, value); }
double Round2(double value) { return RoundValue(2, 0, 0, value); }

}   // namespace

// Volume-weighted mean: 90 % of a gas at 0.72 and 10 % at 1.36 give 0.784, stored as 0.78. The
// shares are not normalised, so a composition that does not add up to 100 shifts the density.
double FlareDensity(const std::vector<TFlareComponent>& components)
{
    double sum = 0;
    for (const TFlareComponent& c : components)
        sum += c.Ob * c.Plot / 100;
    return RoundValue(2, 0, 0, sum);
}

// Both volume share and result are percentages, so no factor of 100 appears: 90 * 0.72 / 0.78 =
// 83.08. As the density is already rounded, the shares may add up to slightly more or less than
// 100. A zero density gives 0 instead of a division.
double FlareMassShare(const TFlareComponent& component, double density)
{
    return density != 0 ? Round2(component.Ob * component.Plot / density) : 0.0;
}

// The divisor 3.6 is 3600 seconds over 1000, so the annual flow is taken in thousands of the unit
// of OBS: 36000 over 1000 hours gives 10 per second. Zero hours give zero flow, and the velocity
// is recalculated from it.
QHash<QString, double> FlareFlowFromAnnual(double obg, double hours, double diameter)
{
    const double obs = hours > 0 ? obg / (hours * 3.6) : 0.0;
    QHash<QString, double> changes = FlareVelocityFromFlow(obs, diameter);
    changes.insert(QStringLiteral("OBS"), obs);
    return changes;
}

// Flow divided by the area of a round outlet: 0.785 through a diameter of 1 gives a velocity of 1.
// A diameter of zero or less gives 0.
QHash<QString, double> FlareVelocityFromFlow(double obs, double diameter)
{
    return {{QStringLiteral("SK"), diameter > 0 ? 4 * obs / (diameter * diameter * 3.14) : 0.0}};
}

// Inverse of FlareVelocityFromFlow. 0.785 is 3.14 / 4, so both directions must keep the same
// approximation of pi or the two fields would drift apart when edited in turn.
double FlareFlowFromVelocity(double velocity, double diameter) { return velocity * 0.785 * diameter * diameter; }

TFlareResult CalculateFlare(const TInputRow& row, const std::vector<TFlareComponent>& components,
                            EFlareHydrocarbons mode, bool writeZeros)
{
    TFlareResult out;
    const double density = FlareDensity(components);
    std::array<double, 9> group{};   // mass shares by KOD 1..8, KOD 5 counted with 4
    double masCMetan = 0, sulphide = 0, sumC = 0, sumH = 0, sumS = 0, sumO = 0, sumN = 0;
    double m = 0, k = 0, q = 0;
    for (const TFlareComponent& c : components) {
        const double bi = FlareMassShare(c, density);
        // KOD 1 to 8 feed the hydrocarbon groups and 9 the sulphide share; a component with
        // another KOD still counts in the element sums and the mixture averages below.
        if (c.Kod >= 1 && c.Kod <= 8) {
            group[c.Kod == 5 ? 4 : c.Kod] += bi;
            masCMetan += bi * c.Kf;
            out.HydrocarbonOxygen += (c.X + c.Y / 4) * c.Ob;
        } else if (c.Kod == 9) {
            sulphide = bi;
        }
        // Each contribution is rounded to 2 decimals before it is added, so rounding the finished
        // sum instead would change the results.
        sumC += Round2(bi * 0.01 * c.C);
        sumH += Round2(bi * 0.01 * c.H);
        sumS += Round2(bi * 0.01 * c.S);
        sumO += Round2(bi * 0.01 * c.O);
        sumN += Round2(bi * 0.01 * c.N);
        m += c.Molm * c.Ob;
        k += c.Adi * c.Ob;
        q += c.Tepl * c.Ob;
    }
    // The molar mass divides many expressions below, so a zero one ends the calculation here with
    // no pollutants and nothing in Print.
    if (m == 0)
        return out;
    // Group 5 is absent because its shares were added to group 4 in the loop.
    const double c1c5 = group[1] + group[2] + group[3] + group[4] + group[6];
    const double c6 = group[7] + group[8];
    m /= 100, k /= 100, q /= 100;
    const TFlareElements atoms = FlareAtomCounts({sumC, sumH, sumS, sumO, sumN}, m);
    const double countC = atoms.C, countH = atoms.H, countS = atoms.S, countO = atoms.O, countN = atoms.N;
    const double te = row(QStringLiteral("TE"));
    // Absolute temperature goes under a square root and into divisors, so -273 and below are
    // refused.
    if (te + 273 <= 0)
        throw ECalcInput(QStringLiteral("Температура воздуха должна быть выше -273 °C"), QStringLiteral("TE"));
    // Speed of sound in the gas. At 20 degrees, with k = 1.3 and m = 16, it is about 446, so the
    // flame counts as sooting below a velocity of about 89.
    const double skZv = 91.5 * std::sqrt((te + 273) * k / m);
    const double dolAn = 0.048 * std::sqrt(m);
    const double teplPrSg = (1 - dolAn) * q;
    const double d = row(QStringLiteral("VL"));
    const double countVO = 1.607 * d / (1 + d) + 0.421, countVN = 1.586 / (1 + d), countVH = 3.215 * d / (1 + d);
    const double plVlV = (row(QStringLiteral("ATD")) - 0.3783 * row(QStringLiteral("PARD"))) * 0.4648 / (te + 273);
    // Water brings two hydrogen atoms for each oxygen atom, so moisture nearly cancels out and the
    // divisor stays near 0.842 for any VL of 0 or more.
    const double divisor = 2 * countVO - countVH;
    if (divisor == 0)
        throw ECalcInput(QStringLiteral("Влагосодержание воздуха не позволяет рассчитать стехиометрический коэффициент"),
                         QStringLiteral("VL"));
    // Air needed per unit of gas. One carbon and four hydrogen atoms in dry air give 8 / 0.842,
    // about 9.5.
    const double stehKF = (4 * countC + countH - 2 * countO - 2 * countS) / divisor;
    // A carbon or sulphur atom yields one product molecule, while hydrogen and nitrogen atoms pair
    // up, hence the 0.5. The example above gives 1 + 0.5 * (4 + 1.586 * 9.5), about 10.5.
    const double countPrSg = countC + countS + 0.5 * (countH + countN + (countVN + countVH) * stehKF);
    const double pl = row(QStringLiteral("PL")), obs = row(QStringLiteral("OBS"));
    // The mass flow takes the density PL from the input row, not the one computed from the
    // composition, which serves the mass shares and the report.
    const double massRashGaz = pl * obs * 3600;
    // A fraction of an hour is dropped; this affects the annual amounts but not the values per
    // second.
    const double hours = std::trunc(row(QStringLiteral("VR")));
    out.Sooting = row(QStringLiteral("SK")) < 0.2 * skZv;

    const double factor = out.Sooting ? 0.00035 : 0.000006;
    const double udvM = R11(factor * masCMetan);
    double udvNO = out.Sooting ? 0.002 : 0.003;
    const double udvCO = out.Sooting ? 0.25 : 0.02;
    const double udvSaj = out.Sooting ? 0.03 : 0;
    const double udvBenz = out.Sooting ? 0.00000000008 : 0.00000000002;
    const double so2 = R11(64.066 * countS / m);
    const double h2s = R11(factor * sulphide);
    // Carbon balance: what does not leave as unburnt hydrocarbons, counted as methane, or as
    // carbon monoxide leaves as carbon dioxide.
    const double udvCO2 = R11((countC / m - udvM / 16.043 - udvCO / 28.011) * 44.011);
    double udvN2 = 0, udvH2O = 0, udvO2 = 0;
    if (out.Sooting) {
        udvN2 = R6(((stehKF * countVN + countN) / m - udvNO / 30.008) * 28.016);
        udvH2O = R11(((stehKF * countVH + countH) / m - udvM / 16.043) * 9.008);
        udvO2 = R11(((stehKF * countVO + countO) / m - 2 * udvCO2 / 44.011 - udvH2O / 18.016 - 2 * so2 / 64.066
                     - udvNO / 30.008) * 16);
    } else {
        udvN2 = R11(((stehKF * countVN + countN) / m - udvNO / 30.008) * 28.016);
        udvH2O = R11(((stehKF * countVH + countH) / m - udvM / 16.043) * 36.032);
        udvO2 = R11(((stehKF * countVO + countO) / m - 2 * udvCO2 / 44.011 - udvH2O / 18.016 - 2 * so2 / 64.066
                     - udvCO / 28.011 - udvNO / 30.008) * 32);
    }

    // e is the mass emitted per mass of gas. At 3600 kg/h, e = 0.02 and 1000 hours this gives 3600
    // * 0.02 * 0.278, about 20 g/s, and 72 t. Code 703 keeps more digits because its factor is
    // many orders smaller than the others.
    const auto write = [&](int code, double e) {
        const int digits = code == 703 ? 11 : 4;
        const double gs = RoundValue(digits, 2, 2, e * massRashGaz * 0.278);
        const double ty = RoundValue(digits, 2, 2, massRashGaz * 0.001 * e * hours);
        if (writeZeros || gs > 0 || ty > 0)
            out.Add(code, gs, ty);
    };
    // Shared by the two modes that list light hydrocarbons separately; they differ in how they
    // write groups 7 and 8.
    const auto byComponent = [&] {
        write(410, factor * group[1]);
        write(417, factor * group[2]);
        write(418, factor * group[3]);
        write(402, factor * group[4]);
        write(405, factor * group[6]);
    };
    switch (mode) {
    case EFlareHydrocarbons::ByGroups:
        write(415, factor * c1c5);
        write(416, factor * c6);
        break;
    case EFlareHydrocarbons::ByMethane: write(410, udvM); break;
    case EFlareHydrocarbons::ByComponent:
        byComponent();
        write(403, factor * group[7]);
        write(9062, factor * group[8]);
        break;
    case EFlareHydrocarbons::Combined:
        byComponent();
        write(416, factor * c6);
        break;
    }
    // From here udvNO holds only the 0.13 part written under 304. The balances above need the full
    // value, while the heat table and the report below get the reduced one, so this step must not
    // move up. A full 0.002 splits into 0.0016 and 0.00026.
    const double nox = udvNO;
    udvNO = 0.13 * nox;
    write(301, 0.8 * nox);
    write(304, udvNO);
    write(337, udvCO);
    write(328, udvSaj);
    write(703, udvBenz);
    write(330, so2);
    write(333, h2s);
    write(380, udvCO2);

    const auto var = [&out](const QString& name, double value) { out.Print.insert(name, value); };
    const TFlareHeatTable heatTable = FlareHeatContents({udvCO2, udvH2O, udvCO, udvNO, udvN2, udvO2, udvM});
    // The inner bound is inclusive, so each row prints one column more than FlareProductCount.
    for (int j = 0; j < 4; ++j)
        for (int p = 0; p <= FlareProductCount; ++p)
            var(QStringLiteral("Q%1_%2").arg(j + 1).arg(p + 1), heatTable[j][p]);
    const std::optional<double> productTemperature = FlareProductTemperature(heatTable, teplPrSg);
    if (!productTemperature)
        throw ECalcInput(QStringLiteral("Теплосодержание продуктов сгорания не зависит от температуры: "
                                        "температуру продуктов сгорания определить нельзя"));
    const double tempGS = *productTemperature;
    // Volume flow of the hot products: the gas flow times the product molecules per gas molecule,
    // expanded from 273 K. For a flow of 1, 10.5 molecules and 1500 degrees it is about 68.
    const double obRashPrSg = obs * countPrSg * (tempGS + 273) / 273;
    const double air = (1.5 * h2s + out.HydrocarbonOxygen - udvO2) * 0.0476;
    double dlF = 0;
    if (pl != 0) {
        dlF = std::sqrt((stehKF * plVlV / pl + 1) * (1 + air)) * 5.3 * row(QStringLiteral("DI"))
              * std::sqrt(tempGS / (te + 273));
        // A negative value under a root gives NaN; a length of 0 then also sets the flame diameter
        // and velocity to 0 below.
        if (!std::isfinite(dlF))
            dlF = 0;
    }
    // For TIP 0 the whole flame length is added to VS. Otherwise 0.707 of the length beyond RAST
    // is added to OS: 5 + 0.707 * (20 - 2) is about 17.7.
    const double vsF = row.Int(QStringLiteral("TIP")) == 0 ? row(QStringLiteral("VS")) + dlF
                                                           : row(QStringLiteral("OS")) + 0.707 * (dlF - row(QStringLiteral("RAST")));
    const double diF = dlF > 0 ? 0.189 * dlF : 0.0;
    const double skPost = dlF > 0 ? 1.274 * obRashPrSg / (diF * diF) : 0.0;

    const std::pair<const char*, double> printed[] = {
        {"MasCMetan", masCMetan}, {"UslMolMass", m}, {"CountC", countC}, {"CountH", countH}, {"CountS", countS},
        {"CountO", countO}, {"CountN", countN}, {"PokADi", k}, {"SkZv", skZv}, {"NizTeplSg", q}, {"DolAn", dolAn},
        {"CountVO", countVO}, {"CountVN", countVN}, {"CountVH", countVH}, {"PlVlV", plVlV}, {"StehKF", stehKF},
        {"CountPrSg", countPrSg}, {"MassRashGaz", massRashGaz}, {"UDVCO", udvCO}, {"UDVNO", udvNO},
        {"UDVSaj", udvSaj}, {"UDVBenz", udvBenz}, {"UDVM", udvM}, {"UDVCO2", udvCO2}, {"UDVH2O", udvH2O},
        {"UDVN2", udvN2}, {"UDVO2", udvO2}, {"TeplPrSg", teplPrSg}, {"TempGS", tempGS}, {"DlF", dlF},
        {"VsF", vsF}, {"DiF", diF}, {"ObRashPrSg", obRashPrSg}, {"SkPost", skPost}, {"Density", density}};
    for (const auto& [name, value] : printed)
        var(QString::fromLatin1(name), value);
    return out;
}

}   // namespace methodbook
