/*
 * Works in two separate parts. The first keeps the Kn and Kp curves as points, lays them out as
 * pixel charts and reads a coefficient back from the chart at a column. The second takes KN and KP
 * ready from the input row, computes one yearly and one maximum amount, and splits both by the
 * product's composition. Nothing here carries a reading into the row, so the coefficients have to
 * be there before CalculateTransportTank runs.
 */
#include "modules/methods/core/TransportTankCalc.h"

#include "shared/data/ObFunc.h"

#include <cmath>

namespace methodbook {

namespace {

// Points of the curves in hundredths of both axes.
const QVector<QPointF>& curvePoints(ETransportCurve curve, int condition)
{
    // Each inner list is one filling condition, in index order, with x rising; {3, 120} stands for
    // 0.03 on the x axis and a coefficient of 1.20.
    static const QVector<QPointF> kn[TransportFillingConditions] = {
        {{0, 145}, {3, 120}, {5, 109}, {8, 96}, {10, 89}, {12, 84}, {15, 80}, {20, 76}, {25, 73}, {30, 71},
         {35, 69}, {45, 66}, {60, 62}, {65, 61}, {70, 60}, {80, 59}, {90, 58}, {100, 57}, {110, 56}, {120, 55}},
        {{0, 0}, {3, 6}, {5, 10}, {10, 17}, {15, 22}, {20, 27}, {25, 31}, {30, 34}, {40, 40}, {50, 45}, {60, 50},
         {70, 54}, {80, 58}, {90, 61}, {100, 64}, {110, 67}, {120, 69}},
        {{0, 90}, {3, 80}, {5, 75}, {8, 70}, {10, 67}, {15, 62}, {20, 59}, {30, 55}, {40, 52}, {50, 50}, {60, 49},
         {80, 47}, {100, 45}, {120, 44}}};
    static const QVector<QPointF> kp[TransportFillingConditions] = {
        {{0, 100}, {3, 91}, {5, 87}, {8, 83}, {10, 81}, {15, 78}, {20, 75}, {25, 73}, {30, 71}, {40, 68}, {50, 65},
         {60, 62}, {70, 60}, {80, 58}, {100, 55}},
        {{0, 100}, {5, 96}, {10, 93}, {15, 91}, {20, 89}, {30, 85}, {40, 81}, {50, 78}, {60, 75}, {70, 72}, {80, 70},
         {100, 67}, {120, 65}},
        {{0, 100}, {5, 96}, {10, 92}, {15, 89}, {20, 87}, {30, 83}, {40, 79}, {50, 76}, {60, 73}, {70, 70}, {80, 68},
         {90, 66}, {120, 62}}};
    const int index = condition >= 0 && condition < TransportFillingConditions ? condition : 0;
    return curve == ETransportCurve::Kn ? kn[index] : kp[index];
}

int chartHeight(ETransportCurve curve)
{
    return curve == ETransportCurve::Kn ? 450 : 330;
}

// The mass of vapours of a volume poured at a pressure and temperature, t.
double vapourMass(const TInputRow& row, double volume, double pressure, double temperature)
{
    // The factor 273 / (temperature + 273) is 1 at 0 °C and 0.91 at 27 °C; -273 would divide by
    // zero, so the caller has to rule it out first.
    return row(QStringLiteral("KN")) * row(QStringLiteral("KP")) * volume * pressure / 760 * row(QStringLiteral("PPR")) *
           273 / (temperature + 273) / 1000;
}

}   // namespace

TCurveChart TransportCurveChart(ETransportCurve curve, int condition)
{
    const int height = chartHeight(curve);
    QVector<QPointF> points;
    for (const QPointF& p : curvePoints(curve, condition))
        points.append(QPointF(3 * p.x(), height - 3 * p.y()));
    return {360, height, points};
}

TCoefficientReading ReadTransportCoefficient(ETransportCurve curve, int condition, double x)
{
    const int height = chartHeight(curve);
    TCoefficientReading reading;
    // One unit of x spans 300 pixels. Kn of condition 1 at x = 0.1 gives column 30, where the
    // curve stands at row 450 - 3 * 17 = 399, and (450 - 399) / 300 reads back as 0.17.
    reading.Column = static_cast<int>(std::nearbyint(300 * x));
    const int from = curve == ETransportCurve::Kn ? 440 : 330;
    const int to = curve == ETransportCurve::Kn ? 0 : 30;
    reading.Row = TransportCurveChart(curve, condition).FirstRowFrom(reading.Column, from, to);
    if (reading.Row)
        reading.Value = RoundDigits((height - *reading.Row) / 300.0, 2);
    return reading;
}

double FillingCoefficient(double read, int condition, double tankHeight)
{
    // The lower bound also keeps an empty height of 0 out of the division; a reading of 0.4 at 0.8
    // m becomes 0.5, and at 1 m it stays 0.4.
    if (condition == 1 && tankHeight > 0.01 && tankHeight < 1)
        return read / tankHeight;
    return read;
}

TCalcOutput CalculateTransportTank(const TInputRow& row, const std::vector<TVapourShare>& composition)
{
    const double mean = row(QStringLiteral("TESR")), third = row(QStringLiteral("TESR3"));
    // TESR3 enters the formula only when VARMOS is not 1, so it is checked only then; TESR is
    // named first when both fail.
    if (mean == -273 || (row.Int(QStringLiteral("VARMOS")) != 1 && third == -273))
        throw ECalcInput(QStringLiteral("Температура нефтепродукта не может быть равна -273 °С"),
                         mean == -273 ? QStringLiteral("TESR") : QStringLiteral("TESR3"));
    TCalcOutput out;
    const double m = RoundDigits(vapourMass(row, row(QStringLiteral("COUNTPR")), row(QStringLiteral("PN")), mean), 6);
    const double g = RoundDigits(row.Int(QStringLiteral("VARMOS")) == 1
                                     ? row(QStringLiteral("KONC")) * row(QStringLiteral("PRU")) / 3600
                                     : vapourMass(row, row(QStringLiteral("COUNTPR3")), row(QStringLiteral("PN3")), third),
                                 6);
    for (const TVapourShare& share : composition)
        if (share.Konc > 0)
            out.Accumulate(share.Kdzv, g * share.Konc / 100, m * share.Konc / 100);
    out.Print = {{QStringLiteral("Mos"), g}, {QStringLiteral("Mog"), m}};
    return out;
}

}   // namespace methodbook
