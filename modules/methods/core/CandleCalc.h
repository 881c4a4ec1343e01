#pragma once
// The emissions of associated petroleum gas released unburnt through a dispersion candle: each
// component is emitted with its share of the yearly volume of gas.

#include "modules/methods/core/MethodCalc.h"

#include <vector>

namespace methodbook {

struct TCandleComponent
{
    int Kod = 0;
    double Share = 0;     // % by volume
    double Density = 0;   // kg/m3
    // Written by the calculation: g/m3, g/s, t/year.
    double C = 0, M = 0, G = 0;
};

// The pollutant of a component, 0 for a component the method has none for.
int CandlePollutant(int kod);

struct TCandleResult : TCalcOutput
{
    double Q = 0;   // gas flow, m3/s
};

// The DISPCANDLE row (V in thousand m3/year, T in hours) and its components, whose amounts are
// written; Pollutants sums the components of one pollutant. Hours of 0 raise ECalcInput.
TCandleResult CalculateCandle(const TInputRow& row, std::vector<TCandleComponent>& components);

}   // namespace methodbook
