#include "modules/hazard/core/fire/FlameTilt.h"

#include "modules/hazard/core/calculators/CalculationRows.h"

#include <cmath>
#include <numbers>

namespace heldra {

TFlameTilt FlameTilt(double windSpeed, double burningRate, double vapourDensity, double diameter)
{
    TFlameTilt tilt;
    tilt.UStar = windSpeed / std::cbrt(burningRate * 9.81 * diameter / vapourDensity);
    tilt.CosTheta = tilt.UStar > 1 ? 1 / std::sqrt(tilt.UStar) : 1;
    tilt.ThetaDeg = std::acos(tilt.CosTheta) * 180 / std::numbers::pi;
    return tilt;
}

QStringList FlameTiltMissing(double burningRate, double vapourDensity, double diameter)
{
    QStringList lines;
    if (burningRate == 0)
        lines << QStringLiteral("- не указана массовая скорость выгорания");
    if (vapourDensity == 0)
        lines << QStringLiteral("- не указана плотность насыщенных паров топлива при температуре кипения");
    if (diameter == 0)
        lines << QStringLiteral("- не указан диаметр пролива");
    return lines;
}

void WriteFlameTiltDescriptor(const QString& accidentId, int methodCode, double thetaDeg)
{
    TDescriptor descriptor;
    descriptor.Name = QStringLiteral("Угол наклона пламени");
    descriptor.Unit = QStringLiteral("градусы");
    descriptor.Value = thetaDeg;
    descriptor.MethodCode = methodCode;
    WriteDescriptor(accidentId, descriptor);
}

}   // namespace heldra
