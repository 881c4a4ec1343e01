#pragma once
// The emissions of a bakery from its output of products of wheat, rye and mixed flour: ethanol,
// acetaldehyde, acetic acid and flour dust from fixed specific emissions per tonne of products.

#include "modules/methods/core/MethodCalc.h"

#include <vector>

namespace methodbook {

// One pollutant's specific emissions (kg/t) and amounts (g/s, t/year) by kind of flour.
struct TBakeryKinds
{
    int Kdzv = 0;
    double MudP = 0, MudR = 0, MudS = 0;
    double MosP = 0, MogP = 0, MosR = 0, MogR = 0, MosS = 0, MogS = 0;
};

struct TBakeryResult : TCalcOutput
{
    std::vector<TBakeryKinds> Kinds;
};

// The BREAD row (PMG, PMT, RMG, RMT, CMG, CMT, PMPR, SPOSOB); Pollutants holds the sums over the
// kinds, one row a pollutant.
TBakeryResult CalculateBakery(const TInputRow& row);

}   // namespace methodbook
