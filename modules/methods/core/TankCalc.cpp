/*
 * Computes a peak emission in grams per second and an annual one in tonnes for three families of
 * tanks. Refinery and depot tanks first get Kp from their construction and volume and, where
 * counted, a turnover coefficient; filling stations work from concentrations by season instead.
 * Inputs that serve as divisors are checked before the coefficients are derived. Results go into a
 * TCalcOutput, which carries both the pollutants and the working values for the print.
 */
#include "modules/methods/core/TankCalc.h"

#include "shared/data/ObFunc.h"

#include <algorithm>
#include <cmath>

namespace methodbook {

namespace {

// Max enters the peak emission and Cp the annual one, except in unheated depot tanks, where Max
// serves both.
struct TKp
{
    double Max, Cp;
};

// Kp of a "Мерник" tank by volume range: pontoon, floating roof, then without reduction means by
// category (А, Б, В) and construction (ground vertical, buried, ground horizontal).
constexpr TKp PontoonKp[4] = {{0.2, 0.14}, {0.19, 0.13}, {0.17, 0.12}, {0.16, 0.11}};
constexpr TKp FloatingRoofKp[4] = {{0.13, 0.094}, {0.13, 0.087}, {0.12, 0.08}, {0.11, 0.074}};
constexpr TKp OpenKp[3][3][4] = {
    {{{0.9, 0.63}, {0.87, 0.61}, {0.83, 0.58}, {0.8, 0.56}},
     {{0.8, 0.56}, {0.77, 0.54}, {0.73, 0.51}, {0.7, 0.5}},
     {{1.0, 0.7}, {0.97, 0.68}, {0.93, 0.65}, {0.9, 0.63}}},
    {{{0.95, 0.67}, {0.92, 0.64}, {0.88, 0.62}, {0.85, 0.6}},
     {{0.85, 0.6}, {0.82, 0.57}, {0.78, 0.55}, {0.75, 0.53}},
     {{1.0, 0.7}, {0.98, 0.69}, {0.96, 0.67}, {0.95, 0.67}}},
    {{{1.0, 0.7}, {0.97, 0.68}, {0.93, 0.65}, {0.9, 0.63}},
     {{0.9, 0.63}, {0.87, 0.61}, {0.83, 0.58}, {0.8, 0.56}},
     {{1.0, 0.7}, {1.0, 0.7}, {1.0, 0.7}, {1.0, 0.7}}}};
constexpr double BufferKp = 0.1;

// Gives the last index of the Kp tables. Upper bounds belong to the lower range at 100 and 400; at
// exactly 2000 the flag decides, giving range 2 for depots and 3 for refineries.
int volumeRange(double volume, bool thirdTakesBound)
{
    if (volume <= 100)
        return 0;
    if (volume <= 400)
        return 1;
    if (volume < 2000 || (thirdTakesBound && volume == 2000))
        return 2;
    return 3;
}

TKp kpOf(const TInputRow& row, const TTankRules& rules)
{
    // This kind of tank ignores volume, reduction means, category and construction, so it must be
    // settled before the tables are consulted.
    if (row.Int(QStringLiteral("TIP")) == 1)
        return {BufferKp, BufferKp};
    const int range = volumeRange(row(QStringLiteral("OB")), rules.ThirdRangeTakesBound);
    const int means = row.Int(QStringLiteral("SRSOKR"));
    if (means == 1)
        return PontoonKp[range];
    // Under the refinery rules means 3 does not match here and falls through to the table without
    // reduction means.
    if (means == 2 || (means == 3 && rules.LevelingRoofAsFloating))
        return FloatingRoofKp[range];
    // Clamping keeps the indices inside OpenKp: a stored category of 5 is read as 2 and a negative
    // one as 0.
    const int category = std::clamp(row.Int(QStringLiteral("KAT")), 0, 2);
    const int construction = std::clamp(row.Int(QStringLiteral("KONSTR")), 0, 2);
    return OpenKp[category][construction][range];
}

// Divides the product pumped by what all the tanks hold at once: 8000 / (100 * 0.8 * 2) = 50
// turnovers. The three divisors must have passed CheckTurnoverInputs.
double turnovers(const TInputRow& row, double density)
{
    return row(QStringLiteral("COUNTPR")) / (row(QStringLiteral("OB")) * density * row(QStringLiteral("CIST")));
}

void printCoefficients(TCalcOutput& out, const TTankCoefficients& k)
{
    out.Print[QStringLiteral("KPMAX")] = k.KpMax;
    out.Print[QStringLiteral("KPCP")] = k.KpCp;
    // When turnovers were not counted, KOB is left out of the print altogether, while OBREZ is
    // still written as 0.
    if (k.Kob)
        out.Print[QStringLiteral("KOB")] = *k.Kob;
    out.Print[QStringLiteral("OBREZ")] = k.Turnovers;
}

void printTotals(TCalcOutput& out, double mos, double mog)
{
    out.Print[QStringLiteral("MOS")] = mos;
    out.Print[QStringLiteral("MOG")] = mog;
}

// Kind 2 of the refinery and the heated depot tank: the concentration of saturated vapours at 20 °C.
void productVapours(TCalcOutput& out, const TInputRow& row, const TTankCoefficients& k, double ktMax, double ktMin,
                    double& mos, double& mog)
{
    const double konc = row(QStringLiteral("KONC20"));
    const double obsm = row(QStringLiteral("OBSM"));
    // The part of the annual emission common to both branches. PLOT divides here, so both callers
    // run CheckTurnoverInputs on it first; an empty Kob would make the annual figure 0.
    const double annual = k.KpCp * k.Kob.value_or(0) * row(QStringLiteral("COUNTPR")) / (row(QStringLiteral("PLOT")) * 2e6);
    // The peak takes the higher of the two concentrations, while the annual figure pairs KONC20
    // with ktMax and KONC20Z with ktMin. With equal concentrations both branches give the same
    // totals. They leave here unrounded, because the callers round to different digits.
    if (IsSeasonalDiesel(row)) {
        const double winter = row(QStringLiteral("KONC20Z"));
        mos = std::max(konc, winter) * ktMax * k.KpMax * obsm / 3600;
        mog = (konc * ktMax + winter * ktMin) * annual;
        out.Print[QStringLiteral("KONCMAX")] = std::max(konc, winter);
    } else {
        mos = konc * ktMax * k.KpMax * obsm / 3600;
        mog = konc * (ktMax + ktMin) * annual;
    }
    out.Print[QStringLiteral("KTMAX")] = ktMax;
    out.Print[QStringLiteral("KTMIN")] = ktMin;
}

// Averages density by mass share over the components present, without needing shares that reach
// 100: 60 at 0.7 and 20 at 0.9 give 60 / 80 = 0.75. With no positive share it returns 0, which
// CheckTurnoverInputs reports as a missing density.
double mixtureDensity(const std::vector<TTankComponent>& components)
{
    double s = 0, sp = 0;
    for (const TTankComponent& c : components)
        if (c.Pr > 0) {
            s += c.Pr;
            sp += c.Pr * c.Pl;
        }
    return s > 0 ? sp / s : 0;
}

// Antoine's equation, rounded to a whole number: A 7, B 1000 and C 230 at 20 degrees give 10^(7 -
// 4) = 1000. A zero denominator yields no pressure instead of a division by zero.
std::optional<double> antoinePressure(const TAntoine& k, double temperature)
{
    if (k.C + temperature == 0)
        return std::nullopt;
    return RoundDigits(std::pow(10.0, k.A - k.B / (k.C + temperature)), 0);
}

}   // namespace

// A step function without interpolation; each bound belongs to the higher turnover band, so 60
// gives 1.75 and 59.9 gives 2.0. The tests must stay in descending order, since the first match
// returns.
double TurnoverCoefficient(double n)
{
    if (n >= 100)
        return 1.35;
    if (n >= 80)
        return 1.5;
    if (n >= 60)
        return 1.75;
    if (n >= 40)
        return 2.0;
    if (n >= 30)
        return 2.25;
    return 2.5;
}

// Refuses the three zero divisors of turnovers. The order decides which column is reported when
// several are missing.
void CheckTurnoverInputs(const TInputRow& row, double density)
{
    if (row(QStringLiteral("OB")) == 0)
        throw ECalcInput(QStringLiteral("Не задан объем резервуара"), QStringLiteral("OB"));
    if (row(QStringLiteral("CIST")) == 0)
        throw ECalcInput(QStringLiteral("Не задано количество резервуаров"), QStringLiteral("CIST"));
    if (density == 0)
        throw ECalcInput(QStringLiteral("Не задана плотность жидкости"), QStringLiteral("PLOT"));
}

TTankCoefficients SetTankCoefficients(const TInputRow& row, const TTankRules& rules, double density)
{
    const TKp kp = kpOf(row, rules);
    TTankCoefficients k{kp.Max, kp.Cp, std::nullopt, 0};
    // With counting off, density is not used, which lets the unheated depot tank pass 0; Kob then
    // stays empty.
    if (rules.CountTurnovers) {
        const double n = turnovers(row, density);
        RequireFinite(n, QStringLiteral("Не определено число оборотов резервуара"));
        // The coefficient comes from the unrounded number, the whole one being kept for the print:
        // 59.6 turnovers give 2.0 although 60 is shown.
        k.Kob = TurnoverCoefficient(n);
        k.Turnovers = static_cast<int>(std::nearbyint(n));
    }
    return k;
}

// Shares are taken as they stand and not scaled to 100: a share of 40 of 2 g/s gives 0.8, and
// shares adding up to 90 leave a tenth of the total unassigned.
void SplitByComposition(TCalcOutput& out, double gramsPerSecond, double tonnesPerYear,
                        const std::vector<TVapourShare>& composition, int digits)
{
    for (const TVapourShare& share : composition)
        if (share.Konc > 0)
            out.Accumulate(share.Kdzv, RoundDigits(share.Konc * gramsPerSecond / 100, digits),
                           RoundDigits(share.Konc * tonnesPerYear / 100, digits));
}

// ---- refinery ----

bool IsSeasonalDiesel(const TInputRow& row)
{
    // The product is compared as a 64-bit integer because its identifier exceeds the range of a
    // 32-bit one. A heated depot tank has TIPVBR 1, so this is false there and productVapours
    // takes its plain branch.
    return row.Int(QStringLiteral("TIPVBR")) == static_cast<int>(ERefineryEmission::ProductVapours) &&
           static_cast<std::int64_t>(row(QStringLiteral("PROD2"))) == DieselFuelProduct &&
           row.Int(QStringLiteral("DIZISDIF")) == 1;
}

QString RefineryTemplate(const TInputRow& row)
{
    switch (row.Int(QStringLiteral("TIPVBR"))) {
    case 1: return QStringLiteral("RastetTehRez1.dbr");
    case 2: return IsSeasonalDiesel(row) ? QStringLiteral("RastetTehRez2diz.dbr") : QStringLiteral("RastetTehRez2.dbr");
    default: return QStringLiteral("RastetTehRez.dbr");
    }
}

TComponentProperties ComponentProperties(const TTankComponent& component, double temax, double temin,
                                         const std::vector<TPressureFactor>& factors)
{
    TComponentProperties p;
    if (component.Pr <= 0)
        return p;
    // Each pressure uses the constants chosen for its own temperature; either may be missing
    // without affecting the other.
    p.Pmax = antoinePressure(component.AtMax, temax);
    if (p.Pmax) {
        const double pressure = RoundDigits(*p.Pmax, 2);
        // Picks the first row at or above the pressure, so the factors must be ascending: with
        // rows at 540 and 560, a pressure of 550 takes the second. A pressure beyond the last row
        // gets 1.0.
        const auto factor = std::find_if(factors.begin(), factors.end(),
                                         [pressure](const TPressureFactor& f) { return f.Atd >= pressure; });
        p.Kb = factor != factors.end() ? factor->Kb : 1.0;
    }
    p.Pmin = antoinePressure(component.AtMin, temin);
    if (p.Pmin)
        p.Xi = component.Pr * 0.01;
    return p;
}

std::optional<double> LoweredShare(const std::vector<double>& shares, double current)
{
    double sum = 0;
    for (double share : shares)
        sum += share;
    if (sum <= 100)
        return std::nullopt;
    // The current share gives up the whole excess: shares 60 and 50 exceed 100 by 10, so a current
    // 50 becomes 40. The list must already include the current share.
    return current - (sum - 100);
}

void CheckRefineryTank(const TInputRow& row, const TRefineryReferences& refs)
{
    // The choice of density has to match the one in CalculateRefineryTank, or a row could pass
    // here and still be refused there.
    const bool components = row.Int(QStringLiteral("TIPVBR")) == static_cast<int>(ERefineryEmission::Components);
    CheckTurnoverInputs(row, components ? mixtureDensity(refs.Components) : row(QStringLiteral("PLOT")));
}

TCalcOutput CalculateRefineryTank(const TInputRow& row, const TRefineryReferences& refs)
{
    TCalcOutput out;
    const auto kind = static_cast<ERefineryEmission>(row.Int(QStringLiteral("TIPVBR")));
    const double obsm = row(QStringLiteral("OBSM"));
    const double countpr = row(QStringLiteral("COUNTPR"));
    double mos = 0, mog = 0;
    switch (kind) {
    case ERefineryEmission::OilVapours: {
        if (refs.Molm == 0)
            throw ECalcInput(QStringLiteral("Не указана молекулярная масса"), QStringLiteral("TEKIP"));
        CheckTurnoverInputs(row, row(QStringLiteral("PLOT")));
        const TTankCoefficients k = SetTankCoefficients(row, RefineryTankRules, row(QStringLiteral("PLOT")));
        const double atd38 = row(QStringLiteral("ATD38"));
        mos = RoundDigits(atd38 * refs.Molm * refs.KtMax * k.KpMax * refs.Kb * obsm * 0.163 / 1e4, 6);
        // Kob is dereferenced without a test because RefineryTankRules counts turnovers; switching
        // that off would leave it empty here and in the components branch.
        mog = RoundDigits(atd38 * refs.Molm * (refs.KtMax * refs.Kb + refs.KtMin) * k.KpCp * *k.Kob * countpr * 0.294 /
                              (row(QStringLiteral("PLOT")) * 1e7),
                          6);
        printCoefficients(out, k);
        out.Print[QStringLiteral("MOLM")] = refs.Molm;
        out.Print[QStringLiteral("KB")] = refs.Kb;
        out.Print[QStringLiteral("KTMAX")] = refs.KtMax;
        out.Print[QStringLiteral("KTMIN")] = refs.KtMin;
        SplitByComposition(out, mos, mog, refs.Composition, 6);
        break;
    }
    case ERefineryEmission::Components: {
        double sm = 0, sr = 0;
        // These sums cover the whole mixture, so they must be complete before any component's
        // emission is computed. Components with no share are skipped, so their missing molecular
        // mass or density stops nothing.
        for (const TTankComponent& c : refs.Components) {
            if (c.Pr <= 0)
                continue;
            if (c.Molm <= 0)
                throw ECalcInput(QStringLiteral("Не указана молекулярная масса для %1").arg(c.Name));
            if (c.Pl <= 0)
                throw ECalcInput(QStringLiteral("Не указана плотность для %1").arg(c.Name));
            sm += c.Pr / (c.Molm * 100);
            sr += c.Pr / (c.Pl * 100);
        }
        const double density = mixtureDensity(refs.Components);
        // A list without positive shares has density 0 and stops here, which keeps sm above 0 as a
        // divisor below.
        CheckTurnoverInputs(row, density);
        // The row is read-only, so the computed density is handed back as a change; the
        // calculation itself uses the computed value, not the stored PLOT.
        if (density != row(QStringLiteral("PLOT")))
            out.RowChanges.insert(QStringLiteral("PLOT"), density);
        const TTankCoefficients k = SetTankCoefficients(row, RefineryTankRules, density);
        const double temax = row(QStringLiteral("TEMAX")), temin = row(QStringLiteral("TEMIN"));
        for (const TTankComponent& c : refs.Components) {
            if (c.Pr <= 0)
                continue;
            const TComponentProperties p = ComponentProperties(c, temax, temin, refs.Factors);
            // A missing pressure or factor counts as 0, so it adds nothing to the emission.
            const double pmax = p.Pmax.value_or(0), pmin = p.Pmin.value_or(0), kb = p.Kb.value_or(0);
            mos = RoundDigits(c.Pr * 0.445 * pmax * 0.01 * k.KpMax * kb * obsm / ((temax + 273) * 100 * sm), 6);
            // The 546 is twice 273, as two Celsius temperatures are added before the change to
            // kelvins.
            mog = RoundDigits(countpr * c.Pr * (pmax * kb + pmin) * 0.16 * 0.01 * k.KpCp * *k.Kob * sr /
                                  ((temin + temax + 546) * 1e4 * sm),
                              6);
            RequireFinite(mos + mog, QStringLiteral("Не определены выбросы компонента %1").arg(c.Name));
            out.Print[QStringLiteral("KB")] = kb;
            out.Accumulate(c.Kdzv, mos, mog);
        }
        printCoefficients(out, k);
        break;
    }
    case ERefineryEmission::ProductVapours: {
        CheckTurnoverInputs(row, row(QStringLiteral("PLOT")));
        const TTankCoefficients k = SetTankCoefficients(row, RefineryTankRules, row(QStringLiteral("PLOT")));
        productVapours(out, row, k, refs.KtMax, refs.KtMin, mos, mog);
        // Rounding comes before the split, so the pollutants are shares of the printed totals.
        mos = RoundDigits(mos, 6);
        mog = RoundDigits(mog, 6);
        printCoefficients(out, k);
        SplitByComposition(out, mos, mog, refs.Composition, 6);
        break;
    }
    default: throw ECalcInput(QStringLiteral("Не выбран тип выброса"), QStringLiteral("TIPVBR"));
    }
    printTotals(out, mos, mog);
    return out;
}

// ---- fuel depots ----

double StorageVapours(const std::vector<std::pair<double, double>>& storage, double volume)
{
    // Sorts a copy, so the caller may pass rows in any order. For volumes 100, 200 and 400 a tank
    // of 150 takes the row of 200; a tank larger than the last row gets 0. Among equal volumes the
    // smaller second value wins.
    std::vector<std::pair<double, double>> rows = storage;
    std::sort(rows.begin(), rows.end());
    for (const auto& [vp, countp] : rows)
        if (vp >= volume)
            return countp;
    return 0;
}

TCalcOutput CalculateDepotTank(const TInputRow& row, const TDepotReferences& refs)
{
    TCalcOutput out;
    double mos = 0, mog = 0;
    if (row.Int(QStringLiteral("TIPVBR")) == 1) {
        CheckTurnoverInputs(row, row(QStringLiteral("PLOT")));
        // The same as DepotTankRules but with turnovers counted, because productVapours needs Kob
        // for the annual figure.
        const TTankCoefficients k = SetTankCoefficients(row, {true, true, true}, row(QStringLiteral("PLOT")));
        productVapours(out, row, k, refs.KtMax, refs.KtMin, mos, mog);
        mos = RoundDigits(mos, 5);
        mog = RoundDigits(mog, 5);
        printCoefficients(out, k);
        SplitByComposition(out, mos, mog, refs.Composition, 6);
    } else {
        const TTankCoefficients k = SetTankCoefficients(row, DepotTankRules, 0);
        const double gxp = RoundDigits(StorageVapours(refs.Storage, row(QStringLiteral("OB"))), 3);
        mos = RoundDigits(refs.C1 * k.KpMax * row(QStringLiteral("OBSM")) / 3600, 5);
        // Pumping in the two seasons is reduced by Kp and scaled by 1e6, while the storage part is
        // taken per tank and multiplied by their number.
        mog = RoundDigits((refs.Y2 * row(QStringLiteral("COUNT_OZ")) + refs.Y3 * row(QStringLiteral("COUNT_VL"))) * k.KpMax / 1e6 +
                              refs.Knp * gxp * row(QStringLiteral("CIST")),
                          5);
        printCoefficients(out, k);
        out.Print[QStringLiteral("Gxp")] = gxp;
        // A product with its own code takes the whole emission under it; otherwise the composition
        // splits it.
        if (refs.ProductCode > 0)
            out.Add(refs.ProductCode, mos, mog);
        else
            SplitByComposition(out, mos, mog, refs.Composition, 6);
    }
    printTotals(out, mos, mog);
    return out;
}

// ---- filling stations ----

int DefaultDrainingTime(int kind)
{
    return kind == 3 ? 3600 : 1200;
}

double SpillEmission(int kind)
{
    switch (kind) {
    case 1: return 125;
    case 2: return 50;
    case 3: return 12.5;
    default: return 0;
    }
}

QMap<QString, double> StationConcentrations(const TInputRow& row, const std::vector<TStationConcentration>& rows)
{
    const bool buried = row.Int(QStringLiteral("KONSTR")) == 1;
    // The first row of a kind wins, and a kind without a row counts as zero concentrations, so a
    // missing reference lowers the result instead of stopping it.
    const auto of = [&rows](int vid) {
        for (const TStationConcentration& r : rows)
            if (r.Vid == vid)
                return r;
        return TStationConcentration{vid};
    };
    // Construction selects between the buried and the above-ground column; the Bak values are the
    // same for both.
    const auto tank = [buried](const TStationConcentration& r) { return buried ? r.Zagl : r.Naz; };
    return {{QStringLiteral("KoncMax"), tank(of(0))},    {QStringLiteral("KoncOZ"), tank(of(1))},
            {QStringLiteral("KoncBakOZ"), of(1).Bak},    {QStringLiteral("KoncVL"), tank(of(2))},
            {QStringLiteral("KoncBakVL"), of(2).Bak},    {QStringLiteral("UDVBR"), SpillEmission(row.Int(QStringLiteral("PROD")))}};
}

TCalcOutput CalculateFillingStation(const TInputRow& row, const std::vector<TStationConcentration>& rows,
                                    const std::vector<TVapourShare>& composition)
{
    // The draining time divides the peak emission, so it has to be positive: 2.4 g/m3 over 10 m3
    // in 1200 s gives 0.02 g/s.
    if (row.Int(QStringLiteral("VRSLIV")) <= 0)
        throw ECalcInput(QStringLiteral("Не задано среднее время слива"), QStringLiteral("VRSLIV"));
    const QMap<QString, double> k = StationConcentrations(row, rows);
    const double autumn = row(QStringLiteral("COUNT_OZ")), spring = row(QStringLiteral("COUNT_VL"));
    TCalcOutput out;
    const double m = RoundDigits(k[QStringLiteral("KoncMax")] * row(QStringLiteral("COUNTPR")) / row(QStringLiteral("VRSLIV")), 6);
    const double gzr = RoundDigits((k[QStringLiteral("KoncOZ")] * autumn + k[QStringLiteral("KoncVL")] * spring) / 1e6, 6);
    const double gzba = RoundDigits((k[QStringLiteral("KoncBakOZ")] * autumn + k[QStringLiteral("KoncBakVL")] * spring) / 1e6, 6);
    // Spills depend on the yearly volume and the kind of product: 1000 m3 of kind 2 give 1000 * 50
    // / 1e6 = 0.05 t.
    const double gpr = RoundDigits((autumn + spring) * k[QStringLiteral("UDVBR")] / 1e6, 6);
    // Adds the parts already rounded, so the printed total agrees with the printed parts.
    const double g = RoundDigits(gzr + gzba + gpr, 6);
    out.Print = {{QStringLiteral("Mos"), m},     {QStringLiteral("Mog"), g},          {QStringLiteral("MogZr"), gzr},
                 {QStringLiteral("MogZba"), gzba}, {QStringLiteral("MogZ"), gzr + gzba}, {QStringLiteral("MogPr"), gpr}};
    SplitByComposition(out, m, g, composition, 6);
    return out;
}

}   // namespace methodbook
