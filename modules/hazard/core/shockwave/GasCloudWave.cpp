#include "modules/hazard/core/shockwave/GasCloudWave.h"

#include "modules/hazard/core/shockwave/UndergroundTank.h"

#include <cmath>

namespace heldra {

TGasCloud GasCloudOf(const TMethodRow& row)
{
    TGasCloud cloud;
    const double gamma = Input(row, "K6");
    const double ambient = Input(row, "METEO_PPA");
    cloud.Volume = 2240 * Input(row, "K2") * Input(row, "K1") * Input(row, "K3") / (Input(row, "K4") * Input(row, "K5") * 273);
    cloud.Radius = cloud.Volume != 0 ? 0.78 * std::cbrt(cloud.Volume) : 0;
    cloud.DetonationPressure = 2.586 * (gamma - 1) * Input(row, "K7");
    cloud.DetonationExcess = cloud.DetonationPressure - ambient;
    // A mixture of γl ≤ 1 or no detonation pressure is refused by the check; the share stays 0.
    if (cloud.DetonationPressure > 0 && gamma > 1)
        cloud.Share = 1 - std::pow(2 * ambient / cloud.DetonationPressure, (gamma - 1) / gamma);
    cloud.Energy = 2 * cloud.Share * Input(row, "K8") * cloud.Volume;
    return cloud;
}

void StoreGasCloud(TMethodRow& row, const TGasCloud& cloud)
{
    row.Set(QStringLiteral("V"), cloud.Volume);
    row.Set(QStringLiteral("X"), cloud.Radius);
    row.Set(QStringLiteral("QE1"), cloud.DetonationPressure);
    row.Set(QStringLiteral("QE2"), cloud.DetonationExcess);
    row.Set(QStringLiteral("Q0"), cloud.Share);
    row.Set(QStringLiteral("G1"), cloud.Energy);
}

TGasCloudWave GasCloudWaveAt(double energy, double distance)
{
    TGasCloudWave wave;
    const double root = std::cbrt(energy);
    const double r = distance / root;
    wave.ReducedDistance = r;
    if (r > 0.31)
        wave.Overpressure = 0.974 / (r * r) + 4.96 / r + 0.146 / (r * r * r);
    else if (r > 0.068)
        wave.Overpressure = 4.156 / std::pow(r, 1.7);
    else if (r > 0.05)
        wave.Overpressure = 1.227e-6 / std::pow(r, 4.68) + 0.49;
    if (r > 6.634)
        wave.Duration.reset();
    else if (r > 0.434)
        wave.Duration = 0.0209 * std::sqrt(r) * root * std::pow(6.634 - r, 1.5);
    else if (r > 0.052)
        wave.Duration = 0.323 * std::sqrt(r) * root;
    else
        wave.Duration = 0;
    wave.Impulse = r > 0 ? 350 * root / r : 0;
    return wave;
}

QStringList GasCloudCheck(const TMethodRow& row)
{
    QStringList lines;
    CheckLine(lines, Input(row, "K4") <= 0, QStringLiteral("- молекулярная масса горючего должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "K5") <= 0,
              QStringLiteral("- концентрации горючего в стехиометрической смеси должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "WIND_TEMP") <= 0, QStringLiteral("- граница расчета должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "WIND_DEGREE") <= 0, QStringLiteral("- шаг расчета должен быть отличен от нуля"));
    CheckLine(lines, Input(row, "K6") <= 1, QStringLiteral("- показатель адиабаты исходной смеси должен быть больше единицы"));
    // With a cloud the energy must be positive; no cloud (Mт 0) leaves an empty table instead.
    if (lines.isEmpty() && GasCloudOf(row).Volume > 0)
        CheckLine(lines, GasCloudOf(row).Energy <= 0,
                  QStringLiteral("- энергия взрыва, перешедшая в ВУВ, должна быть больше нуля (проверьте удельные энергии "
                                 "взрыва и атмосферное давление)"));
    return lines;
}

QList<TWaveRow> GasCloudRows(const TMethodRow& row)
{
    const TGasCloud cloud = GasCloudOf(row);
    const double step = Input(row, "WIND_DEGREE");
    const double limit = Input(row, "WIND_TEMP");
    const double ambient = Input(row, "METEO_PPA");
    TWaveColours colours(limit, step);
    QList<TWaveRow> rows;
    for (double r = cloud.Radius + step; r <= limit; r += step, colours.Advance()) {
        if (cloud.Energy <= 0)
            continue;
        const TGasCloudWave wave = GasCloudWaveAt(cloud.Energy, r);
        if (wave.Overpressure == 0 && wave.Duration.value_or(0) == 0)
            continue;
        TWaveRow out{r, colours.At(r),
                     {{QStringLiteral("VAR4"), wave.Overpressure},
                      {QStringLiteral("VAR3"), wave.Duration ? QVariant(*wave.Duration) : QVariant()},
                      {QStringLiteral("VAR9"), wave.Impulse}}};
        out.Values += DamagePercents(wave.Overpressure, wave.Impulse, ambient);
        rows << out;
    }
    return rows;
}

QList<TDescriptorLine> GasCloudDescriptors(const TMethodRow& row)
{
    return {{1, QStringLiteral("Объем облака Vтвс:"), QStringLiteral("м3."), WindowBackgroundColour, Input(row, "V")},
            {2, QStringLiteral("Радиус rо:"), QStringLiteral("м."), WindowBackgroundColour, Input(row, "X")},
            {3, QStringLiteral("Давление на фронте детонационной волны Pдеи:"), QStringLiteral("кПа."), WindowBackgroundColour,
             Input(row, "QE1")},
            {4, QStringLiteral("Избыточное давление на фронте детонационной волны:"), QStringLiteral("кПа."),
             WindowBackgroundColour, Input(row, "QE2")}};
}

QStringList TGasCloudMethod::Columns() const
{
    return {QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"), QStringLiteral("K5"),
            QStringLiteral("K6"), QStringLiteral("K7"), QStringLiteral("K8"), QStringLiteral("METEO_PPA"),
            QStringLiteral("WIND_TEMP"), QStringLiteral("WIND_DEGREE"), QStringLiteral("V"), QStringLiteral("X"),
            QStringLiteral("QE1"), QStringLiteral("QE2"), QStringLiteral("Q0"), QStringLiteral("G1")};
}

TNodeHarm TGasCloudMethod::HarmAt(const TMethodRow& row, double metres, double) const
{
    const double energy = Input(row, "G1");
    if (energy <= 0 || metres <= 0)
        return {};
    const TGasCloudWave wave = GasCloudWaveAt(energy, metres);
    const auto [probit, share] = KnockdownRisk(wave.Overpressure, wave.Impulse, Input(row, "METEO_PPA"), 70);
    return {share, probit, wave.Overpressure};
}

}   // namespace heldra
