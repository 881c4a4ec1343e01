// The payment arrivals register and its neighbours on the fixture database: the statements of the
// views, the territory and the selection; the distribution shares; payer registration; the
// treasury's statement workbook in both formats; the revenue administrator certificates of a folder;
// the registration certificates' list.

#include "FeeFixture.h"

#include "modules/fees/core/payments/AdminCertificates.h"
#include "modules/fees/core/payments/ArrivalRegistry.h"
#include "modules/fees/core/payments/ArrivalWriter.h"
#include "modules/fees/core/payments/ExcelStatement.h"
#include "modules/fees/core/payments/PayerRegistration.h"
#include "modules/fees/core/payments/RegistrationCertificates.h"

#include "platform/sheet/Workbook.h"
#include "platform/sheet/testing/TestWorkbook.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

// The rows R1 to R6 belong to the suite and are read by several tests. Tests that add rows either
// delete them or use other months, so the May register stays as inserted. StatementWorkbookTest
// inherits the same setup.
class PaymentArrivalsTest : public FeeFixture
{
protected:
    // RETREC drives the views: null and 0 are ordinary payments, 2 belongs to view 1, 6 is the
    // storno and 10 the planned repayment. Amounts rise from R1 to R6, so a sort by AMOUNT gives
    // the order of the identifiers. The file name of R5 ends in "1" itself, with nothing after it,
    // unlike those of R1, R3 and R4.
    static void SetUpTestSuite()
    {
        FeeFixture::SetUpTestSuite();
        // May 2020 in region 46: a payment of the district (a klreg territory), one of an OKATO no
        // region has, one without OKATO, one of Moscow, a storno and a planned repayment; files of
        // two territories whose names end in "1" and one more character
        for (const char* row : {
                 "'R1', '7701000001', '46204000000', 100, null, 1, 'A0000001.B1A'",
                 "'R2', '7701000002', '46999000000', 200, 0, 1, null",
                 "'R3', '7701000003', null, 300, 2, 2, 'b0000001.b1c'",
                 "'R4', '7701000004', '45000000000', 400, 1, 3, 'C0000001.B1D'",
                 "'R5', '7701000005', '46204000000', 500, 6, 1, 'D0000001.BD1'",
                 "'R6', '7701000006', '46204000000', 600, 10, 1, null",
             })
            Database->Exec(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, OKATO, AMOUNT, RETREC, APPTYPE, "
                                          "LOADED_FROM, PDATE, DTURNS) values (") +
                           QString::fromUtf8(row) + QStringLiteral(", '2020-05-10', 2)"));
        Database->Transaction().Commit();
    }
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
    }

    static TArrivalFilter May()
    {
        // The defaults left in place mean view 0, the OKATO control on and no selection, so each
        // test states just what it changes.
        TArrivalFilter filter;
        filter.Start = QDate(2020, 5, 1);
        filter.End = QDate(2020, 5, 31);
        filter.Region = QStringLiteral("46");
        filter.RegionOkato = QStringLiteral("46000000000");
        return filter;
    }
    // The IDs of the rows the statement reads, in its order.
    static QStringList Ids(const TArrivalFilter& filter)
    {
        // The select and the count take the same values in the same order. Comparing the count
        // with the rows read on each call catches a condition added to one statement and not to
        // the other.
        const TAccountStatements statements = ArrivalStatements(filter);
        QStringList ids;
        for (const QVariantList& row : DM->QueryRows(statements.Select, statements.ValueList()))
            ids << row.value(0).toString();
        EXPECT_EQ(DM->QueryFirstValue(statements.Count, statements.ValueList()), QString::number(ids.size()));
        return ids;
    }
};

TEST_F(PaymentArrivalsTest, ViewsTerritoryAndSelectionNarrowTheRegister)
{
    TArrivalFilter filter = May();
    // The control keeps payments of a known territory of region 46. R1 is the one left, since R5
    // and R6 are in the same district but are a storno and a planned repayment.
    EXPECT_EQ(Ids(filter), QStringList{"R1"});
    // without the OKATO control: the region's two digits and the rows without OKATO
    filter.OkatoControlOff = true;
    filter.OrderField = QStringLiteral("AMOUNT");
    // R2 comes in by its first two digits and R3 by having no OKATO, while R4 begins with 45.
    EXPECT_EQ(Ids(filter), (QStringList{"R1", "R2", "R3"}));
    filter.Descending = true;
    EXPECT_EQ(Ids(filter), (QStringList{"R3", "R2", "R1"}));
    filter.Descending = false;
    // view 9 keeps the storno; no view shows the planned repayment
    filter.View = 9;
    // R3 drops out because its RETREC is 2, while R1 with null and R2 with 0 both remain.
    EXPECT_EQ(Ids(filter), (QStringList{"R1", "R2", "R5"}));
    // The control is still off, so R6 is held back by its RETREC in each view and not by its
    // territory.
    for (int view = 0; view < RegistryViewCount; ++view) {
        filter.View = view;
        EXPECT_FALSE(Ids(filter).contains(QStringLiteral("R6"))) << view;
    }
    filter.View = 1;
    EXPECT_EQ(Ids(filter), QStringList{"R3"});
    // a file criterion "*1" finds names ending in "1" and one character, in any case and territory
    filter = May();
    filter.View = 0;
    filter.OrderField = QStringLiteral("AMOUNT");
    // The criteria below count only while this flag is set.
    filter.SelectionActive = true;
    filter.Selection.FileName = QStringLiteral("*1");
    // R4 is found although it is of region 45: a file criterion lifts the territory condition. The
    // lower-case name of R3 matches too.
    EXPECT_EQ(Ids(filter), (QStringList{"R1", "R3", "R4"}));
    filter.Selection = {};
    // In the OKATO criterion "-1" asks for rows without OKATO. R3 is found even though May() has
    // turned the OKATO control on again.
    filter.Selection.OKATO = QStringLiteral("-1");
    EXPECT_EQ(Ids(filter), QStringList{"R3"});
    filter.Selection = {};
    filter.Selection.INN = QStringLiteral("7701000002");
    // The payer is that of R2, whose 46999 is no known territory, so an INN criterion narrows the
    // register but does not widen it.
    EXPECT_EQ(Ids(filter), QStringList{});   // the territory still holds
    // The sort field becomes part of the statement's text because a column name cannot be bound.
    // Text that is not a known field leaves the statement without an order clause.
    filter.OrderField = QStringLiteral("AMOUNT; drop table B0002");
    EXPECT_EQ(ArrivalStatements(filter).Select.contains(QStringLiteral("order by")), false);

    EXPECT_TRUE(ClearListNote(QStringLiteral("46"), QStringLiteral("май 2020 года"), 2)
                    .endsWith(QStringLiteral(", реестр платежей подлежащих возврату")));
    // Today's date serves for a new row if it lies within the period; otherwise the first day of
    // the period does. So 15 June gives 1 May, and 15 May stays.
    EXPECT_EQ(NewArrivalDate(QDate(2020, 6, 15), QDate(2020, 5, 1), QDate(2020, 5, 31)), QDate(2020, 5, 1));
    EXPECT_EQ(NewArrivalDate(QDate(2020, 5, 15), QDate(2020, 5, 1), QDate(2020, 5, 31)), QDate(2020, 5, 15));
    // a copy repeats the row under an identifier of the database
    ASSERT_TRUE(CopyArrivalRow(QStringLiteral("R1")));
    // The copy gets its own identifier and loses LOADED_FROM, which names the file R1 came from.
    // An unknown identifier copies nothing and returns false.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where INN = '7701000001' and "
                                                 "AMOUNT = 100 and LOADED_FROM is null and ID <> 'R1'")),
              QStringLiteral("1"));
    EXPECT_FALSE(CopyArrivalRow(QStringLiteral("none")));
    // Removes the copy, or R1's payer would appear twice in the May register of other tests.
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where INN = '7701000001' and ID <> 'R1'"));
    // The statements are prepared but not run. An empty error list shows that their syntax, tables
    // and columns agree with the database.
    EXPECT_EQ(Database->PrepareErrors({CertificateUpdateSql(), WrSumsSelect(true, false)}), QStringList());
}

TEST_F(PaymentArrivalsTest, SharesComeFromThePayersAccrualsOfThePeriodAndTerritory)
{
    // The accrual's sums add up to 100, so 50, 10, 20, 10, 10 and 0 become the shares 0.5, 0.1,
    // 0.2, 0.1, 0.1 and 0.
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, OKATO, PDATE, DTURNS, APPTYPE, PQ, PYEAR, "
                                   "AN1, AS1, AN2, AS2, AL3, AS3) values ('G1', '7702000001', '46204000000', "
                                   "'2020-04-20', 1, 1, 1, 2020, 50, 10, 20, 10, 10, 0)"));
    const std::array<double, 6> shares = PaymentShares(QStringLiteral("7702000001"), QStringLiteral("46204"), 2020, 1);
    EXPECT_EQ(shares, (std::array<double, 6>{0.5, 0.1, 0.2, 0.1, 0.1, 0}));
    // A territory or a quarter without accruals gives six zeros, so a zero total must not be
    // divided by.
    EXPECT_EQ(PaymentShares(QStringLiteral("7702000001"), QStringLiteral("45"), 2020, 1), (std::array<double, 6>{}));
    EXPECT_EQ(PaymentShares(QStringLiteral("7702000001"), QString(), 2020, 2), (std::array<double, 6>{}));
}

TEST_F(PaymentArrivalsTest, PayersOfThePeriodBecomeNatureUsersOncePerInn)
{
    // July keeps these payers apart from the payments of the other tests. P1 and P2 share an INN,
    // P3 has an OKATO of no region, and P4's payer is entered in B0002 just below.
    for (const char* row : {
             "'P1', '7703000001', '770301001', 'ООО \"Первое имя\"', '46204000000', '2020-07-01'",
             "'P2', '7703000001', '770301001', 'ООО \"Второе имя\"', '46204000000', '2020-07-02'",
             "'P3', '5203000002', '', 'АО \"Приезжее\"', '99999999999', '2020-07-03'",
             "'P4', '7701000001', '', 'Уже известен', '46204000000', '2020-07-04'",
         })
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, KPP, NAME, OKATO, PDATE, DTURNS) values (") +
                        QString::fromUtf8(row) + QStringLiteral(", 2)"));
    DM->ExecSqlText(QStringLiteral("insert into B0002 (KOD, INN) values ('7701000001', '7701000001')"));
    const TPayerRegistration done = RegisterPayers(QDate(2020, 7, 1), QDate(2020, 7, 31));
    // Of the four payments two give new payers: P2 repeats the INN of P1, and P4 is already known.
    EXPECT_EQ(done.Added, 2);   // the repeated INN counts once
    // A new payer is stored with its INN as KOD. The name comes from the earlier payment, P1.
    const std::vector<QVariantList> first = DM->QueryRows(QStringLiteral(
        "select B.PNAZ, B.KPP, S.NGDU from B0002 B join SPISOKKR S on S.KODP = B.KOD where B.KOD = '7703000001'"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].value(0).toString(), QStringLiteral("ООО \"Первое имя\""));
    // The payer is placed by the district's own code, so OKATO 46204 becomes 46203. The two
    // numberings differ and must not be mixed.
    EXPECT_EQ(first[0].value(2).toString(), QStringLiteral("46203"));
    // an OKATO of no region places the payer by the INN; an empty KPP is stored null
    const std::vector<QVariantList> stranger = DM->QueryRows(QStringLiteral(
        "select B.KPP, S.NGDU, B.OKCM from B0002 B join SPISOKKR S on S.KODP = B.KOD where B.KOD = '5203000002'"));
    ASSERT_EQ(stranger.size(), 1u);
    EXPECT_TRUE(stranger[0].value(0).isNull());
    // 52 is the first two digits of the INN 5203000002.
    EXPECT_EQ(stranger[0].value(1).toString(), QStringLiteral("52"));
    // A known OKATO wins over the INN: the first five digits decide, and the 77 of the INN is
    // ignored.
    EXPECT_EQ(PayerRegion(QStringLiteral("46204999999"), QStringLiteral("7700")), QStringLiteral("46203"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select first 1 NOTE from RIZOZUR_UVURE where TASK = '5004' and "
                                                 "NOTE starting 'Добавлено' order by PDATE desc, PTIME desc")),
              QStringLiteral("Добавлено 2 новых природопользователей"));
    // The payers added by the first run are now known, so repeating the registration adds nobody.
    EXPECT_EQ(RegisterPayers(QDate(2020, 7, 1), QDate(2020, 7, 31)).Added, 0);
}

// The statement sheet in both workbook formats.
class StatementWorkbookTest : public PaymentArrivalsTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // The returned sheet belongs to the book held in the fixture, and the next call replaces that
    // book, so an earlier reference must not be used afterwards. A new file number for each call
    // avoids writing over a file still in use, and the parameter's extension selects the format.
    const TWorksheet& Sheet(const TXlsSheetRows& rows)
    {
        const QString file = folder.filePath(QStringLiteral("statement%1").arg(++files) + QLatin1String(GetParam()));
        EXPECT_TRUE(WriteTestWorkbook(file, rows));
        book = std::make_unique<TWorkbook>();
        book->Open(file);
        return book->ActiveSheet();
    }
    static QStringList Row(const QString& kbk, const QString& amount, const QString& number)
    {
        // The cells keep the positions of the real sheet, with the payer in cells 4 to 6, OKATO in
        // 9, KBK in 10 and the amount in 13. The amount is passed as text to allow a decimal comma
        // or words.
        return {QStringLiteral("Платежное поручение"), QStringLiteral("15.06.2020"), number, QStringLiteral("7704000001"),
                QStringLiteral("770401001"), QStringLiteral("ООО \"Плательщик\""), QStringLiteral("7705000000"),
                QStringLiteral("770501001"), QStringLiteral("46204000000"), kbk, QStringLiteral("Плата за НВОС"),
                QString(), amount};
    }
    static TXlsSheetRows Statement(const QString& code)
    {
        // The code sits in the thirteenth cell of the second row, and a row of column titles
        // follows. Of the five payments two are usable; the others have a KBK of 19 characters, a
        // zero amount and an amount that is not a number.
        QStringList header(13);
        header[12] = code;
        return {QStringList{QStringLiteral("Выписка из сводного реестра")}, header,
                Row(QStringLiteral("КБК"), QStringLiteral("Сумма"), QStringLiteral("Номер")),
                Row(QStringLiteral("10011701010010000180"), QStringLiteral("1500,50"), QStringLiteral("11")),
                Row(QStringLiteral("04811201010016000120"), QStringLiteral("700"), QStringLiteral("12")),
                Row(QStringLiteral("0481120101001600012"), QStringLiteral("800"), QStringLiteral("13")),
                Row(QStringLiteral("04811201010016000120"), QStringLiteral("0"), QStringLiteral("14")),
                Row(QStringLiteral("04811201010016000120"), QStringLiteral("много"), QStringLiteral("15"))};
    }

    QTemporaryDir folder;
    int files = 0;
    std::unique_ptr<TWorkbook> book;
};

TEST_P(StatementWorkbookTest, LinesOfTwentyCharacterKbkAndAnAmountAreImportedOnce)
{
    // The code must match exactly: a trailing space is enough to reject the sheet.
    EXPECT_FALSE(IsStatementSheet(Sheet(Statement(QStringLiteral("0512088 ")))));
    const TWorksheet& sheet = Sheet(Statement(QStringLiteral("0512088")));
    ASSERT_TRUE(IsStatementSheet(sheet));
    // A given KBK keeps its own lines, here the one payment with the unidentified code. Without a
    // KBK both usable lines are returned, and the row of titles is skipped because "КБК" is not 20
    // characters long.
    EXPECT_EQ(ReadStatementLines(sheet, UnidentifiedKbk).size(), 1u);
    std::vector<TStatementLine> lines = ReadStatementLines(sheet, QString());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].DocDate, QDate(2020, 6, 15));
    EXPECT_DOUBLE_EQ(lines[0].Amount, 1500.5);
    EXPECT_EQ(lines[1].DocNumber, QStringLiteral("12"));
    for (TStatementLine& line : lines)
        line.Marked = true;
    // Both formats run against the same database. Rows left by the first would be taken as already
    // imported, and the second would import 0.
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where INN = '7704000001'"));   // the other format's
    DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK, PKIND) values (41, '04811201010016000120', 0)"));
    EXPECT_EQ(ImportStatementLines(lines, true), 2);
    // A repeated import of the same lines recognises them in the register and stores nothing.
    EXPECT_EQ(ImportStatementLines(lines, true), 0);
    // Descending order puts the KBK beginning with "100" first and the one beginning with "048"
    // second.
    const std::vector<QVariantList> rows = DM->QueryRows(
        QStringLiteral("select KBK, RETREC, APPTYPE, DTURNS, REG from PAYMENT_ARRIVAL where INN = :pINN order by KBK desc"),
        {lines[0].Inn});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(1).toInt(), 2);   // a KBK "100..." is to be clarified
    EXPECT_EQ(rows[0].value(2).toInt(), 4);
    EXPECT_EQ(rows[1].value(1).toInt(), 0);
    EXPECT_EQ(rows[1].value(2).toInt(), 4);   // kind 0 of the classifier
    EXPECT_EQ(rows[1].value(3).toInt(), 2);
    EXPECT_EQ(rows[1].value(4).toString(), QStringLiteral("46"));
    // The next format inserts the same ID again, so it has to be free.
    DM->ExecSqlText(QStringLiteral("delete from KLKBK where ID = 41"));
}

INSTANTIATE_TEST_SUITE_P(Formats, StatementWorkbookTest, ::testing::Values(".xls", ".xlsx"));

TEST_F(PaymentArrivalsTest, CertificatesOfAFolderLoadOncePerYearAndOnlyUnderEightCharacterNames)
{
    QTemporaryDir folder;
    // The files are stored in the Windows code page, so the text is converted from Unicode before
    // writing. The file closes when the lambda returns, before the loader opens it.
    const auto write = [&folder](const QString& name, const QString& text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToWin1251(text));
    };
    // The sums use both a decimal comma (1000,5) and a decimal point (100.5), and the loader has
    // to read either.
    const QString line = QStringLiteral("WR1|7705000000|770501001|46204000000|1|04811201010016000120||1000,5|100|0|0|"
                                        "900|90|400|40|300|30|200|20|0|0|0|0|0|0|0|0|0|0|100.5|\r\n");
    // The same line twice gives two certificates under one header; repeated lines within a file
    // are not merged.
    write(QStringLiteral("00000001.WR1"), QStringLiteral("WR|W-1|31.05.2020|01.06.2020|\r\n") + line + line);
    write(QStringLiteral("00000003.WR3"), QStringLiteral("WR1|orphan|\r\n"));
    write(QStringLiteral("abc.WR1"), QStringLiteral("WR|W-2|31.05.2020|01.06.2020|\r\n") + line);
    // "abc.WR1" is left out because its name is not eight characters long, although its contents
    // are well formed.
    EXPECT_EQ(WrFilesInFolder(folder.path()), (QStringList{"00000001.WR1", "00000003.WR3"}));

    int asked = 0;
    // Counts the questions as well as refusing, so the test can tell a file that was declined from
    // one loaded without asking.
    const auto decline = [&asked](const QString&) {
        ++asked;
        return false;
    };
    const QString path = folder.filePath(QStringLiteral("00000001.WR1"));
    EXPECT_EQ(LoadWrFile(path, decline), 2);
    // A WR1 line with no WR header before it is still loaded, though without an identifier or a
    // date of its own.
    EXPECT_EQ(LoadWrFile(folder.filePath(QStringLiteral("00000003.WR3")), decline), 1);
    EXPECT_EQ(asked, 0);
    const std::vector<QVariantList> orphan =
        DM->QueryRows(QStringLiteral("select DATE_OPER, INQ_ID from PAYMENT_WR where INN_ADB = 'orphan'"));
    ASSERT_EQ(orphan.size(), 1u);
    // The missing date is stored as 30 December 1899, the zero of Delphi's date type, and not as
    // null. Code that looks for undated certificates has to expect this value.
    EXPECT_EQ(orphan[0].value(0).toDate(), QDate(1899, 12, 30));
    EXPECT_TRUE(orphan[0].value(1).isNull() || orphan[0].value(1).toString().isEmpty());
    const std::vector<QVariantList> loaded = DM->QueryRows(
        QStringLiteral("select SUM_POST, SUM_OST, MO, DATE_OTCH from PAYMENT_WR where INQ_ID = 'W-1'"));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_DOUBLE_EQ(loaded[0].value(0).toDouble(), 1000.5);
    EXPECT_DOUBLE_EQ(loaded[0].value(1).toDouble(), 100.5);
    // The district's name is not in the file; it is found by the line's OKATO 46204000000.
    EXPECT_EQ(loaded[0].value(2).toString(), QStringLiteral("Балашихинский район"));
    EXPECT_EQ(loaded[0].value(3).toDate(), QDate(2020, 5, 31));
    // the same identifier that year asks; declined, nothing changes
    EXPECT_EQ(LoadWrFile(path, decline), 0);
    EXPECT_EQ(asked, 1);
    // Accepting the reload deletes the rows of the earlier load before storing the new ones, so
    // the count stays at 2 and does not grow to 4.
    EXPECT_EQ(LoadWrFile(path, [](const QString&) { return true; }), 2);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_WR where INQ_ID = 'W-1'")),
              QStringLiteral("2"));
    // in another year it loads without asking
    write(QStringLiteral("00000002.WR2"), QStringLiteral("WR|W-1|31.05.2021|01.06.2021|\r\n") + line);
    // Identity is the identifier together with the year: W-1 of 2021 is a different certificate,
    // and the number of questions stays at 1.
    EXPECT_EQ(LoadWrFile(folder.filePath(QStringLiteral("00000002.WR2")), decline), 1);
    EXPECT_EQ(asked, 1);

    TSelectorRec selection;
    selection.OKATO = QStringLiteral("46204");
    const TAccountStatements statements =
        WrStatements(QDate(2020, 5, 1), QDate(2020, 5, 31), true, selection, QStringLiteral("KBK"), true);
    // The two lines of W-1 from May 2020 are counted. The 2021 load and the undated one fall
    // outside the period.
    EXPECT_EQ(DM->QueryFirstValue(statements.Count, statements.ValueList()), QStringLiteral("2"));
    // Two certificates of 1000.5 make 2001. Both numbers are exact in binary, so a plain
    // comparison is enough.
    EXPECT_EQ(DM->QueryRows(WrSumsSelect(false, true), {QDate(2020, 5, 1), QDate(2020, 5, 31), QStringLiteral("46")})
                  .front()
                  .value(0)
                  .toDouble(),
              2001.0);
}

TEST_F(PaymentArrivalsTest, RegistrationCertificatesListThePeriodsAndTheUndatedPayers)
{
    for (const char* row : {
             "'8800001', 'В периоде', '2020-03-01', '12', 'АБ'",
             "'8800002', 'Прошлый год', '2019-03-01', '13', 'АБ'",
             "'8800003', 'Без даты', null, null, null",
         }) {
        DM->ExecSqlText(QStringLiteral("insert into B0002 (KOD, PNAZ, CERTIFDATE, NCERTIF, SCERTIF) values (") +
                        QString::fromUtf8(row) + QLatin1Char(')'));
        // Takes the code out of the row's own text: the part between the first two quotes, such as
        // 8800001. The payers are placed in district 46203, not in the region 46 itself, which
        // decides the last query below.
        DM->ExecSqlText(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (:pKOD, '46203')"),
                        {QString::fromUtf8(row).section(QLatin1Char('\''), 1, 1)});
    }
    TCertificateQuery query;
    query.Region = QStringLiteral("46");
    query.OnlyRegion = false;
    query.Start = QDate(2020, 1, 1);
    query.End = QDate(2020, 12, 31);
    query.OrderField = QStringLiteral("PNAZ");
    // Holds the query by reference, so each change below applies to the next call. Payers already
    // in the fixture are filtered out by the "88" at the start of the test's own codes.
    const auto names = [&query] {
        const TAccountStatements statements = CertificateStatements(query);
        QStringList list;
        for (const QVariantList& row : DM->QueryRows(statements.Select, statements.ValueList()))
            if (row.value(2).toString().startsWith(QLatin1String("88")))
                list << row.value(0).toString();
        return list;
    };
    // Without a filter the list has the certificates dated within the period and the payers with
    // no date, while the one of 2019 is left out. The names are in alphabetical order.
    EXPECT_EQ(names(), (QStringList{"Без даты", "В периоде"}));
    query.Filter = TCertificateFilter::NotRegistered;
    EXPECT_EQ(names(), QStringList{"Без даты"});
    query.Filter = TCertificateFilter::Registered;
    EXPECT_EQ(names(), QStringList{"В периоде"});
    query.OnlyRegion = true;   // the region itself, not its districts
    EXPECT_EQ(names(), QStringList{});
    // In an edit mask 0 stands for a digit to be typed, so each digit of the year is escaped to
    // make it fixed text. The user fills in the day and month alone.
    EXPECT_EQ(CertificateDateMask(2020), QStringLiteral("00/00/\\2\\0\\2\\0;1; "));
}

}   // namespace
