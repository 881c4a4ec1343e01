#include "modules/hazard/core/shockwave/ExplosionEstimate.h"

#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <cmath>

namespace heldra {

double EstimatePressure(double ambientPressure, double specificEnergy, double gasMass, double distance)
{
    const double m = 0.0605 * std::cbrt(1000 * specificEnergy * gasMass / distance);
    return ambientPressure * (0.8 * m + 2.2 * m * m + 1.2 * m * m * m);
}

QStringList ExplosionEstimateCheck(const TMethodRow& row, int mode)
{
    QStringList lines;
    CheckLine(lines, Input(row, "METEO_PPA") <= 0,
              QStringLiteral("- значение атмосферного давления должно быть отличным от нуля"));
    CheckLine(lines, Input(row, "Q0") <= 0,
              QStringLiteral("- удельная энергия взрыва стехиометрической смеси газа с воздухом должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "K3") <= 0, QStringLiteral("- масса газа должна быть отлична от нуля"));
    if (mode == 1) {
        CheckLine(lines, Input(row, "WIND_TEMP") <= 0, QStringLiteral("- граница расчета должна быть отлична от нуля"));
        CheckLine(lines, Input(row, "WIND_DEGREE") <= 0, QStringLiteral("- шаг расчета должен быть отличен от нуля"));
    } else {
        CheckLine(lines, Input(row, "K1") <= 0, QStringLiteral("- не указано избыточное давление"));
    }
    return lines;
}

QList<TWaveRow> ExplosionEstimateRows(const TMethodRow& row)
{
    const double step = Input(row, "WIND_DEGREE");
    const double limit = Input(row, "WIND_TEMP");
    TWaveColours colours(limit, step);
    QList<TWaveRow> rows;
    for (double r = step; r <= limit; r += step, colours.Advance())
        rows.append({r, colours.At(r),
                     {{QStringLiteral("VAR4"),
                       EstimatePressure(Input(row, "METEO_PPA"), Input(row, "Q0"), Input(row, "K3"), r)}}});
    return rows;
}

std::optional<int> GivenPressureDistance(const TMethodRow& row)
{
    const double given = Input(row, "K1");
    const auto pressureAt = [&](int r) {
        return EstimatePressure(Input(row, "METEO_PPA"), Input(row, "Q0"), Input(row, "K3"), r);
    };
    if (given > pressureAt(1))
        return std::nullopt;
    // The pressure falls with the distance and K1 > 0, so the search ends.
    int r = 1;
    while (!(pressureAt(r) < given))
        ++r;
    return r;
}

QStringList TExplosionEstimateMethod::Columns() const
{
    return {QStringLiteral("CL01"), QStringLiteral("METEO_PPA"), QStringLiteral("Q0"), QStringLiteral("K3"),
            QStringLiteral("WIND_TEMP"), QStringLiteral("WIND_DEGREE"), QStringLiteral("K1"), QStringLiteral("K2")};
}

QStringList TExplosionEstimateMethod::CheckAllParam(const TMethodRow& row) const
{
    return ExplosionEstimateCheck(row, static_cast<int>(Input(row, "CL01")));
}

}   // namespace heldra
