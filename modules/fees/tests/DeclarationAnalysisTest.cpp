// The analysis of a group's declaration by OKTMO and KBK over a fixture group: who takes part, the
// period bounds, the totals row, the OKTMO tree's root, and no mark left at 777.

#include "FeeFixture.h"

#include "modules/fees/core/declaration/DeclarationAnalysis.h"

using namespace feecalc;

namespace {

const QString Waste = QStringLiteral("04811201040016000120");

class DeclarationAnalysisTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        for (const char* table : {"PAYMENT_PREPAID", "WASTE_PAY_OKATO", "WASTE_FACTORYLIST", "WASTE_OKTMOLIST"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        DM->ExecSqlText(QStringLiteral("update or insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001002', "
                                       "'Цех без отметки', '0000001') matching (KOD)"));
        DM->ExecSqlText(QStringLiteral("update or insert into KLKBK (ID, KBK, NAME, PTYPE, YEAR_) values (9911, :pKBK, "
                                       "'Плата за размещение отходов', 4, 2016) matching (ID)"),
                        {Waste});
        for (const char* member : {"0000001001", "0000001002"}) {
            DM->ExecSqlText(QStringLiteral("insert into WASTE_PAY_OKATO (KODP, REG, YEAR_, PQ, OKATO, LIMPLATA, SVLIMPLATA) "
                                           "values (:pKODP, '46', 2024, 17, '46704000', 100, 20)"),
                            {QLatin1String(member)});
            pay(member, "46704000", QDate(2024, 2, 1), 150);
            pay(member, "46704000", QDate(2024, 11, 20), 1000);   // after the last window
        }
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAY_OKATO (KODP, REG, YEAR_, PQ, OKATO, LIMPLATA) values "
                                       "('0000001001', '46', 2024, 17, '46704501', 40)"));
        DM->ExecSqlText(QStringLiteral("insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values ('0000001001', 1, "
                                       "'engineer')"));
        DM->ExecSqlText(QStringLiteral("insert into WASTE_OKTMOLIST (OKTMO, FLAG) values ('46704000', 1)"));
    }
    void TearDown() override { DM->ExecSqlText(QStringLiteral("delete from B0002 where KOD = '0000001002'")); }
    static void pay(const char* kodp, const char* oktmo, const QDate& date, double sum)
    {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_PREPAID (NPP, DPP, KBK, SUMM, KODP, OKTMO) values ('1', :pDPP, "
                                       ":pKBK, :pSUMM, :pKODP, :pOKTMO)"),
                        {date, Waste, sum, QLatin1String(kodp), QLatin1String(oktmo)});
    }
    static TAnalysisRequest Request()
    {
        TAnalysisRequest request;
        request.Code = QStringLiteral("0000001");
        request.CurrentKodp = QStringLiteral("0000009");   // the group is not the current one: its marks count
        request.Region = QStringLiteral("46");
        request.WinUser = QStringLiteral("engineer");
        request.Year = 2024;
        request.Period = 5;
        return request;
    }
    static int Flagged777()
    {
        return DM->QueryFirstValue(QStringLiteral("select (select count(*) from WASTE_FACTORYLIST where FLAG = 777) + "
                                                  "(select count(*) from WASTE_OKTMOLIST where FLAG = 777) from RDB$DATABASE"))
            .toInt();
    }
};

TEST_F(DeclarationAnalysisTest, FourthQuarterAndYearShareTheirBounds)
{
    const TAnalysisDates year = AnalysisDates(5, 2024), fourth = AnalysisDates(4, 2024), second = AnalysisDates(2, 2024);
    EXPECT_EQ(year.Begin, QDate(2024, 1, 1));
    EXPECT_EQ(year.End, QDate(2024, 10, 31));
    EXPECT_EQ(fourth.Begin, year.Begin);
    EXPECT_EQ(fourth.End, year.End);
    EXPECT_EQ(second.Begin, QDate(2024, 5, 1));
    EXPECT_EQ(second.End, QDate(2024, 7, 31));
}

TEST_F(DeclarationAnalysisTest, OnlyMarkedMembersTakePartAndAnAdvanceAboveTheAccrualIsRefunded)
{
    const auto rows = RunDeclarationAnalysis(Request());
    ASSERT_EQ(rows.size(), 3u);   // two territories and the totals
    const TAnalysisRow& paid = rows[0];
    EXPECT_EQ(paid.Oktmo, QStringLiteral("46704000"));
    EXPECT_EQ(paid.Kbk, Waste);
    EXPECT_EQ(paid.Nkbk, QStringLiteral("Плата за размещение отходов"));
    EXPECT_DOUBLE_EQ(paid.Bsaldo, 120);   // the unmarked member's 120 takes no part
    EXPECT_DOUBLE_EQ(paid.Avans1, 150);
    EXPECT_DOUBLE_EQ(paid.EsaldoK, 30);
    EXPECT_DOUBLE_EQ(paid.EsaldoD, 0);
    const TAnalysisRow& total = rows.back();
    EXPECT_TRUE(total.IsItog);
    EXPECT_EQ(total.Kbk, QStringLiteral("ИТОГО:"));
    EXPECT_DOUBLE_EQ(total.Bsaldo, 160);
    EXPECT_DOUBLE_EQ(total.Avans, 150);
    EXPECT_DOUBLE_EQ(total.EsaldoD, 10);
    EXPECT_DOUBLE_EQ(total.EsaldoK, 0);
    EXPECT_EQ(Flagged777(), 0);

    TAnalysisRequest expanded = Request();
    expanded.Expanded = true;
    const auto byUser = RunDeclarationAnalysis(expanded);
    ASSERT_EQ(byUser.size(), 3u);
    EXPECT_EQ(byUser[0].Kodp, QStringLiteral("0000001001"));
    EXPECT_EQ(byUser[0].Snaz, QStringLiteral("Цех аммиака"));
}

TEST_F(DeclarationAnalysisTest, TheTerritoryTreesRootTakesTheMarkedCodes)
{
    TAnalysisRequest request = Request();
    request.TreeMode = 1;
    request.CurrentKodp = request.Code = QStringLiteral("0000001");
    request.MarkedCodes = {QStringLiteral("0000001001")};
    request.MarkedOktmo = {QStringLiteral("46704000")};
    const auto root = RunDeclarationAnalysis(request);
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root[0].Oktmo, QStringLiteral("46704000"));
    request.ChosenOktmo = QStringLiteral("46704501");
    const auto chosen = RunDeclarationAnalysis(request);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_DOUBLE_EQ(chosen[0].Norm, 40);
    EXPECT_EQ(Flagged777(), 0);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select FLAG from WASTE_OKTMOLIST where OKTMO = '46704000'")),
              QStringLiteral("1"));
}

TEST_F(DeclarationAnalysisTest, AFailingAnalysisLeavesNoMarkAt777)
{
    TAnalysisRequest request = Request();
    request.CurrentKodp = request.Code;
    request.MarkedCodes = {QStringLiteral("0000001001")};
    request.Region = QString(40, QLatin1Char('4'));   // too long for the procedure's region
    EXPECT_ANY_THROW(RunDeclarationAnalysis(request));
    EXPECT_EQ(Flagged777(), 0);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select FLAG from WASTE_FACTORYLIST where KODP = '0000001001'")),
              QStringLiteral("1"));
}

}   // namespace
