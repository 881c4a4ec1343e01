#include "modules/pipes/core/SpillMethods.h"

#include "modules/pipes/core/HoleKernels.h"

#include <QStringList>

namespace pipes {

TPipeFlow PipelineFlow(const TSpillPipe& pipe, const TSpillLiquid& liquid)
{
    TPipeFlow flow;
    flow.Re = ReynoldsNumber(OutflowVelocity(pipe.Pressure, liquid.Density), pipe.DiameterMm / 1000, liquid.Viscosity);
    flow.Mu = DischargeCoefficient(flow.Re);
    return flow;
}

QString SpillHoleCheck(const TSpillHole& hole, const TSpillLiquid& liquid)
{
    QString text;
    if (hole.Kind == OvalShape && hole.B == 0)
        text += OvalGapMissingText;
    if (liquid.Density == 0)
        text += QStringLiteral("Для расчета перепада напора h* необходимо указать плотность нефти\r\n");
    if (liquid.Viscosity == 0)
        text += QStringLiteral("Для расчета числа Рейнольдса Re необходимо указать коэфф. кинематич. вязкости v\r\n");
    return text;
}

void CalcSpillHole(TSpillHole& hole, const TSpillPipe& pipe, const TSpillLiquid& liquid, const TPipeFlow& flow)
{
    hole.S = HoleArea(hole.Kind, hole.A, hole.B, hole.C);
    hole.Dekv = EquivalentDiameter(hole.Kind, hole.A, hole.S);
    hole.Re = ReynoldsNumber(OutflowVelocity(pipe.Pressure, liquid.Density), hole.Dekv, liquid.Viscosity);
    hole.Mu = DischargeCoefficient(hole.Re);
    const double d = pipe.DiameterMm / 1000;
    hole.Qj = flow.Mu != 0 && d != 0 ? pipe.Flow / 3600 * hole.Mu * hole.S / (flow.Mu * 0.785 * d * d) * 3600 : 0;
    hole.Qo = hole.Qj * (1 - liquid.WaterCut / 100);
    hole.V = hole.Qo * liquid.Hours;
    hole.M = hole.V * liquid.Density;
}

TSpillTotals SpillTotals(double volume, double mass, double waterCut)
{
    TSpillTotals totals{volume, mass, volume, mass};
    // all water leaves no oil to divide: the sums (0) stand for the emulsion too
    if (waterCut != 0 && waterCut < 100) {
        totals.EmulsionVolume = volume * 100 / (100 - waterCut);
        totals.EmulsionMass = mass * 100 / (100 - waterCut);
    }
    return totals;
}

double PipeSectionArea(double diameterMm)
{
    return 0.785 * diameterMm * diameterMm / 1000000;
}

QString AccidentTypeOf(double holeArea, double pipeArea)
{
    return holeArea / pipeArea >= 0.25 ? RuptureName : PunctureName;
}

double MaxSpillVolume(const QString& accidentType, double pumpingRate)
{
    return pumpingRate * (IsPuncture(accidentType) ? 6.72 : 1.5);
}

bool IsPuncture(const QString& accidentType)
{
    return accidentType.toUpper() == PunctureName.toUpper();
}

}   // namespace pipes
