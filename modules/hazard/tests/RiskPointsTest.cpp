// The potential risk at chosen points, the levels of the field and its matrix.

#include "RiskFieldFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/PipelineSectionRisk.h"
#include "modules/hazard/core/riskfield/RiskLevels.h"
#include "modules/hazard/core/riskfield/RiskPointCalc.h"
#include "modules/hazard/core/riskfield/RiskPrints.h"

using namespace heldra;

class RiskPointsTest : public RiskFieldFixture
{
protected:
    void SetUp() override
    {
        clearSite();
        for (const char* table : {"HELDRA_QPOINT", "HELDRA_CHANGE", "FAILURE_PROBABILITY", "POJRISK", "RISK_AV", "FAILURE_CLCPARAMS"})
            DM->ExecSql(QStringLiteral("delete from ") + QLatin1String(table));
        DM->ExecSql(QStringLiteral("update or insert into HELDRA_ADDONS (ID, IDM, VAR3, VAR6) values ('700', 'A700', 10, 0) matching (ID)"));
        Heldra.Risk.RiskCalcStopped = false;
    }
    static void scenario(const QString& id, double frequency, const QVariant& declaration)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, IDM, KIND, COUNT_NMB, VAL01, ID_DECL) values (?, '700', 7777, 1, ?, ?)"),
                    {id, frequency, declaration});
    }
    static void source(const QString& id, const QString& scenarioId, const QString& calculation)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, FLAGS, PKIND, WIND_DEGREE, ADD_ID) values (?, ?, '701', 35, 1, ?)"),
                    {id, scenarioId, calculation});
    }
    static void stored(const QString& calculation, int x, int y, double q)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_QPOINT (ID, TI_ID, OS_ID, X, Y, Q) values (next value for GEN_GENID, ?, '701', ?, ?, ?)"),
                    {calculation, x, y, q});
    }
    static TRiskPoint point(const QString& id, int x, int y)
    {
        TRiskPoint p;
        p.Id = id;
        p.Pixel = {x, y};
        return p;
    }

    TRiskFieldSite site{{QStringLiteral("700"), {}, {}}, 1};
    TRiskMapBinding binding{{100000, 0, 50, 50, 428, 50}, 96};
};

TEST_F(RiskPointsTest, PointsInsideTheAreaGetScenarioProbabilitiesAndTheirRisk)
{
    scenario(QStringLiteral("A"), 2, QStringLiteral("D1"));   // a frequency above 1
    scenario(QStringLiteral("B"), 1e-12, QVariant());
    source(QStringLiteral("A1"), QStringLiteral("A"), QStringLiteral("CA1"));
    source(QStringLiteral("B1"), QStringLiteral("B"), QStringLiteral("CB1"));
    DM->ExecSql(QStringLiteral("insert into POJRISK (IDROOM, R) values ('799', 5)"));

    TRiskFieldCalc calc(site, binding, {50, 50, 500, 316});
    ASSERT_TRUE(calc.PreCalc([](const TRiskSourceRec&) { return true; }).empty());
    ASSERT_EQ(calc.StepX(), 38);
    // The nodes within one step right of and below the point combine; one beyond does not.
    stored(QStringLiteral("CA1"), 500, 120, 0.5);
    stored(QStringLiteral("CA1"), 538, 158, 0.2);
    stored(QStringLiteral("CA1"), 539, 120, 0.9);
    stored(QStringLiteral("CB1"), 60, 60, 0.5);

    // 703 lies on the area's right edge, 799 beyond it, 705 meets only the rare scenario.
    ASSERT_TRUE(CalcRiskPoints(calc, {point(QStringLiteral("703"), 500, 120), point(QStringLiteral("799"), 520, 120),
                                      point(QStringLiteral("705"), 60, 60)}));
    EXPECT_NEAR(number(QStringLiteral("select R from POJRISK where IDROOM='703'")), 2 * 0.6, 1e-12);
    EXPECT_EQ(number(QStringLiteral("select R from POJRISK where IDROOM='705'")), 0);   // 5e-13 is stored 0
    EXPECT_EQ(number(QStringLiteral("select R from POJRISK where IDROOM='799'")), 5);   // left as it was
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_PROBABILITY where IDM='799'")), 0);
    EXPECT_NEAR(number(QStringLiteral("select QDJ from FAILURE_PROBABILITY where IDM='703' and IDSC='A' and IDS='700'")), 0.6, 1e-12);
    EXPECT_EQ(number(QStringLiteral("select QJ from FAILURE_PROBABILITY where IDM='703' and IDSC='A'")), 1);   // capped
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_PROBABILITY where IDS='700'")), 4);
    // Only the declared scenario has a risk report row, named by its method.
    EXPECT_EQ(value(QStringLiteral("select IDAV || ';' || OBOSN from RISK_AV where IDT='703'")),
              QStringLiteral("D1;Взрыв ТВС на открытой площадке Приказ № 404"));
    EXPECT_EQ(number(QStringLiteral("select count(*) from RISK_AV")), 2);

    // A second run replaces the rows.
    ASSERT_TRUE(CalcRiskPoints(calc, {point(QStringLiteral("703"), 500, 120)}));
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_PROBABILITY where IDS='700'")), 2);
    EXPECT_EQ(number(QStringLiteral("select count(*) from RISK_AV where IDT='703'")), 1);
}

TEST(RiskLevels, SplitTheRangeFromWhiteThroughGreensToRed)
{
    std::vector<int> colours;
    for (const TRiskLevel& level : BuildRiskLevels(0, 1e-4, 10))
        colours.push_back(level.Colour);
    EXPECT_EQ(colours, (std::vector<int>{0xFFFFFF, 58778, 52276, 45774, 39272, 32770, 26268, 19766, 13264, 255}));
    const auto one = BuildRiskLevels(2, 5, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Colour, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(one[0].To, 5);
    const auto two = BuildRiskLevels(2, 5, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].Colour, 255);
    EXPECT_DOUBLE_EQ(two[1].From, 3.5);
    EXPECT_TRUE(BuildRiskLevels(3, 3, 10).empty());
    EXPECT_TRUE(BuildRiskLevels(0, 0, 10).empty());
}

TEST_F(RiskPointsTest, StoredFieldGivesLevelsAndItsMatrix)
{
    const auto node = [](int x, int y, double pa) {
        DM->ExecSql(QStringLiteral("insert into FAILURE_FIELDS (IDM, XM, YM, X, Y, PA) values ('700', 0, 0, ?, ?, ?)"), {x, y, pa});
    };
    EXPECT_EQ(SetRiskLevels(QStringLiteral("700"), QStringLiteral("0000001")), TLevelsOutcome::ZeroField);
    EXPECT_EQ(number(QStringLiteral("select VAR6 from HELDRA_ADDONS where ID='700'")), 10);   // 0 is written back as 10
    node(50, 50, 2e-5), node(88, 50, 2e-5);
    EXPECT_EQ(SetRiskLevels(QStringLiteral("700"), QStringLiteral("0000001")), TLevelsOutcome::ConstantField);
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_CLCPARAMS where IDM='700'")), 0);
    node(50, 88, 0), node(88, 88, 1e-4);
    EXPECT_EQ(SetRiskLevels(QStringLiteral("700"), QStringLiteral("0000001")), TLevelsOutcome::Written);
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_CLCPARAMS where IDM='700'")), 10);
    EXPECT_EQ(StoredLevelColours(QStringLiteral("700"), 11).back(), 0xFFFFFF);   // a level without a row is white
    EXPECT_EQ(StoredLevelColours(QStringLiteral("700"), 10).back(), 255);

    const TRiskFieldMatrix field = ReadRiskField(QStringLiteral("700"));
    EXPECT_EQ(field.Xs, (std::vector<double>{50, 88}));
    EXPECT_EQ(field.Ys, (std::vector<double>{50, 88}));
    EXPECT_DOUBLE_EQ(field.Z[1][1], 1e-4);
    EXPECT_DOUBLE_EQ(field.Z[0][1], 0);
    EXPECT_DOUBLE_EQ(field.Max, 1e-4);
}

TEST(RiskPrints, TemplateOfACalculationByItsKind)
{
    struct TCase
    {
        int Kind, Pipe;
        TLocalRiskOptions Options;
        const char* Template;
    };
    const TCase cases[] = {
        {1023, 0, {}, "lrisk_calc01.jdbr"}, {28, 0, {}, "lrisk_calc02.jdbr"},  {1219, 0, {}, "lrisk_calc07.jdbr"},
        {104, 0, {3, 2, 0, 0}, "lrisk_calc16.jdbr"}, {104, 0, {4, 0, 3, 0}, "lrisk_calc19.jdbr"},
        {104, 0, {6, 0, 0, 0}, ""},  {104, 0, {0, 0, 0, 0}, ""},
        {150, 0, {}, "lrisk_calc22.jdbr"}, {1154, 1, {}, "lrisk_calc23.jdbr"}, {218, 1, {}, "lrisk_calc25.jdbr"},
        {210, 0, {}, ""}, {223, 0, {}, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LocalRiskTemplate(c.Kind, c.Pipe, c.Options), QLatin1String(c.Template)) << c.Kind;
    // Kinds without a template still enable the print, which then names no template.
    EXPECT_TRUE(LocalRiskPrintable(1210) && LocalRiskPrintable(223));
    EXPECT_FALSE(LocalRiskPrintable(35));
    EXPECT_EQ(LocalRiskPrintLines(QStringLiteral("C"), 1076, QStringLiteral("O")),
              (QStringList{"PID=C", "PIDM=C", "TTYPE=1076", "POS_ID=O", "_Лист01=1", "_Лист02=0", "_Лист03=0"}));
}

// ---- along a pipeline ----

class PipelineSectionRiskTest : public RiskFieldFixture
{
protected:
    static void SetUpTestSuite()
    {
        RiskFieldFixture::SetUpTestSuite();
        ExecAndCommit({
            "insert into B3009 (ID, FDIRECT) values ('950', 'Участок 1')",
            "insert into B3009_AV (ID, VER) values ('950', 0.001)",
            "insert into B3009_DS (ID, UCHAST) values ('950', 0.4)",
            // The section's map: 1000 pixels for 1000 m along X.
            "insert into OBJSTR (ID, ID1, TYP, NX, NY, KX, KY, MX) values (960, '950', 0, 0, 0, 1000, 0, 1000000)",
            "insert into OBJSTR (ID, ID1, TYP, NAME, NUM) values (961, 960, 10, 'Дом', '1')",
            "insert into OBJSTR (ID, ID1, TYP, NAME, NUM) values (962, 960, 10, 'Склад за концом', '2')",
            "insert into OBJSTR (ID, ID1, TYP, NAME, NUM) values (963, 960, 10, 'Школа', '3')",
            "insert into OBJSTR (ID, ID1, TYP, NAME, NUM) values (964, 960, 10, 'Гараж', '4')",
            "insert into OBJKOOR (ID, NUM, X, Y) values (961, 0, 100, 50)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (962, 0, 1200, 10)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (963, 0, 300, 30)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (964, 0, 550, 40)",
            // Near objects: one with a coefficient of exactly 1, one without any.
            "insert into B3009NEAR (ID, ID1, TYP) values ('970', '950', 10)",
            "insert into B3009NEAR (ID, ID1, TYP) values ('971', '950', 10)",
            "insert into OBJPARF (ID, NUM, TYP, X) values (970, 15, 510, 1)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (970, 0, 250, 0)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (970, 1, 350, 0)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (970, 2, 350, 100)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (970, 3, 250, 100)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (971, 0, 500, 0)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (971, 1, 600, 0)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (971, 2, 600, 100)",
            "insert into OBJKOOR (ID, NUM, X, Y) values (971, 3, 500, 100)",
            "insert into LARNDAT (ID, KODP, SHIFRA, SHIFRS) values ('DP', '0000001', 'Т1', '1')",
            "insert into RISKDO_DAT (ID, IDDAT, NAME, CHAST, UCHASTS) values ('KP', 'DP', 'Разрыв', '1e-3', '0.5')",
            "insert into HELDRA_FAILURE (ID, KODP, KIND) values ('CP', '0000001', 10)",
            "insert into LARNDATR (ID, ID1, IDRASC, IDT) values ('SC1', 'DP', 'CP', '950')",
        });
    }
    // A run that leaves a probability falling from 1 at the axis to 0 at 200 m.
    static bool run(int kind, const QString& calculation, const QString& section)
    {
        if (kind != 10)
            return false;
        Database->Exec(QStringLiteral("execute block as declare i integer = 0; begin while (i <= 1000) do begin "
                                      "insert into HELDRA_QPOINT (ID, TI_ID, OS_ID, X, Y, Q) values (next value for GEN_GENID, '%1', '%2', "
                                      "0, :i, maxvalue(0, 1 - cast(:i as double precision) / 200)); i = i + 1; end end")
                           .arg(calculation, section));
        Database->Transaction().Commit();
        return true;
    }
};

TEST_F(PipelineSectionRiskTest, ProfilePointsAndBandsOfASection)
{
    Heldra.Risk.RiskCalcStopped = false;
    TPipelineSectionRisk risk(QStringLiteral("950"), QStringLiteral("0000001"), run);
    EXPECT_EQ(risk.Sections(), QStringList{QStringLiteral("950")});   // no sections: the pipeline is one
    risk.StartCount();
    ASSERT_EQ(risk.Points.size(), 4u);
    const auto q = [](const QString& point, const QString& column, const QString& scenario) {
        return number(QStringLiteral("select ") + column + QStringLiteral(" from FAILURE_PROBABILITY where IDM=? and IDSC=?"), {point, scenario});
    };
    // 50 m from the axis: Q 0.75, the distance total Q·Ver·F1 (the section has near objects).
    EXPECT_NEAR(q(QStringLiteral("961"), QStringLiteral("QDJ"), QStringLiteral("SC1")), 0.75, 1e-6);
    EXPECT_NEAR(q(QStringLiteral("961"), QStringLiteral("QDJ"), QStringLiteral("0")), 0.75 * 0.001 * 0.5, 1e-9);
    EXPECT_NEAR(q(QStringLiteral("961"), QStringLiteral("CLC_CHAST"), QStringLiteral("0")), 0.001 * 0.5 * 0.4, 1e-9);
    // A foot beyond the section's ends is certain.
    EXPECT_EQ(q(QStringLiteral("962"), QStringLiteral("QDJ"), QStringLiteral("SC1")), 1);
    EXPECT_EQ(q(QStringLiteral("962"), QStringLiteral("QDJ"), QStringLiteral("0")), 1);
    // Inside a near object of coefficient 1 the point takes K 1; without a coefficient K 0.
    EXPECT_EQ(q(QStringLiteral("963"), QStringLiteral("QJ"), QStringLiteral("SC1")), 1);
    EXPECT_EQ(value(QStringLiteral("select IDS from FAILURE_PROBABILITY where IDM='963' and IDSC='SC1'")), QStringLiteral("970"));
    EXPECT_EQ(q(QStringLiteral("964"), QStringLiteral("QJ"), QStringLiteral("SC1")), 0);
    EXPECT_EQ(value(QStringLiteral("select TI_ID || ',' || ID_LD from HELDRA_QPOINT where OS_ID='950' and Y=0")), QStringLiteral("SC1,DP"));

    // The profile ends where the probability becomes negligible; its bands have a legend.
    EXPECT_EQ(risk.MaxDistance(QStringLiteral("950")), 198);
    risk.SetLevels(QStringLiteral("950"), QStringLiteral("960"), 198);
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_CLCPARAMS where IDM='960'")), 9);
    EXPECT_EQ(number(QStringLiteral("select VAL06 from FAILURE_CLCPARAMS where IDM='960' and KOD='1'")), 1);
    EXPECT_NEAR(number(QStringLiteral("select VAL07 from FAILURE_CLCPARAMS where IDM='960' and KOD='1'")), 0.9 * 0.5, 1e-6);
    EXPECT_EQ(number(QStringLiteral("select COLOR from FAILURE_CLCPARAMS where IDM='960' and KOD='1'")), 255);
    // A section without a profile gets no legend.
    risk.SetLevels(QStringLiteral("950"), QStringLiteral("960"), risk.MaxDistance(QStringLiteral("NONE")));
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_CLCPARAMS where IDM='960'")), 0);
}
