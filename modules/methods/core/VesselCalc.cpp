/*
 * Computes the emissions of gas separators and drain tanks, and the molar masses of a gas by
 * hydrocarbon group. Both vessel calculations go over the components twice: first to settle molar
 * masses, so that a missing one stops the run before anything is booked, then to compute each
 * component, accumulate it under its pollutant code and keep its details at the same index.
 * Intermediate values are rounded before they are used further, so the printed figures are the
 * ones that entered the formulas. Unusable input ends in ECalcInput.
 */
#include "modules/methods/core/VesselCalc.h"

#include "shared/data/ObFunc.h"

#include <algorithm>
#include <cmath>

namespace methodbook {

namespace {

constexpr double SmallestSeparatorLeak = 0.0000001;   // kg/h
constexpr double LargestDrainEmission = 1e9;          // kg/s

QString missingMolarMass(const QString& name)
{
    return QStringLiteral("Не определена молярная масса для ") + name;
}

// The component's own molar mass, else the book's; none stops the calculation.
double molarMassOf(double own, double book, const QString& name)
{
    if (own > 0)
        return own;
    if (book > 0)
        return book;
    throw ECalcInput(missingMolarMass(name));
}

// Zero stops the calculation with the message and the column at fault; the values tested here are
// divided by later.
void requirePositive(double value, const QString& message, const char* column)
{
    if (value == 0)
        throw ECalcInput(message, QLatin1String(column));
}

}   // namespace

// ---- separators ----

double CompressibilityFactor(double tr, double pr)
{
    if (tr == 0 || pr == 0)
        return 0.9;
    const double a = 0.4274802327 * pr / std::pow(tr, 2.5);
    const double b = 0.08664035 * pr / tr;
    double roots[3] = {};
    // Solves Z³ − Z² + (a − b − b²)Z − ab = 0. Where there are several real roots the largest is
    // taken, because it is the one of the gas phase; the smallest would describe the liquid.
    const int kind = SolveCubic(roots, -1, a - b - b * b, -a * b);
    if (kind == 3)
        return *std::max_element(roots, roots + 3);
    return kind == 2 ? std::max(roots[0], roots[1]) : roots[0];
}

double SeparatorZ(double te, double atd, double criticalT, double criticalP)
{
    // 27 °C with a critical temperature of 200 K gives 300 / 200 = 1.5. Missing critical data
    // gives 0, which CompressibilityFactor answers with its fixed value.
    const double tr = criticalT > 0 ? (te + 273) / criticalT : 0;
    const double pr = criticalP > 0 ? atd / criticalP : 0;
    return CompressibilityFactor(tr, pr);
}

TSeparatorResult CalculateSeparator(const TInputRow& row, const std::vector<TSeparatorComponent>& components)
{
    TSeparatorResult out;
    out.Components.resize(components.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
        const TSeparatorComponent& c = components[i];
        out.Components[i].Molm = c.Ob > 0 ? molarMassOf(c.Molm, c.Mlm, c.Name) : c.Molm;
        out.Components[i].Atd = c.Atd;
    }
    const double volume = row(QStringLiteral("OBAPP")), pressure = row(QStringLiteral("ATD"));
    requirePositive(volume, QStringLiteral("Не задан объем аппарата"), "OBAPP");
    requirePositive(pressure, QStringLiteral("Не задано давление в аппарате"), "ATD");
    // The filled share and the gas volume left: 3.333 m3 of liquid in 10 m3 gives 0.333 and then
    // 6.67 m3, from the rounded share.
    const double fi = RoundDigits(row(QStringLiteral("OBJ")) / volume, 3);
    const double vpg = RoundDigits(volume * (1 - fi), 3);
    const double te = row(QStringLiteral("TE"));
    // The part of the leak common to all components; each takes its share of it by Md and its own
    // molar mass.
    const double leak = row(QStringLiteral("CIST")) * row(QStringLiteral("M")) * 0.037 * pressure * vpg;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const TSeparatorComponent& c = components[i];
        // Calculated stays false here, which tells the caller to leave the row's values alone. The
        // test of Z also keeps the division below away from zero.
        if (c.Ob <= 0 || c.Z <= 0.001)
            continue;
        TVesselComponentResult& r = out.Components[i];
        r.Calculated = true;
        // Without a partial pressure the ratio of pressures becomes 1 and Md is the bare content:
        // 40 % gives 0.4. The substituted pressure is returned in the result.
        if (r.Atd <= 0)
            r.Atd = pressure;
        r.Md = c.Ob / 100 * r.Atd / pressure;
        const double g = leak * r.Md * std::sqrt(r.Molm / (c.Z * (te + 273)));
        RequireFinite(g, QStringLiteral("Не определен выброс для ") + c.Name);
        // Calculated is already true, so the caller empties the emissions of such a component
        // instead of keeping old ones; nothing is booked for it.
        if (g < SmallestSeparatorLeak) {
            r.Vbr = r.Mos = r.Mog = std::nullopt;
            continue;
        }
        r.Vbr = g;
        r.Mog = row(QStringLiteral("VR")) * g / 1000;
        // From kg/h to g/s: 0.36 kg/h is 0.1 g/s.
        r.Mos = g * 10 / 36;
        out.Accumulate(c.Kdzv, *r.Mos, *r.Mog);
    }
    out.Print = {{QStringLiteral("FI"), fi}, {QStringLiteral("Vpg"), vpg}};
    return out;
}

TGasMolarMass CalculateGasMolarMass(const std::vector<TGasShare>& rows)
{
    TGasMolarMass out;
    double s = 0;
    for (const TGasShare& r : rows) {
        if (r.Ob > 0) {
            const double mass = r.Molm * r.Ob * 0.01;
            out.Mass += mass;
            // A Kod above 8 counts in the total mass but in neither group.
            if (r.Kod <= 6)
                out.Light += mass;
            else if (r.Kod <= 8)
                out.Heavy += mass;
        }
        // A row without content or molar mass still pushes a 0, which keeps Mold at one entry a
        // row.
        const double mold = r.Ob > 0 && r.Molm > 0 ? r.Ob / (r.Molm * 100) : 0;
        out.Mold.push_back(mold);
        s += mold;
    }
    if (out.Mass == 0)
        return out;
    out.Calculated = true;
    out.Mass = RoundDigits(out.Mass, 3);
    out.Light = RoundDigits(out.Light, 3);
    out.Heavy = RoundDigits(out.Heavy, 3);
    // Scales the shares to a sum of 1; a positive entry implies a positive s, so the division
    // holds.
    for (double& mold : out.Mold)
        if (mold > 0)
            mold /= s;
    return out;
}

// ---- drain tanks ----

double BreatherCoefficient(double pipeLength, double pipeDiameter)
{
    // A ratio of 3.2 becomes 3.7, rounds to 4 and gives n = 40, hence K = 0.72. In the default
    // rounding mode ties go to the even number: a ratio of 2 gives 20, a ratio of 3 gives 40.
    const double n = 10 * std::nearbyint(pipeLength / pipeDiameter + 0.5);
    struct TStep
    {
        double Upto, K;
    };
    static constexpr TStep steps[] = {{10, 1.0},   {20, 0.97},  {30, 0.86},  {40, 0.72},  {50, 0.58},  {70, 0.44},
                                      {90, 0.32},  {110, 0.24}, {140, 0.17}, {170, 0.12}, {210, 0.11}};
    for (const TStep& step : steps)
        if (n <= step.Upto)
            return step.K;
    return 0.07;
}

TDrainResult CalculateDrainTank(const TInputRow& row, const std::vector<TDrainComponent>& components)
{
    TDrainResult out;
    out.Components.resize(components.size());
    double s = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const TDrainComponent& c = components[i];
        out.Components[i].Molm = c.Pr > 0 ? molarMassOf(c.Molm, c.Mlm, c.Name) : c.Molm;
        // Sums the moles in a unit mass of liquid, the divisor for the mole fractions below: 18 %
        // of a substance of molar mass 18 adds 0.01.
        if (c.Pr > 0)
            s += c.Pr / 100 / out.Components[i].Molm;
    }
    const double volume = row(QStringLiteral("OBAPP")), diameter = row(QStringLiteral("DI"));
    const double pipe = row(QStringLiteral("DTR"));
    requirePositive(volume, QStringLiteral("Не задан объем емкости"), "OBAPP");
    requirePositive(diameter, QStringLiteral("Не задан внутренний диаметр емкости"), "DI");
    requirePositive(pipe, QStringLiteral("Не задан диаметр дыхательной трубы"), "DTR");
    if (s == 0)
        throw ECalcInput(QStringLiteral("Не задано содержание загрязняющих веществ в жидкости"));
    const double fi = RoundDigits(row(QStringLiteral("OBJ")) / volume, 3);
    // Height of the gas space: a tank of 2 m filled by half gives 2 * (1 - 0.475) = 1.05 m. It is
    // a divisor below, hence the check that follows.
    const double h = RoundDigits(diameter * (1 - 0.95 * fi), 3);
    requirePositive(h, QStringLiteral("Емкость заполнена, высота газового пространства равна 0"), "OBJ");
    const double k = BreatherCoefficient(row(QStringLiteral("ZTR")), pipe);
    double f = 0.785 * diameter * diameter;
    if (row.Int(QStringLiteral("TIP")) == 0) {
        // A lying cylinder's liquid surface is its length times the chord at height h: for a
        // diameter of 2 and h = 1.05 the chord is about 1.9975. A standing tank keeps the full
        // circle computed above.
        const double root = h * (diameter - h);
        f = root >= 0 ? row(QStringLiteral("DL")) * 2 * std::sqrt(root) : 0;
    }
    f = RoundDigits(f, 3);
    const double te = row(QStringLiteral("TE"));
    double sumX = 0, sumV = 0;
    QMap<int, double> released;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const TDrainComponent& c = components[i];
        TDrainComponentResult& r = out.Components[i];
        if (c.Pr <= 0)
            continue;
        // Without a coefficient from the book it is estimated from the molar mass: 64 gives 0.8 /
        // 8 = 0.1.
        const double d0 = c.D0 >= 0.001 ? c.D0 : 0.8 / std::sqrt(r.Molm);
        r.D0i = d0;
        r.Dti = RoundDigits(std::pow((te + 273) / 273, 2) * d0 / 10000, 6);
        const double light = r.Molm < 29 ? 1.82 : 1.0;
        const double p = c.Atd / 760;
        r.Mold = RoundDigits(c.Pr / 100 / r.Molm / s, 4);
        // The logarithm has no finite value once the product reaches 1, so such a component gets
        // no flow; a product of 0.9 gives log10(10) = 1.
        const double v = p * r.Mold >= 1 ? 0 : 2.3 * k * f / h * r.Dti * light * std::log10(1 / (1 - p * r.Mold));
        r.Vi = RoundDigits(v, 8);
        sumX += p * r.Mold;
        sumV += r.Vi;
        double g = RoundDigits(r.Molm * r.Vi * 12.2 / (te + 273) * row(QStringLiteral("CIST")), 8);
        RequireFinite(g, QStringLiteral("Не определен выброс для ") + c.Name);
        if (g >= LargestDrainEmission)
            g = 999999999;
        r.Vbr = g;
        // g is in kg/s: g/s by 1000, then hours * 3600 / 1e6 for tonnes a year.
        r.Mos = g * 1000;
        r.Mog = row(QStringLiteral("VR")) * *r.Mos * 3600 / 1e6;
        out.Accumulate(c.Kdzv, *r.Mos, *r.Mog);
        // Summed by code, so a pollutant listed twice has one concentration from both rows.
        released[c.Kdzv] += g;
    }
    sumX = RoundDigits(sumX, 6);
    if (sumX == 0)
        throw ECalcInput(QStringLiteral("Не заданы давления насыщенных паров загрязняющих веществ"));
    const double vpv = RoundDigits(sumV / sumX, 6);
    const double wpv = RoundDigits(vpv / (pipe * pipe * 0.785), 6);
    // Without a vapour flow Concentration stays empty; otherwise 1e6 turns kg into mg.
    if (vpv > 0)
        for (auto it = released.begin(); it != released.end(); ++it)
            out.Concentration[it.key()] = RoundDigits(it.value() * 1e6 / vpv, 4);
    out.Print = {{QStringLiteral("Fisp"), f},  {QStringLiteral("Hpr"), h},       {QStringLiteral("KFSN"), k},
                 {QStringLiteral("KFZ"), fi},  {QStringLiteral("SumVi"), sumV}, {QStringLiteral("SumKXi"), sumX},
                 {QStringLiteral("Vpv"), vpv}, {QStringLiteral("Wpv"), wpv}};
    return out;
}

}   // namespace methodbook
