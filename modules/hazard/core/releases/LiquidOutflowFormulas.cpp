/*
 * Models a tank draining through a hole in its wall, with a flow that falls linearly in time and a
 * level that follows a parabola. The constructor copies the inputs from the row, so later changes
 * to the row do not reach the object. CheckParams should return an empty list before the other
 * calculations run, since they divide by the density, coefficient, hole and section. Compute
 * writes the summary results back into a row, and TimeTable evaluates the same motion step by
 * step; both start from InitialFlow.
 */
#include "modules/hazard/core/releases/LiquidOutflowFormulas.h"

#include <algorithm>
#include <cmath>

namespace heldra {

namespace {

constexpr double G = 9.81;
constexpr double TwoG = 19.62;

}   // namespace

TLiquidOutflow::TLiquidOutflow(const TMethodRow& row)
    : pressure_(!row.IsNull(QStringLiteral("CL01")) && row.Value(QStringLiteral("CL01")) != 1),
      mu_(row.Value(QStringLiteral("K1"))),
      rho_(row.Value(QStringLiteral("D"))),
      hole_(row.Value(QStringLiteral("K3"))),
      holeHeight_(row.Value(QStringLiteral("TG"))),
      level_(row.Value(QStringLiteral("N"))),
      overpressure_(row.Value(QStringLiteral("X"))),
      distance_(row.Value(QStringLiteral("K4"))),
      bund_(row.Value(QStringLiteral("K5"))),
      section_(row.Value(QStringLiteral("S2"))),
      start_(row.Value(QStringLiteral("WIND_TEMP"))),
      end_(row.Value(QStringLiteral("T"))),
      step_(row.Value(QStringLiteral("METEO_PPA")))
{
}

QStringList TLiquidOutflow::CheckParams() const
{
    QStringList lines;
    if (level_ < holeHeight_)
        lines << QStringLiteral("- аварийное отверстие расположено выше уровня жидкости в резервуаре");
    if (rho_ == 0)
        lines << QStringLiteral("- не указана плотность жидкости");
    if (mu_ == 0)
        lines << QStringLiteral("- не указан коэффициент истечения");
    if (section_ == 0)
        lines << QStringLiteral("- не указана площадь сечения резервуара");
    if (end_ == 0)
        lines << QStringLiteral("- не указано время расчета");
    if (step_ == 0)
        lines << QStringLiteral("- не указан шаг расчета");
    else if (step_ < 0)
        lines << QStringLiteral("- шаг расчета должен быть больше 0");
    // The flow's decay divides by the hole's area; the root needs a head that pushes outwards.
    if (hole_ == 0)
        lines << QStringLiteral("- не указана площадь аварийного отверстия");
    // Without overpressure the level test above already keeps the head from being negative. With
    // level 5, hole at 1, density 800 and X = -40000 the sum is -100 + 78.48, and the row is
    // rejected.
    if (rho_ != 0 && pressure_ && 2 * overpressure_ / rho_ + TwoG * (level_ - holeHeight_) < 0)
        lines << QStringLiteral("- давление в резервуаре слишком мало для истечения жидкости");
    return lines;
}

bool TLiquidOutflow::GetFloodCondition() const
{
    // The coefficient is tested first to keep it out of the division. With distance 3, coefficient
    // 0.6 and bund 1 the limit is 6: a hole at 6.5 reaches over, one at 5.5 does not.
    return mu_ == 0 || holeHeight_ >= bund_ + distance_ / mu_;
}

double TLiquidOutflow::InitialFlow() const
{
    const double head = TwoG * (level_ - holeHeight_);
    return mu_ * rho_ * hole_ * std::sqrt(pressure_ ? 2 * overpressure_ / rho_ + head : head);
}

void TLiquidOutflow::Compute(TMethodRow& row) const
{
    const double flow = InitialFlow();
    row.Set(QStringLiteral("QE1"), flow);
    // Twice the time at which the linear flow of TimeTable falls to zero.
    row.Set(QStringLiteral("K2"), 2 * flow * section_ / (mu_ * mu_ * G * rho_ * hole_ * hole_));
    const bool flood = holeHeight_ >= distance_ / mu_ + bund_;
    row.Set(QStringLiteral("CL02"), flood ? 1 : 2);
    if (!flood) {
        // Clearing keeps overflow results of an earlier calculation from staying beside a CL02 of
        // 2.
        for (const char* column : {"G1_1", "G1_2", "G2_1", "K6", "K7"})
            row.Clear(QLatin1String(column));
        return;
    }
    // With b this gives the level used in TimeTable: level_ + b * t + a * t * t.
    const double a = mu_ * mu_ * G * hole_ * hole_ / (2 * section_ * section_);
    const double b = -flow / (rho_ * section_);
    const double c = (level_ - bund_) - distance_ / mu_;
    row.Set(QStringLiteral("G1_1"), a);
    row.Set(QStringLiteral("G1_2"), b);
    row.Set(QStringLiteral("G2_1"), c);
    const double s = std::sqrt(b * b + 4 * a * c);
    // The root lies past the moment the flow stops (where the level reaches the hole and the flow
    // formula turns negative); the jet cannot pour longer than the liquid flows.
    const double pour = std::min(-b >= s ? (-b - s) / (2 * a) : (s - b) / (2 * a), -b / (2 * a));
    row.Set(QStringLiteral("K6"), pour);
    // The linear flow integrated over the pouring time.
    row.Set(QStringLiteral("K7"), flow * pour - rho_ * G * mu_ * mu_ * hole_ * hole_ * pour * pour / (2 * section_));
}

std::vector<TOutflowPoint> TLiquidOutflow::TimeTable() const
{
    std::vector<TOutflowPoint> points;
    // A step that is not positive would never bring t to the end time.
    if (step_ <= 0)
        return points;
    const double flow = InitialFlow();
    const double decay = mu_ * mu_ * G * rho_ * hole_ * hole_ / section_;
    // Starting at the hole's height lets the first pass in; afterwards the loop tests the level of
    // the row just added.
    double level = holeHeight_;
    for (double t = start_; t <= end_ && holeHeight_ <= level; t += step_) {
        const double g = flow - decay * t;
        // Beyond zero flow the parabola of the level would rise again.
        if (g < 0)
            break;
        const double h = level_ - flow * t / (rho_ * section_) + mu_ * mu_ * G * hole_ * hole_ * t * t / (2 * section_ * section_);
        if (h <= 0)
            break;
        points.push_back({t, g, h});
        level = h;
    }
    return points;
}

}   // namespace heldra
