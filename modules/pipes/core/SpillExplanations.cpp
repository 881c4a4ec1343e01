#include "modules/pipes/core/SpillExplanations.h"

#include "platform/text/Format.h"

namespace pipes {

namespace {

QString Fixed(double value, int digits, int decimals)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, digits, decimals);
}

// Items of a line, each closed by ";".
QString Items(const QStringList& items)
{
    QString line;
    for (const QString& item : items)
        line += item + QLatin1Char(';');
    return line;
}

}   // namespace

TDischargeTexts DischargeFormulaTexts(double re, double mu, bool pipe)
{
    const QString r = FloatToStr(re);
    const QString m = Fixed(mu, 12, 6);
    const QString mus = pipe ? QStringLiteral("\\mu_т ") : QStringLiteral("\\mu ");
    const QString res = pipe ? QStringLiteral("Re_т ") : QStringLiteral("Re");
    if (re < 25)
        return {mus.trimmed() + QStringLiteral(" =") + res + QStringLiteral("/48"), mus + QStringLiteral("= ") + r + QStringLiteral("/48=") + m};
    if (re < 400)
        return {mus.trimmed() + QStringLiteral(" =") + res + QStringLiteral("/(1,5+1,4 \\cdot ") + res + QLatin1Char(')'),
                mus + QStringLiteral("= ") + r + QStringLiteral("/(1,5+1,4 \\cdot ") + r + QStringLiteral(")=") + m};
    if (re < 10000)
        return {mus + QStringLiteral("= 0,592 + 0,27 /(^6 \\sqrt ") + res + QLatin1Char(')'),
                mus + QStringLiteral("= 0,592 + 0,27 /(^6 \\sqrt ") + r + QStringLiteral(")=") + m};
    if (re <= 300000)
        return {mus.trimmed() + QStringLiteral(" =0,592 + 5,5 / \\sqrt ") + res,
                pipe ? mus + QStringLiteral("= 0,592 + 5,5 / \\sqrt (") + r + QStringLiteral(")=") + m
                     : mus + QStringLiteral("= 0,592 + 5,5 / \\sqrt ") + r + QStringLiteral("=") + m};
    return {QString(), mus + QStringLiteral("= 0,595")};
}

TSpillExplanation SpillExplanation(int tag, const TSpillPipe& pipe, const TSpillLiquid& liquid, const TPipeFlow& flow,
                                   const TSpillHole& hole)
{
    const QString pressureAndDensity = Items({Fixed(pipe.Pressure, 12, 3), Fixed(liquid.Density, 12, 3)});
    switch (tag) {
    case 1:
        return {2, {Items({Fixed(pipe.DiameterMm / 1000, 12, 3), QStringLiteral("1")}), pressureAndDensity,
                    Fixed(liquid.Viscosity, 12, 6), Fixed(flow.Re, 12, 6)}};
    case 2: {
        const TDischargeTexts texts = DischargeFormulaTexts(flow.Re, flow.Mu, true);
        return {7, {Fixed(flow.Mu, 12, 6), Fixed(flow.Re, 12, 6), texts.Formula, texts.Calculation}};
    }
    case 3:
        return {2, {Items({Fixed(hole.Dekv, 12, 3), QStringLiteral("2")}), pressureAndDensity,
                    Fixed(liquid.Viscosity, 12, 6), Fixed(hole.Re, 12, 6)}};
    case 4: {
        const TDischargeTexts texts = DischargeFormulaTexts(hole.Re, hole.Mu, false);
        return {7, {Fixed(hole.Mu, 12, 6), Fixed(hole.Re, 12, 6), texts.Formula, texts.Calculation}};
    }
    case 5:
        return {3, {Fixed(hole.Mu, 12, 6), Fixed(hole.S, 12, 6),
                    Items({Fixed(pipe.Flow, 12, 6), Fixed(pipe.Flow / 3600, 12, 6), Fixed(pipe.DiameterMm / 1000, 12, 3),
                           Fixed(flow.Mu, 12, 6)}),
                    Items({Fixed(hole.Qj / 3600, 12, 6), Fixed(hole.Qj, 12, 6)})}};
    case 6: return {4, {Fixed(hole.Qj, 12, 6), Fixed(liquid.Density, 4, 2), Fixed(liquid.WaterCut, 3, 0), Fixed(hole.Qo, 12, 6)}};
    case 7: return {5, {Fixed(hole.Qo, 12, 6), Fixed(liquid.Hours, 12, 2), Fixed(hole.V, 12, 6)}};
    case 8: return {6, {Fixed(hole.V, 12, 6), Fixed(liquid.Density, 4, 2), Fixed(hole.M, 12, 6)}};
    case 9:
        if (hole.Kind == 0)
            return {-1, {Fixed(hole.Dekv, 12, 6)}};
        return {0, {Fixed(hole.S, 12, 6), Fixed(hole.Dekv, 12, 6)}};
    default: return {-2, {}};
    }
}

}   // namespace pipes
