#include "modules/hazard/core/fire/JetFire.h"

#include "modules/hazard/core/fire/FireTable.h"

#include <cmath>

namespace heldra {

namespace {

double wrapBearing(double degrees)
{
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}   // namespace

double JetLengthCoefficient(int outflowKind)
{
    switch (outflowKind) {
    case 1:
        return 12.5;
    case 2:
        return 13.5;
    case 3:
    case 4:
        return 15;
    default:
        return 0;
    }
}

bool IsJetRadiationCode(int methodCode)
{
    return methodCode == 12 || methodCode == 1012;
}

TJetSectors JetSectors(double bearing)
{
    const double f = bearing >= 360 ? bearing - 360 : bearing;
    return {wrapBearing(f - 15), wrapBearing(f + 15), wrapBearing(f - 22.5), wrapBearing(f + 22.5)};
}

QStringList TJetFire::Columns() const
{
    return {QStringLiteral("CL01"),      QStringLiteral("CL02"),        QStringLiteral("CL03"), QStringLiteral("N"),
            QStringLiteral("K1"),        QStringLiteral("QE1"),         QStringLiteral("QE2"),  QStringLiteral("V"),
            QStringLiteral("WIND_TEMP"), QStringLiteral("T"),           QStringLiteral("WIND_DEGREE"),
            QStringLiteral("WIND_SPEED"), QStringLiteral("ANGLE_DELTA"), QStringLiteral("MAP_STEP"),
            QStringLiteral("LEFT_"),     QStringLiteral("TOP_")};
}

void TJetFire::CalcFlame(TMethodRow& row) const
{
    if (std::lround(row.Value(QStringLiteral("CL02"))) != 5)
        row.Set(QStringLiteral("QE1"), row.Value(QStringLiteral("N")) * std::pow(row.Value(QStringLiteral("K1")), 0.4));
    row.Set(QStringLiteral("QE2"), 0.15 * row.Value(QStringLiteral("QE1")));
}

TFlameRadiation TJetFire::CalcForX(const TMethodRow& row, double x) const
{
    return TiltedFlameRadiation(row.Value(QStringLiteral("QE1")), row.Value(QStringLiteral("QE2")),
                                row.Value(QStringLiteral("V")), x, 0);
}

QStringList TJetFire::CheckParams(const TMethodRow& row) const
{
    QStringList lines;
    if (row.Value(QStringLiteral("QE2")) == 0)
        lines << QStringLiteral("Df - ширина факела");
    if (row.Value(QStringLiteral("QE1")) == 0)
        lines << QStringLiteral("Lf - длина факела");
    return lines;
}

QString TJetFire::CheckParamsText(const QStringList& lines)
{
    return QStringLiteral("Необходимо расчитать значения следующих параметров:\r\n") + lines.join(QStringLiteral("\r\n"));
}

std::vector<TJetTableRow> TJetFire::RadiationTable(const TMethodRow& row) const
{
    std::vector<TJetTableRow> rows;
    const double width = row.Value(QStringLiteral("QE2"));
    const double ef = row.Value(QStringLiteral("V"));
    double step = row.Value(QStringLiteral("WIND_DEGREE"));
    if (step < 0 || ef == 0 || width == 0)
        return rows;
    double first = row.Value(QStringLiteral("WIND_TEMP"));
    double last = row.Value(QStringLiteral("T"));
    first = std::max(first, std::nearbyint(width / 2));
    if (step == 0)
        step = 1;
    if (last == 0)
        last = 2 * width + 1;
    for (double x = first; x <= last; x += step) {
        const TFlameRadiation radiation = CalcForX(row, x);
        if (radiation.Q >= 0)
            rows.push_back({x, radiation.Tau, radiation.Q});
    }
    return rows;
}

TJetTableOutcome TJetFire::CalcHR(const TMethodRow& row) const
{
    if (!CheckParams(row).isEmpty())
        return TJetTableOutcome::CheckFailed;
    if (row.Value(QStringLiteral("WIND_DEGREE")) < 0)
        return TJetTableOutcome::NegativeStep;
    DeleteAddonsRows(row.Id);
    for (const TJetTableRow& line : RadiationTable(row))
        InsertAddonsRow(row.Id, {{QStringLiteral("VAR1"), line.X}, {QStringLiteral("VAR4"), line.Tau},
                                 {QStringLiteral("VAR5"), line.Q}});
    return TJetTableOutcome::Built;
}

TJetTableOutcome TJetFire::Calculate(TMethodRow& row) const
{
    CalcFlame(row);
    SaveMethodRow(row);
    if (std::lround(row.Value(QStringLiteral("CL01"))) == 2 && IsJetRadiationCode(row.MethodCode))
        return CalcHR(row);
    return TJetTableOutcome::NoTable;
}

bool TJetFire::ShowsHeatZone(const TMethodRow& row) const
{
    return std::lround(row.Value(QStringLiteral("CL01"))) == 1 && IsJetRadiationCode(row.MethodCode);
}

}   // namespace heldra
