// The declaration's title sheet sums, the declaration values of nature users and the control
// protocol, over a database whose air procedure answers fixed sums: 60 for the air of every nature
// user, split so that the within-limit part is the period it was asked for; associated gas the period.

#include "modules/fees/core/declaration/DeclarationChecks.h"
#include "modules/fees/core/declaration/DeclarationData.h"
#include "modules/fees/core/declaration/TitleSheet.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace feecalc;

namespace {

class DeclarationTest : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        for (const char* statement : {
                 "alter procedure CALC_DECL_SUM (PYEAR D_YEAR, PKODP D_KODP, PPQ SMALLINT, PREG D_REG, PKIND SMALLINT) "
                 "returns (SUMPDV NUMERIC(18, 2), SUMVSV NUMERIC(18, 2), SUMSVER NUMERIC(18, 2), "
                 "SUMALL NUMERIC(18, 2), SUMLRSG NUMERIC(18, 2)) as begin "
                 "if (PKIND = 0) then begin SUMPDV = 60 - PPQ; SUMVSV = PPQ; SUMSVER = 0; SUMALL = 60; end "
                 "else begin SUMALL = PPQ; SUMPDV = PPQ; SUMVSV = 0; SUMSVER = 0; end SUMLRSG = 0; suspend; end",
                 "insert into B0002 (KOD, SNAZ, INN) values ('0000001', 'ООО Север', '8601000001')",
                 "insert into B0002 (KOD, SNAZ, INN) values ('0000002', 'ООО Юг', '8601000002')",
                 "insert into B0002 (KOD, SNAZ, INN) values ('0000003', 'ООО Запад', '8601000003')",
                 "insert into ADDRESSES (NUCODE, ID, OKTMO) values ('0000001', 2, '71100000')",
                 "insert into ADDRESSES (NUCODE, ID, OKTMO) values ('0000003', 2, '71100000')",
                 // production waste: 30 before 2019, 50 from 2019, TKO 7; the second user's by OKTMO
                 "insert into WASTE_PAY (KODP, REG, YEAR_, PQ, ISTKO, LTPLATA, KLIMPLATA) values ('0000001', '86', 2018, 17, 0, 30, 20)",
                 "insert into WASTE_PAY (KODP, REG, YEAR_, PQ, ISTKO, LTPLATA, KLIMPLATA) values ('0000001', '86', 2019, 2017, 2000, 50, 40)",
                 "insert into WASTE_PAY (KODP, REG, YEAR_, PQ, ISTKO, LTPLATA, KLIMPLATA) values ('0000001', '86', 2019, 1017, 1000, 7, 5)",
                 "insert into WASTE_PAY (KODP, REG, YEAR_, PQ, ISTKO, LTPLATA) values ('0000001', '86', 2019, 17, 0, 9)",
                 "insert into WASTE_PAY_OKATO (KODP, REG, YEAR_, PQ, ISTKO, OKATO, LTPLATA) values ('0000001', '86', 2019, 2017, 2000, '71100000', 999)",
                 "insert into WASTE_PAYMENT (ID, KODP, YEAR_, OKATO) values (1, '0000002', 2019, '71200000')",
                 "insert into WASTE_PAY_OKATO (KODP, REG, YEAR_, PQ, ISTKO, OKATO, LTPLATA) values ('0000002', '86', 2019, 2017, 2000, '71200000', 11)",
                 "insert into WASTE_PAY_OKATO (KODP, REG, YEAR_, PQ, ISTKO, OKATO, LTPLATA) values ('0000002', '86', 2019, 2017, 2000, '71300000', 13)",
                 "insert into WASTE_PAY (KODP, REG, YEAR_, PQ, ISTKO, LTPLATA) values ('0000002', '86', 2019, 2017, 2000, 17)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete Database;
        Database = nullptr;
    }

    static TDeclarationContext Context(const char* kodp, const char* year, int period)
    {
        TDeclarationContext context;
        context.Kodp = QString::fromLatin1(kodp);
        context.Region = QStringLiteral("86");
        context.YearText = QString::fromLatin1(year);
        context.Period = period;
        context.Oktmo = QStringLiteral("71100000");
        return context;
    }

    TIBSQL query{&Database->Database(), &Database->Transaction()};
    static TempDatabase* Database;
};

TempDatabase* DeclarationTest::Database = nullptr;

TEST_F(DeclarationTest, WasteKindAndTkoLinesFollowTheYear)
{
    TTitleSheet before(query, Context("0000001", "2018", 5));
    before.UpdateData();
    EXPECT_EQ(before.Text("024"), QStringLiteral("30,00"));
    EXPECT_EQ(before.Text("102"), QStringLiteral("10,00"));
    EXPECT_FALSE(before.Lines.contains(QStringLiteral("025")));
    EXPECT_EQ(before.Text("020"), QStringLiteral("90,00"));   // air 60 + waste 30

    TTitleSheet from(query, Context("0000001", "2019", 5));
    from.UpdateData();
    EXPECT_EQ(from.Text("024"), QStringLiteral("50,00"));
    EXPECT_EQ(from.Text("025"), QStringLiteral("7,00"));
    EXPECT_EQ(from.Text("123"), QStringLiteral("2,00"));
    EXPECT_EQ(from.Text("020"), QStringLiteral("117,00"));
    EXPECT_EQ(from.Text("150"), QStringLiteral("117,00"));
    EXPECT_EQ(from.Text("141"), QString());
}

TEST_F(DeclarationTest, GasIsAskedForPeriodZeroForTheYearAndAirForFive)
{
    TTitleSheet year(query, Context("0000001", "2019", 5));
    year.UpdateData();
    EXPECT_EQ(year.Text("042"), QStringLiteral("5,00"));
    EXPECT_EQ(year.Text("060"), QStringLiteral("0,00"));
    TTitleSheet quarter(query, Context("0000001", "2019", 2));
    quarter.UpdateData();
    EXPECT_EQ(quarter.Text("042"), QStringLiteral("2,00"));
    EXPECT_EQ(quarter.Text("060"), QStringLiteral("2,00"));
}

TEST_F(DeclarationTest, QuarterCopiesTheFeeLinesIntoTheResultLines)
{
    TTitleSheet sheet(query, Context("0000001", "2019", 2));
    sheet.UpdateData();
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(sheet.Text(QString::number(180 + i)), sheet.Text(QStringLiteral("02%1").arg(i))) << i;
    EXPECT_FALSE(sheet.Lines.contains(QStringLiteral("185")));
    EXPECT_FALSE(sheet.Lines.contains(QStringLiteral("191")));
}

TEST_F(DeclarationTest, AdvanceAboveTheFeeIsToRefund)
{
    Database->Exec(QStringLiteral("insert into PAYMENT_TITLE (ID, KODP, REG, YEAR_, PQ, VAL141_1) "
                                  "values (1, '0000003', '86', 2019, 5, 100)"));
    TTitleSheet sheet(query, Context("0000003", "2019", 5));
    sheet.UpdateData();
    EXPECT_EQ(sheet.Text("171"), QStringLiteral("100,00"));
    EXPECT_EQ(sheet.Text("170"), QStringLiteral("100,00"));
    EXPECT_EQ(sheet.Text("181"), QStringLiteral("0,00"));
    EXPECT_EQ(sheet.Text("191"), QStringLiteral("40,00"));
    EXPECT_EQ(sheet.Text("180"), QStringLiteral("0,00"));
    EXPECT_EQ(sheet.Text("190"), QStringLiteral("40,00"));
    Database->Exec(QStringLiteral("delete from PAYMENT_TITLE"));
}

TEST_F(DeclarationTest, CalculationTitleFillsItsOwnLines)
{
    auto context = Context("0000001", "2019", 5);
    context.Mode = 0;
    TTitleSheet sheet(query, context);
    QStringList errors;
    sheet.OnError = [&](const QString& text) { errors << text; };
    sheet.UpdateData();
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(sheet.Text("030"), sheet.Text("070"));   // no measures, no benefits
    EXPECT_FALSE(sheet.Lines.contains(QStringLiteral("020")));
}

// The calculation title's waste lines from the database's fee and totals: within the limits (038) is
// burial and storage within them, above them (039) the rest, and the two add up to the waste fee.
// Rate 100 in 2018 (over-limit coefficient 5): burial 12 t with a limit of 10 t gives 10 x 100 = 1000
// within and 2 x 100 x 5 = 1000 above; storage 3 t within its limit of 5 t gives 3 x 100 = 300. So
// 038 = 1000 + 300 = 1300 and 039 = 1000.
TEST_F(DeclarationTest, StorageWithinTheLimitCountsInLine038)
{
    for (const char* statement : {
             "insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, IDPOL, KECW) values (801, '0000004', "
             "'86', 2018, '86-1', '2018-01-01', '2018-12-31', -1, 1)",
             "insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, LIMIT, LIMITN, PLATA) values (802, 801, "
             "'0000004', '86', 2018, 4, 10, 5, 100)",
             "insert into WASTE_FACT (IDM, PQ, RAZM, ACCUMUL) values (802, 5, 12, 3)",
             "execute procedure WASTE_RECALC(802)",
             "update or insert into CONST (ID, OUT) values (123845, 0) matching (ID)",
             "execute procedure WASTE_PCALC('0000004', '86', 2018, 5, null)",
         })
        Database->Exec(QString::fromUtf8(statement));
    auto context = Context("0000004", "2018", 5);
    context.Mode = 0;
    context.Oktmo.clear();
    TTitleSheet sheet(query, context);
    sheet.UpdateData();
    EXPECT_EQ(sheet.Text("038"), QStringLiteral("1300,00"));
    EXPECT_EQ(sheet.Text("039"), QStringLiteral("1000,00"));
    EXPECT_EQ(sheet.Text("030"), QStringLiteral("2300,00"));
    Database->Exec(QStringLiteral("delete from CONST where ID = 123845"));
}

TEST_F(DeclarationTest, WasteTotalsByOktmoOnlyForUsersWithTerritoryRows)
{
    TTitleSheet own(query, Context("0000001", "2019", 5));
    EXPECT_DOUBLE_EQ(own.GetWastePay(2000).LTPLATA, 50);   // WASTE_PAY, its OKTMO row unread
    auto context = Context("0000002", "2019", 5);
    context.Oktmo = QStringLiteral("71200000");
    TTitleSheet territorial(query, context);
    EXPECT_DOUBLE_EQ(territorial.GetWastePay(2000).LTPLATA, 11);
}

TEST_F(DeclarationTest, OktmoListTakesTheAddressWhenNoWasteNamesOne)
{
    TTitleSheet sheet(query, Context("0000001", "2019", 5));
    sheet.Context.Oktmo.clear();
    sheet.UpdateOKATOCombo();
    EXPECT_EQ(sheet.OktmoList, QStringList{QStringLiteral("71100000")});
    EXPECT_EQ(sheet.Context.Oktmo, QStringLiteral("71100000"));
    ASSERT_EQ(sheet.KodpOktmo.size(), 1);
    EXPECT_EQ(sheet.KodpOktmo[0].first, QStringLiteral("0000001"));
}

TEST_F(DeclarationTest, OtherOktmoAddsOnlyWaste)
{
    auto context = Context("0000001", "2019", 5);
    context.Oktmo = QStringLiteral("71900000");
    TTitleSheet sheet(query, context);
    TDeclarationValues values;
    GetDataForFactory(query, sheet, values, QStringLiteral("0000001"), QStringLiteral("86"), true, false, 5, 2019);
    EXPECT_EQ(values[QStringLiteral("021")], 0);
    EXPECT_EQ(values[QStringLiteral("023")], 0);
    // From 2019 line 024 is the waste other than solid municipal waste: the year's totals of type 2000
    // (PQ 2000 + 17 = 2017: 50), neither the totals of all wastes (PQ 17: 9) nor those of solid
    // municipal waste (PQ 1017: 7).
    EXPECT_EQ(values[QStringLiteral("024")], 50);
    EXPECT_EQ(values[QStringLiteral("101")], 40);
    EXPECT_EQ(values[QStringLiteral("020")], 50);
}

TEST_F(DeclarationTest, AdvancesFallInTheirQuarterWindows)
{
    for (const char* statement :
         {"insert into PAYMENT_PREPAID (KODP, OKTMO, DPP, SUMM, KBK) values ('0000001', '71100000', '2019-04-30', 1, '04811201010016000120')",
          "insert into PAYMENT_PREPAID (KODP, OKTMO, DPP, SUMM, KBK) values ('0000001', '71100000', '2019-05-01', 10, '04811201010016000120')",
          "insert into PAYMENT_PREPAID (KODP, OKTMO, DPP, SUMM, KBK) values ('0000001', '71100000', '2019-11-15', 100, '04811201010016000120')",
          "insert into PAYMENT_PREPAID (KODP, OKTMO, DPP, SUMM, KBK) values ('0000001', '71100000', '2019-06-01', 1000, '00000000000000000000')"})
        Database->Exec(QString::fromLatin1(statement));
    TTitleSheet sheet(query, Context("0000001", "2019", 5));
    TDeclarationValues values;
    GetDataForFactory(query, sheet, values, QStringLiteral("0000001"), QStringLiteral("86"), true, false, 5, 2019);
    EXPECT_EQ(values[QStringLiteral("141_1")], 1);
    EXPECT_EQ(values[QStringLiteral("141_2")], 10);
    EXPECT_EQ(values[QStringLiteral("141_3")], 0);
    EXPECT_EQ(values[QStringLiteral("141")], 11);
    EXPECT_EQ(values[QStringLiteral("140")], 11);
    EXPECT_EQ(values[QStringLiteral("151")], 49);   // air 60 less the advances
    Database->Exec(QStringLiteral("delete from PAYMENT_PREPAID"));
}

TEST_F(DeclarationTest, MeasuresAreTakenOffOncePerBlock)
{
    Database->Exec(QStringLiteral("insert into PAYMENT_TITLE (ID, KODP, REG, YEAR_, PQ, VAL050_1) "
                                  "values (2, '0000001', '86', 2019, 5, 100)"));
    TTitleSheet sheet(query, Context("0000001", "2019", 5));
    sheet.ReadTitleRow();
    TDeclarationValues values;
    for (const char* code : {"0000001", "0000003"})
        GetDataForFactory(query, sheet, values, QString::fromLatin1(code), QStringLiteral("86"), true, true, 5, 2019);
    EXPECT_EQ(values[QStringLiteral("021")], 120);
    EXPECT_EQ(values[QStringLiteral("131")], 20);
    Database->Exec(QStringLiteral("delete from PAYMENT_TITLE"));
}

// ---- the control protocol ----

QStringList Protocol(const QMap<QString, QString>& lines)
{
    return ControlProtocol([&](const QString& line) { return lines.value(line); });
}

TEST(DeclarationChecksTest, CasesOfTheRatio)
{
    struct TCase
    {
        const char *P, *O, *A, *R, *Conclusion;
    };
    const TCase cases[] = {
        {"100,00", "", "40,00", "60,00", "При строке 150 >= строке 170 значение показателя строки 180 должно равляться строка 150 - строка 170"},
        {"10,00", "5,00", "40,00", "5,00", "При строке 150 >= строке 160 значение показателя строки 180 должно равляться строка 150 - строка 160"},
        {"10,00", "20,00", "40,00", "0,00", "При строке 150 < строке 170 значение показателя строки 180 должно равляться 0"},
        {"10,00", "20,00", "40,00", "5,00", nullptr},
    };
    for (const TCase& c : cases) {
        const QStringList protocol = Protocol({{QStringLiteral("150"), QString::fromLatin1(c.P)},
                                               {QStringLiteral("160"), QString::fromLatin1(c.O)},
                                               {QStringLiteral("170"), QString::fromLatin1(c.A)},
                                               {QStringLiteral("180"), QString::fromLatin1(c.R)}});
        // header of two lines and four values, then the conclusion of the first check
        const QStringList first = protocol.mid(0, protocol.indexOf(QString()));
        EXPECT_EQ(first.value(2), QStringLiteral("строка 150 = ") + QString::fromLatin1(c.P));
        EXPECT_EQ(first.value(5), QStringLiteral("строка 180 = ") + QString::fromLatin1(c.R));
        if (c.Conclusion) {
            ASSERT_EQ(first.size(), 8) << c.P << ' ' << c.O;
            EXPECT_EQ(first[6], QString::fromUtf8(c.Conclusion));
            EXPECT_TRUE(first[7].endsWith(QStringLiteral("Условие выполнено.")));
        } else {
            EXPECT_EQ(first.size(), 6);
        }
    }
    const QStringList protocol = Protocol({{QStringLiteral("150"), QStringLiteral("100,00")},
                                           {QStringLiteral("170"), QStringLiteral("40,00")},
                                           {QStringLiteral("180"), QStringLiteral("60,00")}});
    EXPECT_EQ(protocol[7], QStringLiteral("60,00 = 100,00 - 40,00. Условие выполнено."));
    EXPECT_TRUE(protocol[0].startsWith(QStringLiteral("Проверка соотношения: \"* Значение показателя строки 180 равняется")));
}

TEST(DeclarationChecksTest, RefundChecksOnlyForRefundLinesAboveZero)
{
    const QStringList without = Protocol({{QStringLiteral("191"), QStringLiteral("0,00")}});
    EXPECT_EQ(without.filter(QStringLiteral("Проверка соотношения")).size(), 6);
    const QStringList with = Protocol({{QStringLiteral("191"), QStringLiteral("40,00")}});
    const QStringList headers = with.filter(QStringLiteral("Проверка соотношения"));
    ASSERT_EQ(headers.size(), 7);
    EXPECT_TRUE(headers[6].contains(QStringLiteral("строка 191 = строка 171 - строка 151")));
    EXPECT_FALSE(ControlApplies(QStringLiteral("2018")));
    EXPECT_TRUE(ControlApplies(QStringLiteral("год")));
    const QStringList variables = ControlVariables(QStringLiteral("ООО Север"), QStringLiteral("71100000"),
                                                   QStringLiteral("2019"), {QStringLiteral("а"), QStringLiteral("б")});
    EXPECT_EQ(variables.last(), QStringLiteral("Результат=а\r\nб"));
}

}   // namespace
