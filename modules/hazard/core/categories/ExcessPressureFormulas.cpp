/*
 * Computes the excess explosion pressure of one substance class and the total of a mixture.
 * ExcessPressure first runs the input check, which treats 0 as missing, and then picks the
 * stoichiometric or the heat formula. The two formulas divide without testing, so a direct caller
 * has to run the check for the class beforehand.
 */
#include "modules/hazard/core/categories/ExcessPressureFormulas.h"

namespace heldra {

QStringList CheckExcessPressureInputs(TPressureClass kind, const TExcessPressureInputs& in)
{
    QStringList missing;
    if (in.FreeVolume == 0)
        missing << QStringLiteral("- не указан свободный объем помещения");
    if (in.Leakiness == 0)
        missing << QStringLiteral("- не указан коэффициент, учитывающий негерметичность помещения и "
                                  "неадиабатичность процесса горения");
    // These inputs are divisors in the formula of the class. Mass, participation and the pressures
    // are not demanded, since a 0 there causes no division by zero.
    switch (kind) {
    case TPressureClass::Individual:
        if (in.GasDensity == 0)
            missing << QStringLiteral("- не указана плотность газа или пара при расчетной температуре");
        if (in.Stoichiometric == 0)
            missing << QStringLiteral("- не указана стехиометрическая концентрация ГГ или паров ЛВЖ и ГЖ");
        break;
    case TPressureClass::Other:
    case TPressureClass::Dust:
    case TPressureClass::WaterReactive:
        if (in.AirDensity == 0)
            missing << QStringLiteral("- плотность воздуха при начальной температуре To");
        if (in.AirHeatCapacity == 0)
            missing << QStringLiteral("- теплоемкость воздуха");
        if (in.AirTemperature == 0)
            missing << QStringLiteral("- начальная температура воздуха");
        break;
    case TPressureClass::Mixture:
        break;
    }
    return missing;
}

double StoichiometricExcessPressure(const TExcessPressureInputs& in)
{
    const double difference = in.MaxPressure - in.InitialPressure;
    // With Pmax 900, P0 101, m 2, Z 0.5, volume 100, density 2, Cст 4 and Kн 3, the share is 1 /
    // 200 = 0.005 and the result 799 · 0.005 · 25 / 3 ≈ 33.3 kPa.
    const double massShare = in.Mass * in.Participation / (in.FreeVolume * in.GasDensity);
    return difference * massShare * (100 / in.Stoichiometric) * (1 / in.Leakiness);
}

double HeatExcessPressure(const TExcessPressureInputs& in)
{
    return (in.CombustionHeat * in.Mass * in.InitialPressure * in.Participation)
        / (in.FreeVolume * in.AirDensity * in.AirHeatCapacity * in.AirTemperature) * (1 / in.Leakiness);
}

double ExcessPressure(TPressureClass kind, const TExcessPressureInputs& in)
{
    if (!CheckExcessPressureInputs(kind, in).isEmpty())
        return 0;
    switch (kind) {
    case TPressureClass::Individual:
        return StoichiometricExcessPressure(in);
    case TPressureClass::Other:
    case TPressureClass::Dust:
    case TPressureClass::WaterReactive:
        return HeatExcessPressure(in);
    case TPressureClass::Mixture:
        break;
    }
    return 0;
}

std::optional<double> MixtureExcessPressure(const std::vector<double>& parts)
{
    double sum = 0;
    for (double part : parts)
        sum += part;
    // Also the result for an empty list.
    if (sum == 0)
        return std::nullopt;
    return sum;
}

TPressureSignal ExcessPressureSignal(double pressure)
{
    // The limit itself counts: 5 gives Dangerous, 4.9 gives Safe and 0 gives None.
    if (pressure >= DangerousExcessPressure)
        return TPressureSignal::Dangerous;
    if (pressure != 0)
        return TPressureSignal::Safe;
    return TPressureSignal::None;
}

}   // namespace heldra
