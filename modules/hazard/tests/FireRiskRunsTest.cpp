// The fire windows' headless risk runs over the default profile and a risk window's grid order.
#include "HazardFixture.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/fire/FireRiskRuns.h"

using namespace heldra;

// Runs the risk calculations of the fire windows without a window and checks the HELDRA_QPOINT
// rows they leave. A test stores one calculation row per accident, may add a grid order in
// HELDRA_CHANGE, and calls a run, which returns 1 when it wrote points and 0 when it refused the
// input. Without an order the run walks its default profile; with one it takes the grid from the
// order and deletes it. Progress, the stop flag and the hidden message boxes are global state, set
// up before each test.
class HeldraFireRiskRuns : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        // The checks count rows of the whole table and a leftover order would replace the default
        // profile, so both tables start empty.
        for (const char* table : {"HELDRA_QPOINT", "HELDRA_CHANGE"})
            DM->ExecSql(QStringLiteral("delete from ") + QLatin1String(table));
        Heldra.Risk.RiskCalcStopped = false;
        Heldra.Risk.HideMessageBoxes = true;
    }
    void TearDown() override
    {
        Heldra.Risk.HideMessageBoxes = false;
        // The tests' callbacks capture local variables by reference, so none may stay installed
        // once its test has ended.
        Heldra.Risk.Progress = nullptr;
    }
    static void calculation(const QString& accident, int code, const QString& columns, const QVariantList& values)
    {
        // Removing the earlier rows leaves the run exactly one calculation to find for the
        // accident.
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=?"), {accident});
        QString marks;
        // One mark is added per value, after the two for the accident and code; the columns must
        // match the values in number and order.
        for (int i = 0; i < values.size(); ++i)
            marks += QStringLiteral(", ?");
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, %1) values (next value for GEN_GENID, ?, ?%2)").arg(columns, marks),
                    QVariantList{accident, code} + values);
    }
    static double number(const QString& sql, const QVariantList& params = {})
    {
        const auto rows = DM->GetRows(sql, params);
        // No row reads as 0, just like a stored 0, so a check for 0 means something only beside a
        // row count.
        return rows.empty() ? 0 : rows.front().value(0).toDouble();
    }
};

TEST_F(HeldraFireRiskRuns, FireballWalksTheProfileOrTheOrderedGrid)
{
    // 10 t: a ball of about 108 m; GMIN 0 counts 5 s.
    calculation(QStringLiteral("FB"), 10, QStringLiteral("K3, V, S2, GMIN"), {10000, 350, 60, 0});
    QString lastProgress;
    Heldra.Risk.Progress = [&](const QString& text) { lastProgress = text; };
    ASSERT_EQ(CalcFireBallRiskField(nullptr, 10, QStringLiteral("FB"), QStringLiteral("OBJ"), 0.5), 1);
    // The profile goes to 1000 m in steps of 1 m with both ends included, hence 1001 points.
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='FB' and OS_ID='OBJ'")), 1001);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where X=0 and RL=Y and IS_PIPE=1")), 1001);
    EXPECT_EQ(lastProgress, QStringLiteral("Обрабатывается точка 1001 из 1000")) << lastProgress.toStdString();
    EXPECT_EQ(number(QStringLiteral("select Q from HELDRA_QPOINT where Y=10")), 1);        // inside the ball
    EXPECT_EQ(number(QStringLiteral("select PR from HELDRA_QPOINT where Y=10")), 0);
    // Outside the ball the probability falls off, weighted by the frequency.
    const double near = number(QStringLiteral("select Q from HELDRA_QPOINT where Y=60"));
    EXPECT_GT(near, number(QStringLiteral("select Q from HELDRA_QPOINT where Y=100")));
    // The ball's radius is about 54 m, so 60 m is just outside. A probability of at most 1 times
    // the frequency 0.5 cannot exceed 0.5.
    EXPECT_LE(near, 0.5);
    EXPECT_GT(number(QStringLiteral("select VAL01 from HELDRA_QPOINT where Y=200")), 0);
    EXPECT_EQ(number(QStringLiteral("select Q from HELDRA_QPOINT where Y=1000")), 0);

    // A point source of a risk window's order: its grid, IS_PIPE 0, the order is used up.
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, SCALEX, SCALEY) "
                               "values ('C1', 'FB', 'OBJ', 0, 40, 0, 20, 0, 0, -1, -1, 10, 10, 2, 2)"));
    ASSERT_EQ(CalcFireBallRiskField(nullptr, 10, QStringLiteral("FB"), QStringLiteral("OBJ"), 1), 1);
    // X from 0 to 40 and Y from 0 to 20 in steps of 10 give 5 * 3 = 15 nodes.
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='FB' and IS_PIPE=0")), 15);
    // The node is 40 grid units from the source, and the scale of 2 makes that 80.
    EXPECT_EQ(number(QStringLiteral("select RL from HELDRA_QPOINT where X=40 and Y=0")), 80);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_CHANGE")), 0);

    // No mass, no ball: zeros everywhere.
    calculation(QStringLiteral("FB"), 10, QStringLiteral("K3, V, S2"), {0, 350, 60});
    ASSERT_EQ(CalcFireBallRiskField(nullptr, 10, QStringLiteral("FB"), QStringLiteral("OBJ"), 1), 1);
    // The count covers the whole table, so it also shows that a run replaces the earlier points of
    // the same accident and object.
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where Q<>0 or PR<>0 or VAL01<>0")), 0);
}

TEST_F(HeldraFireRiskRuns, RefusedInputsWriteNothingAndAStopKeepsTheRowsDone)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_QPOINT (ID, TI_ID, OS_ID, X, Y, Q) values ('OLD', 'JF', 'OBJ', 1, 1, 0.3)"));
    // A vertical jet without an emissive power.
    calculation(QStringLiteral("JF"), 12, QStringLiteral("CL01, QE1, QE2, V"), {2, 30, 4.5, 0});
    EXPECT_EQ(CalcTorchlightRiskField(nullptr, 12, QStringLiteral("JF"), QStringLiteral("OBJ"), 1), 0);
    // The old point survives: a refused input is found before earlier results are deleted.
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='JF'")), 1);
    // A pool fire its window never computed.
    calculation(QStringLiteral("PF"), 22, QStringLiteral("D, S1, X, WIND_TEMP, Z2, G, V, QE1"), {1.2, 20, 30, 20, 100, 5, 60, 0});
    EXPECT_EQ(CalcHeatRadiationRiskField(nullptr, 22, QStringLiteral("PF"), QStringLiteral("OBJ"), 1), 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='PF'")), 0);

    // Computed, it is certain inside the spill and falls off outside; a stop keeps what was written.
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set QE1=12, S2=25 where IDM='PF'"));
    // Y from 0 to 100 in steps of 2 would give 51 nodes, so a stop at 20 falls well inside the
    // grid.
    DM->ExecSql(QStringLiteral("insert into HELDRA_CHANGE (ID, TI_ID, OS_ID, X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, SCALEX) "
                               "values ('C2', 'PF', 'OBJ', 0, 0, 0, 100, 0, 0, -1, -1, 1, 2, 1)"));
    int nodes = 0;
    Heldra.Risk.Progress = [&](const QString&) {
        if (++nodes == 20)
            Heldra.Risk.RiskCalcStopped = true;
    };
    EXPECT_EQ(CalcHeatRadiationRiskField(nullptr, 22, QStringLiteral("PF"), QStringLiteral("OBJ"), 1), 1);
    // The node being reported when the flag is set is still written, so the 20 rows run from Y = 0
    // to Y = 38.
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_QPOINT where TI_ID='PF'")), 20);
    // The order is used up even by a stopped run, which also returns 1.
    EXPECT_EQ(number(QStringLiteral("select count(*) from HELDRA_CHANGE where TI_ID='PF'")), 0);
    EXPECT_EQ(number(QStringLiteral("select Q from HELDRA_QPOINT where TI_ID='PF' and Y=8")), 1);
    const double near = number(QStringLiteral("select Q from HELDRA_QPOINT where TI_ID='PF' and Y=20"));
    const double far = number(QStringLiteral("select Q from HELDRA_QPOINT where TI_ID='PF' and Y=38"));
    EXPECT_GT(near, far);
    EXPECT_LT(near, 1);
    // TearDown leaves this flag alone, so it is lowered here for whatever runs next.
    Heldra.Risk.RiskCalcStopped = false;
}
