#pragma once
// Emissions through leaking seals of pumps and leaking connections of valves and flanges: an
// annual leak of the medium split into pollutants by their contents in it.

#include "modules/methods/core/MethodCalc.h"

#include <vector>

namespace methodbook {

// Leak of one seal by type and share of leaking seals by medium, as the pump row stores them.
inline constexpr double PackedGlandLeak = 38.89, FaceSealLeak = 22.22, DoubleFaceSealLeak = 5.56;
inline constexpr double LightHydrocarbonShare = 0.638, HeavyHydrocarbonShare = 0.226;

// The pollutants a new pump or valve calculation lists.
const std::vector<int>& DefaultLeakPollutants();

// Texts of the seal-type and medium boxes for stored numbers, and back (0 for an unknown text).
QString SealTypeText(double tupl);
QString PumpMediumText(double tenv);
double SealTypeNumber(const QString& text);
double PumpMediumNumber(const QString& text);

struct TLeakContent
{
    int Kdzv = 0;
    double Pr = 0;   // content in the medium, %
};

struct TLeakShare
{
    int Kdzv = 0;
    double TonnesPerYear = 0, GramsPerSecond = 0;
};

struct TPumpResult : TCalcOutput
{
    double G = 0, M = 0;
    // One entry a content, in its order; zeros for contents not above 0.
    std::vector<TLeakShare> Shares;
};

// The NASOS row (CIST, TUPL, CUPL, TENV, VR); TUPL and TENV not above 0 are replaced by the
// packed-gland leak and the light-hydrocarbon share and returned in RowChanges.
TPumpResult CalculatePumps(const TInputRow& row, const std::vector<TLeakContent>& contents);

struct TConnectionType
{
    int Tip = 0;
    int Count = 0;
    bool HasFactors = false;   // METSPR6 holds a row for the type and the medium
    double Kg = 0, Kx = 0;
};

struct TConnectionShare : TLeakShare
{
    int Tip = 0;
};

struct TValveResult : TCalcOutput
{
    std::vector<TConnectionShare> Shares;
};

// Units of the ZRA row (CIST, VR) with their connection types; Pollutants holds one row a
// pollutant with the sums over the types.
TValveResult CalculateValves(const TInputRow& row, const std::vector<TConnectionType>& types,
                             const std::vector<TLeakContent>& contents);

}   // namespace methodbook
