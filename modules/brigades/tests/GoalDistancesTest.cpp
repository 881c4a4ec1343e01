// The goal distances of a protected object by its spread scheme, the goal selection and the cap by
// the normative arrival time.
#include "modules/brigades/core/CalcRow.h"
#include "modules/brigades/core/GoalDistances.h"

#include <gtest/gtest.h>

#include <initializer_list>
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
