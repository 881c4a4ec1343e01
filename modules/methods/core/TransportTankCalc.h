#pragma once
// Vapour emissions of transport tanks (tank cars, tank trucks) filled with an oil product: the
// yearly amount from the volume poured, the vapour pressure and density and the coefficients Kn
// and Kp, the maximum from the third quarter's data or from measured concentrations, split by the
// product's composition; Kn and Kp are read off their curves by filling condition.

#include "modules/methods/core/CurveReader.h"
#include "modules/methods/core/TankCalc.h"

namespace methodbook {

// Filling conditions (USLNAL): 0 open stream from above, 1 closed stream from above and below,
// 2 half-open stream from above.
inline constexpr int TransportFillingConditions = 3;
enum class ETransportCurve { Kn, Kp };

// The chart of a coefficient for a filling condition (condition 0 for one out of range):
// 360 pixels wide, 450 high for Kn and 330 for Kp, 0.01 per 3 pixels both ways.
TCurveChart TransportCurveChart(ETransportCurve curve, int condition);

struct TCoefficientReading
{
    int Column = 0;
    std::optional<int> Row;   // none when the column misses the curve
    double Value = 0;         // to 2 decimals, 0 without a reading
};
// Kn at x hours of filling, Kp at x = excess pressure / 760.
TCoefficientReading ReadTransportCoefficient(ETransportCurve curve, int condition, double x);
// The Kn a reading gives the row: a closed stream into a tank lower than 1 m takes it per metre.
double FillingCoefficient(double read, int condition, double tankHeight);

// The TREMK row; Print holds Mos (g/s) and Mog (t/year).
TCalcOutput CalculateTransportTank(const TInputRow& row, const std::vector<TVapourShare>& composition);

}   // namespace methodbook
