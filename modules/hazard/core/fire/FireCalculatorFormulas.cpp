/*
 * Evaluates the fire formulas on plain numbers, without any shared state. Functions that return an
 * optional test their denominator against exactly 0 before dividing and answer none instead of an
 * infinity. The standard's burning rate is a chain that the caller assembles: size and viscosity
 * give the Galileo number, which together with the oxygen ratio goes into TGostInputs.
 * GostDimensionlessRate turns these into M, and GostBurningRate turns M into the rate per square
 * metre.
 */
#include "modules/hazard/core/fire/FireCalculatorFormulas.h"

#include <cmath>
#include <numbers>

namespace heldra {

std::optional<double> OilProductEmissivePower(double diameter)
{
    if (diameter == 0)
        return std::nullopt;
    // The weight slides from 140 kW/m2 for a small spill to 20 for a large one. At 10 m the decay
    // is about 0.301 and the result about 56.1.
    const double decay = std::pow(EfEulerNumber, -0.12 * diameter);
    return 140 * decay + 20 * (1 - decay);
}

std::optional<double> OneComponentEmissivePower(double burningRate, double heatOfCombustion, double flameLength,
                                                double diameter)
{
    if (diameter == 0)
        return std::nullopt;
    // With a positive diameter this reaches 0 only for a negative flame length, at a quarter of
    // the diameter. A flame as long as the diameter gives 5.
    const double denominator = 1 + 4 * flameLength / diameter;
    if (denominator == 0)
        return std::nullopt;
    return 0.4 * burningRate * heatOfCombustion / denominator;
}

double FireballExposureTime(double mass)
{
    // The same expression as the classic lifetime in FireBallSize, so a change to one makes the
    // two disagree.
    return 0.92 * std::pow(mass, 0.303);
}

std::optional<double> PoolFireExposureTime(double distance, double speed, double noticeTime)
{
    if (speed == 0)
        return std::nullopt;
    // Walking 30 m at 5 m/s after 5 s of notice gives 11 s.
    return distance / speed + noticeTime;
}

double EmissivityCoefficient(double velocity)
{
    // Falls from 0.32 at rest towards 0.11 as the velocity grows.
    return 0.11 + 0.21 * std::exp(-0.000323 * velocity);
}

double EmissivityCoefficientOfText(const QString& velocity)
{
    bool number = false;
    double value = velocity.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    return EmissivityCoefficient(number ? value : 0);
}

std::optional<double> OneComponentBurningRate(double heatOfCombustion, double heatOfEvaporation, double heatCapacity,
                                              double boilingK, double ambientK)
{
    // A boiling point below the ambient temperature makes the heating term negative, and it can
    // then cancel the heat of evaporation exactly.
    const double denominator = heatCapacity * (boilingK - ambientK) + heatOfEvaporation;
    if (denominator == 0)
        return std::nullopt;
    return 0.001 * heatOfCombustion / denominator;
}

std::optional<double> EmpiricalBurningRate(double density, double heatOfCombustion, double heatOfEvaporation)
{
    if (heatOfEvaporation == 0)
        return std::nullopt;
    // The heats enter as a ratio, so they must share one unit.
    return BurningRateCoefficient * density * heatOfCombustion / heatOfEvaporation;
}

std::optional<double> HydrocarbonBurningRate(double density, double heatOfCombustion, double heatCapacity,
                                             double initialK, double boilingK, double heatOfEvaporation)
{
    // With equal temperatures the heating term vanishes and the result is that of
    // EmpiricalBurningRate.
    const double denominator = (boilingK - initialK) * heatCapacity + heatOfEvaporation;
    if (denominator == 0)
        return std::nullopt;
    return BurningRateCoefficient * density * heatOfCombustion / denominator;
}

std::optional<double> SpillFireEmissivePower(double radiatedShare, double heatOfCombustion, double burningRate,
                                             double flameLength, double diameter)
{
    if (diameter == 0)
        return std::nullopt;
    const double denominator = 4 * flameLength / diameter + 1;
    if (denominator == 0)
        return std::nullopt;
    // Matches OneComponentEmissivePower at a share of 0.4 when the heat is given in a unit a
    // thousand times larger.
    return 1000 * radiatedShare * heatOfCombustion * burningRate / denominator;
}

double VapourKinematicViscosity(double boilingK, double molecularMass)
{
    // The boiling point must be in kelvin: a negative Celsius value raised to 1.5 is not a number.
    return 33.5e-8 * std::pow(boilingK / molecularMass, 1.5);
}

double GalileoNumber(double size, double viscosity)
{
    // Grows with the cube of the size, so doubling the diameter raises it eightfold and may change
    // the regime.
    return GravityAcceleration * size * size * size / (viscosity * viscosity);
}

std::optional<double> CharacteristicSize(double area)
{
    if (area < 0)
        return std::nullopt;
    // A zero area passes and gives size 0, for which GostBurningRate answers none.
    return std::sqrt(4 * area / std::numbers::pi);
}

double OxygenRatio(double oxygenMass, double oxygenCoefficient, double molecularMass, double liquidCoefficient)
{
    return oxygenMass * oxygenCoefficient / (molecularMass * liquidCoefficient);
}

TBurningRegime BurningRegimeOf(double galileo)
{
    if (galileo == 0)
        return TBurningRegime::NotCalculated;
    // The tests run upwards and each bound belongs to the regime above it: exactly 3e6 is already
    // Transitional.
    if (galileo < 3e6)
        return TBurningRegime::Laminar;
    if (galileo < 4.8e8)
        return TBurningRegime::Transitional;
    if (galileo < 3e12)
        return TBurningRegime::UpperTransitional;
    return TBurningRegime::Turbulent;
}

std::optional<TGostDimensionlessRate> GostDimensionlessRate(const TGostInputs& in)
{
    const double massTerm = in.MolecularMass * in.MolecularMass * in.LiquidCoefficient;
    const double heating = in.BoilingK - in.AmbientK;
    const double evaporation = in.LiquidHeatCapacity * heating + in.HeatOfVaporisation;
    if (massTerm == 0 || evaporation == 0)
        return std::nullopt;
    TGostDimensionlessRate rate;
    // Equals the oxygen ratio r times Mo/Mf when that ratio comes from OxygenRatio with the same
    // inputs.
    rate.S = in.OxygenMass * in.OxygenMass * in.OxygenCoefficient / massTerm;
    rate.A = 0.57 + 0.773 * rate.S;
    // The heat released per unit of oxygen ratio, less the heating of the products, over the heat
    // needed to evaporate the liquid. The oxygen ratio is not tested above, so it must be non-zero
    // on entry.
    rate.B = (0.232 * in.HeatOfCombustion / in.OxygenRatio - in.ProductHeatCapacity * heating) / evaporation;
    const double ab = rate.A * rate.B;
    switch (BurningRegimeOf(in.Galileo)) {
    case TBurningRegime::NotCalculated: rate.M = 0; break;
    case TBurningRegime::Laminar: rate.M = 10.87 * ab; break;
    case TBurningRegime::Transitional: rate.M = ab * std::pow(in.Galileo, 0.16); break;
    case TBurningRegime::UpperTransitional: rate.M = 1.67e-3 * ab * std::pow(in.Galileo, 0.48); break;
    // Ga grows with the cube of the size, so M grows in proportion to it here. GostBurningRate
    // divides by the size again, which makes the turbulent rate independent of the diameter.
    case TBurningRegime::Turbulent: rate.M = 0.114 * ab * std::cbrt(in.Galileo); break;
    }
    return rate;
}

std::optional<double> GostBurningRate(int variant, double dimensionless, double dynamicViscosity, double vapourDensity,
                                      double kinematicViscosity, double size, double molecularMass, double boilingK)
{
    if (size == 0)
        return std::nullopt;
    switch (variant) {
    // Variants 1 and 2 agree when the dynamic viscosity equals density times kinematic viscosity;
    // variant 3 needs neither viscosity.
    case 1: return dimensionless * dynamicViscosity / size;
    case 2: return dimensionless * vapourDensity * kinematicViscosity / size;
    case 3:
        if (boilingK == 0)
            return std::nullopt;
        return GostVariantThreeFactor * dimensionless * molecularMass / (size * boilingK);
    default: return std::nullopt;
    }
}

}   // namespace heldra
