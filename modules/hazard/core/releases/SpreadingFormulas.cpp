/*
 * Describes liquid from a collapsed tank spreading as a cylinder that gets flatter as its radius
 * grows. Variant 1 runs up to a bund and estimates the share that passes over it; variant 2
 * spreads until the layer is down to a minimum depth. The constructor copies the row, and Compute
 * writes results to the row without updating those copies. The tables use the copied D and GN, so
 * to see computed values they need an object built from the row after Compute. CheckParam belongs
 * before Compute and DistanceTable, CheckLocalParam before OverflowTable.
 */
#include "modules/hazard/core/releases/SpreadingFormulas.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

constexpr double G = 9.81;
constexpr double TwoG = 19.62;
constexpr double Pi = std::numbers::pi;

}   // namespace

TSpreading::TSpreading(const TMethodRow& row)
    : variant_(row.Value(QStringLiteral("CL01")) == 2 ? 2 : 1),
      tableMode_(row.Value(QStringLiteral("CL02")) == 2 ? 2 : 1),
      q_(row.Value(QStringLiteral("M"))),
      rho_(row.Value(QStringLiteral("K3"))),
      r_(row.Value(QStringLiteral("N"))),
      d_(row.Value(QStringLiteral("D"))),
      hMin_(row.Value(QStringLiteral("K1"))),
      ho_(row.Value(QStringLiteral("H"))),
      a_(row.Value(QStringLiteral("K2"))),
      step_(row.Value(QStringLiteral("METEO_PPA"))),
      z1_(row.Value(QStringLiteral("Z1"))),
      z2_(row.Value(QStringLiteral("Z2"))),
      zm_(row.Value(QStringLiteral("ZM"))),
      velocity_(row.Value(QStringLiteral("GN")))
{
}

double TSpreading::CalcH(double r) const
{
    // Mass 800000 at density 800 is 1000 of volume, which at radius 20 stands about 0.796 deep.
    // Neither the radius nor the density may be 0.
    return q_ / (r * r * Pi * rho_);
}

double TSpreading::CalcV(double, double h) const
{
    // At or below the minimum depth a tenth of it serves as the head, so the speed does not drop
    // to 0: a minimum of 0.05 gives about 0.31.
    if (variant_ == 2)
        return h > hMin_ ? std::sqrt(TwoG * (h - hMin_)) : std::sqrt(TwoG * 0.1 * hMin_);
    if (a_ >= h || h == 0)
        return 0;
    // The test above keeps the base of the power positive. Depth 0.8 over a bund of 0.3 gives
    // about 1.38; with no bund height the formula reduces to sqrt(G * h).
    return std::sqrt(G) * std::pow(h - a_, 1.5) / h;
}

double TSpreading::CalcT(double r) const
{
    if (variant_ == 2) {
        // The integral of dr divided by the speed from CalcV, taken from the tank's radius to r,
        // so it is 0 at the tank.
        const double t = (r_ * std::sqrt(CalcH(r_) - hMin_) - r * std::sqrt(CalcH(r) - hMin_)) / (std::sqrt(TwoG) * hMin_);
        // A depth below the minimum puts a negative number under a root, and the resulting NaN
        // becomes 0.
        return std::isnan(t) ? 0 : t;
    }
    const double lm = BundRadius();
    // The time is 0 at the tank's radius and complete at lm, where the second root vanishes; r
    // must not exceed lm. With r_ / lm = 0.6 the bracket reaches 0.8.
    return 1.25 * lm * lm * std::sqrt(rho_ / (G * q_))
           * (std::sqrt(1 - (r_ / lm) * (r_ / lm)) - std::sqrt(1 - (r / lm) * (r / lm)));
}

double TSpreading::CalcQ(int mode, double a, double ho, double lastVelocity) const
{
    const double lm = BundRadius();
    const double hN = CalcH(lm);
    if (ho == 0 || r_ == 0 || hN <= a)
        return 0;
    if (a == 0)
        return 100;
    // In mode 1 the volume follows from the mass; in mode 2 the table varies the initial level, so
    // the volume is the tank's area times that level.
    const double liquid = mode == 1 ? q_ / rho_ : Pi * r_ * r_ * ho;
    const double held = Pi * lm * lm * a;
    const double share = held >= liquid || held == 0 ? 0 : 100 * (liquid - held) / liquid;
    // With lm = 20 and a bund of 0.4 about 503 is held back; of 1000 that leaves a share of 49.7,
    // raised to about 57.2 when the speed is not 0.
    return lastVelocity != 0 ? 1.15 * share : share;
}

QStringList TSpreading::CheckParam() const
{
    QStringList lines;
    if (rho_ == 0)
        lines << QStringLiteral("- не указана плотность жидкости");
    if (q_ == 0)
        lines << QStringLiteral("- не указана масса жидкости");
    if (r_ == 0)
        lines << QStringLiteral("- не указан радиус резервуара R");
    if (step_ == 0)
        lines << QStringLiteral("- не указан шаг расчета");
    else if (step_ < 0)
        lines << QStringLiteral("- шаг расчета должен быть больше 0");
    // D is an input in variant 1, while in variant 2 Compute produces it.
    if (variant_ == 1 && d_ == 0)
        lines << QStringLiteral("- не указан максимальный радиус зеркала разлития");
    if (variant_ == 2 && hMin_ == 0)
        lines << QStringLiteral("- не указана минимальная толщина \"цилиндрического\" слоя жидкости");
    return lines;
}

QStringList TSpreading::CheckLocalParam() const
{
    QStringList lines;
    if (z1_ == 0)
        lines << QStringLiteral("- не указано минимальное значение");
    if (z2_ == 0)
        lines << QStringLiteral("- не указано максимальное значение");
    if (z1_ > z2_)
        lines << QStringLiteral("- значение \"от\" должно быть меньше \"до\"");
    if (zm_ == 0)
        lines << QStringLiteral("- не указан шаг изменения");
    else if (zm_ < 0)
        lines << QStringLiteral("- шаг изменения должен быть больше 0");
    // The quantity the table does not vary has to come from the row.
    if (tableMode_ == 1 && ho_ == 0)
        lines << QStringLiteral("- не указана начальная высота столба жидкости в резервуаре");
    if (tableMode_ == 2 && a_ == 0)
        lines << QStringLiteral("- не указана высота обвалования");
    // The depth at the bund divides by both.
    if (rho_ == 0)
        lines << QStringLiteral("- не указана плотность жидкости");
    if (BundRadius() <= 0)
        lines << QStringLiteral("- не указаны радиус резервуара и расстояние до обвалования");
    return lines;
}

void TSpreading::Compute(TMethodRow& row) const
{
    if (variant_ == 1) {
        const double lm = BundRadius();
        const double hN = CalcH(lm);
        const double velocity = CalcV(lm - 0.1, hN);
        row.Set(QStringLiteral("GN"), velocity);
        row.Set(QStringLiteral("T"), CalcT(lm));
        row.Set(QStringLiteral("V"), hN);
        double share = 0;
        // Besides meaning that nothing passes over, this branch keeps ho_ and r_ out of the
        // division below when they are 0.
        if (ho_ == 0 || r_ == 0 || a_ >= hN)
            share = 0;
        else if (a_ == 0)
            share = 100;
        else
            share = 100 * (hN - a_) * velocity / (2 * ho_ * r_);
        row.Set(QStringLiteral("QE1"), share);
        const double inside = Pi * lm * lm - Pi * r_ * r_;
        row.Set(QStringLiteral("G1_1"), inside);
        row.Set(QStringLiteral("G1_2"), Pi * r_ * r_);
        row.Set(QStringLiteral("G2_1"), Pi * lm * lm);
        row.Set(QStringLiteral("GMIN"), 2 * Pi * lm);
        // Depth of the whole volume spread over the ring between tank and bund; a ring without
        // area has no such depth.
        if (inside != 0)
            row.Set(QStringLiteral("G2_2"), (q_ / rho_) / inside);
        return;
    }
    // The radius at which CalcH falls to the minimum depth: volume 1000 and depth 0.05 give about
    // 79.8.
    const double radius = std::sqrt(q_ / (Pi * rho_ * hMin_));
    row.Set(QStringLiteral("D"), radius);
    // At the edge itself rounding could make the depth difference negative, and CalcT would then
    // return 0.
    row.Set(QStringLiteral("T"), CalcT(radius - 0.01));
    // The depth just inside the spill's edge, where the layer is about to reach h_min.
    row.Set(QStringLiteral("GN"), CalcV(radius - 0.01, CalcH(radius - 0.01)));
    row.Set(QStringLiteral("SF"), Pi * radius * radius);
}

std::vector<TSpreadingPoint> TSpreading::DistanceTable() const
{
    std::vector<TSpreadingPoint> points;
    if (step_ <= 0)
        return points;
    // Here r counts from the tank's centre, while the table shows the distance from its wall; the
    // first row lies one step out.
    for (double r = r_ + step_; d_ + r_ >= r; r += step_) {
        const double h = CalcH(r);
        if (variant_ == 2 && hMin_ > h)
            break;
        points.push_back({r - r_, CalcT(r), h, CalcV(r, h)});
    }
    return points;
}

std::vector<TOverflowPoint> TSpreading::OverflowTable() const
{
    std::vector<TOverflowPoint> points;
    if (zm_ <= 0)
        return points;
    // Both ends belong to the range: 1 to 2 by 0.5 gives three rows.
    for (double z = z1_; z2_ >= z; z += zm_) {
        TOverflowPoint point;
        point.BundHeight = tableMode_ == 1 ? z : a_;
        point.InitialLevel = tableMode_ == 1 ? ho_ : z;
        // A zero level would divide the ratio by 0; the row is still added, without ratio or
        // share.
        if (point.InitialLevel != 0) {
            point.HasRatio = true;
            point.Ratio = point.BundHeight / point.InitialLevel;
            point.Share = CalcQ(tableMode_, point.BundHeight, point.InitialLevel, velocity_);
        }
        points.push_back(point);
    }
    return points;
}

bool TSpreading::OverflowHolds(const TMethodRow& row)
{
    // V is the depth at the bund that Compute writes in variant 1, so that has to run on the row
    // first.
    return row.Value(QStringLiteral("K2")) < row.Value(QStringLiteral("V"));
}

}   // namespace heldra
