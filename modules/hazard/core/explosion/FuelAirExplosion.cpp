/*
 * Calculates the blast of a fuel-air cloud for one method row and stores the results in that row
 * and in two database tables. The inputs first become an energy, a regime and a flame speed kept
 * in the row; each wave at a distance is then worked out from those stored values, not from the
 * raw mass and heat. Waves at regular steps fill HELDRA_ADDONS, which the table-based zones and
 * the distances of chosen overpressures read back, so a stale table gives stale zones. TotallCalc
 * runs the stages in the order they depend on each other, while HarmAt bypasses the table and
 * computes a single wave directly. Overpressure is in pascals in the wave and in kilopascals in
 * the table and thresholds.
 */
#include "modules/hazard/core/explosion/FuelAirExplosion.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/kernels/TntLaw.h"

#include "platform/text/TextRoutines.h"

#include <cmath>

namespace heldra {

namespace {

// Colour numbers keep red in the lowest byte, so 255 is pure red and 65280 (255 · 256) pure green.
// Their difference, 65025, is the span CalcParams divides among the table rows.
constexpr int Red = 255;
constexpr int Green = 65280;
// Rows of HELDRA_ADDONS with this VAR8 belong to other users of the table.
constexpr int ForeignRowMark = 777777;
// The overpressure thresholds (kPa) of the six zones when the table gives them.
constexpr std::array<double, 6> ZoneThresholds{100, 53, 28, 12, 5, 3};
// The TNT coefficients of the six zones: the five degrees of damage, the sixth as the first.
constexpr std::array<double, 6> ZoneCoefficients{TntDamageCoefficients[0], TntDamageCoefficients[1],
                                                 TntDamageCoefficients[2], TntDamageCoefficients[3],
                                                 TntDamageCoefficients[4], TntDamageCoefficients[0]};

// Folds a typical-calculation kind onto its base kind, so 1085 and 85 both give 85 and the
// predicates below need to list only base numbers.
int baseKind(int kind)
{
    return kind >= 1000 ? kind - 1000 : kind;
}

// The whole numbers the method takes of its step, range and speed of sound.
long wholeNumber(const TMethodRow& row, const char* column)
{
    // Rounds to the nearest whole number, halves away from zero: a step of 0.4 becomes 0 and is
    // refused, while 0.5 becomes 1.
    return std::lround(row.Value(QLatin1String(column)));
}

double number(const QString& text)
{
    return static_cast<double>(ParseNumberText(text, ENumberSigns::Kept));
}

double percent(double probit)
{
    return ProbitToPercent(1, probit);
}

}   // namespace

bool IsFuelAirKind(int kind)
{
    const int base = baseKind(kind);
    return base == 1 || base == 85 || base == 150 || base == 218 || base == 220;
}

bool IsCloudCombustionKind(int kind)
{
    const int base = baseKind(kind);
    return base == 5 || base == 35;
}

// Narrower than IsCloudCombustionKind: kind 35 shares the energy formula with kind 5 but gets no
// zones in SetZones and no zone names of its own in Descriptors.
bool IsGasCloudCombustionKind(int kind)
{
    return baseKind(kind) == 5;
}

QStringList TFuelAirMethod::Columns() const
{
    return {QStringLiteral("CL01"), QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"),
            QStringLiteral("Q0"), QStringLiteral("CL03"), QStringLiteral("KATM"), QStringLiteral("METEO_PPA"),
            QStringLiteral("C0"), QStringLiteral("CL02"), QStringLiteral("V"), QStringLiteral("WIND_TEMP"),
            QStringLiteral("X"), QStringLiteral("QE1"), QStringLiteral("CP"), QStringLiteral("T"),
            QStringLiteral("SF"), QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("CL04"),
            QStringLiteral("H"), QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("M"),
            QStringLiteral("S1"), QStringLiteral("S2")};
}

// Gathers a line for every missing input instead of stopping at the first, and an empty list means
// the calculation may start. K1 and K2 are tested for zero because CalculateEnergy divides by
// them. V is refused only when null, since a zero there is later replaced by the default range.
QStringList TFuelAirMethod::CheckAllParam(const TMethodRow& row) const
{
    QStringList lines;
    if (row.IsNull(QStringLiteral("CL01")))
        lines << QStringLiteral("- не выбрано агрегатное состояние ТВС;");
    if (row.Value(QStringLiteral("K1")) == 0)
        lines << QStringLiteral("- не указана концентрация горючего вещества в облаке ТВС;");
    if (row.Value(QStringLiteral("K2")) == 0)
        lines << QStringLiteral("- не указана сехиометрическая конц. горюч. газа с воздухом;");
    if (row.IsNull(QStringLiteral("K3")))
        lines << QStringLiteral("- не указана масса горючего вещества в облаке;");
    if (row.IsNull(QStringLiteral("Q0")))
        lines << QStringLiteral("- не указана удельная теплота сгорания горючего вещества;");
    if (row.IsNull(QStringLiteral("CL03")))
        lines << QStringLiteral("- не указан вид окружающей территории;");
    if (row.IsNull(QStringLiteral("KATM")))
        lines << QStringLiteral("- не указан класс горючего вещества по степени  чувствительности;");
    if (row.IsNull(QStringLiteral("V")))
        lines << QStringLiteral("- не указано максимальное удаление для расчета;");
    // A step that rounds to zero or below would never end the table.
    if (wholeNumber(row, "WIND_TEMP") <= 0)
        lines << QStringLiteral("- не указан шаг расчета;");
    return lines;
}

// Guards every single wave, so it looks at derived values such as QE1 as well as at inputs. X must
// be non-zero even though CalcOneStep receives its distance as an argument; a zero X therefore
// blocks the table, the bisection and the risk nodes alike.
QStringList TFuelAirMethod::LocalCheckParam(const TMethodRow& row) const
{
    QStringList lines;
    if (row.IsNull(QStringLiteral("CL01")))
        lines << QStringLiteral("- не указано агрегатное состояние ТВС;");
    if (row.Value(QStringLiteral("QE1")) == 0)
        lines << QStringLiteral("- не расчитан эффективный энергозапас;");
    if (row.Value(QStringLiteral("X")) == 0)
        lines << QStringLiteral("- не указано расстояние для расчета параметров;");
    if (row.Value(QStringLiteral("METEO_PPA")) == 0)
        lines << QStringLiteral("- не указано атмосферное давление;");
    if (wholeNumber(row, "C0") == 0)
        lines << QStringLiteral("- не указана скорость звука в воздухе;");
    return lines;
}

// RecomputeForRisk does nothing for this method, so a risk run depends on an energy stored by an
// earlier CalculateEnergy.
bool TFuelAirMethod::RiskReady(const TMethodRow& row) const
{
    return row.Value(QStringLiteral("QE1")) != 0;
}

int TFuelAirMethod::GetExplType(const TMethodRow& row) const
{
    return ExplosionRegime(static_cast<int>(wholeNumber(row, "KATM")), static_cast<int>(wholeNumber(row, "CL03")));
}

void TFuelAirMethod::CalculateEnergy(TMethodRow& row) const
{
    const double mass = row.Value(QStringLiteral("K3"));
    const double heat = row.Value(QStringLiteral("Q0"));
    const double concentration = row.Value(QStringLiteral("K1"));
    const double stoichiometric = row.Value(QStringLiteral("K2"));
    // Kinds of neither group have no energy formula of their own and keep the stored energy.
    if (IsFuelAirKind(Kind) || IsCloudCombustionKind(Kind)) {
        // A cloud richer than stoichiometric burns only the share the air allows.
        const double energy = stoichiometric >= concentration ? mass * heat : mass * heat * stoichiometric / concentration;
        const bool ground = wholeNumber(row, "CL02") == 1;
        row.Set(QStringLiteral("QE1"), energy / 1e6 * (ground ? 2 : 1));
    }
    // K2 must not be zero here; CheckAllParam reports that case beforehand.
    row.Set(QStringLiteral("CP"), mass / stoichiometric);
    // The regime comes before the flame speed because FlameFrontSpeed takes it, and both are
    // stored for CalcOneStep to read.
    const int regime = GetExplType(row);
    row.Set(QStringLiteral("T"), regime);
    row.Set(QStringLiteral("SF"), FlameFrontSpeed(regime, mass));
    // The defaults must be in place before CalcParams runs: V is the end of its loop, and a zero X
    // would make LocalCheckParam reject every step.
    if (row.Value(QStringLiteral("V")) == 0)
        row.Set(QStringLiteral("V"), 2000);
    if (row.Value(QStringLiteral("X")) == 0)
        row.Set(QStringLiteral("X"), 500);
    row.Set(QStringLiteral("G1"), 0);
    row.Set(QStringLiteral("G2"), 0);
}

// Works from QE1, T and SF as they stand in the row, so after a change of mass, heat or class
// CalculateEnergy has to run first. Both missing inputs and an invalid wave come back as an empty
// optional, which callers treat as no result.
std::optional<TBlastWave> TFuelAirMethod::CalcOneStep(const TMethodRow& row, double r) const
{
    if (!LocalCheckParam(row).isEmpty())
        return std::nullopt;
    TBlastWaveInputs inputs;
    inputs.Cloud = wholeNumber(row, "CL01") == 1 ? TCloudKind::Gas : TCloudKind::Heterogeneous;
    // Regime 1 alone is calculated as detonation; any other stored regime goes through with the
    // flame speed from SF.
    inputs.Detonation = wholeNumber(row, "T") == 1;
    // The row holds megajoules, and the wave inputs take joules.
    inputs.Energy = row.Value(QStringLiteral("QE1")) * 1e6;
    inputs.AmbientPressure = row.Value(QStringLiteral("METEO_PPA"));
    inputs.SoundSpeed = static_cast<double>(wholeNumber(row, "C0"));
    inputs.FlameSpeed = row.Value(QStringLiteral("SF"));
    const TBlastWave wave = BlastWaveAt(inputs, r);
    if (!wave.Valid)
        return std::nullopt;
    return wave;
}

void TFuelAirMethod::CalcParams(const TMethodRow& row) const
{
    // The old table goes first, so a repeated calculation doesn't mix two sets of distances.
    // Nothing is restored if the step proves unusable or every wave fails; the method then has no
    // table of its own.
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where VAR8<>? and IDM=?"), {ForeignRowMark, row.Id});
    const long last = wholeNumber(row, "V");
    const long step = wholeNumber(row, "WIND_TEMP");
    if (step <= 0)
        return;
    // At least one row is assumed so that a step longer than the range doesn't divide by zero
    // below. For a range of 2000 and a step of 50 there are 40 rows, and the colour grows by 65025
    // / 40, rounded to 1626.
    const long rows = std::max(1L, last / step);
    const int increment = static_cast<int>(std::lround(65025.0 / rows));
    const double p0 = row.Value(QStringLiteral("METEO_PPA"));
    int colour = Red;
    for (long r = 0; r <= last; r += step) {
        // A distance without a wave gets no row and doesn't advance the colour.
        const std::optional<TBlastWave> wave = CalcOneStep(row, double(r));
        if (!wave)
            continue;
        // The five probabilities stay null in the table when the overpressure or the impulse is
        // zero, since the probits are not evaluated for such a wave.
        QVariantList percents{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
        if (wave->Overpressure != 0 && wave->Impulse != 0) {
            const TDamageProbits probits = DamageProbits(wave->Overpressure, wave->Impulse, p0);
            percents = {percent(probits.Walls), percent(probits.Buildings), percent(probits.Knockdown),
                        percent(probits.Eardrums), percent(probits.Throw)};
        }
        // The ends are pinned whatever the rounded increment adds up to: distances up to one step
        // are red, those within one step of the range are green. Red is tested first and wins when
        // the range is very short.
        const int shown = r <= step ? Red : (last - r <= step ? Green : colour);
        // The order of these values must match the column list of the insert: the overpressure
        // goes to VAR8 in kilopascals, the impulse to VAR9, and the five percentages to VAR3,
        // VAR4, VAR5, VAR10 and VAR11.
        QVariantList values{row.Id, double(r), shown, wave->Overpressure / 1000, wave->Impulse};
        values.append(percents);
        DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR2, VAR8, VAR9, VAR3, VAR4, VAR5, VAR10, "
                                   "VAR11) values (next value for GEN_GENID, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    values);
        colour = (colour + increment) & 0xFFFFFF;
    }
}

// The zone must be 1 to 6, as it indexes the arrays unchecked. The TNT estimate needs only K3 and
// Q0, while the table estimate needs CalcParams to have run. Under the TNT estimate zones 1 and 6
// get the same radius, because they share a coefficient.
double TFuelAirMethod::CalcZones(const TMethodRow& row, int zone, TZoneEstimate estimate) const
{
    const int index = zone - 1;
    if (estimate == TZoneEstimate::TntLaw) {
        const double tnt = TntEquivalent(row.Value(QStringLiteral("K3")), row.Value(QStringLiteral("Q0")));
        return tnt == 0 ? -1 : TntRadius(ZoneCoefficients[size_t(index)], tnt);
    }
    // For zone 3 the threshold is 28 kPa: with 30 kPa tabulated at 150 m and 26 kPa at 200 m, the
    // radius is 200 m, with no interpolation between the rows.
    const double threshold = ZoneThresholds[size_t(index)];
    // The nearest tabulated distance at which the overpressure has fallen to the threshold.
    const double radius =
        number(DM->GetSqlValue(QStringLiteral("select VAR1 from HELDRA_ADDONS where VAR8=(select max(VAR8) from "
                                              "HELDRA_ADDONS where IDM=? and VAR8<=?) and IDM=?"),
                               {row.Id, threshold, row.Id}));
    // The zone needs the table to reach the threshold away from the centre too.
    const QString above = DM->GetSqlValue(QStringLiteral("select VAR1 from HELDRA_ADDONS where VAR8=(select min(VAR8) "
                                                         "from HELDRA_ADDONS where IDM=? and VAR8>=?) and IDM=?"),
                                          {row.Id, threshold, row.Id});
    if (above.isEmpty() || number(above) == 0)
        return -1;
    // A radius equal to the whole range counts as no zone.
    return radius == row.Value(QStringLiteral("V")) ? -1 : radius;
}

// Writes all six columns on each call, clearing those without a radius, so nothing survives from a
// previous estimate. CL04 stores the selector counted from one: 1 for the TNT law, 2 for the
// table.
void TFuelAirMethod::SetZones(TMethodRow& row, TZoneEstimate estimate) const
{
    const bool zoned = IsFuelAirKind(Kind) || IsGasCloudCombustionKind(Kind);
    const double last = row.Value(QStringLiteral("V"));
    for (int zone = 1; zone <= 6; ++zone) {
        const double radius = zoned ? std::max(0.0, CalcZones(row, zone, estimate)) : 0;
        const QString column = QLatin1String(FuelAirZoneColumns[size_t(zone - 1)]);
        if (radius > 0 && radius != last)
            row.Set(column, radius);
        else
            row.Clear(column);
    }
    row.Set(QStringLiteral("CL04"), static_cast<int>(estimate) + 1);
}

// The table only brackets the answer; the waves passed to OverpressureDistance are computed afresh
// from the row. Table and row must therefore belong to the same calculation. A side with no
// matching row enters as 0.
double TFuelAirMethod::GetRForDP(const TMethodRow& row, double g) const
{
    auto tabulated = [&](const QString& sql) {
        const auto rows = DM->GetRows(sql, {row.Id, g});
        return rows.empty() ? 0.0 : rows.front().value(0).toDouble();
    };
    // The farthest row still at or above G and the nearest at or below it.
    const double near = tabulated(QStringLiteral("select first(1) VAR1, VAR4 from HELDRA_ADDONS where IDM=? and VAR8>=? "
                                                 "order by VAR1 desc"));
    const double far = tabulated(QStringLiteral("select first(1) VAR1, VAR4 from HELDRA_ADDONS where IDM=? and VAR8<=? "
                                                "order by VAR1"));
    return OverpressureDistance(near, far, g, [&](double r) -> std::optional<double> {
        const std::optional<TBlastWave> wave = CalcOneStep(row, r);
        if (!wave)
            return std::nullopt;
        // Converted to kilopascals to be comparable with G and the tabulated VAR8.
        return wave->Overpressure / 1000;
    });
}

// In HELDRA_ANIMATION, G is the overpressure asked for and SF receives its distance, unlike the
// method row, where SF is the flame speed.
void TFuelAirMethod::UpdateIsolines(const TMethodRow& row) const
{
    for (const QVariantList& line :
         DM->GetRows(QStringLiteral("select ID, G from HELDRA_ANIMATION where IDM=?"), {row.Id}))
        DM->ExecSql(QStringLiteral("update HELDRA_ANIMATION set SF=? where ID=?"),
                    {GetRForDP(row, line.value(1).toDouble()), line.value(0)});
}

// The order matters: the table needs the energy, regime and flame speed, and both the table-based
// zones and the isolines read the finished table. Inputs are not checked here, so CheckAllParam
// belongs before the call.
void TFuelAirMethod::TotallCalc(TMethodRow& row, TZoneEstimate estimate) const
{
    CalculateEnergy(row);
    CalcParams(row);
    SetZones(row, estimate);
    UpdateIsolines(row);
}

TNodeHarm TFuelAirMethod::HarmAt(const TMethodRow& row, double metres, double frequency) const
{
    TNodeHarm node;
    const std::optional<TBlastWave> wave = CalcOneStep(row, metres);
    if (!wave)
        return node;
    // The value is kept in pascals, and it is set before the zero test, so a wave without impulse
    // still reports its overpressure while its probit and Q keep their defaults.
    node.Value = wave->Overpressure;
    if (wave->Overpressure == 0 || wave->Impulse == 0)
        return node;
    // The two terms are each 1 at 17500 Pa and 290 Pa·s. The sum serves only as a guard:
    // WallDamageProbit is called when it is positive.
    const double v = std::pow(17500 / wave->Overpressure, 8.4) + std::pow(290 / wave->Impulse, 9.3);
    node.Probit = v > 0 ? WallDamageProbit(wave->Overpressure, wave->Impulse) : 0;
    // The percentage becomes a fraction before weighting: 50 % at a frequency of 1e-4 gives 5e-5.
    node.Q = percent(node.Probit) * frequency / 100;
    return node;
}

QList<TDescriptorLine> TFuelAirMethod::Descriptors(const TMethodRow& row) const
{
    static const std::array<const char*, 6> fuelAirNames{
        "Полное разрушение зданий:",
        "Тяжелые повреждения, здание подлежит сносу:",
        "Средние повреждения, возможно восстановление здания:",
        "Разрушение оконных проемов, легкосбрасываемых конструкций:",
        "Частичное разрушение остекления:",
        "Радиус смертельного поражения человека:"};
    static const std::array<const char*, 6> cloudNames{
        "Полное разрушение зданий:", "50 %-ное разрушение зданий", "Средние повреждения зданий",
        "Умеренные повреждения зданий", "Нижний порог повреждения человека волной давления", "Малые повреждения"};
    QList<TDescriptorLine> lines;
    for (int n = 1; n <= 6; ++n) {
        const size_t i = size_t(n - 1);
        QString name;
        if (IsFuelAirKind(Kind))
            name = QString::fromUtf8(fuelAirNames[i]);
        else if (IsGasCloudCombustionKind(Kind))
            name = QString::fromUtf8(cloudNames[i]);
        else if (n == 1)
            name = QString::fromUtf8(fuelAirNames[0]);
        lines.append({n, name, QStringLiteral("м."), ZoneColours[i], row.Value(QLatin1String(FuelAirZoneColumns[i]))});
    }
    // Code 1000 stands apart from zone numbers 1 to 6 and carries no unit, colour or radius.
    lines.append({1000, QStringLiteral("Степень поражающего воздействия"), QString(), 0, 0});
    return lines;
}

}   // namespace heldra
