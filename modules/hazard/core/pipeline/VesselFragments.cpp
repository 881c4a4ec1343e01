/*
 * Estimates the fragments thrown by a burst vessel or pipe and stores the results in a method row.
 * Calculate runs the chain: initial velocity, fragment area and drag, largest range with its
 * launch angle, one numerically integrated trajectory, then the hit probabilities on the
 * descending and ascending branches. The row is the shared state: a value set under one column is
 * read back by Input in later steps, so the order of the steps matters. Descriptors reads the
 * stored results, so it has to come after Calculate.
 */
#include "modules/hazard/core/pipeline/VesselFragments.h"

#include "modules/hazard/core/shockwave/WaveTable.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

// kPa in technical atmospheres.
constexpr double AtmospheresPerKilopascal = 0.00986923;

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

}   // namespace

// Kinds 1 and 2 use volume and casing mass and ignore depth and diameter; kind 3 does the reverse
// and ignores casing density too. Nothing is checked here: a zero mass or diameter comes out as
// infinity or not a number, which Calculate tests for.
std::optional<double> FragmentVelocity(int kind, double pressure, double casingDensity, double volume, double casingMass,
                                       double depth, double diameter)
{
    const double atmospheres = pressure * AtmospheresPerKilopascal;
    switch (kind) {
    case 1:
        return 2.87 * std::pow(atmospheres * casingDensity * volume / casingMass, 0.564);
    case 2:
        return 1.83 * std::pow(atmospheres * casingDensity * volume / casingMass, 0.581);
    case 3: {
        const double ratio = depth / diameter;
        // The denominator is positive only from a ratio of about 0.8 upwards: ratio 1 gives 0.639
        // - 0.5 = 0.139, ratio 0.5 gives about -0.19. With a pressure above one atmosphere a
        // negative denominator makes the root not a number.
        const double denominator = ratio * (0.0557 * (ratio - 1) + 0.639) - 0.5;
        return 7 * std::sqrt(atmospheres * (1 - std::pow(atmospheres, -2.0 / 7)) / denominator);
    }
    default:
        return std::nullopt;
    }
}

double MaxRangeAngle(double w)
{
    // The angle jumps at the limit: just below W 4.6 the arctangent gives about 39.7 degrees, from
    // there on 45. A W that is not a number fails the comparison and gives 45 too.
    return w < 4.6 ? degrees(std::atan(0.65 * std::pow(w, 0.16))) : 45;
}

double TrajectoryF(double drag, double velocity, double launchSlope, double slope)
{
    // At the launch slope the later terms cancel and g·(1 + x0²)/(A·U²) remains. The bracket grows
    // as the slope falls, so F stays positive along the path for a positive drag.
    const double bracket = FragmentGravity * (1 + launchSlope * launchSlope) / (drag * velocity * velocity)
                           + launchSlope * std::sqrt(1 + launchSlope * launchSlope) - slope * std::sqrt(1 + slope * slope)
                           + std::asinh(launchSlope) - std::asinh(slope);
    return bracket == 0 ? 0 : 1 / bracket;
}

std::optional<TFragmentLanding> FragmentLanding(double drag, double velocity, double launchAngle)
{
    // The negated comparison also turns away an angle that is not a number; at 90 degrees the
    // tangent has no bound, and a zero drag or velocity would divide by zero.
    if (drag == 0 || velocity == 0 || !(std::abs(launchAngle) < 90))
        return std::nullopt;
    // The slope x = tan Θ falls along the trajectory; both integrals are taken over Θ in small steps
    // by the trapezoid rule until the height falls below the launch point again.
    const double x0 = std::tan(radians(launchAngle));
    const double step = 2e-4;
    double theta = radians(launchAngle);
    double x = x0;
    double f = TrajectoryF(drag, velocity, x0, x0);
    double range = 0;
    double height = 0;
    // The loop ends just short of -90 degrees, where the tangent runs to minus infinity. A launch
    // at 45 degrees takes at most about 11,800 steps.
    while (theta - step > -std::numbers::pi / 2 + 1e-6) {
        const double nextTheta = theta - step;
        const double nextX = std::tan(nextTheta);
        const double nextF = TrajectoryF(drag, velocity, x0, nextX);
        // The slope falls, so dx is negative; the minus signs in the two sums below make the range
        // grow, and the height grow while the slope is positive.
        const double dx = nextX - x;
        const double nextRange = range - (f + nextF) / 2 * dx / drag;
        const double nextHeight = height - (f * x + nextF * nextX) / 2 * dx / drag;
        if (nextHeight < 0) {
            // Linear interpolation to height 0 inside the last step: a height of 0.3 followed by
            // -0.1 gives a share of 0.75. A launch at 0 degrees or lower crosses in the first step
            // with height 0, so the share and the range are 0.
            const double share = height / (height - nextHeight);
            const double landingX = x + share * dx;
            // The horizontal velocity is the root of g·F/A; at the launch slope this gives back
            // U·cos Θ. Multiplied by the slope it gives the vertical part, which is negative for a
            // falling fragment.
            const double u1 = std::sqrt(FragmentGravity / drag * TrajectoryF(drag, velocity, x0, landingX));
            return TFragmentLanding{range + share * (nextRange - range), 0, u1, landingX * u1};
        }
        theta = nextTheta;
        x = nextX;
        f = nextF;
        range = nextRange;
        height = nextHeight;
    }
    return std::nullopt;
}

QStringList TSCFragmentsMethod::Columns() const
{
    // The column names are shared storage and do not describe the contents here: WIND_SPEED holds
    // the launch angle in degrees, GMIN the air density, K5 the fragment mass and G1_1 the vessel
    // volume.
    return {QStringLiteral("CL01"), QStringLiteral("D"),    QStringLiteral("H"),    QStringLiteral("M"),
            QStringLiteral("G1_1"), QStringLiteral("CP"),   QStringLiteral("P"),    QStringLiteral("GMIN"),
            QStringLiteral("K5"),   QStringLiteral("G2"),   QStringLiteral("G1_2"), QStringLiteral("K2"),
            QStringLiteral("QE2"),  QStringLiteral("K1"),   QStringLiteral("K4"),   QStringLiteral("WIND_SPEED"),
            QStringLiteral("K6"),   QStringLiteral("K7"),   QStringLiteral("K8"),   QStringLiteral("K9"),
            QStringLiteral("X"),    QStringLiteral("T"),    QStringLiteral("WIND_TEMP"), QStringLiteral("G"),
            QStringLiteral("GN"),   QStringLiteral("K10"),  QStringLiteral("XI"),   QStringLiteral("G2_2"),
            QStringLiteral("G2_1"), QStringLiteral("CL05"), QStringLiteral("TVE")};
}

// Zero counts as not given. A kind outside 1 to 3 skips the geometry, because Calculate then takes
// the velocity from G2 instead of a formula.
QStringList TSCFragmentsMethod::CheckAllParam(const TMethodRow& row) const
{
    QStringList lines;
    const int kind = static_cast<int>(Input(row, "CL01"));
    if (kind == 1 || kind == 2) {
        CheckLine(lines, Input(row, "M") == 0, QStringLiteral("- не указана масса оболочки"));
        CheckLine(lines, Input(row, "G1_1") == 0, QStringLiteral("- не указан объем наземного аварийного сосуда"));
    } else if (kind == 3) {
        CheckLine(lines, Input(row, "D") == 0, QStringLiteral("- не указан диаметр газопровода"));
        CheckLine(lines, Input(row, "H") == 0, QStringLiteral("- не указано заглубление нижнего основания газопровода"));
    }
    CheckLine(lines, Input(row, "CP") == 0, QStringLiteral("- не указана плотность материала оболочки"));
    CheckLine(lines, Input(row, "P") == 0, QStringLiteral("- не указано избыточное давление в аварийном элементе до аварии"));
    CheckLine(lines, Input(row, "GMIN") == 0, QStringLiteral("- не указана плотность воздуха"));
    CheckLine(lines, Input(row, "K5") == 0, QStringLiteral("- не указана масса осколка"));
    CheckLine(lines, Input(row, "X") == 0, QStringLiteral("- не указано расстояние от аварийного участка"));
    return lines;
}

QStringList TSCFragmentsMethod::Calculate(TMethodRow& row) const
{
    const std::optional<double> velocity =
        FragmentVelocity(static_cast<int>(Input(row, "CL01")), Input(row, "P"), Input(row, "CP"), Input(row, "G1_1"),
                         Input(row, "M"), Input(row, "H"), Input(row, "D"));
    // Leaves before the first Set, so a failed velocity changes nothing in the row.
    if (velocity && !std::isfinite(*velocity))
        return {CheckFailureText({QStringLiteral("- скорость осколков не определена для заданных давления и размеров")})};
    // Without a formula for the kind, G2 keeps the velocity it already holds, and the steps below
    // work with that.
    if (velocity)
        row.Set(QStringLiteral("G2"), *velocity);
    QStringList warnings;
    const double u = Input(row, "G2");
    const double m = Input(row, "K5");
    const double airDensity = Input(row, "GMIN");
    // Mass over density is the fragment's volume, and its power 2/3 is the face of a cube of that
    // volume: 7.8 / 7800 = 0.001 gives an area of 0.01. The root taken further down is the cube's
    // edge, 0.1.
    const double area = std::pow(m / Input(row, "CP"), 2.0 / 3);
    row.Set(QStringLiteral("G1_2"), area);
    const double drag = FragmentDrag * area * airDensity / (2 * m);
    row.Set(QStringLiteral("K2"), drag);
    // This equals g / (drag·u²), so the test keeps out a division by zero.
    if (area != 0 && u != 0)
        row.Set(QStringLiteral("QE2"), 2 * m * FragmentGravity / (FragmentDrag * area * airDensity * u * u));
    const double w = Input(row, "QE2");
    // The last factor reduces u²/g, the range without air, for drag: W 1 gives 3/5 of it, and a
    // large W approaches the whole.
    const double maxRange = u * u / FragmentGravity * 3 * std::pow(w, 0.87) / (3 * std::pow(w, 0.87) + 2);
    row.Set(QStringLiteral("K1"), maxRange);
    row.Set(QStringLiteral("K4"), MaxRangeAngle(w));
    if (const std::optional<TFragmentLanding> landing = FragmentLanding(drag, u, Input(row, "WIND_SPEED"))) {
        row.Set(QStringLiteral("K6"), landing->Range);
        row.Set(QStringLiteral("K7"), landing->Height);
        row.Set(QStringLiteral("K8"), landing->Horizontal);
        row.Set(QStringLiteral("K9"), landing->Vertical);
    }
    // The steps below divide by maxRange; a fragment that does not fly hits nobody, so zeros are
    // stored instead.
    if (maxRange == 0) {
        for (const char* column : {"G", "GN", "K10", "XI", "G2_2", "G2_1"})
            row.Set(QLatin1String(column), 0);
        return warnings;
    }
    const double distance = Input(row, "X");
    const double g = std::sqrt(area) / maxRange;
    row.Set(QStringLiteral("G"), g);
    const double q = distance / maxRange;
    // The small allowance lets a ratio of exactly 0.992 pass despite rounding. Nearer to 1 the
    // power of 1 - q grows without bound, and above 1 it has no value.
    if (q <= 0.992 + 1e-12) {
        const double b = 0.792 * std::sqrt(q) * std::pow(1 - q, -0.4);
        row.Set(QStringLiteral("GN"), 2 / std::numbers::pi * (b / q) * (Input(row, "T") / maxRange + g)
                                          * (Input(row, "WIND_TEMP") / (2 * maxRange) + g));
    } else {
        warnings << FragmentRangeWarning;
    }
    const double l = 1 / maxRange + g / 2;
    row.Set(QStringLiteral("K10"), l);
    // For l above 1, which a very short range brings about, the root has no value and XI is stored
    // as 0.
    const double directHit = maxRange * std::sqrt(l * (1 - l));
    row.Set(QStringLiteral("XI"), std::isfinite(directHit) ? directHit : 0);
    // Beyond the range of direct hit no fragment comes on its ascending branch.
    const double ascending = 1 / std::numbers::pi * (0.15 / maxRange + g) * (maxRange / distance) * (l / std::sqrt(l * l + q * q))
                             * (1 - distance / directHit);
    // A distance of 0 makes the product infinite, and a directHit without a value makes it not a
    // number; both are stored as 0 so that the union below stays defined.
    row.Set(QStringLiteral("G2_2"), std::isfinite(ascending) && ascending > 0 ? ascending : 0);
    // Taken from the row, not from the locals, because GN is computed inside a branch.
    // Probabilities of 0.1 and 0.2 join to 0.1 + 0.2 - 0.02 = 0.28.
    const double p1 = Input(row, "GN");
    const double p2 = Input(row, "G2_2");
    // Either branch kills: the union of the two events.
    row.Set(QStringLiteral("G2_1"), p1 + p2 - p1 * p2);
    row.Set(QStringLiteral("TVE"), Input(row, "CL05") * Input(row, "G2_1"));
    return warnings;
}

QList<TDescriptorLine> TSCFragmentsMethod::Descriptors(const TMethodRow& row) const
{
    const QString blank = QStringLiteral(" ");
    return {{1, QStringLiteral("Скорость первичных осколков"), QStringLiteral("м/с"), 255, Input(row, "G2")},
            {2, QStringLiteral("Максимальная дальность разлета осколков"), QStringLiteral("м"), 255, Input(row, "K1")},
            {3, QStringLiteral("Вероятность поражения человека единичным осколком при движении осколка по ниспадающей траектории:"),
             blank, 255, Input(row, "GN"), 9},
            {4, QStringLiteral("Вероятность поражения человека единичным осколком при движении осколка на восходящей траектории:"),
             blank, 255, Input(row, "G2_2"), 9},
            {5, QStringLiteral("Вероятность поражения человека от осколочного воздействия:"), blank, 255, Input(row, "G2_1"), 9}};
}

}   // namespace heldra
