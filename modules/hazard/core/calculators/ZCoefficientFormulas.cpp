/*
 * Estimates what share of a gas or vapour released in a room takes part in an explosion. The
 * caller runs three steps, each preceded by its check: the pre-exponential factor, the distances
 * to the lower concentration limit, then the participation coefficient. Later steps take earlier
 * results as arguments, so these must come from the same inputs. Dust has a separate one-line
 * rule.
 */
#include "modules/hazard/core/calculators/ZCoefficientFormulas.h"

#include <cmath>
#include <numbers>

namespace heldra {

QStringList CheckPreExponentialInputs(const TZInputs& in)
{
    QStringList missing;
    // Needed for gas as well, because the saturation is computed before the fuel state is looked
    // at.
    if (in.AtmosphericPressure == 0)
        missing << QStringLiteral("- атмосферное давление");
    if (in.Density == 0)
        missing << QStringLiteral("- плотность газа");
    if (in.FreeVolume == 0)
        missing << QStringLiteral("- свободный объем помещения");
    // The liquid's saturated concentration divides the vapour formulas.
    if (in.State == TFuelState::Liquid && in.VapourPressure == 0)
        missing << QStringLiteral("- давление насыщенных паров ЛВЖ при расчетной температуре");
    return missing;
}

TPreExponential PreExponentialFactor(const TZInputs& in)
{
    TPreExponential out;
    out.Saturation = in.VapourPressure * 100 / in.AtmosphericPressure;
    const double cn = out.Saturation;
    // Mobility None is treated here like still air, whereas DistanceCoefficients then uses the
    // typed coefficients.
    const bool mobile = in.Mobility == TAirMobility::Present;
    switch (in.State) {
    case TFuelState::Gas:
        if (!mobile) {
            out.Factor = 3770 * in.Mass / (in.FreeVolume * in.Density);
        } else if (in.AirSpeed == 0) {
            // Zero speed would divide, so the factor is left unset and the caller is asked for a
            // speed.
            out.NeedsAirSpeed = true;
        } else {
            out.Factor = 300 * in.Mass / (in.FreeVolume * in.Density * in.AirSpeed);
        }
        break;
    case TFuelState::Liquid:
        // Cn multiplies and also divides inside the power, so it must not be zero. With Cn 5, 2
        // kg, density 2 and 100 m3, still air gives 5 * 0.2^0.41, about 2.58.
        out.Factor = cn * std::pow(100 * in.Mass / (in.Density * cn * in.FreeVolume), mobile ? 0.46 : 0.41);
        break;
    case TFuelState::None:
        break;
    }
    return out;
}

QStringList CheckDistanceInputs(const TZInputs& in)
{
    if (in.LowerLimit == 0)
        return {QStringLiteral("- нижний концентрационный предел распространения пламени газа или пара")};
    return {};
}

TDistanceCoefficients DistanceCoefficients(const TZInputs& in)
{
    // Without a known fuel and mobility the coefficients typed by the user are taken as they are.
    if (in.State == TFuelState::None || in.Mobility == TAirMobility::None)
        return {in.K1, in.K2, in.K3};
    const bool mobile = in.Mobility == TAirMobility::Present;
    if (in.State == TFuelState::Gas)
        return {1.1314, 1, mobile ? 0.02828 : 0.0253};
    // The entry time in seconds becomes a share of an hour: 900 s gives a K2 of 0.25.
    return {1.1958, in.EntryTime / 3600, mobile ? 0.3536 : 0.04714};
}

// LowerLimit must not be zero, which CheckDistanceInputs covers. The floor area and coefficients
// are filled in even when the limit is not reached.
TLimitDistances LimitDistances(const TZInputs& in, double preExponential)
{
    TLimitDistances out;
    out.FloorArea = in.Length * in.Width;
    out.Coefficients = DistanceCoefficients(in);
    // A deviation of 1.5, factor 10 and limit 2 give ln 7.5, about 2.01. A quotient of 1 or less
    // gives no positive logarithm, and the distances are left untouched.
    const double e = std::log(in.Deviation * preExponential / in.LowerLimit);
    // A non-positive quotient gives no logarithm: the cloud never reaches the limit.
    if (e > 0) {
        const double root = std::sqrt(out.Coefficients.K2 * e);
        out.X = out.Coefficients.K1 * in.Length * root;
        out.Y = out.Coefficients.K1 * in.Width * root;
        out.Z = out.Coefficients.K3 * in.Height * root;
    }
    return out;
}

QStringList CheckParticipationInputs(const TZInputs& in)
{
    QStringList missing;
    if (in.Deviation == 0)
        missing << QStringLiteral("- допустимое отклонение концентрации при заданном уровне значимости");
    if (in.Mass == 0)
        missing << QStringLiteral("- масса газа или паров ЛВЖ, поступающих в объем помещения");
    return missing;
}

bool CloudWithinRoom(const TZInputs& in, const TLimitDistances& distances)
{
    // A 10 by 6 room accepts X up to 5 and Y up to 3, bounds included.
    return distances.X <= in.Length / 2 && distances.Y <= in.Width / 2;
}

double ParticipationCoefficient(const TZInputs& in, double preExponential, const TLimitDistances& d)
{
    // Deviation and Mass divide here, which is why CheckParticipationInputs requires them.
    const double common = in.Density * (in.LowerLimit / in.Deviation + preExponential) / in.Mass;
    if (CloudWithinRoom(in, d))
        return 5e-3 * std::numbers::pi * common * d.X * d.Y * d.Z;
    // Once the cloud passes half the room in either direction, the floor area takes the place of π
    // * X * Y.
    return 5e-3 * common * d.FloorArea * d.Z;
}

double DustParticipation(double fineFraction)
{
    // The result is at most 0.5 for a fraction between 0 and 1; a fraction of 0.6 gives 0.3.
    return 0.5 * fineFraction;
}

}   // namespace heldra
