/*
 * Derives the size of a pipe fragment, the gas and soil around it and the throw velocity, then
 * follows the throw as a drag-free flight. Calculate stores the velocity components in G and GN,
 * and WriteFlight passes them to FlightTable, so it must run after Calculate. The fragment's mass
 * K5 enters neither the velocity nor the flight.
 */
#include "modules/hazard/core/pipeline/PipeSplinters.h"

#include "modules/hazard/core/fire/FireTable.h"
#include "modules/hazard/core/shockwave/WaveTable.h"

#include <cmath>
#include <numbers>

namespace heldra {

// The starting point is not a row, and the last row normally lies below the ground: vy = 10 lands
// after about 2.04, so the table has 41 rows and ends at 2.05.
QList<TFlightPoint> FlightTable(double vx, double vy)
{
    constexpr double g = 9.81;
    QList<TFlightPoint> rows;
    TFlightPoint point{0, 0, 0, vx, vy};
    // Under constant accelerations the fourth-order Runge-Kutta step is exact: this is its result.
    for (int step = 0; point.Y >= 0 && step < FlightStepLimit; ++step) {
        point.Time += FlightStep;
        // Both coordinates need the velocity from the start of the step, so Vy may change only
        // after Y.
        point.X += point.Vx * FlightStep;
        point.Y += point.Vy * FlightStep - g * FlightStep * FlightStep / 2;
        point.Vy -= g * FlightStep;
        rows << point;
    }
    return rows;
}

QStringList TSplintersMethod::Columns() const
{
    QStringList columns;
    for (const char* column : {"D",  "N",  "P",  "METEO_PPA", "H",  "X",  "ASTATE", "QE1", "QE2", "CP", "GMIN", "WIND_DEGREE",
                               "G1_1", "G1_2", "G2_1", "K1", "K2", "K3", "K4", "K5", "Q0", "K6", "K7", "K8", "G2_2", "G1",
                               "G2", "G", "GN"})
        columns << QLatin1String(column);
    return columns;
}

QStringList TSplintersMethod::CheckAllParam(const TMethodRow& row) const
{
    const double phi = Input(row, "WIND_DEGREE") * std::numbers::pi / 180;
    QStringList lines;
    CheckLine(lines, std::round(Input(row, "ASTATE")) == 0, QStringLiteral("- не указано количество осколков"));
    // Radians are rounded, so the sine of 180° comes out near 1e-16 instead of 0; hence a
    // tolerance and not an exact comparison.
    CheckLine(lines, std::abs(std::sin(phi)) < 1e-12, QStringLiteral("- расчет не может быть выполнен для данного значения угла"));
    // The soil wedge has no width at a right angle to the vertical.
    CheckLine(lines, std::abs(std::cos(phi)) < 1e-12, QStringLiteral("- угол не может быть равен 90°"));
    // The heat capacity may be missing if the ratio G2_1 is given directly.
    CheckLine(lines, Input(row, "G1_2") == 0 && Input(row, "G2_1") == 0,
              QStringLiteral("- не указана теплоемкость газа при постоянном объеме"));
    CheckLine(lines, Input(row, "QE1") == 0, QStringLiteral("- не указана плотность газа"));
    CheckLine(lines, Input(row, "P") == 0, QStringLiteral("- не указано давление газа в трубе"));
    CheckLine(lines, Input(row, "METEO_PPA") == 0, QStringLiteral("- не указано атмосферное давление"));
    CheckLine(lines, Input(row, "CP") == 0, QStringLiteral("- не указана плотность фрагмента трубы"));
    // H is in metres and D in millimetres: for D = 1020 a depth of 0.5 is refused (500 < 510),
    // 0.51 is accepted.
    CheckLine(lines, 1000 * Input(row, "H") < Input(row, "D") / 2,
              QStringLiteral("- значение Н должно быть больше чем половина диаметра трубопровода"));
    return lines;
}

void TSplintersMethod::Calculate(TMethodRow& row, bool manualMass) const
{
    const double pi = std::numbers::pi;
    const double d = Input(row, "D");
    const double l1 = Input(row, "N");
    const double l2 = pi * d;
    const double l3 = 1000 * Input(row, "X") / std::round(Input(row, "ASTATE"));
    row.Set(QStringLiteral("K1"), l1);
    row.Set(QStringLiteral("K2"), l2);
    row.Set(QStringLiteral("K3"), l3);
    row.Set(QStringLiteral("K4"), std::sqrt(l1 * l1 + l2 * l2 + l3 * l3));
    // The lengths are in millimetres, so 1e9 brings the volume to cubic metres: 10 * 3200 * 4000
    // is 0.128, and a density of 7800 gives 998.4.
    if (!manualMass)
        row.Set(QStringLiteral("K5"), Input(row, "CP") * l1 * l2 * l3 / 1e9);
    const double radius = d / 2000;
    row.Set(QStringLiteral("Q0"), radius);
    const double gas = Input(row, "QE1") * pi * radius * radius;
    row.Set(QStringLiteral("K6"), gas);
    const double phi = Input(row, "WIND_DEGREE") * pi / 180;
    // Distance from the pipe's axis down to the point where the wedge's sides, tangent to the
    // pipe, meet; at 30° it is twice the radius.
    const double apex = radius / std::sin(phi);
    row.Set(QStringLiteral("K7"), apex);
    const double depth = Input(row, "H");
    // The whole triangle from apex to surface, less the pipe's circle and the tip below the pipe.
    // Radius 0.5, depth 1.5 and 30° give 3.61 - 0.79 - 0.14, about 2.68, times the soil density.
    const double soil = Input(row, "QE2")
                        * ((depth + apex) * (depth + apex) * std::tan(phi) - pi * radius * radius
                           - (apex - radius) * (apex - radius) * std::tan(phi));
    row.Set(QStringLiteral("K8"), soil);
    // Without both heat capacities the ratio already in G2_1 stays in force.
    if (Input(row, "G1_1") != 0 && Input(row, "G1_2") != 0)
        row.Set(QStringLiteral("G2_1"), Input(row, "G1_1") / Input(row, "G1_2"));
    const double volume = pi * radius * radius * Input(row, "X");
    row.Set(QStringLiteral("G2_2"), volume);
    const double k = Input(row, "G2_1");
    // The exponents 0 and 1 would divide by zero; G1 then keeps its former value.
    if (k != 0 && k != 1)
        row.Set(QStringLiteral("G1"), Input(row, "QE1") * volume / (k - 1)
                                          * (1 - std::pow(Input(row, "METEO_PPA") / Input(row, "P"), (k - 1) / k)));
    // 2η of the throw is 0.7; a shallow or narrow wedge with no soil to throw gives no throw.
    const double velocity = soil > 0 ? std::sqrt(0.7 * Input(row, "G1") * gas / soil) : 0;
    // A negative energy, as when METEO_PPA exceeds P with k above 1, makes the root NaN and ends
    // as no throw.
    row.Set(QStringLiteral("G2"), std::isfinite(velocity) ? velocity : 0);
    // The angle is measured from the vertical, so the sine gives the horizontal part: 100 at 30°
    // splits into 50 and 86.6.
    row.Set(QStringLiteral("G"), Input(row, "G2") * std::sin(phi));
    row.Set(QStringLiteral("GN"), Input(row, "G2") * std::cos(phi));
}

int TSplintersMethod::WriteFlight(const TMethodRow& row) const
{
    DeleteAddonsRows(row.Id);
    const QList<TFlightPoint> table = FlightTable(Input(row, "G"), Input(row, "GN"));
    for (const TFlightPoint& point : table)
        InsertAddonsRow(row.Id, {{QStringLiteral("VAR1"), point.Time},
                                 {QStringLiteral("VAR3"), point.X},
                                 {QStringLiteral("VAR4"), point.Y},
                                 {QStringLiteral("VAR10"), point.Vx},
                                 {QStringLiteral("VAR11"), point.Vy}});
    return static_cast<int>(table.size());
}

}   // namespace heldra
