#pragma once
// The accident openings of a pipe wall: the shape table every hole list of the module shares (which
// dimensions are entered, under which labels, and the area), the equivalent diameter, the outflow
// velocity, the Reynolds number and the discharge coefficient µ(Re) of every outflow calculation.

#include "platform/text/Exception.h"

#include <QString>

namespace pipes {

// Shape codes 0 to 7 (names from GetHoleShapeName); any other code is the undefined shape.
inline constexpr int HoleShapeCount = 8;
inline constexpr int OvalShape = 7;

struct THoleShape
{
    QString LabelA, LabelB, LabelC;
    bool ShowsB = true;    // every shape but the circle
    bool ShowsC = false;   // the trapezium and the oval
};
THoleShape HoleShapeOf(int kind);

// An oval whose largest gap d (B) is zero: its area divides by it.
class EHoleAreaError : public Exception
{
public:
    using Exception::Exception;
};
inline const QString OvalGapMissingText =
    QStringLiteral("Для расчета площади отверстия овальной формы необходимо указать\r\nd - величину максимального "
                   "раскрытия кромок разрыва\r\n");

// The area in m² of dimensions A, B, C in metres, with 0.785 standing for π/4 as written; 0 for the
// undefined shape. Raises EHoleAreaError for an oval with B = 0.
double HoleArea(int kind, double a, double b, double c);
// A for the circle, else √(4S/π).
double EquivalentDiameter(int kind, double a, double area);

// √(2000 P / ρ) in m/s for P in MPa and ρ in t/m³; 0 when ρ is 0.
double OutflowVelocity(double pressure, double density);
// v · d / ν; 0 when ν is 0.
double ReynoldsNumber(double velocity, double diameter, double viscosity);
// µ(Re): Re/48 below 25, Re/(1.5 + 1.4 Re) below 400, 0.592 + 0.27/Re^(1/6) below 10 000,
// 0.592 + 5.5/√Re up to 300 000, 0.595 above.
double DischargeCoefficient(double re);

// The formula captions of the three hole windows.
enum class EHoleFormula
{
    SpillWindow,      // ω, the spill by the 1996 method
    AccidentWindow,   // S_o, the accident type and largest spill
    AreaWindow,       // S _эф, the effective area
};
QString HoleAreaFormula(int kind, EHoleFormula family);

}   // namespace pipes
