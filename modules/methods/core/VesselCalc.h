#pragma once
// Emissions of vessels holding a medium of listed pollutants whose constants come from the book
// of physical and chemical constants: gas separators leaking through their seals, drain tanks
// breathing out vapours by diffusion, and the molar masses of the hydrocarbon groups of an
// associated petroleum gas.

#include "modules/methods/core/MethodCalc.h"

#include <optional>
#include <vector>

namespace methodbook {

// The pollutants a new separator or drain tank lists.
inline constexpr int VesselDefaultPollutants[] = {415, 416};

// ---- separators ----

// The compressibility factor for the reduced temperature and pressure (Redlich–Kwong); 0.9 when
// either is 0 (the component has no critical data).
double CompressibilityFactor(double reducedTemperature, double reducedPressure);
// The factor of a component with critical temperature T, K and pressure P, atm, in the separator
// at TE °C and ATD atm.
double SeparatorZ(double te, double atd, double criticalT, double criticalP);

struct TSeparatorComponent
{
    int Kdzv = 0;
    QString Name;
    double Ob = 0;     // content, % by volume
    double Atd = 0;    // partial pressure, atm (the apparatus's when not above 0)
    double Molm = 0;   // its own molar mass
    double Mlm = 0;    // the book's molar mass
    double Z = 0;
};

// What the calculation gives a component: its partial pressure, molar mass and emissions (none
// below the smallest emission).
struct TVesselComponentResult
{
    bool Calculated = false;   // false: the component's row keeps its values
    double Atd = 0, Molm = 0, Md = 0;
    std::optional<double> Vbr, Mos, Mog;
};

struct TSeparatorResult : TCalcOutput
{
    std::vector<TVesselComponentResult> Components;   // one a component, in order
};

// The PARSEPAR row (CIST, OBAPP, OBJ, ATD, TE, VR, M); Print holds FI and Vpg.
TSeparatorResult CalculateSeparator(const TInputRow& row, const std::vector<TSeparatorComponent>& components);

// The molar masses of the hydrocarbon groups of an associated gas from its composition.
struct TGasShare
{
    int Kod = 0;
    double Ob = 0, Molm = 0;
};
struct TGasMolarMass
{
    double Mass = 0, Light = 0, Heavy = 0;   // MassaPNG, MOLD1_5, MOLD6_10
    std::vector<double> Mold;                // one a row
    bool Calculated = false;                 // false: the gas has no mass, nothing is taken
};
TGasMolarMass CalculateGasMolarMass(const std::vector<TGasShare>& rows);

// ---- drain tanks ----

// The breather coefficient K by the length and diameter of the breather pipe.
double BreatherCoefficient(double pipeLength, double pipeDiameter);

struct TDrainComponent
{
    int Kdzv = 0;
    QString Name;
    double Pr = 0;    // content in the liquid, %
    double Atd = 0;   // saturated vapour pressure, mm Hg
    double Molm = 0, Mlm = 0;
    double D0 = 0;    // the book's diffusion coefficient at 0 °C
};

struct TDrainComponentResult
{
    double Molm = 0, D0i = 0, Dti = 0, Mold = 0, Vi = 0;
    std::optional<double> Vbr, Mos, Mog;
};

struct TDrainResult : TCalcOutput
{
    std::vector<TDrainComponentResult> Components;   // one a component, in order
    // Concentration of each pollutant in the breathed-out vapours, mg/m3, by code.
    QMap<int, double> Concentration;
};

// The DREMK row (CIST, TIP, DL, DI, ZTR, DTR, TE, VR, OBAPP, OBJ); the same pollutant listed
// twice sums into one row. Print holds Fisp, Hpr, KFSN, KFZ, SumVi, SumKXi, Vpv, Wpv.
TDrainResult CalculateDrainTank(const TInputRow& row, const std::vector<TDrainComponent>& components);

// The smallest content a drain tank's print shows, %.
inline constexpr double DrainPrintedContent = 0.0001;

}   // namespace methodbook
