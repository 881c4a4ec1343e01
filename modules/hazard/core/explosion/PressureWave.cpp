/*
 * Calculates the pressure wave of an accident from its reduced mass and keeps the results in the
 * method row and in database tables. Calculate runs the steps in a fixed order: ReducedMass stores
 * QE2, from which each wave is taken, WaveAt30 fills the summary columns, and BuildTable rewrites
 * the distance rows that UpdateGivenPressures and GetLevels then read. The method object holds
 * just the kind, so all other state travels in the row or the tables. The risk-field run does not
 * derive the mass again; it works from the QE2 already stored.
 */
#include "modules/hazard/core/explosion/PressureWave.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/register/ArchivePicks.h"

#include <cmath>

namespace heldra {

namespace {

// Colours are integers with red in the low byte. Green less Red is 65280 - 255 = 65025, the span
// that Range divides among the table rows.
constexpr int Red = 255;
constexpr int Green = 65280;
// The distance at which the accident's summary gives the wave.
constexpr double SummaryDistance = 30;
// The body mass of the tank-burst probit at 30 m, kg.
constexpr double SummaryPersonMass = 70;
// A bracket no row narrows.
constexpr double NoDifference = 999999;

int baseKind(int kind)
{
    return kind >= 1000 ? kind - 1000 : kind;
}

double percent(double probit)
{
    return ProbitToPercent(1, probit);
}

// The column holds kilopascals and the wave functions are given pascals: the default 101 becomes
// 101000.
double ambientPressure(const TMethodRow& row)
{
    return 1000 * row.Value(QStringLiteral("METEO_PPA"));
}

// The body mass of the table's knock-down probit: C0, 70 when none was given.
double personMass(const TMethodRow& row)
{
    const double mass = row.Value(QStringLiteral("C0"));
    return mass == 0 ? SummaryPersonMass : mass;
}

}   // namespace

bool IsTankBurstKind(int kind)
{
    const int base = baseKind(kind);
    return base == 7 || base == 219;
}

bool IsFlashEvaporationKind(int kind)
{
    return baseKind(kind) == 197;
}

bool IsDamageLevelKind(int kind)
{
    return baseKind(kind) == 30;
}

bool IsFireRiskKind(int kind)
{
    return baseKind(kind) == 20;
}

bool IsPressureWaveKind(int kind)
{
    const int base = baseKind(kind);
    return IsTankBurstKind(kind) || base == 20 || base == 21 || base == 30 || base == 197;
}

// The tolerance lets a level that went through the database still match: 53000.05 finds the 53000
// entry. The levels lie thousands of pascals apart, so at most one can match.
QString DamageLevelName(double pressure)
{
    for (const TDamageLevel& level : DamageLevels)
        if (std::abs(level.Pressure - pressure) < 0.1)
            return QString::fromUtf8(level.Name);
    return QString();
}

QString WaveOutcomeText(TWaveOutcome outcome)
{
    switch (outcome) {
    case TWaveOutcome::Done:
        return QString();
    case TWaveOutcome::NoMass:
        return QStringLiteral("Масса ЛВЖ, ГЖ или СУГ должна быть больше 0");
    case TWaveOutcome::NoHeat:
        return QStringLiteral("Удельная теплоемкость ЛВЖ, ГЖ или СУГ должна быть больше 0");
    case TWaveOutcome::ColdLiquid:
        return QStringLiteral("Уточните величины температуры кипения и жидкой фазы");
    case TWaveOutcome::NoRange:
        return QStringLiteral("Укажите начальное и конечное расстояние от центра резервуара и шаг");
    case TWaveOutcome::BadRange:
        return QStringLiteral("Шаг должен быть больше 0, а конечное расстояние - не меньше начального");
    }
    return QString();
}

// V is the share of the mass that takes part, 0.5 for a tank burst against 0.1 for a cloud, and
// ReducedMass multiplies by it. The flash-evaporation kinds get no defaults; any kind not caught
// by the two tests gets those of a cloud.
QList<std::pair<QString, double>> PressureWaveDefaults(int kind)
{
    if (IsTankBurstKind(kind))
        return {{QStringLiteral("V"), 0.5}, {QStringLiteral("METEO_PPA"), 101}, {QStringLiteral("K4"), 2000},
                {QStringLiteral("CL01"), 1000}};
    if (IsFlashEvaporationKind(kind))
        return {};
    return {{QStringLiteral("CL01"), 1000}, {QStringLiteral("METEO_PPA"), 101}, {QStringLiteral("V"), 0.1},
            {QStringLiteral("K5"), ReferenceCombustionHeat}};
}

// RunPressureWaveRiskField passes this list to LoadMethodRow, so a column that a method here
// starts to read or set belongs in it too.
QStringList TPressureWaveMethod::Columns() const
{
    QStringList columns;
    for (const char* column : {"K3", "V", "K4", "T", "N", "K5", "QE1", "QE2", "METEO_PPA", "WIND_DEGREE", "TG",
                               "WIND_TEMP", "K6", "K7", "TOX", "G1", "K8", "G2", "C0", "K1", "K2"})
        columns << QLatin1String(column);
    return columns;
}

// Zero values are tested first, so an unfilled last distance is reported as missing and not as a
// backward range: first 10 with last 0 gives NoRange. A last distance equal to the first passes
// and yields a single table row.
TWaveOutcome TPressureWaveMethod::CheckRange(const TMethodRow& row) const
{
    const TWaveRange range = Range(row);
    if (range.Last == 0 || range.Step == 0)
        return TWaveOutcome::NoRange;
    // A backward range or step would never reach the last distance.
    if (range.Step < 0 || range.Last < range.First)
        return TWaveOutcome::BadRange;
    return TWaveOutcome::Done;
}

QStringList TPressureWaveMethod::CheckAllParam(const TMethodRow& row) const
{
    const TWaveOutcome outcome = CheckRange(row);
    return outcome == TWaveOutcome::Done ? QStringList() : QStringList{WaveOutcomeText(outcome)};
}

bool TPressureWaveMethod::RiskReady(const TMethodRow& row) const
{
    return CheckRange(row) == TWaveOutcome::Done;
}

// Takes the range from three columns whose names suggest weather data. From 0.1 to 100 m with step
// 10 there are 9.99 rows, and 65025 / 9.99 rounds to a colour step of 6509.
TWaveRange TPressureWaveMethod::Range(const TMethodRow& row) const
{
    TWaveRange range;
    const double first = row.Value(QStringLiteral("WIND_DEGREE"));
    range.First = first == 0 ? 0.1 : first;
    range.Last = row.Value(QStringLiteral("TG"));
    range.Step = row.Value(QStringLiteral("WIND_TEMP"));
    // A step of 0 counts as 10 rows to avoid the division, giving 65025 / 10 = 6502.5, which goes
    // to the even 6502. Equal first and last distances give 0 rows, and the next line then sets a
    // colour step of 0.
    const double rows = range.Step == 0 ? 10 : (range.Last - range.First) / range.Step;
    range.ColourStep = rows == 0 ? 0 : static_cast<int>(std::nearbyint(65025 / rows));
    return range;
}

// A mass or heat that is not positive ends the method before anything is written, so the row keeps
// its earlier QE1 and QE2. K4 is a heat capacity for the tank-burst kinds and a heat of combustion
// for the cloud kinds, which is why one check serves both.
TWaveOutcome TPressureWaveMethod::ReducedMass(TMethodRow& row) const
{
    if (row.Value(QStringLiteral("K3")) <= 0)
        return TWaveOutcome::NoMass;
    if (row.Value(QStringLiteral("K4")) <= 0)
        return TWaveOutcome::NoHeat;
    const double mass = row.Value(QStringLiteral("K3"));
    const double share = row.Value(QStringLiteral("V"));
    const double heat = row.Value(QStringLiteral("K4"));
    if (IsTankBurstKind(Kind)) {
        const double overheat = row.Value(QStringLiteral("T")) - row.Value(QStringLiteral("N"));
        // The zeros overwrite the results of an earlier calculation, and Calculate saves them even
        // though the outcome is a failure. An overheat of exactly 0 is accepted and leads to a
        // reduced mass of 0.
        if (overheat < 0) {
            row.Set(QStringLiteral("QE1"), 0);
            row.Set(QStringLiteral("QE2"), 0);
            return TWaveOutcome::ColdLiquid;
        }
        // Energy is in megajoules, so 4.52 is ReferenceCombustionHeat in the same unit. For 1000
        // kg, share 0.5, 2000 J/(kg·K) and 50 K of overheat it is 50 MJ, hence a reduced mass of
        // about 11.06 kg.
        const double energy = mass * share * heat * overheat / 1e6;
        row.Set(QStringLiteral("QE1"), energy);
        row.Set(QStringLiteral("QE2"), energy / 4.52);
    } else if (IsPressureWaveKind(Kind)) {
        // For 100 kg, share 0.1 and 46 MJ/kg this gives 4.6e8 / 4.52e6, about 101.8 kg. QE1 is
        // left as it was.
        row.Set(QStringLiteral("QE2"), share * mass * heat / ReferenceCombustionHeat);
    }
    return TWaveOutcome::Done;
}

// Works from the stored QE2, so a change to the mass, share or heat has no effect on the wave
// until ReducedMass has run on the row.
TReducedMassWave TPressureWaveMethod::WaveAt(const TMethodRow& row, double r) const
{
    return ReducedMassWaveAt(row.Value(QStringLiteral("QE2")), ambientPressure(row), r);
}

// K6 and K7 are set even when they are zero; the probit and the values derived from it are cleared
// in that case, so figures of an earlier calculation do not remain beside a zero wave.
void TPressureWaveMethod::WaveAt30(TMethodRow& row) const
{
    const TReducedMassWave wave = WaveAt(row, SummaryDistance);
    row.Set(QStringLiteral("K6"), wave.Overpressure);
    row.Set(QStringLiteral("K7"), wave.Impulse);
    // No wave gives no probit: the harm stays unknown rather than a logarithm of infinity.
    if (wave.Overpressure == 0 || wave.Impulse == 0) {
        for (const char* column : {"TOX", "G1", "G2"})
            row.Clear(QLatin1String(column));
        return;
    }
    // A tank burst is judged by the knock-down of a 70 kg person, the other kinds by damage to
    // walls. The mass is fixed here, whereas the distance table takes it from C0.
    const double probit = IsTankBurstKind(Kind)
                              ? KnockdownProbit(wave.Overpressure, wave.Impulse, ambientPressure(row), SummaryPersonMass, 0)
                              : WallDamageProbit(wave.Overpressure, wave.Impulse);
    const double harm = percent(probit);
    row.Set(QStringLiteral("TOX"), probit);
    row.Set(QStringLiteral("G1"), harm);
    row.Set(QStringLiteral("G2"), row.Value(QStringLiteral("K8")) * harm);
}

// The old rows go first, so a step that is not positive leaves the table empty for this accident
// row instead of keeping outdated distances.
void TPressureWaveMethod::BuildTable(const TMethodRow& row) const
{
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where IDM=?"), {row.Id});
    const TWaveRange range = Range(row);
    if (range.Step <= 0)
        return;
    const double p0 = ambientPressure(row);
    TDamageProbitOptions options;
    options.PersonMass = personMass(row);
    options.KnockdownPressureOffset = 0;
    int colour = Red;
    // A start below the step jumps to the step itself, which puts the later rows on its multiples:
    // 0.1 to 30 m with step 10 gives 0.1, 10, 20 and 30. A start of 15 keeps its offset and
    // continues with 25.
    for (double r = range.First; r <= range.Last && r != 0; r = r < range.Step ? range.Step : r + range.Step) {
        const TReducedMassWave wave = WaveAt(row, r);
        // The seven values follow the tail of the insert's column list, from VAR8 to VAR15, and
        // the two orders must stay in step. Without a wave the wall probit and VAR3 are 0 and the
        // remaining percentages are null. With one, VAR3 and VAR9 both receive the wall
        // percentage.
        QVariantList percents{0, 0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
        if (wave.Overpressure != 0 && wave.Impulse != 0) {
            const TDamageProbits probits = DamageProbits(wave.Overpressure, wave.Impulse, p0, options);
            percents = {probits.Walls,
                        percent(probits.Walls),
                        percent(probits.Walls),
                        percent(probits.Buildings),
                        percent(probits.Knockdown),
                        percent(probits.Eardrums),
                        percent(probits.Throw)};
        }
        // Distances up to one step are red and those within one step of the end are green, red
        // winning when both hold. For 0.1 to 30 m with step 10, the rows at 0.1 and 10 are red,
        // those at 20 and 30 green.
        const int shown = r <= range.Step ? Red : (range.Last - r <= range.Step ? Green : colour);
        QVariantList values{DM->NewId(), row.Id, r, shown, wave.Overpressure, wave.Impulse};
        values.append(percents);
        DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR2, VAR4, VAR5, VAR8, VAR3, VAR9, VAR12, "
                                   "VAR13, VAR14, VAR15) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    values);
        // Advances on each row, including those shown in a fixed colour, so the shade depends on
        // the row's position. The mask keeps the value within 24 bits.
        colour = (colour + range.ColourStep) & 0xFFFFFF;
    }
}

// Needs the table BuildTable wrote for the same row, but only to bracket the answer: the search
// evaluates the wave itself, so the result is not tied to a tabulated distance.
double TPressureWaveMethod::GetRForDP(const TMethodRow& row, double value) const
{
    // A side with no matching row gives 0, which is passed on as the bound; a value above the
    // highest tabulated pressure, for instance, leaves near at 0.
    auto tabulated = [&](const QString& sql) {
        const auto rows = DM->GetRows(sql, {row.Id, value});
        return rows.empty() ? 0.0 : rows.front().value(0).toDouble();
    };
    // The farthest row still at or above the value and the nearest at or below it.
    const double near = tabulated(QStringLiteral("select first(1) VAR1, VAR4 from HELDRA_ADDONS where IDM=? and VAR4>=? "
                                                 "order by VAR1 desc"));
    const double far = tabulated(QStringLiteral("select first(1) VAR1, VAR4 from HELDRA_ADDONS where IDM=? and VAR4<=? "
                                                "order by VAR1"));
    return OverpressureDistance(near, far, value, [&](double r) { return std::optional(WaveAt(row, r).Overpressure); });
}

// The listed pressures are in kilopascals, so 5 is looked up as 5000 Pa, and the distance is
// stored in whole metres: 47.6 becomes 48.
void TPressureWaveMethod::UpdateGivenPressures(const TMethodRow& row) const
{
    for (const QVariantList& given :
         DM->GetRows(QStringLiteral("select ID, VAL04 from HELDRA_ADDITION where IDM=? order by VAL04"), {row.Id}))
        DM->ExecSql(QStringLiteral("update HELDRA_ADDITION set DELTAT=? where ID=?"),
                    {static_cast<int>(std::lround(GetRForDP(row, 1000 * given.value(1).toDouble()))), given.value(0)});
}

// Gives each level the table distance whose pressure is closest to it, looking only at rows above
// the next lower level. For 53000 Pa, with 28000 next, rows of 60000, 50000 and 27000 Pa differ by
// 7000, 3000 and not at all eligible, so the second is taken.
void TPressureWaveMethod::GetLevels(const TMethodRow& row) const
{
    struct TSlot
    {
        double Distance = 0;
        double Level = 0;
        double Best = NoDifference;
    };
    std::array<TSlot, DamageLevels.size()> bounds;
    // Slot i stands for DamageLevels[i], and the bound taken from slot i + 1 relies on that array
    // running from the highest pressure to the lowest.
    for (size_t i = 0; i < bounds.size(); ++i)
        bounds[i].Level = DamageLevels[i].Pressure;
    for (const QVariantList& line :
         DM->GetRows(QStringLiteral("select VAR1, VAR4 from HELDRA_ADDONS where IDM=? order by VAR1"), {row.Id})) {
        const double distance = line.value(0).toDouble();
        const double pressure = line.value(1).toDouble();
        for (size_t i = 0; i < bounds.size(); ++i) {
            const double next = i + 1 < bounds.size() ? bounds[i + 1].Level : 0;
            const double difference = pressure > next ? std::abs(pressure - bounds[i].Level) : NoDifference;
            // The strict comparison keeps the nearer distance when two rows differ equally, since
            // the lines arrive in order of distance.
            if (bounds[i].Best > difference) {
                bounds[i].Best = difference;
                bounds[i].Distance = distance;
            }
        }
    }
    // One record per level is written even when no row qualified; its distance is then 0. FTIME
    // carries the level's index as text.
    DM->ExecSql(QStringLiteral("delete from HELDRA_ANIMATION where IDM=?"), {row.Id});
    for (size_t i = 0; i < bounds.size(); ++i)
        DM->ExecSql(QStringLiteral("insert into HELDRA_ANIMATION (ID, IDM, G, SF, FTIME) values (?, ?, ?, ?, ?)"),
                    {DM->NewId(), row.Id, bounds[i].Level, bounds[i].Distance, QString::number(i)});
}

TWaveOutcome TPressureWaveMethod::Calculate(TMethodRow& row) const
{
    TWaveOutcome outcome = ReducedMass(row);
    // Saved before the outcome is tested so that the zeros of a cold liquid reach the database. A
    // failure here or in the range check leaves the distance table as it was.
    SaveMethodRow(row);
    if (outcome != TWaveOutcome::Done)
        return outcome;
    outcome = CheckRange(row);
    if (outcome != TWaveOutcome::Done)
        return outcome;
    WaveAt30(row);
    SaveMethodRow(row);
    BuildTable(row);
    // Reads the rows BuildTable has just written, as does GetLevels, so neither may move ahead of
    // it.
    UpdateGivenPressures(row);
    if (IsDamageLevelKind(Kind))
        GetLevels(row);
    return TWaveOutcome::Done;
}

// Uses the wall-damage probit for all kinds, tank bursts included. Without a wave only the zero or
// partial pressure is reported and the probit and Q keep their initial values.
TNodeHarm TPressureWaveMethod::HarmAt(const TMethodRow& row, double metres, double frequency) const
{
    TNodeHarm node;
    const TReducedMassWave wave = WaveAt(row, metres);
    node.Value = wave.Overpressure;
    if (wave.Overpressure == 0 || wave.Impulse == 0)
        return node;
    node.Probit = WallDamageProbit(wave.Overpressure, wave.Impulse);
    // The percentage becomes a fraction before the frequency is applied: 25 % at 1e-4 a year gives
    // 2.5e-5.
    node.Q = percent(node.Probit) / 100 * frequency;
    return node;
}

// Shows the figures WaveAt30 left in the row without calculating them again, so the row has to
// have been through Calculate.
QList<TDescriptorLine> TPressureWaveMethod::Descriptors(const TMethodRow& row) const
{
    QList<TDescriptorLine> lines{
        {1, QStringLiteral("Избыточное давление на расстоянии 30 м."), QStringLiteral("Па."), Red,
         row.Value(QStringLiteral("K6"))},
        {2, QStringLiteral("Импульс волны давления на расстоянии 30 м."), QStringLiteral("Па*с."), Red,
         row.Value(QStringLiteral("K7"))}};
    if (IsFireRiskKind(Kind)) {
        lines.append({3, QStringLiteral("Условная вероятность поражения человека на расстоянии 30 м."), QStringLiteral("%."),
                      Red, row.Value(QStringLiteral("G1"))});
        lines.append({4, QStringLiteral("Пожарный риск"), QStringLiteral("1/год."), Red, row.Value(QStringLiteral("G2"))});
    }
    lines.append({1000, QStringLiteral("Избыточное давление"), QString(), 0, 0});
    return lines;
}

double ArchivedMassOf(const QString& chosenAccidentId)
{
    const int kind = DM->GetSqlValue(QStringLiteral("select first 1 PKIND from HELDRA_INFO where IDM=?"), {chosenAccidentId}).toInt();
    const double value = ArchiveValueOf(chosenAccidentId, 0);
    // Kind 1110 keeps its mass in tonnes: an archived 2.5 is returned as 2500 kg.
    return kind == 1110 ? 1000 * value : value;
}

int RunPressureWaveRiskField(int kind, const QString& accidentId, const QString& objectId, double frequency,
                             QString* checkMessage)
{
    const TPressureWaveMethod method(kind);
    const std::optional<TMethodRow> row = LoadMethodRow(accidentId, kind, method.Columns());
    // An absent row is reported with the same outcome as an unfilled range. This test also guards
    // the dereference of row in the grid walk below.
    const TWaveOutcome outcome = row ? method.CheckRange(*row) : TWaveOutcome::NoRange;
    if (outcome != TWaveOutcome::Done) {
        if (checkMessage)
            *checkMessage = WaveOutcomeText(outcome);
        return 0;
    }
    WalkRiskGrid(accidentId, objectId, [&](double metres) { return method.HarmAt(*row, metres, frequency); },
                 TSourceNode::Skip);
    return 1;
}

}   // namespace heldra
