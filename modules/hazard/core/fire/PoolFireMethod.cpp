#include "modules/hazard/core/fire/PoolFireMethod.h"

#include "modules/hazard/core/HeldraRoutines.h"

#include <cmath>

namespace heldra {

TNodeHarm TPoolFireMethod::HarmAt(const TMethodRow& row, double metres, double frequency) const
{
    TNodeHarm harm;
    const double d = row.Value(QStringLiteral("S1"));
    if (IsPoolWindCode(row.MethodCode))
        harm.Value = NanToZero(pool.CalcForX(row, metres, 0).Q);
    else if (d != 0 && row.Value(QStringLiteral("S2")) != 0)
        harm.Value = NanToZero(row.Value(QStringLiteral("V")) * UprightFlameFactors(row.Value(QStringLiteral("S2")), d, metres).Fq
                               * FlameTransmittance(metres, d));
    if (harm.Value > 0) {
        harm.Probit = HeatExposureProbit(EscapeExposure(metres), harm.Value);
        harm.Q = ProbitToPercent(1, harm.Probit) / 100 * frequency;
    }
    return harm;
}

QList<TDescriptorLine> TPoolFireMethod::Descriptors(const TMethodRow& row) const
{
    const bool wind = IsPoolWindCode(row.MethodCode);
    QList<TDescriptorLine> lines{
        {1, QStringLiteral("Интенсивность теплового излучения для пожара пролива ЛВЖ, ГЖ или СУГ:"), QStringLiteral("кВт/м2"), 255,
         row.Value(QStringLiteral("QE1"))},
        {2, wind ? QStringLiteral("Длина пламени") : QStringLiteral("Высота пламени"), QStringLiteral("м."), 255,
         row.Value(QStringLiteral("S2"))}};
    if (row.MethodCode == 23 || row.MethodCode == 1023) {
        lines.append({3, QStringLiteral("Условная вероятность поражения человека на расстоянии 30 м."), QStringLiteral("%"), 255,
                      row.Value(QStringLiteral("G1"))});
        lines.append({4, QStringLiteral("Пожарный риск"), QStringLiteral("1/год"), 255, row.Value(QStringLiteral("G2"))});
    }
    return lines;
}

int PoolProbabilityPanel(double percent)
{
    if (percent <= 0)
        return 0;
    return std::clamp(static_cast<int>(std::ceil(percent / 10)), 1, 10);
}

std::optional<int> PoolLevelRingColour(double level, int methodCode, const TPoolLegendColours& legend)
{
    // The levels with a ring colour of their own; a negative entry is a fixed colour.
    struct TRing
    {
        double Level;
        int Main;   // 9, 72, 220 and their project codes
        int Gost;   // 28 and 1028
    };
    static constexpr TRing rings[] = {{1.4, 1, 1}, {4.2, -65535, 3}, {7.0, 9, 5}, {10.5, -255, 7}, {12.9, 0, 9}, {17.0, 0, 10}};
    const bool gost = methodCode == 28 || methodCode == 1028;
    for (const TRing& ring : rings) {
        if (std::fabs(level - ring.Level) >= 0.1)
            continue;
        const int panel = gost ? ring.Gost : ring.Main;
        if (panel == 0)
            return std::nullopt;
        return panel < 0 ? -panel : legend.DP[size_t(panel)];
    }
    return std::nullopt;
}

std::vector<int> PoolLevelRingColours(const std::vector<double>& levels, int methodCode, const TPoolLegendColours& legend)
{
    std::vector<int> colours;
    int colour = 0;
    for (const double level : levels) {
        if (const std::optional<int> own = PoolLevelRingColour(level, methodCode, legend))
            colour = *own;
        colours.push_back(colour);
    }
    return colours;
}

}   // namespace heldra
