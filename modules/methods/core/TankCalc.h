#pragma once
// Vapour emissions of tanks holding oil products: the tank coefficients Kp and the turnover
// coefficient, the process tanks of refineries (oils and petrols, liquids of known components,
// other oil products), the tanks of fuel depots and the tanks of filling stations. Each total is
// split into pollutants by the composition of the product's vapours.

#include "modules/methods/core/MethodCalc.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace methodbook {

// The diesel fuel of the oil-product book: the only product with summer and winter concentrations.
inline constexpr std::int64_t DieselFuelProduct = 23854885278762;

// Where the tank rules of a method differ: the depot's reduction means 3 ("ГОР") counts as a
// floating roof, its third volume range ends at 2000 m3 inclusive, and it counts turnovers only
// for heated tanks.
struct TTankRules
{
    bool LevelingRoofAsFloating = false;
    bool ThirdRangeTakesBound = false;
    bool CountTurnovers = true;
};

inline constexpr TTankRules RefineryTankRules{false, false, true};

struct TTankCoefficients
{
    double KpMax = 0, KpCp = 0;
    std::optional<double> Kob;   // none when turnovers were not counted
    int Turnovers = 0;           // OBREZ
};

// The turnover coefficient for n turnovers a year.
double TurnoverCoefficient(double turnovers);
// TIP, KAT, SRSOKR, KONSTR, OB, and for the turnovers COUNTPR, PLOT (or density) and CIST.
TTankCoefficients SetTankCoefficients(const TInputRow& row, const TTankRules& rules, double density);
// Stops before anything is changed when the turnovers would have no value.
void CheckTurnoverInputs(const TInputRow& row, double density);

// One row of a product's vapour composition: the pollutant and its share, %.
struct TVapourShare
{
    int Kdzv = 0;
    double Konc = 0;
};

// The totals split by the shares above 0, each rounded to Digits decimals (same codes summed).
void SplitByComposition(TCalcOutput& out, double gramsPerSecond, double tonnesPerYear,
                        const std::vector<TVapourShare>& composition, int digits);

// ---- process tanks of refineries ----

enum class ERefineryEmission { OilVapours = 0, Components = 1, ProductVapours = 2 };

// Kв by saturated vapour pressure (METSPR5 ascending by ATD).
struct TPressureFactor
{
    double Atd = 0, Kb = 0;
};

// Antoine's constants of a component at one temperature (all 0 without a row).
struct TAntoine
{
    double A = 0, B = 0, C = 0;
};

struct TTankComponent
{
    int Kdzv = 0;      // the pollutant code of the component
    QString Name;
    double Pr = 0;     // mass share, %
    double Molm = 0, Pl = 0;
    TAntoine AtMax, AtMin;
};

// The calculated fields of a component: pressures at the pumping temperatures (mm Hg), Kв, Xi.
struct TComponentProperties
{
    std::optional<double> Pmax, Pmin, Kb, Xi;
};
TComponentProperties ComponentProperties(const TTankComponent& component, double temax, double temin,
                                         const std::vector<TPressureFactor>& factors);

// What the refinery calculation reads from the reference books.
struct TRefineryReferences
{
    double Molm = 0;                 // METSPR3 at the boiling temperature
    double KtMax = 0, KtMin = 0;     // METSPR4 at TEMAX and TEMIN
    double Kb = 0;                   // METSPR5 at ATD
    std::vector<TPressureFactor> Factors;
    std::vector<TVapourShare> Composition;
    std::vector<TTankComponent> Components;
};

// The TEHREZ row. Print holds MOLM, KPMAX, KPCP, KB, KOB, KTMAX, KTMIN, OBREZ, MOS, MOG as the
// kind computes them (KONCMAX for seasonal diesel fuel); kind 1 returns the mixture density as
// PLOT in RowChanges. Missing inputs raise ECalcInput.
TCalcOutput CalculateRefineryTank(const TInputRow& row, const TRefineryReferences& refs);
// Refuses a row whose turnovers would have no value (kind 1 by the density of its components),
// before the calculation changes anything.
void CheckRefineryTank(const TInputRow& row, const TRefineryReferences& refs);
bool IsSeasonalDiesel(const TInputRow& row);
// The template of the refinery print for the row's kind.
QString RefineryTemplate(const TInputRow& row);
// The share the current component keeps when all the shares add up to more than 100; none when
// they do not.
std::optional<double> LoweredShare(const std::vector<double>& shares, double current);

// ---- tanks of fuel depots ----

struct TDepotReferences
{
    double C1 = 0, Y2 = 0, Y3 = 0;   // METSPRNB2 of the product and zone
    double Knp = 0;                  // METSPRNB1
    int ProductCode = 0;             // METSPRNB1.KDZV, 0 when the product has none
    std::vector<std::pair<double, double>> Storage;   // METSPRNB3 (VP, COUNTP) of the zone, construction, means
    std::vector<TVapourShare> Composition;            // METSPRAZS3 of PRODKONC, or METSPR2 of PROD2
    double KtMax = 0, KtMin = 0;                      // heated tanks: METSPR4 at TEMAX and TEMIN
};

inline constexpr TTankRules DepotTankRules{true, true, false};

// The vapours of storage of the first row in ascending volume that holds the tank.
double StorageVapours(const std::vector<std::pair<double, double>>& storage, double volume);
// The TEHREZNB row; TIPVBR 1 takes the heated-tank way. Print as the refinery's plus Gxp.
TCalcOutput CalculateDepotTank(const TInputRow& row, const TDepotReferences& refs);

// ---- tanks of filling stations ----

// A METSPRAZS4 row by kind of emission VID (0 draining, 1 autumn-winter, 2 spring-summer).
struct TStationConcentration
{
    int Vid = 0;
    double Naz = 0, Zagl = 0, Bak = 0;
};

// The draining time a kind of product starts with.
int DefaultDrainingTime(int kind);
// Specific emission of spills by kind of product, g/m3 (0 for other kinds).
double SpillEmission(int kind);
// KoncMax, KoncOZ, KoncBakOZ, KoncVL, KoncBakVL and UDVBR of the TEHREZAZS row.
QMap<QString, double> StationConcentrations(const TInputRow& row, const std::vector<TStationConcentration>& rows);
// The TEHREZAZS row; Print holds Mos, Mog, MogZr, MogZba, MogZ, MogPr.
TCalcOutput CalculateFillingStation(const TInputRow& row, const std::vector<TStationConcentration>& rows,
                                    const std::vector<TVapourShare>& composition);

}   // namespace methodbook
