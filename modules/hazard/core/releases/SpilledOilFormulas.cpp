/*
 * Finds the spilled mass either as volume times density or as the outflow until shut-off plus the
 * liquid left in the pipe, and writes it to K3 in both cases.
 */
#include "modules/hazard/core/releases/SpilledOilFormulas.h"

#include <cmath>

namespace heldra {

void ComputeSpilledOil(TMethodRow& row, double sectionsLength)
{
    const double density = row.Value(QStringLiteral("K2"));
    const int method = static_cast<int>(row.Value(QStringLiteral("CL01")));
    if (method == 1) {
        row.Set(QStringLiteral("K3"), row.Value(QStringLiteral("K1")) * density);
        return;
    }
    if (method != 2)
        return;
    constexpr double QuarterPi = 0.7853981633974483;
    const double diameter = row.Value(QStringLiteral("D"));
    const double head = row.Value(QStringLiteral("H")) * 9.81 * density;
    const double flow = row.Value(QStringLiteral("K4")) * QuarterPi * diameter * diameter * std::sqrt(2 * density * head);
    row.Set(QStringLiteral("P"), head);
    row.Set(QStringLiteral("G"), flow);
    // Both terms are masses: time times flow, and the pipe's cross-section times sectionsLength
    // times density.
    row.Set(QStringLiteral("K3"), row.Value(QStringLiteral("T")) * flow + diameter * QuarterPi * diameter * sectionsLength * density);
}

}   // namespace heldra
