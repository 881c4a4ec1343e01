#pragma once
// The emissions of a boiler burning gaseous fuel, fuel oil or solid fuel: nitrogen dioxide and
// oxide, carbon monoxide and sulphur dioxide (measured or calculated), solid particles (ash, soot),
// vanadium pentoxide and benz(a)pyrene, from the boiler's PARKOT row and the fuel and boiler
// reference values.

#include "modules/methods/core/MethodCalc.h"

#include <QString>

namespace methodbook {

// The window's pages that hold the inputs an error names.
inline constexpr int BoilerFuelPage = 0;
inline constexpr int BoilerBenzopyrenePage = 2;

struct TBoilerReference
{
    int FuelClass = 0;   // CombustionFuel
    int FuelKind = 0;    // ID_TYPE of the fuel brand
    double Ktopl = 0;    // KTOPL of the fuel kind
    QString Mar;         // brand (MAR)
    int Kdzv = 0;        // pollutant of the ash, 0 by class
    double Q3 = 0;       // KFKOT of the boiler and fuel kind, 0 when missing
    double Q4 = 0;
    int TyDecimals = 4;
};

// What the print chooses its templates by.
struct TBoilerFlags
{
    bool NitrogenOxides = false;
    bool FuelOilCarbonMonoxide = false;
    bool SolidCarbonMonoxide = false;
    bool SulphurDioxide = false;
    bool CarbonMonoxide = false;
    bool Benzopyrene = false;
    bool Ash = false;
    bool FuelOilSoot = false;
    bool Vanadium = false;
};

struct TBoilerResult : TCalcOutput
{
    TBoilerFlags Flags;
    double Q4 = 0;   // the q4 the calculation used
};

inline constexpr int BoilerGsDecimals = 6;

// The q4 the calculation uses: KFKOT's, or the fuel-oil default.
double BoilerQ4(const TBoilerReference& reference);

// Fills Result as far as it gets; a missing input stops it with ECalcInput, leaving what was
// found before in Result.
void CalculateBoiler(const TInputRow& row, const TBoilerReference& reference, TBoilerResult& result);

// The heat stress of the furnace volume the window shows while VT or the consumption changes:
// RASGS / 1000 × (1 − q4 / 100) × QIR × 1000 / VT, 0 without a volume.
double FurnaceHeatStress(const TInputRow& row, double q4);

// The volume of dry flue gases from the fuel composition (TOPLHAR's columns): fills SUMCH,
// SUMCH2, SUMCH3, VO, VRO and VH2O and answers (KFA − 1) × VO + VRO − VH2O.
double FlueGasVolume(TInputRow& composition, bool gaseous, double kfa);

}   // namespace methodbook
