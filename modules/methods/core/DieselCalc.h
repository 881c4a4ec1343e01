#pragma once
// The emissions of a stationary diesel or gas-fuelled plant from specific emissions by group of
// power and state of overhaul, corrected for foreign-made engines, environmental technologies
// and natural gas as fuel.

#include "modules/methods/core/MethodCalc.h"

#include <map>

namespace methodbook {

// Substances of the specific-emission table: CO, NO (nitrogen oxides), CH, C, SO2, CH2O, B.
struct TDieselEmission
{
    double PerPower = 0;   // Emi, g/(kW·h)
    double PerFuel = 0;    // Qai, g/kg
};
using TDieselEmissions = std::map<QString, TDieselEmission>;

struct TDieselResult : TCalcOutput
{
    // The corrected specific emissions by substance; a substance without a table row stays 0.
    TDieselEmissions Corrected;
};

// A degree of cleaning fitted into the technology's range: 0 (not entered) takes the largest.
int FitCleaningDegree(int value, int least, int largest);

// The PARDIZ row (P, RASH, TOPL, MADEIN, PRTEHN, STOTCO, STOTNOX, STOTCH, STOTC, STOTCH2O, STOTSO2)
// and the table rows of its group and state. Values are rounded to 4 decimals except for
// benz(a)pyrene and formaldehyde; writeZeros keeps pollutants whose values are both 0.
TDieselResult CalculateDiesel(const TInputRow& row, const TDieselEmissions& table, bool writeZeros);

}   // namespace methodbook
