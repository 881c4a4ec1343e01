/*
 * Works out emissions from leaking pump seals and from leaking valve and flange connections. In
 * both calculations a product of counts, leak rates and hours gives tonnes a year, PerSecond turns
 * that back into grams a second, and each pollutant takes its percentage of both. The text and
 * number functions translate between the stored factors and the wording of the boxes; an unknown
 * text becomes 0, which CalculatePumps then replaces by its default.
 */
#include "modules/methods/core/LeakCalc.h"

#include <algorithm>
#include <cmath>

namespace methodbook {

const std::vector<int>& DefaultLeakPollutants()
{
    static const std::vector<int> codes = {415, 416, 2754, 602, 621, 616, 333};
    return codes;
}

namespace {

// The first letter is a Latin C, as the stored calculations and the templates have it.
const QString PackedGland = QStringLiteral("Cальниковое");
const QString FaceSeal = QStringLiteral("Торцовое");
const QString DoubleFaceSeal = QStringLiteral("Двойное торцовое или безсальниковое");
const QString LightHydrocarbons = QStringLiteral("Легкие жидкие углеводороды");
const QString HeavyHydrocarbons = QStringLiteral("Тяжелые углеводороды");

// Tonnes a year and grams a second of a leak over the hours of work.
double PerSecond(double tonnes, double hours) { return tonnes * 1e6 / (hours * 3600); }

}   // namespace

QString SealTypeText(double tupl)
{
    switch (std::llround(tupl * 100)) {
    case 2222: return FaceSeal;
    case 556: return DoubleFaceSeal;
    default: return PackedGland;
    }
}

QString PumpMediumText(double tenv)
{
    return std::llround(tenv * 1000) == 226 ? HeavyHydrocarbons : LightHydrocarbons;
}

double SealTypeNumber(const QString& text)
{
    if (text == PackedGland)
        return PackedGlandLeak;
    if (text == FaceSeal)
        return FaceSealLeak;
    return text == DoubleFaceSeal ? DoubleFaceSealLeak : 0.0;
}

double PumpMediumNumber(const QString& text)
{
    if (text == LightHydrocarbons)
        return LightHydrocarbonShare;
    return text == HeavyHydrocarbons ? HeavyHydrocarbonShare : 0.0;
}

TPumpResult CalculatePumps(const TInputRow& row, const std::vector<TLeakContent>& contents)
{
    TPumpResult out;
    double tupl = row(QStringLiteral("TUPL")), tenv = row(QStringLiteral("TENV"));
    // The negated test also catches NaN. The assignment inside the call makes this run use the
    // default while RowChanges hands it back for the row.
    if (!(tupl > 0))
        out.RowChanges.insert(QStringLiteral("TUPL"), tupl = PackedGlandLeak);
    if (!(tenv > 0))
        out.RowChanges.insert(QStringLiteral("TENV"), tenv = LightHydrocarbonShare);
    const double hours = row(QStringLiteral("VR"));
    // The factor 3.6e-6 is 3600 seconds an hour over 1e9 milligrams a tonne. A product of 24.8
    // mg/s over 1000 hours gives 0.08928 t, and PerSecond returns 0.0248 g/s.
    out.G = row(QStringLiteral("CIST")) * tupl * tenv * row(QStringLiteral("CUPL")) * hours * 3.6e-6;
    // Zero hours end here, before PerSecond would divide by them; Shares stays empty in that case.
    if (!(out.G > 0)) {
        out.G = 0;
        return out;
    }
    out.M = PerSecond(out.G, hours);
    for (const TLeakContent& content : contents) {
        TLeakShare share{content.Kdzv, 0, 0};
        if (content.Pr > 0) {
            share.TonnesPerYear = out.G * content.Pr / 100;
            share.GramsPerSecond = out.M * content.Pr / 100;
            out.Add(content.Kdzv, share.GramsPerSecond, share.TonnesPerYear);
        }
        out.Shares.push_back(share);
    }
    return out;
}

TValveResult CalculateValves(const TInputRow& row, const std::vector<TConnectionType>& types,
                             const std::vector<TLeakContent>& contents)
{
    TValveResult out;
    const double hours = row(QStringLiteral("VR"));
    for (const TConnectionType& type : types) {
        if (!type.HasFactors)
            continue;
        // Type.Count is multiplied by CIST, so it counts connections per unit. A zero factor or
        // zero hours makes g 0 and the type is skipped before the division.
        const double g = type.Kg * type.Kx * row(QStringLiteral("CIST")) * type.Count * hours * 3.6e-6;
        if (!(g > 0))
            continue;
        const double m = PerSecond(g, hours);
        for (const TLeakContent& content : contents) {
            if (!(content.Pr > 0))
                continue;
            TConnectionShare share;
            share.Kdzv = content.Kdzv;
            share.Tip = type.Tip;
            share.TonnesPerYear = g * content.Pr / 100;
            share.GramsPerSecond = m * content.Pr / 100;
            out.Shares.push_back(share);
            // The same pollutant comes up once for each type, so it is accumulated into one total,
            // while Shares keeps the types apart.
            out.Accumulate(content.Kdzv, share.GramsPerSecond, share.TonnesPerYear);
        }
    }
    return out;
}

}   // namespace methodbook
