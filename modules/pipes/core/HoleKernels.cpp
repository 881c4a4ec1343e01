/*
 * Turns the shape code and dimensions of a hole into the numbers an outflow calculation needs. The
 * code selects labels, area formula and caption, so the three must agree on the order of A, B and
 * C. Control runs from area to equivalent diameter, then with a velocity and viscosity to Re and
 * on to µ. The functions keep no state between calls.
 */
#include "modules/pipes/core/HoleKernels.h"

#include <array>
#include <cmath>

namespace pipes {

namespace {

// The right-hand sides of the area formulas by shape, as the formula labels write them.
const std::array<const char*, HoleShapeCount> FormulaBodies{
    "0,785 \\bullet D^2",
    "0,785 \\bullet D \\bullet d",
    "0,5 \\bullet a \\bullet h",
    "a \\bullet h",
    "0,5 \\bullet (a+b) \\bullet h",
    "a \\bullet h",
    "0,5 \\bullet c \\bullet d",
    "(0,25c^2 /d) \\bullet (L-c)+(d/4) \\bullet (L+c)",
};

}   // namespace

THoleShape HoleShapeOf(int kind)
{
    static const std::array<std::array<const char*, 3>, HoleShapeCount> labels{{
        {"D, м:", "", ""},
        {"D, м:", "d, м:", ""},
        {"a, м:", "h, м:", ""},
        {"a, м:", "h, м:", ""},
        {"a, м:", "b, м:", "h, м:"},
        {"a, м:", "h, м:", ""},
        {"c, м:", "d, м:", ""},
        {"c, м:", "d, м:", "L, м:"},
    }};
    THoleShape shape;
    // Set before the range check, so an undefined code also shows B but hides C.
    shape.ShowsB = kind != 0;
    shape.ShowsC = kind == 4 || kind == OvalShape;
    if (kind < 0 || kind >= HoleShapeCount) {
        shape.LabelA = QStringLiteral("a, м:");
        shape.LabelB = QStringLiteral("b, м:");
        shape.LabelC = QStringLiteral("c, м:");
        return shape;
    }
    const auto& row = labels[size_t(kind)];
    shape.LabelA = QString::fromUtf8(row[0]);
    shape.LabelB = QString::fromUtf8(row[1]);
    shape.LabelC = QString::fromUtf8(row[2]);
    return shape;
}

double HoleArea(int kind, double a, double b, double c)
{
    switch (kind) {
    case 0: return 0.785 * a * a;
    case 1: return 0.785 * a * b;
    case 2: return 0.5 * a * b;
    case 3:
    case 5: return a * b;
    // Here C is the height and A and B the parallel sides; the other two-dimension shapes pass
    // their height as B.
    case 4: return 0.5 * (a + b) * c;
    case 6: return 0.5 * a * b;
    case OvalShape:
        if (b == 0)
            throw EHoleAreaError(OvalGapMissingText);
        // With c = 0.2, d = 0.1, L = 1 this gives 0.08 + 0.03 = 0.11 m².
        return 0.25 * a * a / b * (c - a) + b / 4 * (a + c);
    default: return 0;
    }
}

double EquivalentDiameter(int kind, double a, double area)
{
    // The circle skips the area because 0.785 is slightly below π/4: a diameter of 2 would come
    // back as about 1.9995.
    return kind == 0 ? a : std::sqrt(4 * area / M_PI);
}

double OutflowVelocity(double pressure, double density)
{
    // The 2000 is 2 · 10^6 Pa per MPa over 1000 kg per t, so 1 MPa at 0.8 t/m³ gives √2500 = 50
    // m/s.
    return density != 0 ? std::sqrt(2000 * pressure / density) : 0;
}

double ReynoldsNumber(double velocity, double diameter, double viscosity)
{
    return viscosity != 0 ? velocity * diameter / viscosity : 0;
}

// The branches do not meet exactly: at Re = 25 the value steps from about 0.52 to 0.68, so the
// strict and inclusive bounds matter. Re = 0, as from zero viscosity, gives µ = 0.
double DischargeCoefficient(double re)
{
    if (re < 25)
        return re / 48;
    if (re < 400)
        return re / (1.5 + 1.4 * re);
    if (re < 10000)
        return 0.592 + 0.27 / std::pow(re, 1.0 / 6);
    if (re <= 300000)
        return 0.592 + 5.5 / std::sqrt(re);
    return 0.595;
}

QString HoleAreaFormula(int kind, EHoleFormula family)
{
    if (kind < 0 || kind >= HoleShapeCount)
        return family == EHoleFormula::AreaWindow ? QStringLiteral("Форма \\ разрыва \\ не \\ определена ")
                                                  : QStringLiteral("Форма разрыва не определена");
    const QString body = QString::fromLatin1(FormulaBodies[size_t(kind)]);
    switch (family) {
    case EHoleFormula::SpillWindow: return QStringLiteral("\\omega =") + body;
    case EHoleFormula::AccidentWindow:
        // the circle's caption keeps a trailing blank
        return QStringLiteral("S_o =") + body + (kind == 0 ? QStringLiteral(" ") : QString());
    case EHoleFormula::AreaWindow: return QStringLiteral("S _эф =") + body + QLatin1Char(' ');
    }
    return QString();
}

}   // namespace pipes
