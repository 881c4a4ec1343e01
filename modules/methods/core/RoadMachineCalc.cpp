/*
 * Calculates what groups of machines emit over the periods of a year, and holds the small rules
 * that keep entered days, minutes and warm-up times consistent. For each group and period,
 * looked-up specific values are multiplied by minutes, days and machine counts into annual tonnes
 * and grams per second. Tonnes are booked at once; grams per second are first summed over the
 * groups by period and pollutant, and only after the last group does the largest period sum reach
 * the pollutant rows. The report rows are collected along the way and sorted at the end.
 */
#include "modules/methods/core/RoadMachineCalc.h"

#include "shared/data/ObFunc.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

namespace methodbook {

namespace {

constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const MonthNames[12] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                    "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// Both limits belong to the warmer side: 5 is warm, 4.9 and -5 are transitional, -5.1 is cold.
int PeriodOf(double temperature)
{
    if (temperature >= 5)
        return WarmPeriod;
    return temperature >= -5 ? TransitionalPeriod : ColdPeriod;
}

constexpr TPollutantSlot ReportOrder[] = {PCO, PGasoline, PKerosene, PNOx, PSO2, PSoot};

// Substance values of a period: the warm column, 0.9 of the cold one in the transitional period
// (nitrogen oxides without the factor), the cold one in the cold period.
double ByPeriod(const TSpecificEmission& values, TVehicleSubstance substance, int period)
{
    if (period == WarmPeriod)
        return values.Warm[substance];
    if (period == TransitionalPeriod && substance != SubstNO2)
        return 0.9 * values.Cold[substance];
    return values.Cold[substance];
}

}   // namespace

// The result is indexed by TRoadPeriod and adds up to 365, February counting 28 days. If just May
// to September reach 5 degrees, the warm entry is 31 + 30 + 31 + 31 + 30 = 153.
std::array<int, 3> PeriodDays(const std::array<double, 12>& temperatures)
{
    std::array<int, 3> days{};
    for (int month = 0; month < 12; ++month)
        days[PeriodOf(temperatures[month])] += MonthDays[month];
    return days;
}

// Gives an empty string when no month falls in the period.
QString PeriodMonths(const std::array<double, 12>& temperatures, int period)
{
    QStringList names;
    for (int month = 0; month < 12; ++month)
        if (PeriodOf(temperatures[month]) == period)
            names << QString::fromUtf8(MonthNames[month]);
    return names.join(QStringLiteral(", "));
}

// Short distances can round down to 0: 50 m at 10 km/h take 0.3 minutes, which gives 0, while 100
// m take 0.6 and give 1. The halves-to-even rule comes from nearbyint under the default rounding
// mode.
std::optional<int> MovementMinutes(double metres, int machineType)
{
    if (machineType != 1 && machineType != 2)
        return std::nullopt;
    const double speed = machineType == 1 ? 10 : 5;
    return static_cast<int>(std::nearbyint(metres / 1000 / speed * 60));
}

TThirtyMinutes EnterThirtyMinutes(TThirtyMinutes times, TThirtyMinuteField field, int value)
{
    // The entered time, the one recomputed to keep the sum, and the one cut when that would go
    // below 0 (the recomputed one then being 0).
    struct TRule
    {
        int TThirtyMinutes::*Entered;
        int TThirtyMinutes::*Recomputed;
        int TThirtyMinutes::*Cut;
    };
    // The rows must stay in the order of TThirtyMinuteField, whose value is the index. Entering
    // Free or Loaded shifts the difference to Idle; entering Idle shifts it to Free.
    static constexpr TRule Rules[] = {{&TThirtyMinutes::Free, &TThirtyMinutes::Idle, &TThirtyMinutes::Loaded},
                                      {&TThirtyMinutes::Loaded, &TThirtyMinutes::Idle, &TThirtyMinutes::Free},
                                      {&TThirtyMinutes::Idle, &TThirtyMinutes::Free, &TThirtyMinutes::Loaded}};
    const TRule& rule = Rules[field];
    times.*rule.Entered = std::min(value, 30);
    // With Free 10, Loaded 15 and Idle 5, entering Free 20 makes Idle 30 - 20 - 15 = -5. Loaded is
    // then cut to 10 and Idle set to 0, so the sum is 30 again.
    times.*rule.Recomputed = 30 - times.*rule.Entered - times.*rule.Cut;
    if (times.*rule.Recomputed < 0) {
        times.*rule.Cut = 30 - times.*rule.Entered;
        times.*rule.Recomputed = 0;
    }
    return times;
}

// The warm and transitional periods ignore the entered minutes. Any other period only sets a
// minimum: 8 becomes 12, while 20 stays 20.
int PeriodWarmUp(int period, int warmUp)
{
    if (period == WarmPeriod)
        return 2;
    if (period == TransitionalPeriod)
        return 6;
    return std::max(warmUp, 12);
}

int PeriodCountDays(int period, int days, bool heatedParking, bool underLoad, const std::optional<std::array<int, 3>>& zoneDays)
{
    if (!heatedParking || underLoad) {
        if (!zoneDays)
            return 0;
        // The clamp keeps the index inside the three entries: a period below 0 reads the warm days
        // and one above 2 the cold days.
        const int limit = (*zoneDays)[std::clamp(period, 0, 2)];
        return std::min(days, limit);
    }
    // Heated parking counts as warm all year, as it does in CalculateRoadMachines, so one period
    // carries all the days and the zone is not consulted.
    return period != WarmPeriod ? 0 : std::min(days, 365);
}

TRoadMachineResult CalculateRoadMachines(const std::vector<TMachineGroup>& groups, bool heatedParking, bool underLoad,
                                         const TSpecificLookup& lookup)
{
    TRoadMachineResult result;
    const QStringList periodColumns = {
        QStringLiteral("CAT"),  QStringLiteral("POWER"),  QStringLiteral("MAXCOUNTDM"), QStringLiteral("COUNTDM"),
        QStringLiteral("COUNTDAY"), QStringLiteral("TDV1"), QStringLiteral("TDV2"),     QStringLiteral("TIP"),
        QStringLiteral("PERIOD"), QStringLiteral("NPERIOD"), QStringLiteral("VRPR"),    QStringLiteral("VRP"),
        QStringLiteral("VRDV"), QStringLiteral("VRN"),    QStringLiteral("VRXX"),       QStringLiteral("VRDV_"),
        QStringLiteral("VRN_"), QStringLiteral("VRXX_")};
    result.Periods = {12, periodColumns, {QStringLiteral("POWER"), QStringLiteral("NPERIOD")}, {}};
    // Each pollutant row starts as a copy of its period row, so its columns are the period columns
    // plus the emission values.
    QStringList rowColumns = periodColumns;
    rowColumns << QStringLiteral("KDZV") << QStringLiteral("NZV") << QStringLiteral("MP") << QStringLiteral("MPR")
               << QStringLiteral("MDV") << QStringLiteral("MDVR") << QStringLiteral("MX") << QStringLiteral("MOG")
               << QStringLiteral("MOS");
    result.Rows = {11, rowColumns, {QStringLiteral("POWER"), QStringLiteral("NPERIOD"), QStringLiteral("NZV")}, {}};
    result.OneTime = {21, {QStringLiteral("PERIOD"), QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("MOS")},
                      {QStringLiteral("NZV")}, {}};
    result.Makes = {10,
                    {QStringLiteral("CAT"), QStringLiteral("POWER"), QStringLiteral("TIP"), QStringLiteral("MARKA"),
                     QStringLiteral("COUNTDM")},
                    {QStringLiteral("POWER"), QStringLiteral("MARKA")},
                    {}};
    // one-time sums by period and pollutant, in period order
    std::map<std::pair<int, int>, double> oneTime;

    for (const TMachineGroup& group : groups) {
        // The four operations are looked up once per group. One that is not found leaves its
        // values at 0, and the others still count.
        const TSpecificEmission start = lookup(OpStartOrWarmUp, group.Category, 0);
        const TSpecificEmission warmUp = lookup(OpWarmUpOrRun, group.Category, 0);
        const TSpecificEmission movement = lookup(OpMovement, group.Category, 0);
        const TSpecificEmission idling = lookup(OpIdling, group.Category, 0);
        for (const TMachinePeriod& period : group.Periods) {
            // Heated parking replaces the period by the warm one for start, warm-up and the drive
            // out and back. The report and the driving values for work under load keep the real
            // period.
            const int parking = heatedParking ? WarmPeriod : period.Period;
            double startMinutes = 0;
            TPollutantValues ms{}, mpr{}, mdv{}, mdvr{}, mxx{}, m{};
            if (start.Found) {
                // The start uses the warm column in every period; only its length changes, to 1, 2
                // or 4 minutes.
                startMinutes = parking == WarmPeriod ? 1 : parking == TransitionalPeriod ? 2 : 4;
                for (TPollutantSlot slot : {PCO, PGasoline, PNOx, PSO2})
                    ms[slot] = start.Warm[SlotSubstance(slot)];
                for (TPollutantSlot slot : {PCO, PGasoline, PNOx, PSO2})
                    m[slot] = startMinutes * ms[slot];
            }
            // Gasoline is missing here because only the start emits it; kerosene and soot, in
            // turn, have no start part. The array m gathers the grams of one machine on one day.
            for (TPollutantSlot slot : {PCO, PKerosene, PNOx, PSO2, PSoot}) {
                const TVehicleSubstance substance = SlotSubstance(slot);
                if (warmUp.Found) {
                    mpr[slot] = ByPeriod(warmUp, substance, parking);
                    m[slot] += period.WarmUp * mpr[slot];
                }
                if (movement.Found) {
                    mdv[slot] = ByPeriod(movement, substance, parking);
                    m[slot] += mdv[slot] * group.ToExit + mdv[slot] * group.FromEntry;
                    // Differs from mdv only with heated parking, and enters the annual sum under
                    // load.
                    mdvr[slot] = ByPeriod(movement, substance, period.Period);
                }
                if (idling.Found) {
                    mxx[slot] = idling.Warm[substance];
                    // The daily sum counts two minutes of idling and the drive both ways, whereas
                    // the one-time value without load counts one minute and the exit only.
                    m[slot] += 2 * mxx[slot];
                }
            }
            const double days = period.Days, machines = period.Machines;
            TPollutantValues mog{}, g{};
            if (underLoad) {
                for (TPollutantSlot slot : {PCO, PKerosene, PNOx, PSO2, PSoot}) {
                    // The day's work is added to the parking part m, with loaded driving weighted
                    // by 1.3. The divisor turns grams into tonnes.
                    mog[slot] = (period.Free * mdvr[slot] + m[slot] + 1.3 * mdvr[slot] * period.Loaded +
                                 period.Idle * mxx[slot]) *
                                days * machines / 1000000;
                    // Averages over 30 minutes, hence 1800 seconds. With mdv 2, mxx 1 and times of
                    // 12 free, 13 loaded and 5 idle, one machine gives 24 + 33.8 + 5 = 62.8 g, or
                    // about 0.0349 g/s.
                    g[slot] = (period.Free30 * mdv[slot] + 1.3 * mdv[slot] * period.Loaded30 + period.Idle30 * mxx[slot]) *
                              group.MaxMachines / 1800;
                }
                // The loop above skips gasoline, so its annual part from the starts is added here;
                // its one-time value stays 0 under load.
                mog[PGasoline] = days * m[PGasoline] * machines / 1000000;
            } else {
                // For example, 50 g a day from 3 machines on 200 days make 0.03 t.
                for (int slot = 0; slot < PollutantSlots; ++slot)
                    mog[slot] = days * m[slot] * machines / 1000000;
                // Without load the one-time value spreads one departure of MaxMachines over an
                // hour: start, warm-up, exit and idling. The next two statements leave out the
                // parts a pollutant does not have.
                for (TPollutantSlot slot : {PCO, PNOx, PSO2})
                    g[slot] = (startMinutes * ms[slot] + period.WarmUp * mpr[slot] + group.ToExit * mdv[slot] + mxx[slot]) *
                              group.MaxMachines / 3600;
                g[PGasoline] = startMinutes * ms[PGasoline] * group.MaxMachines / 3600;
                for (TPollutantSlot slot : {PKerosene, PSoot})
                    g[slot] = (period.WarmUp * mpr[slot] + group.ToExit * mdv[slot] + mxx[slot]) * group.MaxMachines / 3600;
            }
            QVariantMap periodRow = {{QStringLiteral("CAT"), group.Category},     {QStringLiteral("POWER"), group.Power},
                                     {QStringLiteral("MAXCOUNTDM"), group.MaxMachines},
                                     {QStringLiteral("COUNTDM"), machines},       {QStringLiteral("COUNTDAY"), days},
                                     {QStringLiteral("TDV1"), group.ToExit},      {QStringLiteral("TDV2"), group.FromEntry},
                                     {QStringLiteral("TIP"), group.Type},         {QStringLiteral("PERIOD"), period.Period},
                                     {QStringLiteral("NPERIOD"), period.Name},    {QStringLiteral("VRPR"), period.WarmUp},
                                     {QStringLiteral("VRP"), startMinutes},       {QStringLiteral("VRDV"), period.Free},
                                     {QStringLiteral("VRN"), period.Loaded},      {QStringLiteral("VRXX"), period.Idle},
                                     {QStringLiteral("VRDV_"), period.Free30},    {QStringLiteral("VRN_"), period.Loaded30},
                                     {QStringLiteral("VRXX_"), period.Idle30}};
            // The period row is stored even when no pollutant is emitted in it.
            result.Periods.Rows.push_back(periodRow);
            for (TPollutantSlot slot : ReportOrder) {
                // The rounded values decide whether a row appears, and the rounded grams per
                // second enter the period sums. BookSlots below receives the unrounded annual
                // values.
                const double annual = RoundDigits(mog[slot], 8);
                const double perSecond = RoundDigits(g[slot], 8);
                if (annual > 0 || perSecond > 0) {
                    const bool start = slot == PGasoline;
                    QVariantMap row = periodRow;
                    row.insert(QStringLiteral("KDZV"), SlotCode(slot));
                    row.insert(QStringLiteral("NZV"), VehiclePollutantName(SlotCode(slot)));
                    row.insert(QStringLiteral("MP"), slot == PSoot || slot == PKerosene ? 0.0 : ms[slot]);
                    row.insert(QStringLiteral("MPR"), start ? 0.0 : mpr[slot]);
                    row.insert(QStringLiteral("MDV"), start ? 0.0 : mdv[slot]);
                    row.insert(QStringLiteral("MDVR"), start ? 0.0 : mdvr[slot]);
                    row.insert(QStringLiteral("MX"), start ? 0.0 : mxx[slot]);
                    row.insert(QStringLiteral("MOG"), annual);
                    row.insert(QStringLiteral("MOS"), perSecond);
                    result.Rows.Rows.push_back(row);
                }
                if (perSecond > 0)
                    oneTime[{period.Period, SlotCode(slot)}] += perSecond;
            }
            // Only annual values are passed here. The loop over oneTime raises the grams per
            // second later, and it can only reach rows that already exist, so the booking has to
            // come first.
            BookSlots(result, {}, mog);
        }
        for (const TMachineMake& make : group.Makes)
            result.Makes.Rows.push_back({{QStringLiteral("CAT"), group.Category},
                                         {QStringLiteral("POWER"), group.Power},
                                         {QStringLiteral("TIP"), group.Type},
                                         {QStringLiteral("MARKA"), make.Make},
                                         {QStringLiteral("COUNTDM"), make.Count}});
    }
    // The one-time value of a pollutant: the largest period sum, for pollutants booked at all.
    for (const auto& [key, sum] : oneTime) {
        // The report lists the sum of each period, nitrogen oxides still undivided under the
        // dioxide code.
        result.OneTime.Rows.push_back({{QStringLiteral("PERIOD"), key.first},
                                       {QStringLiteral("KDZV"), key.second},
                                       {QStringLiteral("NZV"), VehiclePollutantName(key.second)},
                                       {QStringLiteral("MOS"), sum}});
        for (TPollutantRow& row : result.Pollutants) {
            // The nitrogen sum serves two pollutant rows, dioxide and oxide, each with its own
            // share; other sums go whole to the row with the same code. Period sums of 0.2 and 0.3
            // leave 0.3 times the share, because a row is only ever raised.
            const double share = key.second != NitrogenDioxideCode ? 1.0
                                 : row.Code == NitrogenDioxideCode  ? DioxideShare
                                                                    : OxideShare;
            const bool same = row.Code == key.second || (key.second == NitrogenDioxideCode && row.Code == NitrogenOxideCode);
            if (same && row.GramsPerSecond < share * sum)
                row.GramsPerSecond = share * sum;
        }
    }
    // A stable sort keeps rows with equal category, type and pollutant in the order of their
    // groups and periods.
    std::stable_sort(result.Rows.Rows.begin(), result.Rows.Rows.end(), [](const QVariantMap& a, const QVariantMap& b) {
        const auto key = [](const QVariantMap& row) {
            return std::tuple(row.value(QStringLiteral("CAT")).toInt(), row.value(QStringLiteral("TIP")).toInt(),
                              row.value(QStringLiteral("KDZV")).toInt());
        };
        return key(a) < key(b);
    });
    return result;
}

}   // namespace methodbook
