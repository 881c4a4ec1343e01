/*
 * Works out what each checked vehicle emits per check and turns it into report rows and pollutant
 * totals. Specific emissions for running and for idling come from the lookup by vehicle category
 * and engine type, and one lambda combines them into grams per check. Two passes over the
 * substances follow for each vehicle: the first appends rounded report rows, the second merges
 * unrounded values into the totals by pollutant code. The passes use different orders and
 * different zero tests, so a change to one does not carry over to the other.
 */
#include "modules/methods/core/ExhaustCheckCalc.h"

#include "shared/data/ObFunc.h"

#include <algorithm>

namespace methodbook {

namespace {

// Idling factors of engine type 0 by substance.
constexpr double DieselIdlingFactor[SubstanceCount] = {3, 5, 2.5, 1.5, 10};

struct TExhaustSlot
{
    int Code;
    TVehicleSubstance Substance;
};
// Hydrocarbons stand here twice, as kerosene and as gasoline, because the engine type decides
// which code they go under; the loops drop the other entry.
constexpr TExhaustSlot RowOrder[] = {{CarbonMonoxideCode, SubstCO}, {KeroseneCode, SubstCH}, {GasolineCode, SubstCH},
                              {NitrogenDioxideCode, SubstNO2}, {SootCode, SubstSoot}, {SulphurDioxideCode, SubstSO2}};
// Order in which pollutants enter the totals. A code is placed when the first vehicle emitting it
// is met, so this list fixes the order only among codes added for the same vehicle.
constexpr TExhaustSlot ResultOrder[] = {{CarbonMonoxideCode, SubstCO}, {GasolineCode, SubstCH}, {KeroseneCode, SubstCH},
                                 {NitrogenDioxideCode, SubstNO2}, {SulphurDioxideCode, SubstSO2}, {SootCode, SubstSoot}};

}   // namespace

TExhaustCheckResult CalculateExhaustChecks(const std::vector<TCheckedVehicle>& vehicles, const TSpecificLookup& lookup)
{
    TExhaustCheckResult result;
    // The table is described before the loop, so an empty vehicle list still returns its columns,
    // with no rows and no pollutants.
    result.Rows.Id = 11;
    result.Rows.Columns = {QStringLiteral("POWER"), QStringLiteral("TIPDV"), QStringLiteral("NTIPDV"), QStringLiteral("COUNTAM"),
                           QStringLiteral("COUNTH"), QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("MPR"),
                           QStringLiteral("MXX"), QStringLiteral("VRPR"), QStringLiteral("KI"), QStringLiteral("MOG"),
                           QStringLiteral("MOS")};
    result.Rows.Texts = {QStringLiteral("POWER"), QStringLiteral("NTIPDV"), QStringLiteral("NZV")};
    for (const TCheckedVehicle& checked : vehicles) {
        const TListedVehicle& vehicle = checked.Vehicle;
        const TSpecificEmission run = lookup(OpWarmUpOrRun, vehicle.Category, vehicle.EngineType);
        const TSpecificEmission idling = lookup(OpIdling, vehicle.Category, vehicle.EngineType);
        const bool diesel = vehicle.EngineType == 0;
        const double distance = diesel ? 3 : 1.5;
        const int hydrocarbons = HydrocarbonCode(vehicle.EngineType);
        // Grams per check. With 2 for running, 0.5 for idling and an idling factor of 3, a diesel
        // gives 2 * 3 + 0.5 * 3 * 4 = 12; a petrol engine gives 2 * 1.5 + 0.5 * 3 + 0.5 * 1.5 *
        // 1.8 = 5.85.
        const auto perCheck = [&](TVehicleSubstance s) {
            return diesel ? run.Warm[s] * 3 + idling.Warm[s] * DieselIdlingFactor[s] * 4
                          : run.Warm[s] * 1.5 + idling.Warm[s] * 3 + idling.Warm[s] * 1.5 * 1.8;
        };
        const auto applies = [&](const TExhaustSlot& slot) { return slot.Substance != SubstCH || slot.Code == hydrocarbons; };
        for (const TExhaustSlot& slot : RowOrder) {
            if (!applies(slot))
                continue;
            const double m = perCheck(slot.Substance);
            // Grams to tonnes a year: 500 checks of 12 g give 0.006 t.
            const double mog = RoundDigits(vehicle.Visits * m / 1000000, 8);
            const double mos = RoundDigits(checked.PerHour * m / 3600, 8);
            // Tests the rounded values, so an amount that vanishes at 8 decimals gets no row.
            if (mog <= 0 && mos <= 0)
                continue;
            QVariantMap row = {{QStringLiteral("POWER"), vehicle.Power},       {QStringLiteral("TIPDV"), vehicle.EngineType},
                               {QStringLiteral("NTIPDV"), vehicle.EngineName}, {QStringLiteral("COUNTAM"), vehicle.Visits},
                               {QStringLiteral("COUNTH"), checked.PerHour},    {QStringLiteral("KDZV"), slot.Code},
                               {QStringLiteral("NZV"), VehiclePollutantName(slot.Code, false)},
                               {QStringLiteral("MPR"), run.Warm[slot.Substance]},
                               {QStringLiteral("MXX"), idling.Warm[slot.Substance]},
                               {QStringLiteral("VRPR"), distance},          {QStringLiteral("MOG"), mog},
                               {QStringLiteral("MOS"), mos}};
            if (diesel)
                row.insert(QStringLiteral("KI"), DieselIdlingFactor[slot.Substance]);
            result.Rows.Rows.push_back(row);
        }
        for (const TExhaustSlot& slot : ResultOrder) {
            if (!applies(slot))
                continue;
            const double m = perCheck(slot.Substance);
            const double mog = vehicle.Visits * m / 1000000;
            const double mos = checked.PerHour * m / 3600;
            if (mos <= 0 && mog <= 0)
                continue;
            auto found = std::find_if(result.Pollutants.begin(), result.Pollutants.end(),
                                      [&slot](const TPollutantRow& row) { return row.Code == slot.Code; });
            // Adding may invalidate the iterator, so it is taken again from the end; this relies
            // on Add appending the new entry last.
            if (found == result.Pollutants.end()) {
                result.Add(slot.Code, 0, 0);
                found = result.Pollutants.end() - 1;
            }
            // Keeps the largest single vehicle while the annual value sums: 0.004 and 0.007 g/s
            // leave 0.007, but 0.1 and 0.2 t give 0.3.
            if (found->GramsPerSecond < mos)
                found->GramsPerSecond = RoundDigits(mos, 8);
            found->TonnesPerYear = RoundDigits(found->TonnesPerYear + mog, 8);
        }
    }
    return result;
}

}   // namespace methodbook
