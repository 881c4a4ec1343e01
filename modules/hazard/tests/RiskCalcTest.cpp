#include "RiskFieldFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/RiskGridCalc.h"
#include "modules/hazard/core/riskfield/RiskProbability.h"

#include <algorithm>

using namespace heldra;

// ---- probability by hazard factor ----

// The probits come from the database's table.
class RiskProbability : public RiskFieldFixture
{
};

TEST_F(RiskProbability, EdgesOfTheThreeFactors)
{
    TRiskSourceRec press;
    press.PKIND = 1020;
    press.K3 = 1200, press.V = 0.1, press.K4 = 46000000, press.METEO_PPA = 101, press.K8 = 0.5;
    TRiskSourceRec pool;
    pool.PKIND = 1023;
    pool.TG = 314.159, pool.D = 1.2, pool.ANGLE_DELTA = 0.06, pool.G = 5, pool.CL02 = 5, pool.V = 200, pool.CP = 0.3;
    TRiskSourceRec ball;
    ball.PKIND = 1025;
    ball.K3 = 10000, ball.V = 350, ball.S2 = 60, ball.GMIN = 30, ball.CP = 0.2;
    for (TRiskSourceRec* source : {&press, &pool, &ball})
        EXPECT_TRUE(PrepareBuiltInFactor(*source).isEmpty());
    EXPECT_NEAR(press.QE2, 1221.24, 0.01);
    EXPECT_NEAR(pool.S1, 20, 0.001);
    EXPECT_NEAR(ball.S1, 5.33 * std::pow(10000, 0.327), 1e-9);

    struct TCase
    {
        const char* What;
        const TRiskSourceRec* Source;
        double R;
        double Expected;
    };
    TRiskSourceRec still = pool;
    still.G = 0;
    TRiskSourceRec empty = press;
    empty.QE2 = 0;
    const TCase cases[] = {
        {"overpressure at the centre", &press, 0, 0},
        {"overpressure close by is certain, weighted by Qk", &press, 5, 0.5},
        {"overpressure without a reduced mass", &empty, 5, 0},
        {"pool fire at the centre", &pool, 0, 0},
        {"pool fire inside the pool", &pool, 9.9, 1},
        {"pool fire with u = 0", &still, 30, 0},
        {"pool fire far away", &pool, 5000, 0},
        {"fireball at the centre", &ball, 0, 0},
        {"fireball inside the ball", &ball, ball.S1 / 2 - 0.1, 1},
        {"fireball close by, weighted by Qk", &ball, ball.S1 / 2 + 1, 0.2},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(BuiltInProbability(*c.Source, c.R), c.Expected, 1e-6) << c.What;
    // Between the edges the probabilities fall with the distance.
    EXPECT_GT(CalcProbabilityFireWall(pool, 15), CalcProbabilityFireWall(pool, 25));
    EXPECT_GT(CalcProbabilityFireWall(pool, 15), 0);
}

TEST_F(RiskProbability, MissingDataIsNamed)
{
    TRiskSourceRec pool;
    pool.PKIND = 2;
    EXPECT_EQ(PrepareBuiltInFactor(pool).size(), 7);
    EXPECT_EQ(pool.S2, 0);   // no air density: no flame height
    TRiskSourceRec ball;
    ball.PKIND = 9;
    ball.K3 = 1000, ball.V = 300, ball.GMIN = 10, ball.CP = 1;
    EXPECT_EQ(PrepareBuiltInFactor(ball), QStringList{QStringLiteral(" - не указана высота центра огненного шара (H)")});
    TRiskSourceRec method;
    method.PKIND = 35;
    EXPECT_TRUE(PrepareBuiltInFactor(method).isEmpty());
}

// ---- the grid ----

class RiskCalcTest : public RiskFieldFixture
{
protected:
    void SetUp() override
    {
        clearSite();
        DM->ExecSql(QStringLiteral("delete from HELDRA_QPOINT"));
        DM->ExecSql(QStringLiteral("delete from HELDRA_CHANGE"));
        setStep(10);
        Heldra.Risk.RiskCalcStopped = false;
    }
    static void setStep(double metres)
    {
        DM->ExecSql(QStringLiteral("update or insert into HELDRA_ADDONS (ID, IDM, VAR3) values ('700', 'A700', ?) matching (ID)"), {metres});
    }
    static void scenario(const QString& id, int number, double frequency)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, IDM, KIND, COUNT_NMB, VAL01) values (?, '700', 7777, ?, ?)"),
                    {id, number, frequency});
    }
    static void source(const QString& id, const QString& scenarioId, const QString& objectId, int pkind, const QVariant& calculation)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, FLAGS, PKIND, WIND_DEGREE, ADD_ID) values (?, ?, ?, ?, 1, ?)"),
                    {id, scenarioId, objectId, pkind, calculation});
    }
    static void stored(const QString& calculation, int x, int y, double q)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_QPOINT (ID, TI_ID, OS_ID, X, Y, Q) values (next value for GEN_GENID, ?, 'x', ?, ?, ?)"),
                    {calculation, x, y, q});
    }
    static QStringList texts(const std::vector<TRiskCalcError>& errors)
    {
        QStringList list;
        for (const TRiskCalcError& error : errors)
            list << error.Text;
        return list;
    }

    TRiskFieldSite site{{QStringLiteral("700"), {}, {}}, 0};
    TRiskMapBinding binding{{100000, 0, 50, 50, 428, 50}, 96};
    QStringList runs;
    TRiskMethodRun run = [this](const TRiskSourceRec& s) {
        runs << s.ID;
        return s.ADD_ID != QLatin1String("BAD");
    };
};

TEST_F(RiskCalcTest, TwoScenariosSumTheirFrequencyTimesTheCombinedProbability)
{
    scenario(QStringLiteral("A"), 1, 1e-3);
    scenario(QStringLiteral("B"), 2, 2e-4);
    source(QStringLiteral("A1"), QStringLiteral("A"), QStringLiteral("701"), 35, QStringLiteral("CA1"));
    source(QStringLiteral("A2"), QStringLiteral("A"), QStringLiteral("704"), 35, QStringLiteral("CA2"));
    source(QStringLiteral("B1"), QStringLiteral("B"), QStringLiteral("701"), 35, QStringLiteral("CB1"));
    source(QStringLiteral("B2"), QStringLiteral("B"), QStringLiteral("702"), 35, QStringLiteral("CB2"));   // the pipeline
    stored(QStringLiteral("CA1"), 126, 126, 0.5);
    stored(QStringLiteral("CA2"), 126, 126, 0.2);
    stored(QStringLiteral("CB1"), 126, 126, 0.25);
    stored(QStringLiteral("CB2"), 50, 50, 0.9);   // the node lies beside the pipeline's segment
    stored(QStringLiteral("CB2"), 164, 278, 0.4);
    stored(QStringLiteral("CB1"), 164, 278, 0.1);

    TRiskFieldCalc calc(site, binding, {50, 50, 202, 316});
    ASSERT_TRUE(calc.PreCalc(run).empty());
    EXPECT_EQ(runs, (QStringList{"A1", "A2", "B1", "B2"}));
    EXPECT_EQ(value(QStringLiteral("select STEPX || ',' || X2 || ',' || XA from HELDRA_CHANGE where TI_ID='CA1'")), QStringLiteral("38,202,220"));

    auto at = [&](int x, int y) { return calc.NodeRisk(binding.MetresX(x), binding.MetresY(y), x, y); };
    EXPECT_NEAR(at(126, 126), 1e-3 * (1 - 0.5 * 0.8) + 2e-4 * 0.25, 1e-15);
    EXPECT_NEAR(at(164, 278), 2e-4 * (1 - 0.9 * 0.6), 1e-15);
    EXPECT_EQ(at(50, 50), 0);

    ASSERT_EQ(calc.CalcGrid(), TRiskGridEnd::Done);
    // Both ends of each range are nodes: 5 columns of 8 rows, the last at (202, 316).
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_FIELDS where IDM='700'")), 40);
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_FIELDS where X=202 and Y=316 and PA=0")), 1);
    EXPECT_NEAR(number(QStringLiteral("select PA from FAILURE_FIELDS where X=164 and Y=278")), 2e-4 * 0.46, 1e-15);
    EXPECT_NEAR(number(QStringLiteral("select XM from FAILURE_FIELDS where X=126 and Y=126")), 20, 0.01);
}

TEST_F(RiskCalcTest, CheckReportsEveryMissingInputAndRunsNoMethodAfterAnError)
{
    setStep(0);
    scenario(QStringLiteral("A"), 1, 0);
    source(QStringLiteral("A1"), QStringLiteral("A"), QStringLiteral("701"), 1020, QVariant());
    source(QStringLiteral("A2"), QStringLiteral("A"), QStringLiteral("704"), 35, QStringLiteral("CA2"));
    source(QStringLiteral("A3"), QStringLiteral("A"), QStringLiteral("703"), 35, QVariant());   // no calculation: nothing
    TRiskFieldCalc calc(site, binding, {});
    const QStringList errors = texts(calc.PreCalc(run));
    EXPECT_EQ(errors, (QStringList{QStringLiteral("- не задан шаг расчета"),
                                   QStringLiteral("Сценарий 1 - указать частоту реализации сценария развития аварии в течение года Qi"),
                                   QStringLiteral("Сценарий 1 Резервуар РВС-5000 - исходные данные для расчета заполнены не полностью"),
                                   QStringLiteral("- не указана область расчета")}));
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_EQ(number(QStringLiteral("select K8 from HELDRA_INFO where ID='A2'")), 1);   // no frequency: certain
    EXPECT_EQ(calc.Sources.size(), 3u);
}

TEST_F(RiskCalcTest, FailedRunAndTooSmallStepAreReportedForTheSource)
{
    scenario(QStringLiteral("A"), 3, 1e-4);
    source(QStringLiteral("A1"), QStringLiteral("A"), QStringLiteral("701"), 35, QStringLiteral("BAD"));
    TRiskFieldCalc calc(site, binding, {50, 50, 100, 100});
    std::vector<TRiskCalcError> errors = calc.PreCalc(run);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Text, QStringLiteral("Сценарий 3 Резервуар РВС-5000 - проверьте исходные данные"));
    EXPECT_EQ(errors[0].SourceId, QStringLiteral("A1"));

    setStep(0.01);
    runs.clear();
    errors = calc.PreCalc(run);
    EXPECT_EQ(texts(errors), QStringList{QStringLiteral("Указанное значение шага расчета слишком мало для такого масштаба")});
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_EQ(calc.StepX(), 1);   // the grid itself steps at least one pixel
}

TEST_F(RiskCalcTest, StopKeepsTheRowsWritten)
{
    scenario(QStringLiteral("A"), 1, 1e-4);
    source(QStringLiteral("A1"), QStringLiteral("A"), QStringLiteral("701"), 35, QStringLiteral("CA1"));
    TRiskFieldCalc calc(site, binding, {50, 50, 202, 316});
    ASSERT_TRUE(calc.PreCalc(run).empty());
    int written = 0;
    TRiskCalcFeedback feedback;
    feedback.ProgressPosition = [&](int position) {
        written = position;
        Heldra.Risk.RiskCalcStopped = true;
    };
    // The progress advances by whole rows of the walk, here 8 nodes of one x.
    EXPECT_EQ(calc.CalcGrid(feedback), TRiskGridEnd::Stopped);
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_FIELDS where IDM='700'")), 8);
    EXPECT_EQ(written, 8);
    Heldra.Risk.RiskCalcStopped = false;
}
