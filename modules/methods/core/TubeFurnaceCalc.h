#pragma once
// The emissions of a process tube furnace burning gas, or gas and liquid fuel together: sulphur
// dioxide, carbon monoxide, methane, nitrogen oxides and benz(a)pyrene as kg/h and mg/m3 for the
// print and as g/s and t/year for the results, from the furnace's TRUBP row, its burner and fuels.

#include "modules/methods/core/MethodCalc.h"

namespace methodbook {

struct TTubeFurnaceReference
{
    // The burner (SPRTIPG): coefficients for gas alone and for gas with liquid fuel.
    double FA = 0, FB = 0, FA1 = 0, FB1 = 0, FC = 0;
    double GasEnergy = 0;      // AKV of the gaseous fuel
    double LiquidEnergy = 0;   // AKV of the liquid fuel
};

// A row of the printed table of pollutants: kg/h and mg/m3 (the factor k for benz(a)pyrene).
struct TTubeFurnacePrintRow
{
    int Code = 0;
    double Mass = 0;
    double Concentration = 0;
};

struct TTubeFurnaceResult : TCalcOutput
{
    std::vector<TTubeFurnacePrintRow> PrintRows;
};

// The burnt gas in the units not typed: RTG = RMG × PLOT and RMG = RTG / PLOT, both only when the
// two given are above 0 (the answer is then true).
bool GasTonnesFromVolume(double rmg, double plot, double& rtg);
bool GasVolumeFromTonnes(double rtg, double plot, double& rmg);

// A furnace that has worked no hours stops with ECalcInput naming VR.
void CalculateTubeFurnace(const TInputRow& row, const TTubeFurnaceReference& reference, TTubeFurnaceResult& result);

}   // namespace methodbook
