// What the title sheet's prints hand on (templates by year, budget code characters, the declaration's
// variables), the rules of the fee reports, and the move of a waste fee calculation to another region
// as one unit.

#include "FeeFixture.h"

#include "modules/fees/core/declaration/PaymentMove.h"
#include "modules/fees/core/declaration/TitlePrint.h"
#include "modules/fees/core/declaration/TitleSheet.h"
#include "modules/fees/core/waste/FeeReportRules.h"

#include "platform/db/IBSQL.h"

using namespace feecalc;

namespace {

TEST(TitlePrint, TemplateByYear)
{
    EXPECT_EQ(ProjectTitleTemplate(QStringLiteral("2018")), QStringLiteral("title_proj.jdbr"));
    EXPECT_EQ(ProjectTitleTemplate(QStringLiteral("2019")), QStringLiteral("title_proj2019.jdbr"));
    EXPECT_EQ(ProjectTitleTemplate(QStringLiteral("2021")), QStringLiteral("title_proj2020.jdbr"));
    EXPECT_EQ(ProjectTitleTemplate(QStringLiteral("    ")), QStringLiteral("title_proj.jdbr"));
}

TEST(TitlePrint, KindZeroHasModeZeroAndNoCodeCharacters)
{
    const QStringList none = MultiKbkVariables(0);
    ASSERT_EQ(none.size(), 21);
    EXPECT_EQ(none.front(), QStringLiteral("_Режим=0"));
    EXPECT_EQ(none.at(1), QStringLiteral("_OK01="));
    EXPECT_EQ(none.last(), QStringLiteral("_OK20="));
    for (const QString& variable : none.mid(1))
        EXPECT_TRUE(variable.endsWith(QLatin1Char('='))) << qPrintable(variable);
    const QStringList water = MultiKbkVariables(3);
    EXPECT_EQ(water.front(), QStringLiteral("_Режим=3"));
    QString code;
    for (const QString& variable : water.mid(1))
        code += variable.section(QLatin1Char('='), 1);
    EXPECT_EQ(code, QStringLiteral("04811201030016000120"));
    EXPECT_EQ(KindKbk(6), QString());
}

TEST(TitlePrint, FormByTerritories)
{
    const TSummForm own = SummForm(QStringLiteral("Summ459"), false, QStringLiteral("46704000"),
                                   QStringLiteral("46704000"), QStringLiteral("46704000"));
    EXPECT_EQ(own.Template, QStringLiteral("Summ459n.dbr"));
    EXPECT_EQ(SummForm(QStringLiteral("Summ182"), true, QStringLiteral("46704000"), QStringLiteral("46704000"), {}).Template,
              QStringLiteral("Summ182no.dbr"));
    const TSummForm other = SummForm(QStringLiteral("Summ182"), true, QStringLiteral("45000000"),
                                     QStringLiteral("46704000"), QStringLiteral("46704000"));
    EXPECT_EQ(other.Template, QStringLiteral("Summ182nw.dbr"));
    EXPECT_EQ(other.Okato, QStringLiteral("45000000"));
}

TEST(TitlePrint, LineValuesTakeTwelveCharacters)
{
    EXPECT_EQ(TitleLineValue(QStringLiteral("1234567,00")), QStringLiteral("  1234567,00"));
    EXPECT_EQ(TitleLineValue(QStringLiteral("123456789012345")), QStringLiteral("123456789012"));
    EXPECT_EQ(TitleLineValue(QString()), QString(12, QLatin1Char(' ')));
}

class TitleVariablesTest : public FeeFixture
{
protected:
    void SetUp() override { OpenData(); }
};

TEST_F(TitleVariablesTest, DeclarationVariablesInTheReportsOrder)
{
    TIBSQL query(&Database->Database(), &Database->Transaction());
    TDeclarationContext context;
    context.Kodp = QStringLiteral("0000002");
    context.Region = QStringLiteral("46");
    context.YearText = QStringLiteral("2019");
    TTitleSheet sheet(query, context);
    sheet.Lines[QStringLiteral("020")] = QStringLiteral("1234567,00");
    sheet.Lines[QStringLiteral("135")] = QStringLiteral("5,00");   // the TKO measures
    sheet.Lines[QStringLiteral("171")] = QStringLiteral("30,00");
    sheet.Row[QStringLiteral("VAL141_2")] = 30;
    TTitleHeader header;
    header.FormType = 1;
    header.Nkor = QStringLiteral("2");
    header.Oktmo = QStringLiteral("46704000");
    header.AdvanceMethods[0] = 1;
    const QStringList list = ProjectTitleVariables(sheet, header);
    EXPECT_EQ(list.mid(0, 4), (QStringList{QStringLiteral("_Первичный="), QStringLiteral("_Корректирующий=V"),
                                           QStringLiteral("NKOR=2"), QStringLiteral("KODP=0000002")}));
    EXPECT_TRUE(list.contains(QStringLiteral("FORMTYPE=1")));
    EXPECT_TRUE(list.contains(QStringLiteral("st020=  1234567,00")));
    EXPECT_TRUE(list.contains(QStringLiteral("stn134=        5,00")));   // line 135 under its name
    EXPECT_TRUE(list.contains(QStringLiteral("st141=       30,00")));    // line 171 from 2019
    EXPECT_TRUE(list.contains(QStringLiteral("st141_2=       30,00")));
    EXPECT_TRUE(list.contains(QStringLiteral("st141_1=        0,00")));
    EXPECT_EQ(list.mid(list.indexOf(QStringLiteral("ap01= ")), 3),
              (QStringList{QStringLiteral("ap01= "), QStringLiteral("ap02=X"), QStringLiteral("ap03= ")}));
    EXPECT_EQ(list.last(), QStringLiteral("ap43= "));
}

TEST(FeeReportRules, QuarterOfARange)
{
    EXPECT_EQ(RangeQuarter(QDate(2020, 1, 1), QDate(2020, 12, 31)), 5);
    EXPECT_EQ(RangeQuarter(QDate(2020, 10, 1), QDate(2020, 12, 31)), 4);
    EXPECT_EQ(RangeQuarter(QDate(2020, 1, 1), QDate(2020, 6, 30)), 2);
    EXPECT_EQ(FeeReportPeriodText(0, QStringLiteral("2020"), {}), QStringLiteral("на 2020 год (прогноз)"));
    EXPECT_EQ(FeeReportPeriodText(3, QStringLiteral("2020"), {}), QStringLiteral("за 3 квартал 2020 года"));
    EXPECT_EQ(FeeReportPeriodText(9, QStringLiteral("2020"), QStringLiteral("прежний")), QStringLiteral("прежний"));
    EXPECT_EQ(Order459Template(6), QStringLiteral("zaivl.dbr"));
    EXPECT_FALSE(Order459AsksPeriod(4));
}

class PaymentMoveTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        for (const char* table : {"WASTE_PAY", "WASTE_PAY_OKATO", "WASTE_PAYMENT", "WASTE_PMAIN", "PAYMENT_TITLE"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        for (const char* statement : {
                 "insert into WASTE_PMAIN (ID, KODP, REG, YEAR_) values (900, '0000002', '46', 2019)",
                 "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_) values (901, 900, '0000002', '46', 2019)",
                 "insert into WASTE_PAY (KODP, REG, YEAR_, PQ, LTPLATA) values ('0000002', '46', 2019, 5, 10)",
                 "insert into WASTE_PAY (KODP, REG, YEAR_, PQ, LTPLATA) values ('0000002', '45', 2019, 5, 99)",
                 "insert into WASTE_PAY_OKATO (KODP, REG, YEAR_, PQ, LTPLATA) values ('0000002', '46', 2019, 5, 10)",
                 "insert into PAYMENT_TITLE (ID, KODP, REG, YEAR_, PQ) values (902, '0000002', '46', 2019, 5)",
             })
            DM->ExecSqlText(QString::fromUtf8(statement));
    }
    static QString Regions(const char* table)
    {
        QStringList regions;
        for (const QVariantList& row : DM->QueryRows(QStringLiteral("select REG, count(*) from %1 where KODP = '0000002' "
                                                                    "group by REG order by REG")
                                                         .arg(QLatin1String(table))))
            regions << row[0].toString() + QLatin1Char(':') + row[1].toString();
        return regions.join(QLatin1Char(' '));
    }
};

TEST_F(PaymentMoveTest, TheNewRegionsResultsGoFirst)
{
    MovePaymentToRegion(QStringLiteral("0000002"), QStringLiteral("46"), QStringLiteral("45"), 2019, 5);
    EXPECT_EQ(Regions("WASTE_PMAIN"), QStringLiteral("45:1"));
    EXPECT_EQ(Regions("WASTE_PAYMENT"), QStringLiteral("45:1"));
    EXPECT_EQ(Regions("WASTE_PAY"), QStringLiteral("45:1"));   // the old 99 deleted, the 10 moved
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select LTPLATA from WASTE_PAY where KODP = '0000002'")).toDouble(), 10);
    EXPECT_EQ(Regions("WASTE_PAY_OKATO"), QStringLiteral("45:1"));
    EXPECT_EQ(Regions("PAYMENT_TITLE"), QStringLiteral("45:1"));
}

TEST_F(PaymentMoveTest, AFailingStatementLeavesBothRegions)
{
    Database->Exec(QStringLiteral("create exception E_TEST_MOVE 'the title sheet refuses'"));
    Database->Exec(QStringLiteral("create trigger PAYMENT_TITLE_TEST_MOVE for PAYMENT_TITLE before update as begin "
                                  "exception E_TEST_MOVE; end"));
    Database->Transaction().Commit();
    EXPECT_ANY_THROW(MovePaymentToRegion(QStringLiteral("0000002"), QStringLiteral("46"), QStringLiteral("45"), 2019, 5));
    Database->Exec(QStringLiteral("drop trigger PAYMENT_TITLE_TEST_MOVE"));
    Database->Exec(QStringLiteral("drop exception E_TEST_MOVE"));
    Database->Transaction().Commit();
    EXPECT_EQ(Regions("WASTE_PMAIN"), QStringLiteral("46:1"));
    EXPECT_EQ(Regions("WASTE_PAYMENT"), QStringLiteral("46:1"));
    EXPECT_EQ(Regions("WASTE_PAY"), QStringLiteral("45:1 46:1"));
    EXPECT_EQ(Regions("WASTE_PAY_OKATO"), QStringLiteral("46:1"));
    EXPECT_EQ(Regions("PAYMENT_TITLE"), QStringLiteral("46:1"));
}

}   // namespace
