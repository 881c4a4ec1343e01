#include "modules/hazard/core/fire/FlameShape.h"

#include "modules/hazard/core/kernels/ViewFactors.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

constexpr long double G = 9.81L;

int whole(const TMethodRow& row, const char* column)
{
    return static_cast<int>(std::lround(row.Value(QLatin1String(column))));
}

// A value a formula gives outside its domain (a zero divisor, a root of a negative) is stored as 0.
double finiteOrZero(long double value)
{
    return std::isfinite(value) ? static_cast<double>(value) : 0;
}

}   // namespace

double HumidityCoefficient(double humidity)
{
    if (humidity <= 20)
        return 1.0;
    return humidity <= 50 ? 0.96 : 0.92;
}

QStringList TFlameShape::Columns() const
{
    QStringList columns;
    for (const char* column : {"K10", "K11", "K12", "K13", "CL05", "G2", "M", "CL06", "WIND_SPEED", "G1_1", "K9", "HISP",
                               "K14", "K15", "K16", "K26", "K25", "K24", "K1", "K4", "G1", "K2", "G", "SF", "Q0", "K3",
                               "CL01", "CL02", "CL03", "CL04", "K5", "K6", "K7", "H", "WIND_TEMP", "T", "WIND_DEGREE"})
        columns << QLatin1String(column);
    return columns;
}

QStringList TFlameShape::CheckAllParam(const TMethodRow& row) const
{
    const int shape = whole(row, "CL01");
    const bool parts = shape == 1 || shape == 3;
    QStringList lines;
    if (row.Value(QStringLiteral("T")) < row.Value(QStringLiteral("WIND_TEMP")))
        lines << QStringLiteral("- начальная точка расчета должнв быть ближе к месту пожара чем конечная");
    if (row.Value(QStringLiteral("SF")) == 0)
        lines << QStringLiteral("- не указана площадь излучающей поверхности");
    if (row.Value(QStringLiteral("G2")) == 0)
        lines << QStringLiteral("- не указан характерный размер источника выброса газа");
    if (parts && row.Value(QStringLiteral("K5")) == 0)
        lines << QStringLiteral("- не указан параметр Lф1");
    if (parts && row.Value(QStringLiteral("K6")) == 0)
        lines << QStringLiteral("- не указан параметр Lф2");
    if (shape == 1 && row.Value(QStringLiteral("H")) == 0)
        lines << QStringLiteral("- не указана высота облучаемого объекта");
    if ((shape == 2 || shape == 4) && row.Value(QStringLiteral("G2")) / 2 > row.Value(QStringLiteral("WIND_TEMP")))
        lines << QStringLiteral("- начальная точка расчета должна быть за пределами факела, т.е. больше r");
    return lines;
}

QString TFlameShape::CheckAllParamText(const QStringList& lines)
{
    return QStringLiteral("Расчет не выполнен т.к.:\r\n") + lines.join(QStringLiteral("\r\n"));
}

void TFlameShape::CalcDekv(TMethodRow& row) const
{
    long double d = 0;
    switch (whole(row, "CL05")) {
    case 1: {
        const long double layer = row.Value(QStringLiteral("K11"));
        if (layer != 0)
            d = std::sqrt(4 * static_cast<long double>(row.Value(QStringLiteral("K10"))) / (std::numbers::pi_v<long double> * layer));
        break;
    }
    case 2: {
        const long double perimeter = row.Value(QStringLiteral("K12"));
        if (perimeter != 0)
            d = 4 * static_cast<long double>(row.Value(QStringLiteral("K13"))) / perimeter;
        break;
    }
    default:
        return;
    }
    row.Set(QStringLiteral("G2"), finiteOrZero(d));
    row.Set(QStringLiteral("M"), finiteOrZero(d / 2));
}

void TFlameShape::CalcLF(TMethodRow& row) const
{
    const long double d = row.Value(QStringLiteral("G2"));
    const long double burning = row.Value(QStringLiteral("G1_1"));
    const long double air = row.Value(QStringLiteral("K9"));
    const long double froude = burning / (air * std::sqrt(G * d));
    switch (whole(row, "CL06")) {
    case 1:
        row.Set(QStringLiteral("K15"), finiteOrZero(42 * d * std::pow(froude, 0.61L)));
        row.Set(QStringLiteral("K14"), 0);
        break;
    case 2: {
        const long double uStar =
            d == 0 ? 0 : row.Value(QStringLiteral("WIND_SPEED")) * std::pow(burning * G * d / row.Value(QStringLiteral("HISP")), -1.0L / 3);
        row.Set(QStringLiteral("K14"), finiteOrZero(uStar));
        row.Set(QStringLiteral("K15"), finiteOrZero(55 * d * std::pow(uStar, 0.21L) * std::pow(froude, 0.67L)));
        break;
    }
    default:
        break;
    }
    const long double uStar = row.Value(QStringLiteral("K14"));
    row.Set(QStringLiteral("K16"), uStar >= 1 ? finiteOrZero(std::acos(std::pow(uStar, -0.5L)) * 180 / std::numbers::pi_v<long double>) : 0);
}

void TFlameShape::CalcRStar(TMethodRow& row) const
{
    const long double wind = row.Value(QStringLiteral("WIND_SPEED"));
    const long double base = wind * wind / (G * row.Value(QStringLiteral("G2")));
    row.Set(QStringLiteral("K26"), finiteOrZero(1.5L * row.Value(QStringLiteral("M")) * std::pow(base, 0.069L)));
}

void TFlameShape::CalcDerived(TMethodRow& row) const
{
    const long double burning = row.Value(QStringLiteral("G1_1"));
    row.Set(QStringLiteral("K24"),
            finiteOrZero(static_cast<long double>(row.Value(QStringLiteral("K25"))) * row.Value(QStringLiteral("K11")) / burning));
    const long double radiated = static_cast<long double>(row.Value(QStringLiteral("G1"))) * row.Value(QStringLiteral("K2"));
    row.Set(QStringLiteral("G"), finiteOrZero(radiated));
    row.Set(QStringLiteral("Q0"), finiteOrZero(radiated / row.Value(QStringLiteral("SF"))));
    row.Set(QStringLiteral("K4"), HumidityCoefficient(row.Value(QStringLiteral("K1"))));
}

double TFlameShape::CountQ(const TMethodRow& row, int emitterType, double x) const
{
    TEmitterInputs inputs;
    inputs.Model = emitterType;
    inputs.Variant = emitterType == 3 ? whole(row, "CL02") : emitterType == 4 ? whole(row, "CL03") : whole(row, "CL04");
    inputs.H = row.Value(QStringLiteral("H"));
    inputs.K5 = row.Value(QStringLiteral("K5"));
    inputs.K6 = row.Value(QStringLiteral("K6"));
    inputs.K7 = row.Value(QStringLiteral("K7"));
    inputs.M = row.Value(QStringLiteral("M"));
    inputs.G2 = row.Value(QStringLiteral("G2"));
    const long double nu = row.Value(QStringLiteral("K4")) - 0.12L * std::log10(static_cast<long double>(x));
    return finiteOrZero(row.Value(QStringLiteral("Q0")) * nu * heldra::CountQ(inputs, x));
}

std::vector<TFlameShapeRow> TFlameShape::DistanceTable(const TMethodRow& row) const
{
    std::vector<TFlameShapeRow> rows;
    const double first = row.Value(QStringLiteral("WIND_TEMP"));
    const double step = row.Value(QStringLiteral("WIND_DEGREE"));
    const double end = row.Value(QStringLiteral("T"));
    if (!(step > 0))
        return rows;
    const double start = first == 0 ? step : first;
    const int increment = ColourIncrement((end - step) / step);
    const int shape = whole(row, "CL01");
    const double a = row.Value(QStringLiteral("K4"));
    int colour = TableRed;
    for (double x = start; x <= end; x += step) {
        TFlameShapeRow line;
        line.X = x;
        const double nu = a - 0.12 * std::log10(x);
        if (std::isfinite(nu))
            line.Nu = nu;
        line.Q = CountQ(row, shape, x);
        line.Colour = x <= first ? TableRed : (step < end - x ? colour : TableGreen);
        rows.push_back(line);
        colour = NextColour(colour, increment);
    }
    return rows;
}

QList<TFireMessage> TFlameShape::Calculate(TMethodRow& row) const
{
    if (const QStringList failed = CheckAllParam(row); !failed.isEmpty())
        return {TFireMessage{CheckAllParamText(failed), true}};
    CalcDekv(row);
    CalcLF(row);
    CalcRStar(row);
    CalcDerived(row);
    SaveMethodRow(row);
    if (!(row.Value(QStringLiteral("WIND_DEGREE")) > 0))
        return {TFireMessage{NonPositiveStepText}};
    DeleteAddonsRows(row.Id);
    for (const TFlameShapeRow& line : DistanceTable(row))
        InsertAddonsRow(row.Id, {{QStringLiteral("VAR1"), line.X},
                                 {QStringLiteral("VAR2"), line.Colour},
                                 {QStringLiteral("VAR4"), line.Nu ? QVariant(*line.Nu) : QVariant()},
                                 {QStringLiteral("VAR5"), line.Q}});
    return {};
}

}   // namespace heldra
