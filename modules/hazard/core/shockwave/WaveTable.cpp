/*
 * Provides the shared steps of a shock-wave table: colouring the distances, turning overpressure
 * and impulse into damage probabilities, and storing the rows in the database. DistanceRows walks
 * the distances and calls back to the method for the values of each, pairing them with a colour
 * from TWaveColours. The finished rows are plain values until WriteWaveRows inserts them. That
 * function does not remove earlier rows, so DeleteWaveRows has to run before a table is written
 * again.
 */
#include "modules/hazard/core/shockwave/WaveTable.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <cmath>

namespace heldra {

// A column that is absent and one stored as null both come back as an invalid QVariant, so a
// caller cannot tell them apart.
QVariant TWaveRow::ValueOf(const QString& column) const
{
    for (const auto& [name, value] : Values)
        if (name == column)
            return value;
    return {};
}

// Limit 100 and step 10 from 0 give 65025 / 10 = 6502.5, which nearbyint takes to the even 6502 in
// the default rounding mode. Limit must differ from start, or the quotient is infinite and does
// not fit an int.
TWaveColours::TWaveColours(double limit, double step, double start)
    : limit_(limit), step_(step), increment_(static_cast<int>(std::nearbyint(65025 / ((limit - start) / step))))
{
}

int TWaveColours::At(double distance) const
{
    // Tested before the limit, so a table of a single step is red, not green. The distance itself
    // is compared with the step; start enters only into the increment.
    if (distance <= step_)
        return 255;
    if (limit_ - distance <= step_)
        return 65280;
    return running_;
}

void TWaveColours::Advance()
{
    running_ = (running_ + increment_) & 0xFFFFFF;
}

QList<QPair<QString, QVariant>> DamagePercents(double overpressure, double impulse, double ambientPressure)
{
    return DamagePercents(overpressure, impulse, ambientPressure, {"VAR13", "VAR14", "VAR5", "VAR10", "VAR11"}, {});
}

QList<QPair<QString, QVariant>> DamagePercents(double overpressure, double impulse, double ambientPressure,
                                               const std::array<const char*, 5>& columns,
                                               const TDamageProbitOptions& options)
{
    QList<QPair<QString, QVariant>> values;
    if (overpressure == 0 || impulse == 0) {
        // The columns are still listed, with null values, so that the row clears them instead of
        // leaving them out.
        for (const char* column : columns)
            values.append({QLatin1String(column), QVariant()});
        return values;
    }
    const TDamageProbits probits = DamageProbits(overpressure, impulse, ambientPressure, options);
    // The order here must match the order of the names in columns, because the two are paired by
    // index alone.
    const double each[] = {probits.Walls, probits.Buildings, probits.Knockdown, probits.Eardrums, probits.Throw};
    for (int i = 0; i < 5; ++i)
        values.append({QLatin1String(columns[size_t(i)]), ProbitToPercent(1, each[i])});
    return values;
}

QPair<double, double> KnockdownRisk(double overpressure, double impulse, double ambientPressure, double personMass)
{
    const double probit =
        overpressure != 0 && impulse != 0 ? KnockdownProbit(overpressure, impulse, ambientPressure, personMass) : 0;
    return {probit, ProbitToPercent(1, probit) / 100};
}

QList<TWaveRow> DistanceRows(double start, double limit, double step,
                             const std::function<QList<QPair<QString, QVariant>>(double distance)>& values, double colourStart)
{
    QList<TWaveRow> rows;
    // A step of zero or less would never carry r past the limit.
    if (step <= 0)
        return rows;
    TWaveColours colours(limit, step, colourStart);
    // Start 0 begins at one step, which avoids a row at distance 0. Limit 50 and step 20 give rows
    // at 20 and 40 and none at 50.
    for (double r = start != 0 ? start : step; r <= limit; r += step, colours.Advance())
        rows << TWaveRow{r, colours.At(r), values(r)};
    return rows;
}

TNodeHarm WallDamageHarm(double overpressure, double impulse, double frequency, double value)
{
    if (overpressure == 0 || impulse == 0)
        return {};
    const double probit = WallDamageProbit(overpressure, impulse);
    // The probability is in percent, hence the 100: 40 % at a frequency of 0.001 gives 0.0004.
    return {ProbitToPercent(1, probit) * frequency / 100, probit, value};
}

void DeleteWaveRows(const QString& infoId)
{
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where IDM=?"), {infoId});
}

void WriteWaveRows(const QString& infoId, const QList<TWaveRow>& rows)
{
    for (const TWaveRow& row : rows) {
        // Names and values are appended in pairs, so the placeholders line up by position: five
        // method columns make nine names and nine question marks.
        QStringList columns{QStringLiteral("ID"), QStringLiteral("IDM"), QStringLiteral("VAR1"), QStringLiteral("VAR2")};
        QVariantList values{DM->NewId(), infoId, row.Distance, row.Colour ? QVariant(*row.Colour) : QVariant()};
        for (const auto& [column, value] : row.Values) {
            columns << column;
            values << value;
        }
        // The column names are the methods' own constants, never outside text.
        DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (%1) values (%2)")
                        .arg(columns.join(QLatin1Char(',')), QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                    values);
    }
}

// The caller passes the condition of failure, not the requirement. Lines gather in call order, so
// one check can report several faults at once.
void CheckLine(QStringList& lines, bool failed, const QString& line)
{
    if (failed)
        lines << line;
}

double Input(const TMethodRow& row, const char* column)
{
    return row.Value(QLatin1String(column));
}

}   // namespace heldra
