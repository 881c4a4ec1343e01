// The Б2 and Б9 window on a fresh database: the year's totals, rows filled by their statements and
// the rows that depend on them, the sums over subdivisions and the prints.

#include "WindowFixture.h"

#include "modules/tables/ui/Fsludget.h"

#include "shared/grids/KVGrid.h"

using namespace tables;

namespace {

class PlanReportWindow : public WindowFixture
{
protected:
    void zn(const QString& table, int np, int nr, const QString& region, int per, const QString& fact,
            const QString& plan = QString(), const QString& kodp = QString())
    {
        sql(QStringLiteral("insert into econsheetzn (nt, np, nr, kodp, reg, year_, per, zn, pzn) "
                           "values (:NT, :NP, :NR, :KODP, :REG, 2024, :PER, :ZN, :PZN)"),
            {table, np, nr, kodp.isEmpty() ? Kodp : kodp, region, per, fact, plan.isNull() ? QVariant() : QVariant(plan)});
    }
    static void go(TFsludget& window, int np, int nr)
    {
        ASSERT_TRUE(window.DS->Locate(QStringLiteral("NP;NR"), QVariantList{np, nr}, {}));
    }
};

TEST_F(PlanReportWindow, TheYearsFactIsReadOnlyAndTakesTheLastPeriodOfAnOddRow)
{
    const QString b2 = QStringLiteral("Б2");
    for (int per = 13; per <= 16; ++per) {
        zn(b2, 1, 1, QStringLiteral("50"), per, QString::number(per - 12));
        zn(b2, 1, 2, QStringLiteral("50"), per, QString::number(per));
    }
    TFsludget window(100, nullptr);
    openFor(window);
    window.ChoosePeriod(0, true);
    EXPECT_TRUE(window.KVGrid1->ReadOnly);
    EXPECT_FALSE(window.PrintAct->isEnabled());
    go(window, 1, 1);
    EXPECT_DOUBLE_EQ(window.DS->FieldByName(QStringLiteral("ZNG"))->AsFloat(), 10);   // 1 + 2 + 3 + 4
    go(window, 1, 2);
    EXPECT_DOUBLE_EQ(window.DS->FieldByName(QStringLiteral("ZNG"))->AsFloat(), 16);   // pr 1: period code 16
    window.ChoosePeriod(0, false);
    EXPECT_FALSE(window.KVGrid1->Column(6)->Visible());
    EXPECT_FALSE(window.PrintAct->isEnabled());
}

TEST_F(PlanReportWindow, ABackQuotedStatementFillsTheFactAndItsAmount)
{
    sql(QStringLiteral("update econsheet set textsql = 'select 5 from rdb$database`select 7.5 from rdb$database' "
                       "where nt = 'Б9' and np = 1 and nr = 1"));
    TFsludget window(200, nullptr);
    openFor(window);
    window.ChoosePeriod(2, false);
    go(window, 1, 1);
    EXPECT_TRUE(window.FillRowFromSql());
    EXPECT_EQ(value("select zn || '|' || fsum || '|' || per from econsheetzn where nt = 'Б9' and np = 1 and nr = 1"),
              QStringLiteral("5|7.5|14"));
    window.ChoosePeriod(0, false);   // the year plan has no fact: the statements fill the plan
    go(window, 1, 1);
    EXPECT_TRUE(window.FillRowFromSql());
    EXPECT_EQ(value("select coalesce(fsum, '-') || '|' || pzn || '|' || psum from econsheetzn "
                    "where nt = 'Б9' and np = 1 and nr = 1 and per = 0"),
              QStringLiteral("-|5|7.5"));
}

TEST_F(PlanReportWindow, APostRecomputesTheSectionItDependsOn)
{
    const QString b2 = QStringLiteral("Б2");
    zn(b2, 2, 1, QStringLiteral("50"), 14, QStringLiteral("10"));
    TFsludget window(100, nullptr);
    openFor(window);
    window.ChoosePeriod(2, false);
    go(window, 1, 1);
    window.DS->Edit();
    window.DS->FieldByName(QStringLiteral("ZN"))->SetAsString(QStringLiteral("4"));
    window.DS->Post();
    EXPECT_EQ(value("select zn from econsheetzn where nt = 'Б2' and np = 3 and nr = 1 and per = 14"), QStringLiteral("6"));
    EXPECT_EQ(field(*window.DS, "NP"), QStringLiteral("1"));   // back on the posted row

    // A chain that comes back to the row being recomputed ends there.
    sql(QStringLiteral("update econsheet set depends = 1 where nt = 'Б2' and np = 3 and nr = 1"));
    window.ReopenAt(1, 1);
    window.DS->Edit();
    window.DS->FieldByName(QStringLiteral("ZN"))->SetAsString(QStringLiteral("3"));
    window.DS->Post();
    EXPECT_EQ(value("select zn from econsheetzn where nt = 'Б2' and np = 3 and nr = 1 and per = 14"), QStringLiteral("7"));
}

TEST_F(PlanReportWindow, SummingTheYearPlanOfB2WritesThePlanOnly)
{
    sql(QStringLiteral("insert into b0002 (kod, snaz, ownerid) values ('0000077001', 'Цех', :KODP)"), {Kodp});
    zn(QStringLiteral("Б2"), 1, 1, QStringLiteral("50"), 0, QStringLiteral("9"), QStringLiteral("12"),
       QStringLiteral("0000077001"));
    TFsludget window(100, nullptr);
    openFor(window);
    window.ChoosePeriod(0, false);
    go(window, 1, 1);
    ASSERT_TRUE(window.SumAct->isEnabled());
    window.SumRow();
    // The fact is not summed (an empty fact is stored as 0 by the post's check).
    EXPECT_EQ(value("select zn || '|' || pzn from econsheetzn where kodp = :KODP and per = 0", {Kodp}),
              QStringLiteral("0|12"));
}

TEST_F(PlanReportWindow, TheSecondVariantPrintsNothingAndAPeriodPrintsTheReport)
{
    sql(QStringLiteral("insert into b0002 (kod, pnaz, snaz) values (:KODP, 'Общество \"Нефтесервис\"', 'Нефтесервис')"), {Kodp});
    zn(QStringLiteral("Б2"), 1, 1, QStringLiteral("50"), 14, QStringLiteral("2.5"));
    TFsludget window(100, nullptr);
    openFor(window);
    window.ChoosePeriod(2, false);
    TS.Variant = 2;
    EXPECT_TRUE(printed([&] { window.Print(); }).isEmpty());
    TS.Variant = 1;
    const QString report = printed([&] { window.Print(); }).join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("Общество \"Нефтесервис\""))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("I полугодие 2024 года"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("1.1 Образовано нефтешламов за"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("1.1 Образовано нефтешламов за период т 2,5"))) << qPrintable(report);
}

}   // namespace
