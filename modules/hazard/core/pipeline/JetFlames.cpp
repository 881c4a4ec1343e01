/*
 * Derives the flames of the two jets at a pipe rupture and the harm they do at a distance.
 * CalculateJets works down a chain of formulas for both jets and stores each result in the method
 * row. ChosenJet then picks one jet from that row, and JetRadiationAt gives its flux to the page
 * at X, the table, the risk node and the escape walk alike. EscapeDose sums the flux met while
 * running away, and DoseProbit turns the sum into a probit. CalculateJets must therefore run
 * before the rest.
 */
#include "modules/hazard/core/pipeline/JetFlames.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/fire/FireTable.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

constexpr double SafeFlux = 4;   // kW/m²: the dose stops growing below it

double value(const TMethodRow& row, const char* column)
{
    return row.Value(QLatin1String(column));
}

// Stores a result; one without a real value is cleared rather than written as NaN or infinity.
void storeResult(TMethodRow& row, const char* column, double result)
{
    if (std::isfinite(result))
        row.Set(QLatin1String(column), result);
    else
        row.Clear(QLatin1String(column));
}

// Empties a value that IsNumberInWorkingRange refuses; Table then skips the probits that would
// depend on it.
std::optional<double> inRange(double v)
{
    return IsNumberInWorkingRange(v) ? std::optional<double>(v) : std::nullopt;
}

}   // namespace

// A new row with CL01 at 0 would fall through to the second jet, so CalculateJets, which turns 0
// into 1, has to come first.
TJetFlame ChosenJet(const TMethodRow& row)
{
    if (value(row, "CL01") == 1)
        return {value(row, "G2"), value(row, "ZI")};
    return {value(row, "G"), value(row, "ZI1")};
}

TJetRadiation JetRadiationAt(const TJetFlame& flame, double emissivePower, double r)
{
    TJetRadiation radiation;
    const TCylinderFactors factors = UprightFlameFactors(flame.Length, flame.Diameter, r);
    radiation.h = factors.h;
    radiation.S = factors.S;
    radiation.A = factors.A;
    radiation.B = factors.B;
    radiation.Fv = factors.Fv;
    radiation.Fh = factors.Fh;
    radiation.Fq = factors.Fq;
    radiation.Tau = FlameTransmittance(r, flame.Diameter);
    // The flux is a plain product, so view factors of 0 bring it to 0 whatever the emissive power
    // is.
    radiation.Q = emissivePower * radiation.Fq * radiation.Tau;
    return radiation;
}

// The starting flux counts only in the first term, and the loop adds the positions reached
// afterwards. With step 5 and speed 5 each interval is 1 s; fluxes of 8, then 6, then 3 give 5·16
// + 10.9 + 4.3 ≈ 95.2 in two steps. A start at or below 4 takes no steps but still has its first
// term. Speed must not be 0.
TEscapeDose EscapeDose(const TJetFlame& flame, double emissivePower, double r, double step, double speed)
{
    constexpr double Power = 4.0 / 3.0;
    const double q0 = JetRadiationAt(flame, emissivePower, r).Q;
    TEscapeDose dose;
    double sum = 0;
    if (q0 > SafeFlux) {
        // A step below half a metre rounds to a stride of 0. The position and flux then stay the
        // same and each term adds 0, so it is the cap on steps that ends the loop.
        const double stride = std::round(step);
        const double interval = stride / speed;
        double q = q0;
        while (q > SafeFlux && dose.Steps < MaxEscapeSteps) {
            r += stride;
            q = JetRadiationAt(flame, emissivePower, r).Q;
            sum += std::pow(q, Power) * interval;
            ++dose.Steps;
        }
    }
    dose.Dose = 5 * std::pow(q0, Power) + sum;
    return dose;
}

// A dose of 1000 gives about 4.88. A dose of 0 has a logarithm of minus infinity, so callers test
// the result with IsNumberInWorkingRange before using it.
double DoseProbit(double dose)
{
    return -12.8 + 2.56 * std::log(dose);
}

QStringList TJetFlamesMethod::Columns() const
{
    QStringList columns;
    for (const char* column :
         {"G1_1", "G1_2", "G2_1", "QE1", "WIND_SPEED", "G2_2", "G1", "T", "D", "METEO_PPA", "HISP", "WIND_TEMP", "C0",
          "V", "X", "K18", "K19", "CL01", "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9", "K10", "K11", "K12",
          "K13", "K14", "K15", "K16", "K17", "XI", "XI1", "XJ", "XJ1", "XT", "XT1", "ZI", "ZI1", "ZJ", "ZJ1", "G2",
          "G", "Z1", "Z2", "S1", "S2", "GN", "GMIN", "M"})
        columns << QLatin1String(column);
    return columns;
}

// Works in two stages: simple tests on single inputs, then a full trial calculation that finds
// combinations with no real result.
QStringList TJetFlamesMethod::CheckAllParam(const TMethodRow& row) const
{
    const double k = value(row, "G2_2");
    const double gasConstant = value(row, "G1");
    QStringList lines;
    if (k == 0)
        lines << QStringLiteral("- не указан показатель адиабаты газа");
    // Between −1 and 0 the exit velocity has no real value, as at ±1 the shock plane has none.
    if (k == 1 || k == -1 || (k > -1 && k < 0))
        lines << QStringLiteral("- показатель адиабаты газа не может принимать такого значения");
    if (gasConstant == 0)
        lines << QStringLiteral("- не указана удельная газовая постоянная");
    if (value(row, "T") < 0)
        lines << QStringLiteral("- температура в К не может быть меньше 0");
    if (value(row, "K18") <= 0)
        lines << QStringLiteral("- скорость движения человека не может быть равна 0");
    if (value(row, "METEO_PPA") < 0)
        lines << QStringLiteral("- проверьте величину и размерность атмосферного давления");
    // The trial needs usable inputs, so earlier complaints are returned before it runs.
    if (!lines.isEmpty())
        return lines;
    // Inputs whose shock plane comes out below absolute zero give no Mach number and no jet.
    TMethodRow trial = row;
    // The trial fills a copy, so checking does not alter the caller's row.
    const int undefined = CalculateJets(trial);
    // A negative shock-plane temperature also spoils the root in the Mach number and so raises the
    // count. Testing it first gives the user the more exact message.
    if (value(trial, "XI") < 0 || value(trial, "XI1") < 0)
        lines << QStringLiteral("- при этих исходных данных температура в плоскости скачка уплотнения меньше 0 К");
    else if (undefined > 0)
        lines << QStringLiteral("- при этих исходных данных параметры струи не имеют действительного значения");
    return lines;
}

// Each result is stored and then read back by later formulas, so the order of the stores is the
// order of dependence and must be kept. Failures are counted rather than stopping the chain, which
// lets CheckAllParam judge the whole set.
int TJetFlamesMethod::CalculateJets(TMethodRow& row) const
{
    int undefined = 0;
    auto store = [&row, &undefined](const char* column, double result) {
        if (!std::isfinite(result))
            ++undefined;
        storeResult(row, column, result);
    };
    const double k = value(row, "G2_2");
    const double gasConstant = value(row, "G1");
    const double t0 = value(row, "T");
    const double d0 = value(row, "D");
    const double pa = value(row, "METEO_PPA");

    // For k = 1.3, a gas constant of 500 and 280 K this is √(364000/2.3) ≈ 398 m/s.
    store("K1", std::sqrt(2 * k * gasConstant * t0 / (k + 1)));
    store("K4", std::numbers::pi * d0 * d0 / 4);
    const double ue = value(row, "K1");
    const double fe = value(row, "K4");
    if (ue != 0 && fe != 0) {
        // Density follows from mass flow over area times velocity: 1000 kg/s through 0.785 m² at
        // 398 m/s gives about 3.2 kg/m³.
        store("K2", value(row, "G1_1") / (fe * ue));
        store("K3", value(row, "G1_2") / (fe * ue));
    }
    const double rho1 = value(row, "K2");
    const double rho2 = value(row, "K3");
    store("K5", 2 * rho1 * gasConstant * t0 / (k + 1) / 1000);
    store("K6", 2 * rho2 * gasConstant * t0 / (k + 1) / 1000);
    // The pressure difference in kPa over ρ·U² in Pa, as the method gives it.
    if (ue != 0 && rho1 != 0 && rho2 != 0) {
        store("K7", 1 + (value(row, "K5") - pa / 1000) / (rho1 * ue * ue));
        store("K8", 1 + (value(row, "K6") - pa / 1000) / (rho2 * ue * ue));
    }
    const double lambda1 = value(row, "K7");
    const double lambda2 = value(row, "K8");
    // With k = 1.3, 280 K and K7 = 1 the shock plane is at 280·(1 − 0.3/2.3) ≈ 243.5 K. A K7 above
    // about 2.77 would take it below 0 K, the case CheckAllParam reports.
    store("XI", t0 * (1 - lambda1 * lambda1 * (k - 1) / (k + 1)));
    store("XI1", t0 * (1 - lambda2 * lambda2 * (k - 1) / (k + 1)));
    const double ts1 = value(row, "XI");
    const double ts2 = value(row, "XI1");
    // The jets are guarded as a pair here and in the next block, so a zero for one of them skips
    // the results of both.
    if (ts1 != 0 && ts2 != 0) {
        // When K7 is 1 the numerator equals the local speed of sound and the Mach number comes out
        // as 1.
        store("XJ", lambda1 * ue / std::sqrt(gasConstant * k * ts1));
        store("XJ1", lambda2 * ue / std::sqrt(gasConstant * k * ts2));
        store("XT", (pa / 1000) / (gasConstant * ts1));
        store("XT1", (pa / 1000) / (gasConstant * ts2));
    }
    const double mach1 = value(row, "XJ"), mach2 = value(row, "XJ1");
    const double shock1 = value(row, "XT"), shock2 = value(row, "XT1");
    if (shock1 != 0 && shock2 != 0 && mach1 != 0 && mach2 != 0) {
        store("ZI", d0 * std::sqrt(rho1 / (mach1 * shock1)));
        store("ZI1", d0 * std::sqrt(rho2 / (mach2 * shock2)));
    }
    const double heat = value(row, "G2_1") / 1000;
    store("ZJ", heat * value(row, "G1_1"));
    store("ZJ1", heat * value(row, "G1_2"));
    // Flame length grows with the heat release to the power 0.4 and shrinks with the equivalent
    // diameter. A ZJ of 1000000 and a ZI of 5 give 57.8 − 5.1 ≈ 52.7. The lines below split that
    // length into 0.2 and the remaining 0.8, and take 0.26 of it, about 13.7, for GMIN.
    store("G2", 0.23 * std::pow(value(row, "ZJ"), 0.4) - 1.02 * value(row, "ZI"));
    store("G", 0.23 * std::pow(value(row, "ZJ1"), 0.4) - 1.02 * value(row, "ZI1"));
    store("Z1", 0.2 * value(row, "G2"));
    store("Z2", 0.2 * value(row, "G"));
    store("S1", value(row, "G2") - value(row, "Z1"));
    store("S2", value(row, "G") - value(row, "Z2"));
    // The nested brackets cancel to d0·√(HISP/QE1), so a pipe of 1 with HISP four times QE1 gives
    // 2. A QE1 of 0 leaves no finite value, which clears GN and adds to the count.
    store("GN", 15 * d0 * (1 - (1 - (1.0 / 15) * std::sqrt(value(row, "HISP") / value(row, "QE1")))));
    store("GMIN", 0.26 * value(row, "G2"));
    store("M", 0.26 * value(row, "G"));
    if (value(row, "CL01") == 0)
        row.Set(QStringLiteral("CL01"), 1);
    return undefined;
}

// Depends on the jet lengths and diameters already stored by CalculateJets, and on V for the
// emissive power.
void TJetFlamesMethod::CalculateAtX(TMethodRow& row) const
{
    const TJetFlame jet = ChosenJet(row);
    const double x = value(row, "X");
    const TJetRadiation at = JetRadiationAt(jet, value(row, "V"), x);
    storeResult(row, "K9", at.h);
    storeResult(row, "K10", at.S);
    storeResult(row, "K11", at.A);
    storeResult(row, "K12", at.B);
    // View factors and flux must pass the working-range test to be kept, while the auxiliary terms
    // and the transmittance need only be finite.
    const std::pair<const char*, double> checked[] = {{"K13", at.Fv}, {"K14", at.Fh}, {"K15", at.Fq}, {"K17", at.Q}};
    for (const auto& [column, result] : checked) {
        if (IsNumberInWorkingRange(result))
            row.Set(QLatin1String(column), result);
        else
            row.Clear(QLatin1String(column));
    }
    storeResult(row, "K16", at.Tau);
    // Fills the table's start only while it is 0, so a distance already entered survives
    // recalculation.
    if (value(row, "WIND_TEMP") == 0)
        storeResult(row, "WIND_TEMP", jet.Diameter);
}

std::optional<std::vector<TJetFlameTableRow>> TJetFlamesMethod::Table(const TMethodRow& row, TEquipmentKind equipment) const
{
    const double first = value(row, "WIND_TEMP");
    const double last = value(row, "C0");
    const double step = value(row, "WIND_SPEED");
    // A step that is not positive would never reach the end.
    if (last == 0 || !(step > 0) || !(first < last))
        return std::nullopt;
    const TJetFlame jet = ChosenJet(row);
    const double ef = value(row, "V");
    const double speed = value(row, "K18");
    const double volume = value(row, "K19");
    const int increment = ColourIncrement((last - first) / step);
    int running = TableRed;
    std::vector<TJetFlameTableRow> table;
    for (int i = 0;; ++i) {
        // Taken from the index rather than added up, so rounding does not drift along the table.
        const double r = first + i * step;
        if (r > last)
            break;
        TJetFlameTableRow line;
        line.R = r;
        const TJetRadiation at = JetRadiationAt(jet, ef, r);
        line.Tau = at.Tau;
        line.Q = inRange(at.Q);
        // The start is red and rows within one step of the end are green: from 10 to 50 by 10,
        // rows 20 and 30 take the running colour, and 40 and 50 are green.
        line.Colour = r <= first ? TableRed : (step < last - r ? running : TableGreen);
        running = NextColour(running, increment);
        if (line.Q) {
            // The spacing of the table is also the stride of the escape walk, so a different step
            // changes the doses as well as the number of rows. Each row runs its own walk from r
            // outwards.
            const double probit = DoseProbit(EscapeDose(jet, ef, r, step, speed).Dose);
            if (IsNumberInWorkingRange(probit)) {
                line.Probit = probit;
                line.Percent = ProbitToPercent(1, probit);
            }
        }
        // Equipment does not move away, so its probit uses the flux at r directly and not the
        // dose. A volume of 0 switches this part off.
        if (volume != 0 && line.Q) {
            const double probit = EquipmentFailureProbit(equipment, *line.Q, volume);
            if (IsNumberInWorkingRange(probit)) {
                line.EquipmentProbit = probit;
                line.EquipmentPercent = ProbitToPercent(1, probit);
            }
        }
        table.push_back(line);
    }
    return table;
}

// The table is built before anything is deleted, so a row without a valid range keeps its earlier
// detail rows.
bool TJetFlamesMethod::WriteTable(const TMethodRow& row, TEquipmentKind equipment) const
{
    const auto table = Table(row, equipment);
    if (!table)
        return false;
    auto optional = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    DeleteAddonsRows(row.Id);
    for (const TJetFlameTableRow& line : *table)
        InsertAddonsRow(row.Id, {{QStringLiteral("VAR1"), line.R},
                                 {QStringLiteral("VAR2"), line.Colour},
                                 {QStringLiteral("VAR3"), optional(line.Percent)},
                                 {QStringLiteral("VAR4"), line.Tau},
                                 {QStringLiteral("VAR5"), optional(line.Q)},
                                 {QStringLiteral("VAR8"), optional(line.Probit)},
                                 {QStringLiteral("VAR13"), optional(line.EquipmentProbit)},
                                 {QStringLiteral("VAR14"), optional(line.EquipmentPercent)}});
    return true;
}

// WIND_SPEED serves as the escape stride here too, which keeps a node in step with the table at
// the same distance. A probit out of range leaves Probit and Q at their defaults.
TNodeHarm TJetFlamesMethod::HarmAt(const TMethodRow& row, double metres, double frequency) const
{
    const TJetFlame jet = ChosenJet(row);
    const double ef = value(row, "V");
    const double q = JetRadiationAt(jet, ef, metres).Q;
    const double probit = DoseProbit(EscapeDose(jet, ef, metres, value(row, "WIND_SPEED"), value(row, "K18")).Dose);
    TNodeHarm node;
    node.Value = IsNumberInWorkingRange(q) ? q : 0;
    if (IsNumberInWorkingRange(probit)) {
        node.Probit = probit;
        // The percentage becomes a share of the frequency: 20 % at 0.001 gives 0.0002.
        const double harm = ProbitToPercent(1, probit) * frequency / 100;
        node.Q = IsNumberInWorkingRange(harm) ? harm : 0;
    }
    return node;
}

// Both flame lengths are listed whichever jet CL01 chooses.
QList<TDescriptorLine> TJetFlamesMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("Общая длина струевого пламени (факела) для первой трубы"), QStringLiteral("м"),
             TableRed, value(row, "G2")},
            {2, QStringLiteral("Общая длина струевого пламени (факела) для второй трубы"), QStringLiteral("м"),
             TableRed, value(row, "G")}};
}

}   // namespace heldra
