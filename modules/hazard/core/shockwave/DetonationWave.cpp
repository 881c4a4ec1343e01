#include "modules/hazard/core/shockwave/DetonationWave.h"

#include "modules/hazard/core/kernels/CondensedBlast.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"

namespace heldra {

double DetonationEffectiveMass(const TMethodRow& row)
{
    return (1 - Input(row, "K1")) * Input(row, "K2") * Input(row, "K3");
}

QStringList DetonationCheck(const TMethodRow& row)
{
    QStringList lines;
    CheckLine(lines, Input(row, "K3") <= 0, QStringLiteral("- масса ВВ должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "WIND_TEMP") <= 0, QStringLiteral("- граница расчета должна быть отлична от нуля"));
    CheckLine(lines, Input(row, "WIND_DEGREE") <= 0, QStringLiteral("- шаг расчета должен быть отличен от нуля"));
    CheckLine(lines, Input(row, "METEO_PPA") <= 0, QStringLiteral("- атмосферное давление должно быть отлично от нуля"));
    // ε = 1 or α = 0 leaves no charge: every distance would be the near zone.
    CheckLine(lines, Input(row, "K3") > 0 && DetonationEffectiveMass(row) <= 0,
              QStringLiteral("- эффективная масса ВВ должна быть больше нуля (проверьте долю энергии и коэффициент "
                             "эквивалентности)"));
    return lines;
}

QList<TWaveRow> DetonationRows(const TMethodRow& row)
{
    const double step = Input(row, "WIND_DEGREE");
    const double limit = Input(row, "WIND_TEMP");
    const double ambient = Input(row, "METEO_PPA");
    const double mass = DetonationEffectiveMass(row);
    TWaveColours colours(limit, step);
    QList<TWaveRow> rows;
    for (double r = Input(row, "TG") == 0 ? step : Input(row, "TG"); r <= limit; r += step, colours.Advance()) {
        TWaveRow out;
        out.Distance = r;
        const TCondensedBlast wave = CondensedBlastAt(mass, r);
        if (wave.NearZone) {
            out.Values = {{QStringLiteral("VAR4"), 1000}, {QStringLiteral("VAR3"), 100}, {QStringLiteral("VAR9"), 10000}};
            for (const char* column : {"VAR13", "VAR14", "VAR5", "VAR10", "VAR11"})
                out.Values.append({QLatin1String(column), 100});
        } else {
            out.Colour = colours.At(r);
            out.Values = {{QStringLiteral("VAR4"), wave.Overpressure},
                          {QStringLiteral("VAR3"), wave.Duration},
                          {QStringLiteral("VAR9"), wave.Impulse}};
            out.Values += DamagePercents(wave.Overpressure, wave.Impulse, ambient);
        }
        rows << out;
    }
    return rows;
}

QStringList TDetonationMethod::Columns() const
{
    return {QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("TG"),
            QStringLiteral("WIND_TEMP"), QStringLiteral("WIND_DEGREE"), QStringLiteral("METEO_PPA")};
}

TNodeHarm TDetonationMethod::HarmAt(const TMethodRow& row, double metres, double) const
{
    const TCondensedBlast wave = CondensedBlastAt(DetonationEffectiveMass(row), metres);
    if (wave.NearZone)
        return {1, 1, 1000};
    const auto [probit, share] = KnockdownRisk(wave.Overpressure, wave.Impulse, Input(row, "METEO_PPA"), 70);
    return {share, probit, wave.Overpressure};
}

int RunDetonationRiskField(int methodCode, const QString& accidentId, const QString& objectId, double frequency,
                           QString* checkMessage)
{
    TRiskRunOptions options;
    options.MethodCode = methodCode;
    options.SourceNode = TSourceNode::Skip;
    options.InsertMissingRow = false;
    return RunRiskField(TDetonationMethod(), accidentId, objectId, frequency, checkMessage, options);
}

}   // namespace heldra
