// The advance payment orders: the quarter windows, the title sheet's advance sums by scope, the
// loading of a workbook's sheet by its format (in both workbook formats), the period's emptying and
// the format numbering.

#include "FeeFixture.h"

#include "modules/fees/core/declaration/Prepaid.h"

#include "platform/sheet/Workbook.h"
#include "platform/sheet/testing/TestWorkbook.h"

#include <QTemporaryDir>

using namespace feecalc;

namespace {

class PrepaidTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        for (const char* table : {"PAYMENT_PREPAID", "PAYMENT_XLS_RULES", "PAYMENT_XLS_FORMATS"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
    }
    static int Count(const QString& where = QStringLiteral("1 = 1"))
    {
        return DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_PREPAID where ") + where).toInt();
    }
    static void Pay(const char* date, const char* kbk, double sum, const char* kodp, const char* oktmo = "46704000")
    {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_PREPAID (NPP, DPP, KBK, SUMM, KODP, OKTMO) values "
                                       "('1', :pDPP, :pKBK, :pSUMM, :pKODP, :pOKTMO)"),
                        {QDate::fromString(QLatin1String(date), QStringLiteral("dd.MM.yyyy")), QLatin1String(kbk), sum,
                         QLatin1String(kodp), QLatin1String(oktmo)});
    }
    // A payment row of the default rule's columns.
    static QStringList Row(const QString& number, const QString& kbk, const QString& payer = QStringLiteral("0000001"))
    {
        return {number, QStringLiteral("15.03.2024"), QStringLiteral("100,50"), kbk, QStringLiteral("46704000"), payer};
    }
    // Loads the rows as a workbook of the format its name asks for.
    static int Load(const QString& fileName, const TXlsSheetRows& rows)
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(fileName);
        EXPECT_TRUE(WriteTestWorkbook(path, rows));
        TWorkbook book;
        book.Open(path);
        return ImportPrepaid(book.Worksheets(1), TPrepaidRule{});
    }
};

const QString Air = QStringLiteral("04811201010016000120");
const QString Other = QStringLiteral("18210102010011000110");

TEST_F(PrepaidTest, PaymentDatesFallInTheirQuarterWindows)
{
    EXPECT_EQ(PrepaidQuarter(QDate(2024, 1, 1)), 1);
    EXPECT_EQ(PrepaidQuarter(QDate(2024, 4, 30)), 1);
    EXPECT_EQ(PrepaidQuarter(QDate(2024, 5, 1)), 2);
    EXPECT_EQ(PrepaidQuarter(QDate(2024, 7, 31)), 2);
    EXPECT_EQ(PrepaidQuarter(QDate(2024, 10, 31)), 3);
    EXPECT_EQ(PrepaidQuarter(QDate(2024, 11, 1)), 0);
}

TEST_F(PrepaidTest, TheAdvanceSumsGoByLineQuarterAndScope)
{
    DM->ExecSqlText(QStringLiteral("delete from KLKBK where ID in (9901, 9902)"));
    DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK, PTYPE, YEAR_) values (9901, '04811201040016000120', 4, 2016)"));
    DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK, PTYPE, YEAR_) values (9902, '04811201041016000120', 4, 2030)"));
    Pay("30.04.2024", "04811201010016000120", 10, "0000001");
    Pay("01.05.2024", "04811201010016000120", 20, "0000001");
    Pay("31.10.2024", "04811201010016000120", 30, "0000001");
    Pay("01.11.2024", "04811201010016000120", 40, "0000001");   // counts nowhere
    Pay("10.02.2024", "04811201040016000120", 5, "0000001001");  // waste, another payer
    Pay("10.02.2024", "04811201041016000120", 7, "0000001");     // a waste code of a later year
    Pay("10.02.2024", "04811201010016000120", 9, "0000001", "45000000");   // another OKTMO
    Pay("10.02.2023", "04811201010016000120", 9, "0000001");               // another year

    const TPrepaidSums all = PrepaidQuarterSums(2024, QStringLiteral("46704000"), 0, QStringLiteral("0000001"));
    EXPECT_EQ(all[0], (std::array<double, 3>{10, 20, 30}));
    EXPECT_EQ(all[3], (std::array<double, 3>{5, 0, 0}));
    EXPECT_EQ(all[1], (std::array<double, 3>{0, 0, 0}));
    const TPrepaidSums own = PrepaidQuarterSums(2024, QStringLiteral("46704000"), 1, QStringLiteral("0000001"));
    EXPECT_EQ(own[0], (std::array<double, 3>{10, 20, 30}));
    EXPECT_EQ(own[3], (std::array<double, 3>{0, 0, 0}));
    DM->ExecSqlText(QStringLiteral("delete from KLKBK where ID in (9901, 9902)"));
}

TEST_F(PrepaidTest, SixRowsWithoutAPaymentEndTheSheetFiveDoNot)
{
    for (const QString file : {QStringLiteral("payments.xls"), QStringLiteral("payments.xlsx")}) {
        SCOPED_TRACE(file.toStdString());
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_PREPAID"));
        TXlsSheetRows gap{{QStringLiteral("№"), QStringLiteral("Дата")}, Row("1", Air), Row("2", Air, {})};
        gap.push_back(Row(QStringLiteral("3"), QStringLiteral("4811201010016000120")));   // a number lost its zero
        for (int i = 0; i < 4; ++i)
            gap.push_back(Row(QString::number(10 + i), Other));
        gap.push_back(Row(QStringLiteral("4"), Air));   // after five rows that are not payments
        EXPECT_EQ(Load(file, gap), 3);
        EXPECT_EQ(Count(QStringLiteral("NPP in ('1', '2', '4')")), 3);
        EXPECT_EQ(Count(QStringLiteral("NPP = '2' and KODP is null")), 1);
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select SUMM || ' ' || DPP from PAYMENT_PREPAID where NPP = '1'")),
                  QStringLiteral("100.50 2024-03-15"));

        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_PREPAID"));
        TXlsSheetRows none{{QStringLiteral("№")}};
        for (int i = 0; i < 6; ++i)
            none.push_back(Row(QString::number(20 + i), Other));
        none.push_back(Row(QStringLiteral("5"), Air));   // after the sixth: not read
        EXPECT_EQ(Load(file, none), 0);
        EXPECT_EQ(Count(), 0);
    }
}

TEST_F(PrepaidTest, AFailingRowRollsTheWholeLoadBack)
{
    Pay("01.02.2024", "04811201010016000120", 1, "0000001");
    TXlsSheetRows rows{{QStringLiteral("№")}, Row("1", Air)};
    rows.push_back({QStringLiteral("2"), QStringLiteral("не дата"), QStringLiteral("5"), Air, QStringLiteral("46704000")});
    EXPECT_ANY_THROW(Load(QStringLiteral("bad.xlsx"), rows));
    EXPECT_EQ(Count(), 1);   // the earlier payment only
}

TEST_F(PrepaidTest, EmptyingTakesOnlyThePeriodAndTheFilters)
{
    Pay("01.02.2024", "04811201010016000120", 1, "0000001");
    Pay("01.02.2024", "04811201030016000120", 1, "0000001");
    Pay("01.02.2023", "04811201010016000120", 1, "0000001");
    EmptyPrepaid({QDate(2024, 1, 1), QDate(2024, 12, 31), Air, {}, {}});
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Count(QStringLiteral("KBK = '04811201010016000120'")), 1);
}

TEST_F(PrepaidTest, RulesAndFormatNumbers)
{
    EXPECT_FALSE(ReadPrepaidRule(QStringLiteral("-1")));
    EXPECT_FALSE(ReadPrepaidRule(QString()));
    EXPECT_EQ(NewPrepaidFormatId(), 3000);
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (3001, 'Загрузка авансовых платежей')"));
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (50, 'Расчет платы')"));
    EXPECT_EQ(NewPrepaidFormatId(), 3002);
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_RULES (ID, IDM, \"MODE\", WORKSHEET, COL, COL01, COL02, COL03, "
                                   "COL04, COL05, COL06) values (55, 3001, 0, 2, 5, 6, 5, 4, 3, 2, 1)"));
    const auto rule = ReadPrepaidRule(QStringLiteral("3001"));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->Worksheet, 2);
    EXPECT_EQ(rule->FirstRow, 5);
    EXPECT_EQ(rule->Number, 6);
    EXPECT_EQ(rule->Payer, 1);
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (3999, 'Последний')"));
    EXPECT_FALSE(NewPrepaidFormatId());   // 4000 would never be listed
}

}   // namespace
