// The risk-field grid walk on the test database: the grid order, distances from point and line
// sources, the written node rows, the stop flag and the headless run of the crater fire.

#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/mapwindow/MapMethods.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/core/pipeline/CraterFire.h"

#include <cmath>

using namespace heldra;

namespace {

struct TNode
{
    int X, Y;
    double Q, RL;
    int IsPipe;
};

}   // namespace

class RiskGridWalk : public HazardFixture
{
protected:
    void SetUp() override { StartRiskRun(); }
    // Orders the grid (x1, x2, y1, y2, xa, ya, xe, ye, step x, step y, scale) of accident A and object O.
    static void order(std::initializer_list<QVariant> values)
    {
        QVariantList params{QStringLiteral("A"), QStringLiteral("O")};
        params.append(QVariantList(values));
        DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, "
                                   "STEPY, SCALEX) values (next value for GEN_GENID, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    params);
    }
    // Walks the grid of A and O with a harm of Q = the distance; answers the rows by X, Y.
    static std::vector<TNode> walk(int* calls = nullptr)
    {
        WalkRiskGrid(QStringLiteral("A"), QStringLiteral("O"), [&](double metres) {
            if (calls)
                ++*calls;
            return TNodeHarm{metres, 1, 2};
        });
        return nodes(QStringLiteral("A"));
    }
    static std::vector<TNode> nodes(const QString& accident)
    {
        std::vector<TNode> result;
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select X, Y, Q, RL, IS_PIPE from HELDRA_QPOINT "
                                                                  "where TI_ID=? order by X, Y"),
                                                   {accident}))
            result.push_back({row[0].toInt(), row[1].toInt(), row[2].toDouble(), row[3].toDouble(), row[4].toInt()});
        return result;
    }
    static int orders() { return DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_CHANGE")).toInt(); }
};

TEST_F(RiskGridWalk, PointSourceScalesThePixelDistanceAndConsumesTheOrder)
{
    order({0, 20, 0, 20, 0, 0, -1, -1, 10, 10, 2.0});
    const auto rows = walk();
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_DOUBLE_EQ(rows[4].RL, 2 * std::sqrt(200.0));   // node (10, 10)
    EXPECT_DOUBLE_EQ(rows[4].Q, rows[4].RL);
    EXPECT_EQ(rows[4].IsPipe, 0);
    EXPECT_EQ(orders(), 0);

    // Steps of one pixel keep pixel distances whatever the scale; a one-node grid writes one row.
    order({3, 3, 4, 4, 0, 0, -1, 5, 1, 1, 2.0});
    const auto single = walk();
    ASSERT_EQ(single.size(), 1u);   // the earlier rows of the scenario are replaced
    EXPECT_DOUBLE_EQ(single[0].RL, 5);
}

TEST_F(RiskGridWalk, LineSourcesTakeTheFootOnTheSegmentOrNone)
{
    // A sloped line (0,0)-(10,10): (10,0) has its foot at (5,5); (10,20) and (20,20) lie beyond the
    // segment.
    order({10, 20, 0, 20, 0, 0, 10, 10, 10, 20, 3.0});
    int calls = 0;
    auto rows = walk(&calls);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_DOUBLE_EQ(rows[0].RL, 3 * std::sqrt(50.0));
    EXPECT_EQ(rows[0].IsPipe, 1);
    EXPECT_DOUBLE_EQ(rows[1].RL, -3);
    EXPECT_DOUBLE_EQ(rows[2].RL, 3 * std::sqrt(200.0));
    EXPECT_DOUBLE_EQ(rows[3].RL, -3);
    EXPECT_EQ(rows[3].Q, 0);
    EXPECT_EQ(calls, 2);

    // A vertical line x = 5 from y 0 to 10.
    order({0, 0, 5, 25, 5, 0, 5, 10, 1, 20, 0.0});
    rows = walk();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].RL, 5);    // (0, 5): foot (5, 5)
    EXPECT_DOUBLE_EQ(rows[1].RL, -1);   // (0, 25): beyond the end
}

TEST_F(RiskGridWalk, TheStopFlagEndsTheWalkKeepingTheRowsWritten)
{
    order({0, 10, 0, 10, 0, 0, -1, -1, 1, 1, 0.0});
    int calls = 0;
    WalkRiskGrid(QStringLiteral("A"), QStringLiteral("O"), [&](double) {
        if (++calls == 3)
            Heldra.Risk.RiskCalcStopped = true;
        return TNodeHarm{};
    });
    EXPECT_EQ(nodes(QStringLiteral("A")).size(), 3u);
    EXPECT_EQ(orders(), 0);
}

TEST_F(RiskGridWalk, CraterFireRunsOnTheRowOfTheAccidentsKind)
{
    for (const int kind : {100, 1100})
        EXPECT_NE(dynamic_cast<TCraterFireMethod*>(MapMethodOfKind(kind).get()), nullptr) << kind;
    EXPECT_EQ(MapMethodOfKind(97), nullptr);
    const TCraterFireMethod method;
    // No header: the run takes the project code; a missing row is made and fails the check.
    QString message;
    EXPECT_EQ(RunRiskField(method, QStringLiteral("R1"), QStringLiteral("O"), 0.5, &message), 0);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Расчет не выполнен т.к.:\r\n- не указан")));
    EXPECT_TRUE(nodes(QStringLiteral("R1")).empty());
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set G1_1=2, G1_2=5e7, WIND_TEMP=10 where IDM='R1' and PKIND=1100"));
    EXPECT_EQ(RunRiskField(method, QStringLiteral("R1"), QStringLiteral("O"), 0.5), 1);
    // Without a grid order the distance profile is walked: node (0, y) lies y metres off.
    const auto rows = nodes(QStringLiteral("R1"));
    ASSERT_EQ(rows.size(), 1001u);
    EXPECT_EQ(rows[250].X, 0);
    EXPECT_DOUBLE_EQ(rows[250].RL, 250);
    EXPECT_EQ(rows[250].IsPipe, 1);
    EXPECT_DOUBLE_EQ(rows[0].Q, 0.5);   // inside the flame: harm is certain
    EXPECT_LT(rows[1000].Q, rows[20].Q);
    // V is replaced by the heat release over the flame's surface.
    EXPECT_GT(DM->GetRows(QStringLiteral("select V from HELDRA_INFO where IDM='R1'")).front().value(0).toDouble(), 0);

    // An accident of kind 100 runs on its row of code 100.
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KIND) values ('R2', 100)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, G1_1, G1_2, WIND_TEMP) values ('R2I', 'R2', 100, 2, 5e7, 10)"));
    order({0, 0, 0, 0, 0, 0, -1, -1, 1, 1, 0.0});
    DM->ExecSql(QStringLiteral("update HELDRA_CHANGE set TI_ID='R2'"));
    EXPECT_EQ(RunRiskField(method, QStringLiteral("R2"), QStringLiteral("O"), 1), 1);
    EXPECT_EQ(nodes(QStringLiteral("R2")).size(), 1u);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_INFO where IDM='R2'")), QStringLiteral("1"));
}
