/*
 * Works out annual and one-time emissions of the zone from specific values that the caller's
 * lookup supplies. A layout from DeadEndPosts or FlowLine sets the factors for
 * CalculateZoneVehicles, while CalculateZoneMachines uses its own formulas for road machines. Both
 * work in arrays indexed by pollutant slot: annual amounts are booked inside the loop for each
 * list entry, one-time amounts once after it. The report tables are filled from the same arrays in
 * a fixed pollutant order, and pollutants without a positive value get no row.
 */
#include "modules/methods/core/MaintenanceZoneCalc.h"

namespace methodbook {

namespace {

// The report order of the substances with their pollutants (hydrocarbons under both codes).
struct TZoneReportSlot
{
    int Code;
    TVehicleSubstance Substance;
};
constexpr TZoneReportSlot VehicleOrder[] = {{CarbonMonoxideCode, SubstCO}, {KeroseneCode, SubstCH}, {GasolineCode, SubstCH},
                                        {NitrogenDioxideCode, SubstNO2}, {SootCode, SubstSoot},
                                        {SulphurDioxideCode, SubstSO2}};
// Differs from the vehicle order in two places: gasoline comes before kerosene and sulphur dioxide
// before soot. It decides only the sequence of report rows, not the amounts.
constexpr TZoneReportSlot MachineOrder[] = {{CarbonMonoxideCode, SubstCO}, {GasolineCode, SubstCH}, {KeroseneCode, SubstCH},
                                        {NitrogenDioxideCode, SubstNO2}, {SulphurDioxideCode, SubstSO2},
                                        {SootCode, SubstSoot}};

// The engine type matters because hydrocarbons have two pollutant codes, so the same substance can
// land in different slots for different engines.
int SlotOf(TVehicleSubstance substance, int engineType)
{
    return SlotOfCode(SubstanceCode(substance, engineType));
}

// Texts names the columns that hold strings; the same list serves all the tables, although some of
// them lack POWER or NTIPDV.
TReportRows Table(int id, QStringList columns)
{
    TReportRows table;
    table.Id = id;
    table.Columns = std::move(columns);
    table.Texts = {QStringLiteral("NZV"), QStringLiteral("POWER"), QStringLiteral("NTIPDV")};
    return table;
}

}   // namespace

// Two passes: the distance counts twice in the annual amount of a visit.
TZoneLayout DeadEndPosts(double distance, double present)
{
    return {1.5, distance, 2, present, false, 0};
}

// The warm-up factor grows with the number of posts, so 4 posts give 6, and the distance is driven
// once.
TZoneLayout FlowLine(double posts, double distance, double present)
{
    return {posts * 1.5, distance, 1, present, true, posts};
}

// An empty list gives both tables with their columns but no rows, since the maxima stay zero.
TZoneResult CalculateZoneVehicles(const std::vector<TListedVehicle>& vehicles, const TZoneLayout& layout,
                                  const TSpecificLookup& lookup)
{
    TZoneResult result;
    QStringList columns = {QStringLiteral("POWER"), QStringLiteral("NTIPDV"), QStringLiteral("COUNTTO"), QStringLiteral("KDZV"),
                           QStringLiteral("NZV"),   QStringLiteral("MLIK"),   QStringLiteral("MPR"),     QStringLiteral("MOG")};
    // Index 3 puts COUNTPOST between COUNTTO and KDZV.
    if (layout.FlowLine)
        columns.insert(3, QStringLiteral("COUNTPOST"));
    result.Rows = Table(layout.FlowLine ? 12 : 11, columns);
    result.OneTime = Table(layout.FlowLine ? 22 : 21,
                           {QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("MLIK"), QStringLiteral("MPR"),
                            QStringLiteral("MOG")});
    TPollutantValues maximum{}, maxWarmUp{}, maxRun{};
    for (const TListedVehicle& vehicle : vehicles) {
        // For vehicles the first operation code yields the warm-up value and the second the run
        // value; for machines the same two codes mean start and warm-up.
        const TSpecificEmission warmUp = lookup(OpStartOrWarmUp, vehicle.Category, vehicle.EngineType);
        const TSpecificEmission run = lookup(OpWarmUpOrRun, vehicle.Category, vehicle.EngineType);
        TPollutantValues mog{}, warm{}, runs{};
        for (int s = 0; s < SubstanceCount; ++s) {
            const auto substance = static_cast<TVehicleSubstance>(s);
            const int slot = SlotOf(substance, vehicle.EngineType);
            warm[slot] = warmUp.Warm[s];
            runs[slot] = run.Warm[s];
            // The annual amount counts all passes, the one-time candidate below only one. With
            // warm-up 2, run 10, factor 1.5, distance 0.1 and 2 passes, a visit gives 3 + 2 = 5,
            // the candidate 3 + 1 = 4.
            const double perVisit = warm[slot] * layout.WarmUpFactor + runs[slot] * layout.Distance * layout.Passes;
            const double candidate = warm[slot] * layout.WarmUpFactor + runs[slot] * layout.Distance;
            // The maximum is kept for each pollutant separately, so rows of the one-time table can
            // come from different vehicles. The warm-up and run values are stored with it so that
            // the row shows the figures behind its result. On a tie the earlier vehicle stays.
            if (candidate > maximum[slot]) {
                maximum[slot] = candidate;
                maxWarmUp[slot] = warm[slot];
                maxRun[slot] = runs[slot];
            }
            // Grams to tonnes: 1000 visits at 5 g give 0.005 t.
            mog[slot] = vehicle.Visits * perVisit / 1000000;
        }
        BookSlots(result, {}, mog);
        for (const TZoneReportSlot& slot : VehicleOrder) {
            const int p = SlotOfCode(slot.Code);
            if (mog[p] <= 0)
                continue;
            QVariantMap row = {{QStringLiteral("POWER"), vehicle.Power}, {QStringLiteral("NTIPDV"), vehicle.EngineName},
                               {QStringLiteral("COUNTTO"), vehicle.Visits}, {QStringLiteral("KDZV"), slot.Code},
                               {QStringLiteral("NZV"), VehiclePollutantName(slot.Code)}, {QStringLiteral("MLIK"), runs[p]},
                               {QStringLiteral("MPR"), warm[p]}, {QStringLiteral("MOG"), mog[p]}};
            if (layout.FlowLine)
                row.insert(QStringLiteral("COUNTPOST"), layout.Posts);
            result.Rows.Rows.push_back(row);
        }
    }
    TPollutantValues mos{};
    // Spreads the largest candidate of each pollutant over an hour for the vehicles present: 3
    // present at 4 g give 12 / 3600, about 0.0033 g/s.
    for (int p = 0; p < PollutantSlots; ++p)
        mos[p] = layout.Present * maximum[p] / 3600;
    BookSlots(result, mos, {});
    for (const TZoneReportSlot& slot : VehicleOrder) {
        const int p = SlotOfCode(slot.Code);
        if (mos[p] > 0)
            result.OneTime.Rows.push_back({{QStringLiteral("KDZV"), slot.Code},
                                           {QStringLiteral("NZV"), VehiclePollutantName(slot.Code)},
                                           {QStringLiteral("MLIK"), maxRun[p]},
                                           {QStringLiteral("MPR"), maxWarmUp[p]},
                                           {QStringLiteral("MOG"), mos[p]}});
    }
    return result;
}

// Machines are looked up with engine type 0 throughout. Annual amounts add up over the whole list,
// whereas the one-time amounts come from a single machine, the first one of the highest category.
TZoneResult CalculateZoneMachines(const std::vector<TRoadMachine>& machines, double presentMachines,
                                  const TSpecificLookup& lookup)
{
    TZoneResult result;
    const QStringList columns = {QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("MP"), QStringLiteral("MPR"),
                                 QStringLiteral("MDV"),  QStringLiteral("MOG"), QStringLiteral("TDV")};
    QStringList machineColumns = {QStringLiteral("CAT"), QStringLiteral("POWER"), QStringLiteral("LEN"), QStringLiteral("COUNTTO")};
    machineColumns += columns;
    result.Rows = Table(13, machineColumns);
    result.OneTime = Table(23, columns);
    int highest = 0;
    TPollutantValues mos{};
    for (const TRoadMachine& machine : machines) {
        const TSpecificEmission start = lookup(OpStartOrWarmUp, machine.Category, 0);
        const TSpecificEmission warmUp = lookup(OpWarmUpOrRun, machine.Category, 0);
        const TSpecificEmission movement = lookup(OpMovement, machine.Category, 0);
        // Driving time in the zone from the path in km: 0.1 / 3 * 60 gives 2 minutes.
        const double minutes = machine.Length / 3 * 60;
        // Per substance: start (gasoline for hydrocarbons), warm-up and movement values.
        TPollutantValues mp{}, mpr{}, mdv{}, m{}, mog{};
        for (int s = 0; s < SubstanceCount; ++s) {
            const auto substance = static_cast<TVehicleSubstance>(s);
            const int slot = SlotOf(substance, 0);
            mpr[slot] = warmUp.Warm[s];
            mdv[slot] = movement.Warm[s];
            if (substance == SubstCH) {
                // The start value of hydrocarbons counts as gasoline, their warm-up and movement
                // values as kerosene. The copies in the other slot are for display only, and the
                // formulas below leave them out. The copying relies on mpr and mdv having been
                // filled for this substance just above.
                mp[PGasoline] = start.Warm[s];
                // both hydrocarbon rows show the three values
                mpr[PGasoline] = mpr[slot];
                mdv[PGasoline] = mdv[slot];
                mp[PKerosene] = start.Warm[s];
            } else if (substance != SubstSoot) {
                mp[slot] = start.Warm[s];
            }
        }
        // Gasoline takes the start part alone, kerosene and soot only warm-up and movement, the
        // rest all three. With start 10, warm-up 4, movement 2 and 2 minutes, carbon monoxide
        // gives 10 + 6 + 4 = 20 g a visit.
        for (int p = 0; p < PollutantSlots; ++p) {
            if (p == PGasoline)
                m[p] = mp[p];
            else if (p == PKerosene || p == PSoot)
                m[p] = 1.5 * mpr[p] + minutes * mdv[p];
            else
                m[p] = mp[p] + 1.5 * mpr[p] + minutes * mdv[p];
            mog[p] = machine.Visits * m[p] / 1000000;
        }
        BookSlots(result, {}, mog);
        // Shared by both tables, which differ in the value put under MOG; the annual table then
        // adds the machine's own columns.
        const auto rowOf = [&](int code, int p, double value) {
            return QVariantMap{{QStringLiteral("KDZV"), code}, {QStringLiteral("NZV"), VehiclePollutantName(code)},
                               {QStringLiteral("MP"), p == PSoot ? 0.0 : mp[p]}, {QStringLiteral("MPR"), mpr[p]},
                               {QStringLiteral("MDV"), mdv[p]}, {QStringLiteral("MOG"), value},
                               {QStringLiteral("TDV"), minutes}};
        };
        for (const TZoneReportSlot& slot : MachineOrder) {
            const int p = SlotOfCode(slot.Code);
            if (mog[p] <= 0)
                continue;
            QVariantMap row = rowOf(slot.Code, p, mog[p]);
            row.insert(QStringLiteral("CAT"), machine.Category);
            row.insert(QStringLiteral("POWER"), machine.Power);
            row.insert(QStringLiteral("LEN"), machine.Length);
            row.insert(QStringLiteral("COUNTTO"), machine.Visits);
            result.Rows.Rows.push_back(row);
        }
        // Everything below concerns only the one-time emission, so annual work must stay above
        // this line. Since highest starts at 0, a category must be at least 1 to count. With
        // categories 2, 5, 3, 5 the second machine ends up supplying the result.
        if (machine.Category <= highest)
            continue;
        highest = machine.Category;
        // Start and warm-up count by half here, movement in full. The figures above with 3
        // machines present give (5 + 3 + 4) * 3 / 3600 = 0.01 g/s.
        for (int p = 0; p < PollutantSlots; ++p) {
            if (p == PGasoline)
                mos[p] = 0.5 * mp[p] * presentMachines / 3600;
            else if (p == PKerosene || p == PSoot)
                mos[p] = (0.5 * mpr[p] * 1.5 + mdv[p] * minutes) * presentMachines / 3600;
            else
                mos[p] = (0.5 * mp[p] + 0.5 * mpr[p] * 1.5 + mdv[p] * minutes) * presentMachines / 3600;
        }
        // A higher category replaces the earlier one entirely, so its rows must go before the new
        // ones are added.
        result.OneTime.Rows.clear();
        for (const TZoneReportSlot& slot : MachineOrder) {
            const int p = SlotOfCode(slot.Code);
            if (mos[p] > 0)
                result.OneTime.Rows.push_back(rowOf(slot.Code, p, mos[p]));
        }
    }
    // Booked after the loop because mos is final only once the highest category is known.
    BookSlots(result, mos, {});
    return result;
}

}   // namespace methodbook
