#pragma once
// The emissions of a flare burning a hydrocarbon gas mixture: the mixture's properties from its
// composition, the sooting or smokeless flame, the specific emissions of the products, the
// pollutants, the temperature of the products and the size of the flame.

#include "modules/methods/core/MethodCalc.h"

#include <vector>

namespace methodbook {

// One component of the burnt gas (a SPRRASTGAZ row with the calculation's share OB, % by volume).
struct TFlareComponent
{
    int Kod = 0;
    double Ob = 0, Plot = 0, Molm = 0, Tepl = 0, X = 0, Y = 0, Adi = 0;
    double C = 0, H = 0, S = 0, O = 0, N = 0, Kf = 0;
};

// Hydrocarbon modes of the box "Расчет".
enum class EFlareHydrocarbons { ByGroups = 0, ByMethane = 1, ByComponent = 2, Combined = 3 };

// Density of the mixture, kg/m3, to 2 decimals.
double FlareDensity(const std::vector<TFlareComponent>& components);
// Mass share of a component in the mixture of the given density, %.
double FlareMassShare(const TFlareComponent& component, double density);

// Flow and velocity kept consistent when one of them is entered: the changed columns of OBS, SK.
QHash<QString, double> FlareFlowFromAnnual(double obg, double hours, double diameter);
QHash<QString, double> FlareVelocityFromFlow(double obs, double diameter);
double FlareFlowFromVelocity(double velocity, double diameter);

struct TFlareResult : TCalcOutput
{
    bool Sooting = false;
    double HydrocarbonOxygen = 0;   // Σ (X + Y/4) × OB over the hydrocarbons
};

// The PARFAKEL row (TIP, VS, OS, RAST, PL, TE, ATD, VL, PARD, OBS, VR, DI, SK) and the composition;
// writeZeros keeps pollutants whose values are both 0. The report values go to Print by their
// report names (Q<row>_<entry> for the heat table). A composition with no molar mass gives nothing;
// a degenerate air or heat balance raises ECalcInput.
TFlareResult CalculateFlare(const TInputRow& row, const std::vector<TFlareComponent>& components,
                            EFlareHydrocarbons mode, bool writeZeros);

}   // namespace methodbook
