// The zone results after stage 1: a depot's minimum distance must be exceeded by every goal the
// object counts; objects already under a depot are not listed.

#include "DepotCalcFixture.h"

#include "modules/brigades/core/ZoneResults.h"

using namespace brigadeplan;

TEST(ZoneResultCondition, EveryCountedGoalMustExceedTheMinimum)
{
    const struct { int Target; double L1, L2, L3, MinL; bool Holds; } cases[] = {
        {0, 1.0, 0, 0, 1.0, false},     // equal fails
        {0, 1.1, 0, 0, 1.0, true},      // goal 1 alone decides
        {1, 1.1, 1.0, 0, 1.0, false},
        {1, 1.1, 1.2, 0, 1.0, true},
        {2, 1.1, 1.2, 0.9, 1.0, false},
        {2, 1.1, 1.2, 1.3, 1.0, true},
        {0, 0.1, 0, 0, 0, true},        // no minimum shown counts as 0
    };
    for (const auto& c : cases) {
        TZoneResultRow row;
        row.FireTarget = c.Target;
        row.L1 = c.L1, row.L2 = c.L2, row.L3 = c.L3, row.MinL = c.MinL;
        EXPECT_EQ(row.Holds(), c.Holds) << c.Target << " " << c.L1 << " " << c.L2 << " " << c.L3;
        EXPECT_EQ(row.ResultText(), c.Holds ? QStringLiteral("Условие построения зоны выполняется")
                                            : QStringLiteral("Условие построения зоны не выполняется"));
    }
}

class ZoneResults : public DepotCalcFixture
{
};

TEST_F(ZoneResults, PairsOfObjectsOnThePlan)
{
    object(QStringLiteral("951"), Plan, 21, QStringLiteral("Здание 1"));
    object(QStringLiteral("952"), Plan, 35, QStringLiteral("ПЧ-2"));
    object(QStringLiteral("953"), QStringLiteral("952"), 21, QStringLiteral("Здание 2"));   // under the depot
    const QString depots = QStringLiteral("insert into FIRE_DEPO_DEPO (ID, IDO, TASKID, NAME, TYP, L_MIN) values (?, ?, ?, ?, ?, 0.5)");
    mdm::DM->ExecSQL(depots, {801, 952, Task, QStringLiteral("ПЧ-2"), 0});
    mdm::DM->ExecSQL(depots, {802, 954, Task, QStringLiteral("ПЧ-3"), 1});
    const QString pairs = QStringLiteral("insert into FIRE_DEPO_BUILD (ID, ID1, IDO, TASKID, NAME, FIRETARGET, L1, L2, L3, TAUNB, CREATEZONE) "
                                         "values (?, ?, ?, ?, ?, 2, 1, 2, 3, 4.5, ?)");
    mdm::DM->ExecSQL(pairs, {811, 801, 951, Task, QStringLiteral("Здание 1"), 1});
    mdm::DM->ExecSQL(pairs, {812, 802, 951, Task, QStringLiteral("Здание 1"), 0});   // existing depot, no zone
    mdm::DM->ExecSQL(pairs, {813, 801, 953, Task, QStringLiteral("Здание 2"), 1});

    const std::vector<TZoneResultRow> rows = ReadZoneResults(*mdm::DM, Task);
    ASSERT_EQ(rows.size(), 2u);
    // The pair of the existing depot that builds no zone has no depot columns, so it sorts first.
    EXPECT_EQ(rows[0].Name, QStringLiteral("Здание 1 (ПЧ-3)"));
    EXPECT_FALSE(rows[0].HasMinL);
    EXPECT_TRUE(rows[0].Holds());
    EXPECT_EQ(rows[1].Name, QStringLiteral("Здание 1 (ПЧ-2)"));
    EXPECT_TRUE(rows[1].HasMinL);
    EXPECT_DOUBLE_EQ(rows[1].MinL, 0.5);
    EXPECT_EQ(rows[1].FireTarget, 2);
    EXPECT_DOUBLE_EQ(rows[1].Taunb, 4.5);
    EXPECT_TRUE(sqlErrors.isEmpty()) << qPrintable(sqlErrors.join(QLatin1Char('\n')));
}
