#include "modules/hazard/core/fire/SpillFire.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/fire/FireTable.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

constexpr double G = 9.81;

std::optional<double> valid(double value)
{
    return IsNumberInWorkingRange(value) ? std::optional<double>(value) : std::nullopt;
}

// An input that drives a correlation out of its domain (no wind, no burning) gives 0, never an
// infinite value to store.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0;
}

void setValid(TMethodRow& row, const char* column, const std::optional<double>& value)
{
    if (value && IsNumberInWorkingRange(*value))
        row.Set(QLatin1String(column), *value);
    else
        row.Clear(QLatin1String(column));
}

}   // namespace

double SpillFlameTilt(double dimensionlessWind)
{
    if (dimensionlessWind < 0.6)
        return 0;
    return std::acos(0.75 * std::pow(dimensionlessWind, -0.49)) * 180 / std::numbers::pi;
}

QStringList TSpillFire::Columns() const
{
    QStringList columns;
    for (const char* column : {"G1_1", "G1_2", "G2_1", "H", "G", "CL01", "G2_2", "G2", "C0", "K1", "K9", "K10", "K11",
                               "WIND_DEGREE", "G1", "X", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "V", "K16", "QE1",
                               "WIND_TEMP", "T", "WIND_SPEED", "CL02", "K15", "K17"})
        columns << QLatin1String(column);
    return columns;
}

QStringList TSpillFire::CheckAllParam(const TMethodRow& row) const
{
    QStringList lines;
    if (row.Value(QStringLiteral("G1_2")) == 0)
        lines << QStringLiteral("- не указана плотность разлившейся жидкости");
    if (row.Value(QStringLiteral("K10")) == 0)
        lines << QStringLiteral("- не указана плотность пара");
    if (row.Value(QStringLiteral("K9")) == 0)
        lines << QStringLiteral("- не указана плотность воздуха");
    return lines;
}

QString TSpillFire::CheckAllParamText(const QStringList& lines)
{
    return QStringLiteral("Расчет не выполнен т.к.:\r\n") + lines.join(QStringLiteral("\r\n"));
}

bool TSpillFire::Calculate(TMethodRow& row) const
{
    if (!CheckAllParam(row).isEmpty())
        return false;
    CalcFlame(row);
    SaveMethodRow(row);
    CalcFq(row);
    return true;
}

void TSpillFire::CalcFlame(TMethodRow& row) const
{
    const double mass = row.Value(QStringLiteral("G1_1"));
    const double density = row.Value(QStringLiteral("G1_2"));
    const double tray = row.Value(QStringLiteral("G2_1"));
    row.Set(QStringLiteral("H"), density == 0 || tray == 0 ? 0 : mass / (density * tray));
    // The spill spreads to a layer of 0.05 m.
    const double area = mass / (density * 0.05);
    row.Set(QStringLiteral("G"), area);
    const int mode = static_cast<int>(std::lround(row.Value(QStringLiteral("CL01"))));
    if (mode == 1)
        row.Set(QStringLiteral("G2"), 2 * row.Value(QStringLiteral("G2_2")));
    else if (mode == 2)
        row.Set(QStringLiteral("G2"), std::sqrt(4 * area / std::numbers::pi));
    const double d = row.Value(QStringLiteral("G2"));
    const double burning = row.Value(QStringLiteral("K1"));
    const double wind = d == 0 ? 0
                               : finiteOrZero(row.Value(QStringLiteral("C0"))
                                              * std::pow(burning * G * d / row.Value(QStringLiteral("K10")), -1.0 / 3));
    row.Set(QStringLiteral("K11"), wind);
    row.Set(QStringLiteral("WIND_DEGREE"), SpillFlameTilt(wind));
    const double length =
        d == 0 ? 0
               : finiteOrZero(55 * std::pow(wind, -0.21)
                              * std::pow(burning / (row.Value(QStringLiteral("K9")) * std::sqrt(G * d)), 0.67) * d);
    row.Set(QStringLiteral("G1"), length);
}

TSpillFactors TSpillFire::CalcForX(const TMethodRow& row, double r) const
{
    const double d = row.Value(QStringLiteral("G2"));
    TSpillFactors f;
    f.Tau = FlameTransmittance(r, d);
    const TCylinderFactors cylinder = UprightFlameFactors(row.Value(QStringLiteral("G1")), d, r);
    f.h = cylinder.h;
    f.S = cylinder.S;
    f.A = cylinder.A;
    f.B = cylinder.B;
    if (f.S > 1) {
        if (!cylinder.Valid)
            return f;
        f.Fv = cylinder.Fv;
        f.Fh = cylinder.Fh;
    } else if (f.S == 0) {
        f.Fv = 0;
        f.Fh = 0;
    } else {
        return f;
    }
    f.Fq = std::sqrt(*f.Fv * *f.Fv + *f.Fh * *f.Fh);
    f.Q = row.Value(QStringLiteral("V")) * *f.Fq * f.Tau;
    return f;
}

void TSpillFire::CalcFq(TMethodRow& row) const
{
    const double x = row.Value(QStringLiteral("X"));
    const TSpillFactors f = CalcForX(row, x);
    row.Set(QStringLiteral("K2"), f.h);
    row.Set(QStringLiteral("K3"), f.S);
    row.Set(QStringLiteral("K4"), f.A);
    row.Set(QStringLiteral("K5"), f.B);
    setValid(row, "K6", f.Fv);
    setValid(row, "K7", f.Fh);
    setValid(row, "K8", f.Fq);
    row.Set(QStringLiteral("K16"), f.Tau);
    setValid(row, "QE1", f.Q);
    if (row.Value(QStringLiteral("WIND_TEMP")) == 0)
        row.Set(QStringLiteral("WIND_TEMP"), row.Value(QStringLiteral("G2")));
    SaveMethodRow(row);
    WriteTable(row);
}

std::vector<TSpillTableRow> TSpillFire::DistanceTable(const TMethodRow& row) const
{
    std::vector<TSpillTableRow> rows;
    const double start = row.Value(QStringLiteral("WIND_TEMP"));
    const double end = row.Value(QStringLiteral("T"));
    const double step = row.Value(QStringLiteral("WIND_SPEED"));
    const double volume = row.Value(QStringLiteral("K17"));
    if (end == 0 || !(step > 0) || start >= end)
        return rows;
    const int increment = ColourIncrement((end - start) / step);
    int colour = TableRed;
    for (double r = start; r <= end; r += step) {
        TSpillTableRow line;
        line.R = r;
        const TSpillFactors f = CalcForX(row, r);
        line.Tau = f.Tau;
        line.Q = f.Q ? valid(*f.Q) : std::nullopt;
        line.Colour = start >= r ? TableRed : (end - r > step ? colour : TableGreen);
        const double t = r / 5 + 5;
        line.Probit = t != 0 && line.Q ? HeatExposureProbit(t, *line.Q) : 0;
        line.Percent = ProbitToPercent(1, line.Probit);
        if (volume != 0 && line.Q) {
            line.EquipmentProbit = EquipmentFailureProbit(Equipment, *line.Q, volume);
            line.EquipmentPercent = ProbitToPercent(1, *line.EquipmentProbit);
        }
        rows.push_back(line);
        colour = NextColour(colour, increment);
    }
    return rows;
}

bool TSpillFire::WriteTable(const TMethodRow& row) const
{
    const std::vector<TSpillTableRow> rows = DistanceTable(row);
    if (rows.empty())
        return false;
    DeleteAddonsRows(row.Id);
    const auto orNull = [](const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); };
    for (const TSpillTableRow& line : rows)
        InsertAddonsRow(row.Id, {{QStringLiteral("VAR1"), line.R},           {QStringLiteral("VAR2"), line.Colour},
                                 {QStringLiteral("VAR4"), line.Tau},         {QStringLiteral("VAR5"), orNull(line.Q)},
                                 {QStringLiteral("VAR8"), line.Probit},      {QStringLiteral("VAR3"), line.Percent},
                                 {QStringLiteral("VAR13"), orNull(line.EquipmentProbit)},
                                 {QStringLiteral("VAR14"), orNull(line.EquipmentPercent)}});
    return true;
}

}   // namespace heldra
