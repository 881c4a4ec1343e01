/*
 * Computes a yearly total M and a per-second total G for one input row, then divides both among
 * the pollutants. Both calculations multiply surface or throughput, specific emission and
 * coefficients into an hourly amount, convert it twice and hand the result to split, so the totals
 * have to be set before that call.
 */
#include "modules/methods/core/WaterTreatmentCalc.h"

#include "modules/methods/core/MDM.h"

#include "shared/data/ObFunc.h"

#include <cmath>

namespace methodbook {

namespace {

// Shares of 0 or less add no pollutant. The factor scales only the accumulated portions; out.G and
// out.M keep the full total.
void split(TWaterResult& out, const std::vector<TWaterShare>& shares, const std::function<double(int)>& factor)
{
    for (const TWaterShare& share : shares)
        if (share.Konc > 0)
            out.Accumulate(share.Kdzv, out.G * share.Konc / 100 * factor(share.Kdzv),
                           out.M * share.Konc / 100 * factor(share.Kdzv));
}

}   // namespace

int CoverageStep(int percent)
{
    // Dividing by 5.0 keeps the fraction for the rounding: 12 gives 2.4 and so 10, 13 gives 2.6
    // and so 15.
    return static_cast<int>(std::lround(percent / 5.0)) * 5;
}

double CoverageCoefficient(int percent)
{
    return RoundDigits(DM->GetFSQL(QStringLiteral("select K1 from FILTRK1SPR where PR = :PR"), {percent}), 2);
}

double TreatmentSpecificEmission(int tip)
{
    return tip == 1 ? 0.14 : tip == 2 ? 0.167 : 0.104;
}

TWaterResult CalculateTreatment(const TInputRow& row, double k1, double k3, const std::vector<TWaterShare>& shares)
{
    TWaterResult out;
    out.Qi = TreatmentSpecificEmission(row.Int(QStringLiteral("TIP")));
    out.K1 = k1;
    const int kind = row.Int(QStringLiteral("VID"));
    double k;
    // Only one of K2 and K3 takes part; the other stays 0 in the result.
    if (kind == TreatmentOilTraps)
        k = out.K2 = SideCoverCoefficient(row.Flag(QStringLiteral("ISZAKR")));
    else
        k = out.K3 = k3;
    const double surface = row(QStringLiteral("PL")) * out.Qi * out.K1 * k;
    // An hourly amount of 3.6 with VR 1000 gives M = 3.6 and G = 1.
    out.M = surface * row(QStringLiteral("VR")) / 1000;
    out.G = surface * 1000 / 3600;
    split(out, shares, [kind](int code) {
        if (kind != TreatmentBiological)
            return 1.0;
        return (code == 333 ? 0.11 : code == 1071 ? 0.021 : 3.8) / 100;
    });
    return out;
}

TWaterResult CalculateRecycledWater(const TInputRow& row, double qi, double k1, const std::vector<TWaterShare>& shares)
{
    TWaterResult out;
    out.Qi = qi;
    // Cooling towers go by PR instead of the surface, so K1 and K2 stay 0.
    if (row.Int(QStringLiteral("VID")) == RecycledCoolingTowers) {
        out.M = row(QStringLiteral("PR")) * qi * row(QStringLiteral("VR")) / 1000;
        out.G = row(QStringLiteral("PR")) * qi * 1000 / 3600;
    } else {
        out.K1 = k1;
        out.K2 = SideCoverCoefficient(row.Flag(QStringLiteral("ISZAKR")));
        const double surface = row(QStringLiteral("PL")) * qi * out.K1 * out.K2;
        out.M = surface * row(QStringLiteral("VR")) / 1000;
        out.G = surface * 1000 / 3600;
    }
    split(out, shares, [](int) { return 1.0; });
    return out;
}

}   // namespace methodbook
