#pragma once
// The tilt of a burning spill's flame in the wind by the simple dependency: u* = w / (m*·g·D/ρп)^(1/3),
// cos θ = 1/√u* above 1 (else 1), and the accident's result line of the angle.

#include <QString>
#include <QStringList>

namespace heldra {

struct TFlameTilt
{
    double UStar = 0;
    double CosTheta = 1;
    double ThetaDeg = 0;
};
TFlameTilt FlameTilt(double windSpeed, double burningRate, double vapourDensity, double diameter);

// The lines of the inputs still missing (burning rate, vapour density, diameter).
QStringList FlameTiltMissing(double burningRate, double vapourDensity, double diameter);

// The accident's one result line "Угол наклона пламени" ("-" for 0) and its method code.
void WriteFlameTiltDescriptor(const QString& accidentId, int methodCode, double thetaDeg);

}   // namespace heldra
