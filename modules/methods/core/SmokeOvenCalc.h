#pragma once
// The flue gas of a fired oven from the elemental composition of its fuel mix and the measured
// composition of the flue gas: excess air, volumes of air and flue gas, the velocity in the stack
// and six pollutants.

#include "modules/methods/core/MethodCalc.h"

#include <vector>

namespace methodbook {

// Sums of the entered shares, %: gas by mass and by volume, liquid elements, flue gas by volume.
struct TSmokeOvenShares
{
    double GasMass = 0, GasVolume = 0, Liquid = 0, FlueGas = 0;
};

// The flue-gas components whose mass share is entered (methane, carbon monoxide, nitrogen oxide).
inline bool FlueGasMassEntered(int kod) { return kod == 1 || kod == 13 || kod == 27; }

// The lines that refuse the calculation, ending in "расчет невозможен"; empty when the shares fit.
QString SmokeOvenShareErrors(const TSmokeOvenShares& shares);

struct TSmokeOvenInput
{
    // The PIPESBAKEPAR row: QF, RASHL, RASHG, RHO, T, P, D, PR.
    TInputRow Row;
    // Carbon, hydrogen, oxygen, nitrogen, sulphur and ash of the fuel mix, % by mass.
    double Fuel[6] = {};
    // Flue gas, % by volume.
    double N2 = 0, O2 = 0, H2 = 0, CO = 0, CH4 = 0, NO = 0;
};

// One pollutant of the oven: its flue-gas component KOD, kg/h, mg/m3 and t/year.
struct TSmokeOvenPollutant
{
    int Kod = 0;
    int Kdzv = 0;
    double Flow = 0, Concentration = 0, TonnesPerYear = 0;
};

struct TSmokeOvenResult : TCalcOutput
{
    double Alpha = 0;
    std::vector<TSmokeOvenPollutant> Flows;
    // The trace of the computation: the excess-air line with its inputs, then each volume.
    QStringList Trace;
};

// RowChanges holds V0, VCG, VVP, VPCG, DP, V, VT and W; Pollutants the mass flows in g/s.
// A zero pressure, diameter, fuel flow or flue-gas volume, or a flue gas that gives no excess-air
// coefficient, raise ECalcInput.
TSmokeOvenResult CalculateSmokeOven(const TSmokeOvenInput& input);

}   // namespace methodbook
