// The calculations of the vehicle-maintenance methods on small fixtures: copper works, rubber
// goods, washing, fuel equipment, engine tests, the maintenance zone, road machines (with their
// periods, movement times and the 30 minutes) and exhaust checks.

#include "CalcTestRows.h"

#include "modules/methods/core/EngineTestCalc.h"
#include "modules/methods/core/ExhaustCheckCalc.h"
#include "modules/methods/core/MaintenanceCalc.h"
#include "modules/methods/core/MaintenanceZoneCalc.h"
#include "modules/methods/core/RoadMachineCalc.h"

#include <gtest/gtest.h>
#include <map>

using namespace methodbook;
using calc_test::Find;
using calc_test::Row;

namespace maintenance_calc {

// A specific-emission table of (operation, category, engine type) rows with warm and cold values
// of CO only, or of every substance when given.
class TTable
{
public:
    // Fills one row and returns the table, so that a whole table can be written as one chained
    // expression. Calling it again for the same key replaces the CO values and leaves other
    // substances of that row alone. Cold stays 0 unless given, so a calculation that wrongly reads
    // cold values shows up as a missing amount.
    TTable& CO(int op, int cat, int engine, double warm, double cold = 0)
    {
        TSpecificEmission& row = rows_[{op, cat, engine}];
        row.Found = true;
        row.Warm[SubstCO] = warm;
        row.Cold[SubstCO] = cold;
        return *this;
    }
    // The same for any substance, for the tests of nitrogen oxides and hydrocarbons.
    TTable& Set(int op, int cat, int engine, TVehicleSubstance substance, double warm, double cold = 0)
    {
        TSpecificEmission& row = rows_[{op, cat, engine}];
        row.Found = true;
        row.Warm[substance] = warm;
        row.Cold[substance] = cold;
        return *this;
    }
    // The returned function keeps its own copy of the rows, so it stays valid after the table is
    // gone and does not see rows added later. A key without a row gives a default emission, which
    // a test uses by simply leaving operations out.
    TSpecificLookup Lookup() const
    {
        return [rows = rows_](int op, int cat, int engine) {
            const auto found = rows.find({op, cat, engine});
            return found == rows.end() ? TSpecificEmission{} : found->second;
        };
    }

private:
    // The key is operation, category and engine type, in the order in which the calculations ask
    // the lookup.
    std::map<std::tuple<int, int, int>, TSpecificEmission> rows_;
};

// Kind 1 works from the solder mass: 0.51 * 100 = 51 g a year, or 0.000051 t. Spread over 250
// solderings of 4 hours, which is 3600000 seconds, it gives the one-time value.
TEST(MaintenanceCalc, CopperWorksBookEachKindsMaterialByItsFormula)
{
    const QVariantMap solder = {{QStringLiteral("KDZV"), 184}, {QStringLiteral("NZV"), QStringLiteral("Свинец")},
                                {QStringLiteral("UDVBR"), 0.51}};
    // The materials are passed by position, one list for each of the three kinds, so a kind
    // without material still needs its empty braces.
    const TKindsResult first = CalculateCopperWorks(
        Row({{"ISKOSV", 1}, {"MPRIP", 100}, {"COUNTP1", 250}, {"VR1", 4}}), {{{solder}, {}, {}}});
    ASSERT_EQ(first.Kinds[0].Rows.size(), 1u);
    EXPECT_NEAR(Find(first, 184)->TonnesPerYear, 0.000051, 1e-12);
    EXPECT_NEAR(Find(first, 184)->GramsPerSecond, 51.0 / 3600000, 1e-12);

    // the electric iron: one-time by the number of irons, annual without it
    const TKindsResult second = CalculateCopperWorks(
        Row({{"ISELECTRO", 1}, {"COUNTP2", 10}, {"VR2", 2}, {"COUNTIST2", 3}}), {{{}, {solder}, {}}});
    // Here the emission is per second and iron: three irons give 1.53 g/s. The annual value is
    // 0.51 * 2 * 10 * 3600 / 1e6 = 0.03672 t, which three irons do not raise.
    EXPECT_NEAR(Find(second, 184)->GramsPerSecond, 3 * 0.51, 1e-12);
    EXPECT_NEAR(Find(second, 184)->TonnesPerYear, 0.51 * 2 * 10 * 3600 / 1e6, 1e-12);

    // a cleared box and a kind 1 without solderings book nothing
    EXPECT_TRUE(CalculateCopperWorks(Row({{"ISKOSV", 0}, {"MPRIP", 100}, {"COUNTP1", 250}, {"VR1", 4}}), {{{solder}, {}, {}}})
                    .Pollutants.empty());
    // The number of solderings is part of the divisor of the one-time value, so a missing COUNTP1
    // must stop the kind before the division.
    EXPECT_TRUE(CalculateCopperWorks(Row({{"ISKOSV", 1}, {"MPRIP", 100}, {"VR1", 4}}), {{{solder}, {}, {}}}).Pollutants.empty());
}

// For 2704 the numbers are 900 g for each unit of material: 10 * 900 / 1e6 = 0.009 t a year, and 1
// * 900 over 2 hours, or 7200 seconds, at a time. The third kind is checked and has material and
// hours, but zero days would put a zero in its divisor, so it gives neither rows nor pollutant
// 330.
TEST(MaintenanceCalc, RubberRepairUsesItsFixedEmissionsAndSkipsVulcanisationWithoutDays)
{
    const TKindsResult all = CalculateRubberRepair(Row({{"ISSHER", 1}, {"ISKLEY", 1}, {"ISVULK", 1}, {"COUNTST1", 2},
                                                        {"DAYYEAR1", 100}, {"VR1", 5}, {"COUNTMAT2", 10}, {"COUNTMATD2", 1},
                                                        {"VR2", 2}, {"COUNTST3", 1}, {"DAYYEAR3", 0}, {"VR3", 3},
                                                        {"COUNTMAT3", 50}}));
    EXPECT_NEAR(Find(all, 2978)->GramsPerSecond, 0.0452, 1e-12);
    EXPECT_NEAR(Find(all, 2704)->TonnesPerYear, 0.009, 1e-12);
    EXPECT_NEAR(Find(all, 2704)->GramsPerSecond, 900.0 / 7200, 1e-12);
    EXPECT_EQ(Find(all, 330), nullptr);
    EXPECT_TRUE(all.Kinds[2].Rows.empty());
}

// Washing multiplies the emission by area and number of baths: 0.433 * 1.5 * 2 = 1.299 g/s. Over
// 200 days of 2 hours this makes 1.299 * 1440000 / 1e6 = 1.87056 t.
TEST(MaintenanceCalc, WashingAndFuelEquipment)
{
    const TCalcOutput washing = CalculateWashing(Row({{"VID", 0}, {"COUNTIST", 2}, {"PL", 1.5}, {"DAYYEAR", 200}, {"VR", 2}}));
    ASSERT_NE(Find(washing, 2732), nullptr);
    EXPECT_NEAR(Find(washing, 2732)->GramsPerSecond, 1.299, 1e-12);
    EXPECT_NEAR(Find(washing, 2732)->TonnesPerYear, 1.87056, 1e-12);
    // The other washing kind books 155 in place of 2732. Neither days nor hours are given, and the
    // pollutant is listed all the same.
    EXPECT_EQ(CalculateWashing(Row({{"VID", 1}, {"COUNTIST", 1}, {"PL", 1}})).Pollutants.front().Code, 155);

    const TCalcOutput fuel = CalculateFuelEquipment(Row({{"ISDIZ", 1}, {"COUNTDIZD2", 10}, {"VR2", 2}, {"COUNTDIZ2", 2000}}));
    // 10 * 317 / 7200 is 0.440277..., so the print value is already rounded to eight decimals; the
    // annual one is 2000 * 317 / 1e6 = 0.634. The injector kind is not checked and prints zero.
    EXPECT_DOUBLE_EQ(fuel.Print.value(QStringLiteral("MOS2")), 0.44027778);
    EXPECT_DOUBLE_EQ(fuel.Print.value(QStringLiteral("MOG2")), 0.634);
    EXPECT_DOUBLE_EQ(fuel.Print.value(QStringLiteral("MOS3")), 0);

    const TCalcOutput both = CalculateFuelEquipment(Row({{"ISDIZ", 1}, {"ISFORS", 1}, {"COUNTDIZD2", 10}, {"VR2", 2},
                                                         {"COUNTDIZ2", 2000}, {"COUNTDIZD3", 1}, {"VR3", 1}, {"COUNTDIZ3", 1000}}));
    // Both kinds emit the same substance, so their amounts are added in one pollutant row: 0.634 +
    // 1000 * 788 / 1e6 = 1.422 t.
    ASSERT_EQ(both.Pollutants.size(), 1u);
    EXPECT_DOUBLE_EQ(both.Pollutants[0].TonnesPerYear, 0.634 + 0.788);
    // a checked kind with no hours books nothing
    EXPECT_TRUE(CalculateFuelEquipment(Row({{"ISFORS", 1}, {"COUNTDIZ3", 1000}})).Pollutants.empty());
}

// The one-time value is the number of stands working at once, times the emission factor, times the
// largest power of that fuel. The last two arguments are these numbers for diesel and for petrol,
// and factors are matched by fuel, so the same code 337 has 1 for diesel and 2 for petrol.
TEST(MaintenanceCalc, EngineTestsTakeTheLargestPowerOfEachFuel)
{
    const std::vector<TEngineFactor> factors = {{0, 1, 301, QStringLiteral("NOx"), 0.5}, {1, 1, 337, QStringLiteral("CO"), 2},
                                                {0, 0, 337, QStringLiteral("CO"), 1}};
    const TEngineTestResult petrol = CalculateEngineTests({{1, 2, {{7, QStringLiteral("M"), 1, 2, 100, 10, 20, 1}}}}, factors, 0, 1);
    EXPECT_DOUBLE_EQ(petrol.MaxPowerPetrol, 70);
    // One petrol stand with factor 2 and power 70 gives 140. The power is the calculated 70, not
    // the 100 entered for the engine.
    EXPECT_DOUBLE_EQ(Find(petrol, 337)->GramsPerSecond, 140);
    EXPECT_DOUBLE_EQ(petrol.Engines.Rows[0].value(QStringLiteral("POWER")).toDouble(), 70);

    const TEngineTestResult diesel = CalculateEngineTests(
        {{1, 0, {{1, {}, 0, 1, 50, 0, 0, 0}}}, {2, 0, {{2, {}, 0, 1, 80, 0, 0, 0}}}}, factors, 2, 0);
    EXPECT_DOUBLE_EQ(diesel.MaxPowerDiesel, 80);
    // The powers are 50 and 80 on two stands; two stands at once count as twice the larger one, 2
    // * 0.5 * 80 = 80, and not as the sum of both.
    EXPECT_DOUBLE_EQ(Find(diesel, 301)->GramsPerSecond, 2 * 0.5 * 80);
    // engines run no times a year still book their pollutant rows, at zero
    EXPECT_DOUBLE_EQ(Find(diesel, 337)->TonnesPerYear, 0);
    ASSERT_EQ(diesel.OneTime.Rows.size(), 1u);

    // Even without engines the pollutants of the factors are there, at zero, so Find returns a row
    // here and not a null pointer.
    const TEngineTestResult none = CalculateEngineTests({}, factors, 2, 1);
    EXPECT_DOUBLE_EQ(Find(none, 301)->GramsPerSecond, 0);
}

// Operation 1 is the warm-up at 2 g a minute and operation 2 the drive at 10 g a kilometre. At a
// dead-end post a car drives in and out, 2 * 0.05 * 10 = 1 g, and warms up for 1.5 minutes, 3 g;
// 100 cars make 0.0004 t. The one-time value counts one way only, 0.5 + 3 = 3.5 g, for two cars in
// an hour.
TEST(MaintenanceCalc, MaintenanceZonePostsLinesAndMachines)
{
    const TTable table = TTable().CO(1, 16, 1, 2).CO(2, 16, 1, 10);
    const std::vector<TListedVehicle> car = {{16, 1, 100, QStringLiteral("Легковой"), QStringLiteral("Бензиновый")}};
    const TZoneResult post = CalculateZoneVehicles(car, DeadEndPosts(0.05, 2), table.Lookup());
    EXPECT_NEAR(Find(post, 337)->TonnesPerYear, 0.0004, 1e-12);
    EXPECT_NEAR(Find(post, 337)->GramsPerSecond, 2 * 3.5 / 3600, 1e-12);
    ASSERT_EQ(post.OneTime.Rows.size(), 1u);
    EXPECT_DOUBLE_EQ(post.OneTime.Rows[0].value(QStringLiteral("MPR")).toDouble(), 2);

    const TZoneResult line = CalculateZoneVehicles(car, FlowLine(3, 0.05, 0), table.Lookup());
    // On the line the warm-up repeats at each of the 3 posts, 3 * 1.5 * 2 = 9 g, and the 0.05 km
    // are driven once, 0.5 g, which gives 9.5 g a car.
    EXPECT_NEAR(Find(line, 337)->TonnesPerYear, 9.5 * 100 / 1e6, 1e-12);

    // the one-time values come from the highest category, whatever the order
    const TTable machines = TTable().CO(1, 3, 0, 1).CO(1, 5, 0, 10);
    // Category 5 has to win in both orders, with 0.5 * 10 * 36 / 3600 = 0.05 g/s. If the last or
    // the first machine were taken, one of the two orders would give 0.005.
    for (const auto& order : {std::vector<TRoadMachine>{{3, {}, 0, 1}, {5, {}, 0, 1}},
                              std::vector<TRoadMachine>{{5, {}, 0, 1}, {3, {}, 0, 1}}}) {
        const TZoneResult zone = CalculateZoneMachines(order, 36, machines.Lookup());
        EXPECT_NEAR(Find(zone, 337)->GramsPerSecond, 0.5 * 10 * 36 / 3600, 1e-12);
    }
}

// A million vehicles turn grams per vehicle into tonnes a year, so the expected values can be read
// directly. The 1.5 g of a car become 1.2 of 301 and 0.195 of 304 in the zone, while the exhaust
// check books the full 1.5 as 301 and has no 304 row.
TEST(MaintenanceCalc, NitrogenOxidesSplitInTheZoneAndStayWholeInExhaustChecks)
{
    const TTable table = TTable().Set(1, 16, 1, SubstNO2, 1);
    const TZoneResult post = CalculateZoneVehicles({{16, 1, 1000000, {}, {}}}, DeadEndPosts(0, 0), table.Lookup());
    EXPECT_NEAR(Find(post, 301)->TonnesPerYear, 0.8 * 1.5, 1e-12);
    EXPECT_NEAR(Find(post, 304)->TonnesPerYear, 0.13 * 1.5, 1e-12);

    const TTable checks = TTable().Set(2, 16, 1, SubstNO2, 1);
    const TExhaustCheckResult result = CalculateExhaustChecks({{{16, 1, 1000000, {}, {}}, 0}}, checks.Lookup());
    EXPECT_NEAR(Find(result, 301)->TonnesPerYear, 1.5, 1e-12);
    EXPECT_EQ(Find(result, 304), nullptr);
}

// Months at -10 and -6 are cold, months at 0 transitional and months at 10 warm. This gives April
// to October 214 days, March and November 61, and January, February and December 90, with 28 days
// in February: 365 together.
TEST(MaintenanceCalc, RoadMachinePeriodsAndTimes)
{
    std::array<double, 12> zone{};
    zone.fill(10);
    zone[0] = zone[1] = -10;
    zone[2] = zone[10] = 0;
    zone[11] = -6;
    EXPECT_EQ(PeriodDays(zone), (std::array<int, 3>{214, 61, 90}));
    EXPECT_EQ(PeriodMonths(zone, ColdPeriod), QStringLiteral("Январь, Февраль, Декабрь"));

    // Type 1 moves at 10 km/h: 250 m take 1.5 minutes and 350 m take 2.1, and both round to 2.
    // Type 2 is half as fast, so 250 m take 3 minutes. An unknown type gives no value instead of a
    // zero time.
    EXPECT_EQ(MovementMinutes(250, 1), 2);
    EXPECT_EQ(MovementMinutes(350, 1), 2);
    EXPECT_EQ(MovementMinutes(250, 2), 3);
    EXPECT_FALSE(MovementMinutes(250, 0));

    // The three times, free, loaded and idle, must always add up to 30. Raising free from 12 to 20
    // leaves 10 for the others; loaded is cut from 13 to 10 and idle gets nothing. An entry of 40
    // is cut to 30. Entering idle 10 keeps loaded at 13 and leaves 7 for free.
    const TThirtyMinutes entered = EnterThirtyMinutes({12, 13, 5}, EnteredFree, 20);
    EXPECT_EQ(entered.Loaded, 10);
    EXPECT_EQ(entered.Idle, 0);
    EXPECT_EQ(EnterThirtyMinutes({12, 13, 5}, EnteredFree, 40).Free, 30);
    EXPECT_EQ(EnterThirtyMinutes({12, 13, 5}, EnteredIdle, 10).Free, 7);

    // The warm-up time is held within the limits of its period: 20 minutes come down to 2 in the
    // warm one, and 5 go up to 12 in the cold one.
    EXPECT_EQ(PeriodWarmUp(WarmPeriod, 20), 2);
    EXPECT_EQ(PeriodWarmUp(ColdPeriod, 5), 12);
    // With the third argument set, the cold period gets no days and the warm one is held to 365.
    // Without it the climate zone sets the limit, here 61 days for the transitional period, and
    // with no zone chosen the count becomes 0.
    EXPECT_EQ(PeriodCountDays(ColdPeriod, 100, true, false, std::nullopt), 0);
    EXPECT_EQ(PeriodCountDays(WarmPeriod, 400, true, false, std::nullopt), 365);
    EXPECT_EQ(PeriodCountDays(TransitionalPeriod, 100, false, false, std::array<int, 3>{214, 61, 90}), 61);
    EXPECT_EQ(PeriodCountDays(WarmPeriod, 100, false, false, std::nullopt), 0);
}

// On leaving, a machine emits 10 for the start, 2 * 3 for the warm-up, 2 * 2 for the movement and
// 1 for idling, 21 g; the return adds 2 * 2 + 1 = 5. So 26 g * 5 machines * 100 days make 0.013 t,
// and 21 * 3 / 3600 = 0.0175 g/s for the three leaving at once.
TEST(MaintenanceCalc, RoadMachinesWithoutLoad)
{
    const TTable table = TTable().CO(1, 2, 0, 10).CO(2, 2, 0, 3, 5).CO(3, 2, 0, 2, 4).CO(4, 2, 0, 1);
    TMachineGroup group{2, 1, QStringLiteral("100"), 3, 2, 2, {}, {{QStringLiteral("ДЗ-42"), 2}}};
    group.Periods.push_back({WarmPeriod, QStringLiteral("Теплый"), 100, 5, 2});
    const TRoadMachineResult warm = CalculateRoadMachines({group}, false, false, table.Lookup());
    EXPECT_NEAR(Find(warm, 337)->TonnesPerYear, 0.013, 1e-12);
    EXPECT_NEAR(Find(warm, 337)->GramsPerSecond, 0.0175, 1e-12);
    EXPECT_EQ(warm.Makes.Rows.size(), 1u);

    // a transitional period takes 0.9 of the cold warm-up and movement values
    group.Periods = {{TransitionalPeriod, {}, 1000000, 1, 2}};
    const TRoadMachineResult transitional = CalculateRoadMachines({group}, false, false, table.Lookup());
    // The start takes two minutes here: 20 + 9 + 14.4 + 2 = 45.4. A million days with one machine
    // again make tonnes equal to grams per machine and day.
    EXPECT_NEAR(Find(transitional, 337)->TonnesPerYear, 2 * 10 + 2 * 0.9 * 5 + 4 * 0.9 * 4 + 2, 1e-9);
    // a heated parking computes a cold period with the warm values and one minute of start
    group.Periods = {{ColdPeriod, {}, 1000000, 1, 2}};
    const TRoadMachineResult heated = CalculateRoadMachines({group}, true, false, table.Lookup());
    // The same 26 g as in the warm period above, although the table holds higher cold values.
    EXPECT_NEAR(Find(heated, 337)->TonnesPerYear, 26, 1e-9);
}

// Only idling has a value, so a group gives 36 * 1 / 3600 = 0.01 g/s. The warm period holds both
// groups, 0.02, and the cold one a single group, 0.01. Adding across periods would give 0.03. The
// print table lists just the two rows of the winning period.
TEST(MaintenanceCalc, RoadMachineOneTimeIsTheLargestPeriodSum)
{
    const TTable table = TTable().CO(4, 2, 0, 1).CO(4, 3, 0, 1);
    TMachineGroup first{2, 0, {}, 36, 0, 0, {{WarmPeriod, {}, 1, 1, 0}, {ColdPeriod, {}, 1, 1, 0}}, {}};
    TMachineGroup second{3, 0, {}, 36, 0, 0, {{WarmPeriod, {}, 1, 1, 0}}, {}};
    // two groups in the warm period add up; the cold period holds one group only
    const TRoadMachineResult result = CalculateRoadMachines({first, second}, false, false, table.Lookup());
    EXPECT_NEAR(Find(result, 337)->GramsPerSecond, 2 * 36.0 / 3600, 1e-12);
    EXPECT_EQ(result.OneTime.Rows.size(), 2u);
}

// A petrol car gives 1.5 * 20 = 30 g in the warm-up and 5.7 * 4 = 22.8 g idling, 52.8 g in all.
// Two checks an hour make 105.6 / 3600 g/s, rounded to eight decimals: the tolerance would refuse
// the unrounded number. A diesel vehicle warms up for 3 minutes and gives 3 * 20 + 12 * 4 = 108 g.
TEST(MaintenanceCalc, ExhaustChecks)
{
    const TTable table = TTable().CO(2, 16, 1, 20).CO(4, 16, 1, 4).CO(2, 16, 0, 20).CO(4, 16, 0, 4);
    const TExhaustCheckResult petrol = CalculateExhaustChecks({{{16, 1, 100, {}, {}}, 2}}, table.Lookup());
    EXPECT_NEAR(Find(petrol, 337)->TonnesPerYear, 0.00528, 1e-12);
    EXPECT_NEAR(Find(petrol, 337)->GramsPerSecond, 0.02933333, 1e-12);
    const TExhaustCheckResult diesel = CalculateExhaustChecks({{{16, 0, 1000000, {}, {}}, 0}}, table.Lookup());
    EXPECT_NEAR(Find(diesel, 337)->TonnesPerYear, 108, 1e-9);

    // the one-time value is the largest of one vehicle, the annual ones add up
    const TTable two = TTable().CO(2, 16, 1, 72).CO(2, 17, 1, 48);
    const TExhaustCheckResult both =
        CalculateExhaustChecks({{{16, 1, 1, {}, {}}, 1}, {{17, 1, 1, {}, {}}, 1}}, two.Lookup());
    // The vehicles give 1.5 * 72 = 108 g and 1.5 * 48 = 72 g. The larger alone sets 108 / 3600 =
    // 0.03 g/s; the sum would be 0.05.
    EXPECT_NEAR(Find(both, 337)->GramsPerSecond, 0.03, 1e-12);
    EXPECT_NEAR(Find(both, 337)->TonnesPerYear, (108 + 72) / 1e6, 1e-12);
    // a diesel vehicle books no gasoline
    const TTable mixed = TTable().Set(2, 16, 1, SubstCH, 1).Set(2, 21, 0, SubstCH, 1);
    const TExhaustCheckResult fuels = CalculateExhaustChecks({{{16, 1, 1, {}, {}}, 1}, {{21, 0, 1, {}, {}}, 1}}, mixed.Lookup());
    // Hydrocarbons go to 2704 for the petrol car and to 2732 for the diesel one. The different
    // warm-up times, 1.5 and 3 minutes, also show that neither amount slipped into the other code.
    EXPECT_NEAR(Find(fuels, 2704)->TonnesPerYear, 1.5 / 1e6, 1e-15);
    EXPECT_NEAR(Find(fuels, 2732)->TonnesPerYear, 3 / 1e6, 1e-15);
}

}   // namespace maintenance_calc
