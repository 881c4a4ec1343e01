/*
 * Tabulates how the pressure of an explosion in a buried tank falls with distance. The check comes
 * first, since the table relies on positive thickness, volume, densities and step. The table
 * function then walks the distances, colours the rows and leaves the first pressure in QE1 of the
 * method row, from which the report line takes it.
 */
#include "modules/hazard/core/shockwave/UndergroundTank.h"

#include <cmath>

namespace heldra {

QStringList UndergroundTankCheck(const TMethodRow& row)
{
    QStringList lines;
    CheckLine(lines, Input(row, "H") <= 0, QStringLiteral("- толщина слоя грунта должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "V") <= 0, QStringLiteral("- объем резервуара должен быть отличен от нуля"));
    CheckLine(lines, Input(row, "WIND_TEMP") <= 0, QStringLiteral("- граница расчета должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "WIND_DEGREE") >= Input(row, "WIND_TEMP"),
              QStringLiteral("- граница расчета должна быть больше шага расчета"));
    // A step that is not positive would keep the distance loop from ever reaching the limit.
    CheckLine(lines, Input(row, "WIND_DEGREE") <= 0, QStringLiteral("- шаг расчета должен быть отличен от нуля"));
    CheckLine(lines, Input(row, "K1") <= 0, QStringLiteral("- толщина стенок резервуара должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "K2") <= 0, QStringLiteral("- плотность грунта должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "K3") <= 0,
              QStringLiteral("- плотность материала стенок резервуара должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "K4") <= 0, QStringLiteral("- эмпирический коэффициент должен быть отличен от нуля"));
    return lines;
}

TUndergroundTankTable UndergroundTankRows(TMethodRow& row)
{
    const double volumeRoot = std::cbrt(Input(row, "V"));
    // The tank wall counts as an extra layer of soil of the same mass per area. With V = 1000, H =
    // 1, K1 = 0.1, K3 = 8000 and K2 = 1600 the layer is 1 + 0.5, so b = 10 / 1.5, about 6.67.
    const double b = volumeRoot / (Input(row, "H") + Input(row, "K1") * Input(row, "K3") / Input(row, "K2"));
    const double a = 37.5 * Input(row, "K4") * Input(row, "K5");
    const double step = Input(row, "WIND_DEGREE");
    const double limit = Input(row, "WIND_TEMP");
    // The colour scale is counted from 0, although the rows start at the soil thickness H.
    TWaveColours colours(limit, step);
    TUndergroundTankTable table;
    for (double r = Input(row, "H"); r <= limit; r += step, colours.Advance()) {
        const double pressure = a * std::cbrt(b) * std::pow(volumeRoot / r, 2.07);
        // A negative volume, for one, gives a negative base, and its power 2.07 is not a number.
        if (std::isnan(pressure)) {
            table.Broken = true;
            break;
        }
        // For positive inputs the pressure falls as r grows, so the first row holds the maximum
        // that the report line shows.
        if (table.Rows.isEmpty())
            row.Set(QStringLiteral("QE1"), pressure);
        table.Rows.append({r, colours.At(r), {{QStringLiteral("VAR4"), pressure}}});
    }
    return table;
}

QList<TDescriptorLine> UndergroundTankDescriptors(const TMethodRow& row)
{
    return {{1, QStringLiteral("Максимальное избыточное давление:"), QStringLiteral("кПа."), WindowBackgroundColour,
             Input(row, "QE1"), 3}};
}

QStringList TUndergroundTankMethod::Columns() const
{
    return {QStringLiteral("V"), QStringLiteral("H"), QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"),
            QStringLiteral("K4"), QStringLiteral("K5"), QStringLiteral("WIND_TEMP"), QStringLiteral("WIND_DEGREE"),
            QStringLiteral("QE1")};
}

}   // namespace heldra
