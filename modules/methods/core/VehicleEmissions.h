#pragma once
// The specific emissions of motor vehicles and road machines (table totrzvspr) that the
// maintenance-zone, road-machine and exhaust-check methods read, the pollutants their substances
// are booked under and the names their result tables show.

#include "modules/methods/core/MethodCalc.h"

#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>

namespace methodbook {

// Substances of the table in the order of its columns.
enum TVehicleSubstance { SubstCO, SubstCH, SubstNO2, SubstSO2, SubstSoot, SubstanceCount };
using TSubstanceValues = std::array<double, SubstanceCount>;

constexpr int CarbonMonoxideCode = 337;
constexpr int KeroseneCode = 2732;
constexpr int GasolineCode = 2704;
constexpr int NitrogenDioxideCode = 301;
constexpr int NitrogenOxideCode = 304;
constexpr int SulphurDioxideCode = 330;
constexpr int SootCode = 328;
// Shares of the nitrogen oxides booked as dioxide and as oxide.
constexpr double DioxideShare = 0.8;
constexpr double OxideShare = 0.13;

// One row of totrzvspr: the plain (warm) values and those of the cold period; Found is false for
// a missing row, whose values are all 0.
struct TSpecificEmission
{
    bool Found = false;
    TSubstanceValues Warm{};
    TSubstanceValues Cold{};
};

// Operations of the table (TABLENUM): road machines start by the starting engine, warm up, move
// and idle; vehicles warm up, run (per km) and idle.
enum TVehicleOperation { OpStartOrWarmUp = 1, OpWarmUpOrRun = 2, OpMovement = 3, OpIdling = 4 };

// The row of an operation, category and engine type.
using TSpecificLookup = std::function<TSpecificEmission(int tableNum, int category, int engineType)>;

// The select a lookup reads (parameters TABLENUM, CAT, TIPDV) and the values of its first row.
QString SpecificEmissionSelect();
TSpecificEmission SpecificEmissionOf(const QVariantMap& row);

// The pollutants a vehicle's substances are booked under: hydrocarbons as gasoline or kerosene.
enum TPollutantSlot { PCO, PGasoline, PKerosene, PNOx, PSO2, PSoot, PollutantSlots };
using TPollutantValues = std::array<double, PollutantSlots>;
int SlotCode(int slot);
int SlotOfCode(int code);
// The substance whose values a slot takes (hydrocarbons for both fuels).
TVehicleSubstance SlotSubstance(int slot);
// Books every slot's one-time and annual values (nitrogen oxides split).
void BookSlots(TCalcOutput& out, const TPollutantValues& gramsPerSecond, const TPollutantValues& tonnesPerYear);

// Hydrocarbons of engine type 0 (diesel road machines and vehicles) are kerosene, of any other
// type gasoline.
int HydrocarbonCode(int engineType);
// The pollutant of a substance for the engine type.
int SubstanceCode(TVehicleSubstance substance, int engineType);
// Names of the result tables: 301, 304, 328, 330, 337, 2704 and 2732; empty for any other code.
QString VehiclePollutantName(int code, bool withOxide = true);
// Books the annual and one-time values of a substance: nitrogen oxides split into 301 and 304.
void BookSubstance(TCalcOutput& out, int code, double gramsPerSecond, double tonnesPerYear);

}   // namespace methodbook
