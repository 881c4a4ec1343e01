#pragma once
// The evaporation from the open surfaces of waste-water treatment facilities and recycled-water
// blocks: a total from the surface (or the water throughput of cooling towers), a specific
// emission and the coverage coefficients, split into pollutants by the composition of the object.

#include "modules/methods/core/MethodCalc.h"

#include <vector>

namespace methodbook {

// A pollutant's share of the total, %.
struct TWaterShare
{
    int Kdzv = 0;
    double Konc = 0;
};

struct TWaterResult : TCalcOutput
{
    double G = 0, M = 0, Qi = 0, K1 = 0, K2 = 0, K3 = 0;
};

// The coverage STUKR (%) as it is stored: the nearest multiple of 5.
int CoverageStep(int percent);
// K1 of the coverage (the FILTRK1SPR row of the percentage, two decimals); 0 when none is listed.
double CoverageCoefficient(int percent);
// K2 of a cover at the sides.
inline double SideCoverCoefficient(bool covered) { return covered ? 0.7 : 1.0; }

enum TTreatmentKind { TreatmentOilTraps = 0, TreatmentMechanical = 1, TreatmentBiological = 2 };

// The composition system of a treatment system: oil traps of sulphurous-alkaline waters use the
// second one.
inline int TreatmentSystem(int tip) { return tip == 0 ? 0 : 1; }
double TreatmentSpecificEmission(int tip);

// The FILTRATION row (VID, TIP, ISZAKR, PL, VR) with K1 of its coverage and K3 of its object.
TWaterResult CalculateTreatment(const TInputRow& row, double k1, double k3, const std::vector<TWaterShare>& shares);

enum TRecycledKind { RecycledSeparators = 0, RecycledCoolingTowers = 1 };

// The WATEROB row (VID, ISZAKR, PL, PR, VR) with Qi of its system and K1 of its coverage.
TWaterResult CalculateRecycledWater(const TInputRow& row, double qi, double k1, const std::vector<TWaterShare>& shares);

}   // namespace methodbook
