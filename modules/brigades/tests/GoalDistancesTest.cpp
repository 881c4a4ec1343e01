// The goal distances of a protected object by its spread scheme, the goal selection and the cap by
// the normative arrival time.
#include "modules/brigades/core/CalcRow.h"
#include "modules/brigades/core/GoalDistances.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

using namespace brigadeplan;

namespace {

using TValues = std::initializer_list<std::pair<const char*, double>>;

const TDepotValues Depot{40, 40, 10, 0.1, 1};

TCalcRow object(int scheme, TValues values)
{
    TCalcRow row(QStringLiteral("FIRE_DEPO_BUILD"));
    for (const auto& [column, value] : TValues{{"TAUOB", 2}, {"TAUC", 1}, {"TAUBR", 2}, {"FIRETARGET", 2}, {"TAUPO", 30},
                                               {"TAUNB", 20}, {"JTP", 0.1}})
        row.Set(QLatin1String(column), value);
    row.Set(QStringLiteral("FIRESHEMA"), scheme);
    for (const auto& [column, value] : values)
        row.Set(QLatin1String(column), value);
    return row;
}

TEST(GoalDistances, SchemesAgainstWorkedValues)
{
    const struct
    {
        const char* name;
        int scheme;
        TValues inputs;
        TValues expected;
    } cases[] = {
        {"circular", 3, {{"TETAL", 1}, {"SPOM", 100}},
         {{"T1", 6}, {"T2", 11.2838}, {"L1", 3.5225}, {"SPOJ", 400}, {"L2", 9.8889}, {"L3", 0.5714}, {"L", 0.5714},
          {"TIMELIMIT", 0}, {"CREATEZONE", 1}}},
        {"strip", 5, {{"TETAL", 1}, {"M", 2}, {"N", 2}, {"D", 10}},
         {{"L1", 62.667}, {"L2", 14.333}, {"L3", 7.667}, {"LMIN", 7.667}, {"L", 6.667}, {"TIMELIMIT", 1}, {"CREATEZONE", 1}}},
        {"strip without intensity", 5, {{"TETAL", 1}, {"M", 2}, {"N", 2}, {"D", 10}, {"JTP", 0}},
         {{"L2", 0}, {"L3", 0}}},
    };
    for (const auto& c : cases) {
        TCalcRow row = object(c.scheme, c.inputs);
        CalcGoalDistances(row, Depot);
        for (const auto& [column, value] : c.expected)
            EXPECT_NEAR(row.F(QLatin1String(column)), value, 5e-4) << c.name << " " << column;
    }
}

// The edges where a comparison turns. A depot of 60 km/h, 40 l/s and a 10 min arrival (Lt = 10 km);
// intensity 0.5: T0 = 5 / 30 = 1/6 min, T1 = 2 + 1 + 1 + 2 = 6 min.
TEST(GoalDistances, ExactEqualityEdges)
{
    // Constant area: the goal is achievable while Q / J = 80 is not below the fire area.
    for (const auto& [area, achievable, l1] :
         {std::tuple{80.0, "Цель выполнима", 10.0}, std::tuple{80.5, "Цель не выполнима", 0.0}}) {
        TCalcRow row = object(1, {{"SPOJ", area}, {"JTP", 0.5}, {"FIRETARGET", 0}});
        CalcGoalDistances(row, {60, 40, 10, 0.1, 1});
        EXPECT_EQ(row.S(QStringLiteral("SPOJVAL")), QString::fromUtf8(achievable)) << area;
        EXPECT_DOUBLE_EQ(row.F(QStringLiteral("L1")), l1) << area;
    }

    // Burning strip m 2, n 2, spread 1 m/min: T4 = 40 / (0.5 x 2 x 2 x 1) = 20, l1 = (20 - 6) = 14 km,
    // fire area 2 x 2 x 1 x (6 + 14) = 80 m2 against the strip's 2 x D.
    const struct
    {
        double d, taupo, taunb;
        int target;
        double lMin;
        double l2, l3, l;
        int timeLimit, createZone;
    } strips[] = {
        // D 40: 80 / 80 = 1 is not below 1; T8 = 0.5 x 2 x 40 / 30 = 4/3: l2 = 30 - 7.5, l3 = 20 - 7.5;
        // L = l3 = 12.5 capped at 10; l3 equal to l_min raises no flag
        {40, 30, 20, 2, 12.5, 22.5, 12.5, 10, 1, 1},
        {40, 30, 20, 2, 12.5 + 1e-9, 22.5, 12.5, 10, 1, 0},
        // D 40.5: below 1, A = 1 + 0.5 x 4 / 30 = 16/15: l2 = 15/16 x (30 - 1/6 - 6.4) = 703/32,
        // l3 = 15/16 x (20 - 1/6 - 6.4) = 403/32
        {40.5, 30, 20, 2, 0.1, 703.0 / 32, 403.0 / 32, 10, 1, 1},
        // goal 1 with l2 = 20 - 7.5 below l1: L = l2, l3 dropped; l2 equal to l_min raises no flag
        {40, 20, 30, 1, 12.5, 12.5, 0, 10, 1, 1},
        {40, 20, 30, 1, 12.5 + 1e-9, 12.5, 0, 10, 1, 0},
        // goal 0: l1 = 14 equal to l_min raises no flag; a longer l1 is capped
        {40, 30, 20, 0, 14, 0, 0, 10, 1, 1},
    };
    for (const auto& c : strips) {
        TCalcRow row = object(5, {{"TETAL", 1}, {"M", 2}, {"N", 2}, {"D", c.d}, {"JTP", 0.5}, {"TAUPO", c.taupo},
                                  {"TAUNB", c.taunb}, {"FIRETARGET", c.target}});
        CalcGoalDistances(row, {60, 40, 10, c.lMin, 1});
        const std::string name = "D " + std::to_string(c.d) + " goal " + std::to_string(c.target);
        EXPECT_NEAR(row.F(QStringLiteral("L1")), 14, 1e-9) << name;
        EXPECT_NEAR(row.F(QStringLiteral("L2")), c.l2, 1e-9) << name;
        EXPECT_NEAR(row.F(QStringLiteral("L3")), c.l3, 1e-9) << name;
        EXPECT_NEAR(row.F(QStringLiteral("L")), c.l, 1e-9) << name;
        EXPECT_EQ(row.I(QStringLiteral("TIMELIMIT")), c.timeLimit) << name;
        EXPECT_EQ(row.I(QStringLiteral("CREATEZONE")), c.createZone) << name;
    }
}

TEST(GoalDistances, GoalLevelsAndTheArrivalCap)
{
    // Goal level 0 keeps l1 only; a scheme without a name keeps the distances the row holds.
    TCalcRow first = object(3, {{"TETAL", 1}, {"SPOM", 100}, {"FIRETARGET", 0}});
    CalcGoalDistances(first, Depot);
    EXPECT_NEAR(first.F(QStringLiteral("L")), 3.5225, 5e-5);
    EXPECT_EQ(first.F(QStringLiteral("L2")), 0);
    EXPECT_EQ(first.F(QStringLiteral("L3")), 0);

    TCalcRow unnamed = object(9, {{"L1", 5}, {"L2", 4}, {"L3", 3}});
    CalcGoalDistances(unnamed, Depot);
    EXPECT_EQ(unnamed.F(QStringLiteral("L")), 3);

    // Constant area with the goal achievable: l1 is the arrival distance. Equal to l_min raises no
    // flag; without a normative time l1 is 0 and TimeLimit keeps its value.
    TDepotValues exact = Depot;
    exact.LMin = 40.0 * 10 / 60;
    TCalcRow constant = object(1, {{"SPOJ", 100}, {"FIRETARGET", 0}});
    CalcGoalDistances(constant, exact);
    EXPECT_EQ(constant.S(QStringLiteral("SPOJVAL")), "Цель выполнима");
    EXPECT_EQ(constant.I(QStringLiteral("CREATEZONE")), 1);
    EXPECT_EQ(constant.I(QStringLiteral("TIMELIMIT")), 0);   // L equal to the cap is not capped

    TDepotValues rural = Depot;
    rural.TMin = 0;
    TCalcRow uncapped = object(1, {{"SPOJ", 100}, {"FIRETARGET", 0}, {"TIMELIMIT", 1}});
    CalcGoalDistances(uncapped, rural);
    EXPECT_EQ(uncapped.F(QStringLiteral("L1")), 0);
    EXPECT_EQ(uncapped.I(QStringLiteral("TIMELIMIT")), 1);
    EXPECT_EQ(uncapped.I(QStringLiteral("CREATEZONE")), 0);
}

}   // namespace
