#pragma once
// The burning of solid household waste, alone or with an additional fuel: the composition of the
// mix from the waste's components, the flue gas and seven pollutants.

#include "modules/methods/core/MethodCalc.h"

#include <optional>
#include <vector>

namespace methodbook {

// An elemental composition (% of the working mass) with its lower heat value Q, MJ/kg.
struct TWasteComposition
{
    double C = 0, H = 0, O = 0, N = 0, S = 0, A = 0, W = 0, Q = 0;
};

struct TWasteComponent
{
    double Share = 0;   // PR, % by mass
    TWasteComposition Element;
};

struct TWasteFuel
{
    TWasteComposition Element;
    bool Gas = false;
    double Portion = 0;   // DOLITOP, the mass share of the fuel
    // The consumption X by the heat value of the waste Q: (Q, X) pairs.
    std::vector<std::pair<double, double>> Consumption;
};

struct TWasteMix
{
    TWasteComposition Waste;   // of the components
    TWasteComposition Burnt;   // of the mix burnt, the waste's without additional fuel
    double X = 0;              // the fuel consumption
};

struct THouseholdWasteResult : TCalcOutput
{
    TWasteMix Mix;
    double Alpha = 0, V1 = 0, Cco = 0, Knox = 0;
    double M2902 = 0, M330 = 0, M301 = 0, M316 = 0, M342 = 0, M337 = 0, M110 = 0;
};

// The waste's composition from its components, blended with the fuel when there is one.
TWasteMix WasteMix(const std::vector<TWasteComponent>& components, const std::optional<TWasteFuel>& fuel);

// The TBO row over the mix; the pollutants stay in Out when a missing value stops it.
void CalculateHouseholdWaste(const TInputRow& row, const TWasteMix& mix, THouseholdWasteResult& out);

// The vanadium content that a sulphur above 0.4 % of the mix gives; none otherwise.
std::optional<double> WasteVanadium(double sulphur);

// The share of the current component that brings the sum back to 100 %.
double ShareWithin100(double sum, double share);

}   // namespace methodbook
