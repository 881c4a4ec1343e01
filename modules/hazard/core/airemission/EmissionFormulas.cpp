/*
 * Computes emissions, vapour-space volumes and the small coefficients they use, as functions that
 * keep no state and depend only on their arguments. Results pass from one to another through the
 * caller: the grams per second of a spill go into the yearly tonnes together with the operating
 * hours, and a fill factor goes into the tank volumes. Formulas that would divide by a zero volume
 * return a refusal, so callers check Ok before using Value.
 */
#include "modules/hazard/core/airemission/EmissionFormulas.h"

#include <cmath>

namespace heldra {

namespace {

const QString ErrorCaption = QStringLiteral("Ошибка");

// 0.785 stands for a quarter of pi, so a diameter of 2 gives an area of 3.14.
long double CircleArea(long double diameter)
{
    return 0.785L * diameter * diameter;
}

}   // namespace

long double OperatingHours(int basis, long double hours, long double days)
{
    // On the daily basis 8 hours over 250 days make 2000; otherwise days is ignored.
    return basis == 1 ? hours * days : hours;
}

long double TonnesPerYear(long double gramsPerSecond, long double hours)
{
    // 3600 turns hours into seconds and 1000000 turns grams into tonnes: 1 g/s over 1000 hours is
    // 3.6 t.
    return gramsPerSecond * 3600 * hours / 1000000;
}

TSpillEmission SpillEmission(int mode, long double area, long double vapourPressure, long double molarMass,
                             long double coefficient, long double moleFraction)
{
    // A missing or negative molar mass gives zero emission instead of reaching the square root.
    if (molarMass <= 0)
        return {};
    const long double root = std::sqrt(molarMass);
    if (mode == 1) {
        const long double kgPerSecond = 1.33e-7L * area * vapourPressure * root * coefficient * moleFraction;
        return {kgPerSecond, kgPerSecond * 1000};
    }
    // Every mode but 1 comes here. The constant 5.38 keeps an emission in still air: area 10,
    // pressure 100, molar mass 100, wind 0 and fraction 1 give 53.8 kg/h, or about 14.94 g/s.
    const long double kgPerHour = (4.1L * coefficient + 5.38L) * 0.001L * area * vapourPressure * root * moleFraction;
    return {kgPerHour, kgPerHour * 1000 / 3600};
}

long double TankGasSpaceTemperature(long double liquidTemperature, long double airTemperature)
{
    return (airTemperature + liquidTemperature) / 2;
}

long double EquilibriumConstant(long double vapourPressure)
{
    return vapourPressure / 760;
}

TCalcOutcome BoilerFillFactor(long double usefulVolume, long double fullVolume)
{
    if (fullVolume == 0)
        return TCalcOutcome::Refused(QStringLiteral("Укажите полный объем котла цистерны"),
                                     QStringLiteral("Предупреждение..."));
    return TCalcOutcome::Of(usefulVolume / fullVolume);
}

long double TankVapourVolume(long double totalVolume, long double fillFactor)
{
    // A fill factor of 0.9 leaves 0.55 of the total volume as vapour space.
    return totalVolume * (1 - 0.5L * fillFactor);
}

TCalcOutcome TankGroupVapourVolume(long double totalVolume, long double fillFactor, long double pumpedIn,
                                   long double pumpedOut)
{
    if (totalVolume == 0)
        return TCalcOutcome::Refused(QStringLiteral("Необходимо указать суммарный объем группы резервуаров"),
                                     ErrorCaption);
    // The net inflow raises the fill factor by its share of the total: for 1000 at 0.8 with 300 in
    // and 100 out, 0.8 becomes 1.0 and the result is 500. Equal flows give the same as
    // TankVapourVolume.
    return TCalcOutcome::Of(totalVolume * (1 - (fillFactor + (pumpedIn - pumpedOut) / totalVolume) * 0.5L));
}

long double LeakCoefficient(long double beforeRepair, long double afterRepair)
{
    return (beforeRepair + afterRepair) / 2;
}

TCalcOutcome VapourPhaseMoleFraction(long double moleFraction, long double vapourPressure, long double pressure,
                                     long double equilibriumConstant)
{
    if (moleFraction == 0)
        return TCalcOutcome::Refused(QStringLiteral("Необходимо указать мольную долю"), ErrorCaption);
    // A zero pressure selects the equilibrium constant, which also avoids dividing by it. A
    // fraction of 0.2 at vapour pressure 380 and pressure 760 gives 0.1, as does a constant of
    // 0.5.
    if (pressure != 0)
        return TCalcOutcome::Of(moleFraction * vapourPressure / pressure);
    return TCalcOutcome::Of(equilibriumConstant * moleFraction);
}

TCalcOutcome VesselVapourVolume(long double vesselVolume, long double liquidVolume)
{
    if (vesselVolume == 0)
        return TCalcOutcome::Refused(QStringLiteral("Необходимо указать объем аппарата"), ErrorCaption);
    return TCalcOutcome::Of(vesselVolume * (1 - liquidVolume / vesselVolume));
}

long double GasPhaseReactorVapourVolume(long double diameter, long double height, long double layerHeight,
                                        long double layers, long double porosity)
{
    // Only the solid share of the layers is taken off: diameter 2, height 10 and two 1 m layers of
    // porosity 0.4 give 3.14 * 8.8 = 27.632.
    return CircleArea(diameter) * (height - layerHeight * layers * (1 - porosity));
}

long double LiquidPhaseReactorVapourVolume(long double diameter, long double height, long double layerHeight,
                                           int layers, long double liquidHeight)
{
    // Here the layers count at full height, with no allowance for porosity.
    return CircleArea(diameter) * (height - layers * layerHeight - liquidHeight);
}

long double OverflowTrayColumnVapourVolume(long double diameter, long double traySpacing, long double topSpace,
                                           long double bottomSpace, int trays, long double downcomerArea)
{
    // The downcomer area is taken off only between the trays; the top and bottom spaces use the
    // full section.
    return (CircleArea(diameter) - downcomerArea) * traySpacing * trays + CircleArea(diameter) * (topSpace + bottomSpace);
}

long double DualFlowTrayColumnVapourVolume(long double diameter, long double traySpacing, long double topSpace,
                                           long double bottomSpace, int trays, long double liquidHold)
{
    // The liquid hold is a height taken off each tray spacing, so both must be in the same unit.
    return CircleArea(diameter) * ((traySpacing - liquidHold) * trays + topSpace + bottomSpace);
}

long double TubularCondenserVapourVolume(int mode, long double diameter, long double tubeLength, long double third,
                                         int tubes)
{
    // The meaning of third changes with the mode: a chamber volume, counted twice, in mode 2, and
    // the outer tube diameter, squared, otherwise. A shell of diameter 1 and length 3 with 100
    // tubes of 0.02 gives 0.785 * 3 * 0.96 = 2.2608.
    if (mode == 2)
        return 2 * third + CircleArea(diameter) * tubeLength * tubes;
    return 0.785L * tubeLength * (diameter * diameter - third * third * tubes);
}

long double PipelineVapourVolume(long double diameter, long double length)
{
    return CircleArea(diameter) * length;
}

long double CompressorVapourVolume(long double receiver, long double pipelines, long double third)
{
    return receiver + pipelines + third;
}

}   // namespace heldra
