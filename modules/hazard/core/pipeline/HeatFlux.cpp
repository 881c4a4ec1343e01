/*
 * Turns a flame's heat release and shape into the heat flux at a distance, and that flux into
 * probits and percentages of harm to people and equipment. FillFromFlame can seed the method row
 * from an earlier flame calculation, CheckAllParam lists what is wrong with the inputs, and
 * Calculate stores the derived values. Table, HarmAt and Descriptors read those stored values back
 * without refreshing them, so Calculate has to run again after an input changes. The row carries
 * the state between these steps, and WriteTable saves the distance table as detail rows.
 */
#include "modules/hazard/core/pipeline/HeatFlux.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/fire/FireTable.h"
#include "modules/hazard/core/fire/FlameShape.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

double value(const TMethodRow& row, const char* column)
{
    return row.Value(QLatin1String(column));
}

// An empty result marks a number that IsNumberInWorkingRange refuses. Used as a condition, the
// result tells whether a number is present, not whether it differs from 0.
std::optional<double> inRange(double v)
{
    return IsNumberInWorkingRange(v) ? std::optional<double>(v) : std::nullopt;
}

}   // namespace

// Each tenfold distance takes 0.12 off a: r = 10 gives a − 0.12 and r = 100 gives a − 0.24. The
// distance must be above 0, since the logarithm is minus infinity at 0 and NaN below it.
double AirAbsorption(double a, double r)
{
    return a - 0.12 * std::log10(r);
}

TEmitterInputs EmitterOf(const TMethodRow& row)
{
    TEmitterInputs emitter;
    emitter.Model = static_cast<int>(value(row, "CL01"));
    // Only the variant column that belongs to the chosen model is read; for the other models
    // Variant keeps its default.
    switch (static_cast<TEmitterModel>(emitter.Model)) {
    case TEmitterModel::HalfCylinders:
        emitter.Variant = static_cast<int>(value(row, "CL02"));
        break;
    case TEmitterModel::InclinedCylinder:
        emitter.Variant = static_cast<int>(value(row, "CL03"));
        break;
    case TEmitterModel::TruncatedCone:
        emitter.Variant = static_cast<int>(value(row, "CL04"));
        break;
    default:
        break;
    }
    emitter.H = value(row, "H");
    emitter.K5 = value(row, "K5");
    emitter.K6 = value(row, "K6");
    emitter.K7 = value(row, "K7");
    // M is the radius stored by Calculate, so a row must be calculated before its emitter is used.
    emitter.M = value(row, "M");
    emitter.G2 = value(row, "G2");
    return emitter;
}

// Templates are numbered in one run across models and variants, padded to two digits. Model 4 with
// direction 2 gives 9 + 2 = 11, hence heldra_calcsto11.jdbr; direction 4 gives an empty name.
QString HeatFluxTemplate(int model, int halfCylinderRays, int cylinderDirection, int conePosition)
{
    auto name = [](int number) { return QStringLiteral("heldra_calcsto%1.jdbr").arg(number, 2, 10, QLatin1Char('0')); };
    switch (model) {
    case 1:
        return name(6);
    case 2:
        return name(7);
    case 3:
        return halfCylinderRays == 1 || halfCylinderRays == 2 ? name(7 + halfCylinderRays) : QString();
    case 4:
        return cylinderDirection >= 1 && cylinderDirection <= 3 ? name(9 + cylinderDirection) : QString();
    case 5:
        return conePosition == 1 || conePosition == 2 ? name(12 + conePosition) : QString();
    default:
        return QString();
    }
}

QStringList THeatFluxMethod::Columns() const
{
    QStringList columns;
    for (const char* column : {"K1", "G2", "G1", "SF", "HISP", "WIND_SPEED", "G1_1", "WIND_TEMP", "T", "WIND_DEGREE", "K2",
                               "K3", "G", "Q0", "K4", "M", "CL01", "CL02", "CL03", "CL04", "H", "K5", "K6", "K7", "K10"})
        columns << QLatin1String(column);
    return columns;
}

// Gathers the complaints instead of stopping at the first, so they can be shown together; an empty
// list means the inputs passed.
QStringList THeatFluxMethod::CheckAllParam(const TMethodRow& row) const
{
    const double first = value(row, "WIND_TEMP");
    const double last = value(row, "T");
    const double step = value(row, "WIND_DEGREE");
    QStringList lines;
    if (last < first)
        lines << QStringLiteral("- начальная точка расчета должнв быть ближе к месту пожара чем конечная");
    // The walk needs a positive step, and the colours at least one step before the last distance.
    if (step <= 0)
        lines << QStringLiteral("- шаг расчета должен быть больше 0");
    else if (last <= step)
        lines << QStringLiteral("- конечная точка расчета должна быть дальше от места пожара чем шаг расчета");
    // Calculate divides by SF, so a zero area would leave Ef without a finite value.
    if (value(row, "SF") == 0)
        lines << QStringLiteral("- не указана площадь излучающей поверхности");
    if (value(row, "G2") == 0)
        lines << QStringLiteral("- не указан характерный размер источника выброса газа");
    switch (static_cast<int>(value(row, "CL01"))) {
    case 1:
        if (value(row, "K5") == 0)
            lines << QStringLiteral("- не указан параметр Lф1");
        if (value(row, "K6") == 0)
            lines << QStringLiteral("- не указан параметр Lф2");
        if (value(row, "H") == 0)
            lines << QStringLiteral("- не указана высота облучаемого объекта");
        break;
    case 2:
    case 4:
        // The walk may start on the edge of the flame but not inside it: G2 = 10 makes the radius
        // 5, so a start of 5 passes and 4 is refused.
        if (value(row, "G2") / 2 > first)
            lines << QStringLiteral("- начальная точка расчета должна быть за пределами факела, т.е. больше r");
        break;
    case 3:
        if (value(row, "K5") == 0)
            lines << QStringLiteral("- не указан параметр Lф1");
        if (value(row, "K6") == 0)
            lines << QStringLiteral("- не указан параметр Lф2");
        break;
    default:
        break;
    }
    return lines;
}

// G has to be stored before Q0, which reads it back. With G1 = 1000, K2 = 0.2 and SF = 50, G
// becomes 200 and Q0 becomes 4. SF must not be 0, which CheckAllParam tests.
void THeatFluxMethod::Calculate(TMethodRow& row) const
{
    row.Set(QStringLiteral("G"), value(row, "G1") * value(row, "K2"));
    row.Set(QStringLiteral("M"), value(row, "G2") / 2);
    row.Set(QStringLiteral("Q0"), value(row, "G") / value(row, "SF"));
    row.Set(QStringLiteral("K4"), HumidityCoefficient(value(row, "K1")));
}

std::vector<THeatFluxRow> THeatFluxMethod::Table(const TMethodRow& row, TEquipmentKind equipment) const
{
    const double first = value(row, "WIND_TEMP");
    const double last = value(row, "T");
    const double step = value(row, "WIND_DEGREE");
    std::vector<THeatFluxRow> table;
    // Written as a negation so that a NaN step is refused too; otherwise the loop below might
    // never pass the last distance.
    if (!(step > 0))
        return table;
    // At r = 0 the logarithm in AirAbsorption is infinite, so a walk from 0 begins one step out.
    const double start = first == 0 ? step : first;
    const double ef = value(row, "Q0");
    const double a = value(row, "K4");
    const double volume = value(row, "K10");
    const TEmitterInputs emitter = EmitterOf(row);
    const int increment = ColourIncrement((last - step) / step);
    int running = TableRed;
    for (int i = 0;; ++i) {
        // Multiplying by the index, rather than adding the step up, keeps rounding errors from
        // building over a long table.
        const double r = start + i * step;
        if (r > last)
            break;
        THeatFluxRow line;
        line.R = r;
        const double nu = AirAbsorption(a, r);
        line.Nu = std::isfinite(nu) ? std::optional<double>(nu) : std::nullopt;
        // Rows within one step of the end are green. From 10 to 100 by 10, row 10 is red, 20 to 80
        // take the running colour, and both 90 and 100 are green.
        line.Colour = r <= first ? TableRed : (last - r <= step ? TableGreen : running);
        // The running colour advances on each row, even where red or green was shown instead, so
        // the shade depends on the row's index alone.
        running = NextColour(running, increment);
        const double q = ef * nu * CountQ(emitter, r);
        if (std::isfinite(q))
            line.Q = q;
        // No flux has no probit; the row stays with its flux alone.
        if (inRange(q)) {
            const double probit = HeatExposureProbit(EscapeExposure(r), q);
            if (std::isfinite(probit)) {
                line.Probit = probit;
                line.Percent = ProbitToPercent(1, probit);
            }
            // A volume of 0 means no equipment is assessed, and its two columns stay empty.
            if (volume != 0) {
                const double equipmentProbit = EquipmentFailureProbit(equipment, q, volume);
                if (std::isfinite(equipmentProbit)) {
                    line.EquipmentProbit = equipmentProbit;
                    line.EquipmentPercent = ProbitToPercent(1, equipmentProbit);
                }
            }
        }
        table.push_back(line);
    }
    return table;
}

// Old detail rows go first, so repeated runs don't pile up. When Table comes back empty, the
// method row is left with no detail rows. Missing values are stored as null, which keeps them
// apart from a real 0.
void THeatFluxMethod::WriteTable(const TMethodRow& row, TEquipmentKind equipment) const
{
    auto optional = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    DeleteAddonsRows(row.Id);
    for (const THeatFluxRow& line : Table(row, equipment))
        InsertAddonsRow(row.Id, {{QStringLiteral("VAR1"), line.R},
                                 {QStringLiteral("VAR2"), line.Colour},
                                 {QStringLiteral("VAR3"), optional(line.Percent)},
                                 {QStringLiteral("VAR4"), optional(line.Nu)},
                                 {QStringLiteral("VAR5"), optional(line.Q)},
                                 {QStringLiteral("VAR8"), optional(line.Probit)},
                                 {QStringLiteral("VAR13"), optional(line.EquipmentProbit)},
                                 {QStringLiteral("VAR14"), optional(line.EquipmentPercent)}});
}

// Relies on Q0, K4 and M as stored in the row. A node exactly at the flame radius counts as
// outside, because the test is strict.
TNodeHarm THeatFluxMethod::HarmAt(const TMethodRow& row, double metres, double frequency) const
{
    TNodeHarm node;
    const double exposure = EscapeExposure(metres);
    double probit = 0;
    if (value(row, "G2") / 2 > metres) {
        // Inside the flame the harm is certain.
        node.Value = 1;
        // There is no computed flux inside the flame, so the probit is taken for a nominal flux of
        // 1; node.Q carries the whole frequency regardless of it.
        probit = HeatExposureProbit(exposure, 1);
        node.Q = frequency;
    } else {
        const double q = value(row, "Q0") * AirAbsorption(value(row, "K4"), metres) * CountQ(EmitterOf(row), metres);
        node.Value = std::isfinite(q) ? q : 0;
        probit = HeatExposureProbit(exposure, q);
        // The percentage is scaled back to a fraction: 50 % at a frequency of 0.0001 gives
        // 0.00005. Without a finite probit the node adds 0.
        node.Q = std::isfinite(probit) ? ProbitToPercent(1, probit) * frequency / 100 : 0;
    }
    node.Probit = std::isfinite(probit) ? probit : 0;
    return node;
}

QList<TDescriptorLine> THeatFluxMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("Ef - интенсивность излучения с единицы поверхности пламени"), QStringLiteral("кВт/м2"),
             TableRed, value(row, "Q0")}};
}

// Uses the first row the query returns and leaves the method row untouched when there is none. It
// sets inputs only, so Calculate must follow to bring G, M and Q0 into line.
bool THeatFluxMethod::FillFromFlame(TFlameSource source, const QString& accidentId, TMethodRow& row)
{
    const bool crater = source == TFlameSource::CraterFire;
    const auto rows = DM->GetRows(crater ? QStringLiteral("select G, G1, G2 from HELDRA_INFO where IDM=? and PKIND in (100, 1100)")
                                         : QStringLiteral("select ZI, ZI1, K1, ZJ, ZJ1 from HELDRA_INFO where IDM=? "
                                                          "and PKIND in (102, 1102)"),
                                  {accidentId});
    if (rows.empty())
        return false;
    const QVariantList& picked = rows.front();
    // The index follows the column order of the select above, so the two must change together.
    // Null or unreadable cells count as 0.
    auto number = [&picked](int i) {
        bool ok = false;
        const double v = picked.value(i).toDouble(&ok);
        return ok ? v : 0.0;
    };
    if (crater) {
        const double length = number(1);
        const double diameter = number(2);
        row.Set(QStringLiteral("G1"), number(0));
        row.Set(QStringLiteral("G2"), diameter);
        // The surface of the flame cylinder: both ends and the side.
        row.Set(QStringLiteral("SF"), 2 * std::numbers::pi * std::pow(diameter / 2, 2) + std::numbers::pi * diameter * length);
    } else {
        // The larger value of the two jets is taken for the diameter and, separately, for the heat
        // release, so they may come from different jets. SF is not filled here and keeps its
        // earlier value.
        row.Set(QStringLiteral("G2"), std::max(number(0), number(1)));
        row.Set(QStringLiteral("K3"), number(2));
        row.Set(QStringLiteral("G1"), std::max(number(3), number(4)));
    }
    return true;
}

}   // namespace heldra
