// The unidentified payments: request files read into requests, notices written against golden
// files, the KBK lines filled from accruals, the notice numbers, the bulk clarification, the
// transfer into the payment ledger and the list's conditions.

#include "FeeFixture.h"
#include "TreasuryRecord.h"

#include "modules/fees/core/payments/NonIdentList.h"
#include "modules/fees/core/payments/NoticeClarification.h"
#include "modules/fees/core/payments/NoticeKbkLines.h"
#include "modules/fees/core/payments/NoticeNumbering.h"
#include "modules/fees/core/payments/NoticeTransfer.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

using namespace feecalc;

namespace {

// Follows a request through its whole life on a test database: a treasury file is loaded into
// PAYMENT_NONIDENT, its KBK lines go to PAYMENT_NIADDITIONAL, a notice file is written from the
// request, the lines and the PAYMENT_ADDREQ requisites, and the notice becomes rows of
// PAYMENT_ARRIVAL. INQ_VT, set on the request when its notice is written, ties those rows to it.
// Tests that need requests insert them with AddRequest, call the core function and read the rows
// back, because the functions keep their marks in the request's own columns.
QString PaymentOrder(const QString& number, const QString& date, const QString& period, const QString& basis,
                     const QString& inqId, const QString& kbk = QStringLiteral("04811201010016000120"))
{
    // Fields are given by their position in the record. The amount in field 4 has a decimal comma,
    // and the load test expects 1200,50 back as 1200.50. Field 41 becomes INQ_ID, by which a
    // repeated order is recognised.
    return Record({{1, QStringLiteral("ZF_PP")}, {2, number}, {3, date}, {4, QStringLiteral("1200,50")},
                   {9, QStringLiteral("7701000002")}, {10, QStringLiteral("770101002")},
                   {11, QStringLiteral("ООО \"Полигон\"")}, {16, QStringLiteral("7702000001")},
                   {17, QStringLiteral("770201001")}, {18, QStringLiteral("УФК")}, {25, QStringLiteral("Плата")},
                   {26, QStringLiteral("01")}, {27, kbk}, {28, QStringLiteral("46204000000")}, {29, basis},
                   {30, period}, {41, inqId}},
                  41);
}

// Writes the lines as Windows-1251 with CRLF, the last line ended too. The function returns void
// because ASSERT_TRUE needs it; a failed open leaves only this function, and the calling test goes
// on.
void WriteFile(const QString& path, const QStringList& lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToWin1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// Holds the inserts and readers the tests share. A default request is complete enough to be
// written as a notice, so a test names only the columns it is about and a refusal can be traced to
// them.
class NonIdentPaymentsTest : public FeeFixture
{
protected:
    // This static function hides the base one, which therefore has to be called by hand, and
    // before Database is used. The added KBK has PKIND 2, from which the load test expects a
    // payment without a basis to get APPTYPE 2.
    static void SetUpTestSuite()
    {
        FeeFixture::SetUpTestSuite();
        Database->Exec(QStringLiteral("insert into KLKBK (ID, KBK, NAME, PKIND) values (902, '04811201010012100120', "
                                      "'Пени', 2)"));
        // Committed, because other transactions cannot see a row that is still uncommitted.
        Database->Transaction().Commit();
    }
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        // The tests count whole tables, so rows left by an earlier test would change their totals.
        for (const char* table : {"PAYMENT_ARRIVAL", "PAYMENT_NONIDENT", "PAYMENT_NIADDITIONAL", "PAYMENT_ADDREQ"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QString::fromLatin1(table));
        ASSERT_TRUE(folder_.isValid());
    }

    // A request ready for its notice, with the columns given over the defaults.
    QString AddRequest(const std::map<QString, QVariant>& columns = {})
    {
        // The defaults fit together: the new amount equals the paid 1500.50, and notice 35 of
        // 31.12.2016 gives the file name 04801V0Z.UFC once the requisites supply the code 04801.
        // Changing a number or date here changes the names and golden files expected below.
        std::map<QString, QVariant> row{
            {QStringLiteral("INN"), QStringLiteral("7701000002")},
            {QStringLiteral("KPP"), QStringLiteral("770101002")},
            {QStringLiteral("NAME"), QStringLiteral("ООО \"Полигон\"")},
            {QStringLiteral("OKATO"), QStringLiteral("46204000000")},
            {QStringLiteral("NMB_PAYORDER"), QStringLiteral("512")},
            {QStringLiteral("PDATE"), QDate(2016, 12, 1)},
            {QStringLiteral("AMOUNT"), 1500.50},
            {QStringLiteral("APPTYPE"), 1},
            {QStringLiteral("PQ"), 3},
            {QStringLiteral("PYEAR"), 2016},
            {QStringLiteral("RETNMB"), QStringLiteral("17")},
            {QStringLiteral("RETDATE"), QDate(2016, 12, 20)},
            {QStringLiteral("NOM_UF"), 35},
            {QStringLiteral("DATE_UF"), QDate(2016, 12, 31)},
            {QStringLiteral("SIGN_DATE"), QDate(2016, 12, 31)},
            {QStringLiteral("OKATO_NEW"), QStringLiteral("46204000000")},
            {QStringLiteral("KBK_NEW"), QStringLiteral("04811201041016000120")},
            {QStringLiteral("AMOUNT_NEW"), 1500.50},
            {QStringLiteral("DTURNS"), 2},
        };
        // A given column replaces its default or is added to the row. To blank a default, pass an
        // empty QString or a null QVariant; leaving the column out keeps the default.
        for (const auto& [name, value] : columns)
            row[name] = value;
        TArrivalRecord record;
        for (const auto& [name, value] : row)
            record.Set(name, value);
        // The new row's identifier is returned; the tests use it both to read the request back and
        // to attach lines to it.
        return InsertTableRecord(QStringLiteral("PAYMENT_NONIDENT"), record, FS.Region);
    }

    // Puts the same amount into AMOUNT and AMOUNT_FACT, and leaves OKATO_FACT unset. IDM is the
    // link to the request, so the request must be inserted first.
    void AddLine(const QString& request, const QString& okato, const QString& kbk, double amount)
    {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_NIADDITIONAL (ID, IDM, OKATO, KBK, AMOUNT, AMOUNT_FACT) "
                                       "values (?, ?, ?, ?, ?, ?)"),
                        {DM->NewId(), request, okato, kbk, amount, amount});
    }

    // Inserts one complete set of requisites and returns it as the core code reads it, by OKATO.
    // FOLDER is the directory the notices are written to, so a test chooses between a real and an
    // absent one. Call it once in a test, as the lookup is by OKATO alone.
    TRowValues Requisites(const QString& folder)
    {
        DM->ExecSqlText(QStringLiteral(
                            "insert into PAYMENT_ADDREQ (OKATO, BUDG_LEVEL, KOD_UBP, NAME_UBP, INN_UBP, KPP_UBP, LS_UBP, "
                            "NAME_GRS, GLAVA_GRS, NAME_UBP_FO, OKPO_FO, DOL_ISP, NAME_ISP, TEL_ISP, DOL_RUK, NAME_RUK, "
                            "KOD_TOFK, NAME_TOFK, INN_TOFK, KPP_TOFK, FOLDER) values ('46000000', 3, '04801', "
                            "'Департамент Росприроднадзора по ЦФО', '7701000010', '770101001', '04481000010', "
                            "'Росприроднадзор', '048', 'Минфин Московской области', '12345678', 'Специалист', "
                            "'Иванова И.И.', '495-000-00-01', 'Руководитель', 'Петров П.П.', '4800', "
                            "'УФК по Московской области', '7702000001', '770201001', ?)"),
                        {folder});
        return RequisitesRow(QStringLiteral("46000000"));
    }

    // The written notice with its identifier in place of "{GUID}", next to the golden file's bytes.
    void ExpectGolden(const QString& request, const QString& name)
    {
        const TRowValues row = RequestRow(request);
        EXPECT_EQ(Text(row, "DOWNLOADED_TO"), name);
        // The identifier is not known beforehand, so it is taken from the request after writing
        // and only its form is checked: upper-case hexadecimal groups of 8-4-4-4-12 without
        // braces.
        const QString guid = Text(row, "INQ_VT");
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                        .match(guid)
                        .hasMatch())
            << guid.toStdString();
        QFile written(folder_.filePath(name)), golden(SourcePath(QStringLiteral("modules/fees/tests/golden/") + name));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly) && golden.open(QIODevice::ReadOnly)) << name.toStdString();
        // Bytes are compared, not decoded text, so a change of encoding or line ends fails as
        // well. The identifier has to be the same in the file and in the row, since the row's
        // value is what replaces the placeholder.
        EXPECT_EQ(written.readAll(), golden.readAll().replace("{GUID}", guid.toLatin1()));
    }

    // Takes the first column of the first row as a number, so it serves max and min as well as
    // count. A null QVariant converts to 0.
    int Count(const QString& sql, const QVariantList& params = {})
    {
        return DM->QueryFirstValue(sql, params).toInt();
    }

    // A new fixture object is made for each test, so each has its own folder, removed with its
    // contents when the object goes.
    QTemporaryDir folder_;
};

// Loads three orders, one with a quarter, one with a year and one with an unreadable quarter, then
// loads the same file again. The bad period is reported but does not keep its order out: all three
// count, and 3 x 1200.50 gives the 3601.50 of the report.
TEST_F(NonIdentPaymentsTest, RequestFilesLoadOncePerYearWithPeriodsAndBasis)
{
    const QString path = folder_.filePath(QStringLiteral("00000001.ZF1"));
    WriteFile(path, {QStringLiteral("FK|TXZF100101|"), Record({{1, QStringLiteral("ZF")}, {3, QStringLiteral("77")},
                                                               {4, QStringLiteral("15.03.2014")}},
                                                              5),
                     PaymentOrder(QStringLiteral("1"), QStringLiteral("10.03.2014"), QStringLiteral("КВ.03.2014"),
                                  QStringLiteral("тп"), QStringLiteral("A1"), QStringLiteral("04811201010012100120")),
                     PaymentOrder(QStringLiteral("2"), QStringLiteral("11.03.2014"), QStringLiteral("ГД.00.2014"),
                                  QString(), QStringLiteral("A2"), QStringLiteral("04811201010012100120")),
                     PaymentOrder(QStringLiteral("3"), QStringLiteral("12.03.2014"), QStringLiteral("КВ.ab.2014"),
                                  QString(), QStringLiteral("A3"))});
    // A2 is known, but only on a request of another year
    AddRequest({{QStringLiteral("INQ_ID"), QStringLiteral("A2")}, {QStringLiteral("PDATE"), QDate(2013, 5, 1)}});
    TRequestLoad load;
    load.Region = QStringLiteral("46");
    const TRequestFileResult first = LoadZF2010(path, 0, load);
    EXPECT_EQ(first.Count, 3);
    EXPECT_TRUE(first.Report.startsWith(QStringLiteral("Файл 00000001.ZF1\r\nзагружено документов 3 на сумму 3601.50")))
        << first.Report.toStdString();
    EXPECT_TRUE(first.Report.contains(QStringLiteral("П/п № 3 ООО \"Полигон\" ОКАТО 46204000000 ИНН 7701000002 КПП "
                                                     "770101002, ошибка в периоде платежа - ")));
    // Number 77 comes from the file's ZF line, while the request added by hand has the default 17,
    // so only the three loaded rows are returned. Ordering by INQ_ID makes them A1, A2, A3.
    const auto rows = DM->QueryRows(QStringLiteral("select INQ_ID, PQ, PYEAR, APPTYPE, RETNMB, RETDATE, LOADED_FROM, "
                                                   "INNP_NEW, AMOUNT, PSTATUS from PAYMENT_NONIDENT where RETNMB = '77' "
                                                   "order by INQ_ID"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][1].toInt(), 3);
    EXPECT_EQ(rows[0][2].toInt(), 2014);
    EXPECT_EQ(rows[0][3].toInt(), 1);   // "тп" whatever the penalty KBK
    // The yearly period of A2 is stored as PQ 5 with no PYEAR. The unreadable quarter of A3 does
    // the reverse: PQ stays null and the year 2014 is kept.
    EXPECT_EQ(rows[1][1].toInt(), 5);
    EXPECT_TRUE(rows[1][2].isNull());
    EXPECT_EQ(rows[1][3].toInt(), 2);   // the penalty's kind in the classifier
    EXPECT_TRUE(rows[2][1].isNull());
    EXPECT_EQ(rows[2][2].toInt(), 2014);
    EXPECT_EQ(rows[0][5].toDate(), QDate(2014, 3, 15));
    EXPECT_EQ(rows[0][6].toString(), QStringLiteral("00000001.ZF1"));
    EXPECT_EQ(rows[0][7].toString(), QStringLiteral("7702000001"));
    EXPECT_DOUBLE_EQ(rows[0][8].toDouble(), 1200.50);
    EXPECT_EQ(rows[0][9].toInt(), 1);

    // All three identifiers now exist on payments of 2014, so the second load adds nothing. The
    // table holds 4 rows: the three loaded and the one of 2013 added by hand.
    const TRequestFileResult second = LoadZF2010(path, 1, load);
    EXPECT_EQ(second.Count, 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PAYMENT_NONIDENT")), 4);
}

// The request number and date that each loaded order carries come from the ZF line above it. A
// file that starts with an order has none to give, so loading throws and no row is left behind.
TEST_F(NonIdentPaymentsTest, APaymentOrderBeforeItsRequestStopsTheFile)
{
    const QString path = folder_.filePath(QStringLiteral("00000002.ZF1"));
    WriteFile(path, {PaymentOrder(QStringLiteral("1"), QStringLiteral("10.03.2014"), QString(), QString(),
                                  QStringLiteral("B1"))});
    EXPECT_THROW(LoadZF2010(path, 0, TRequestLoad{}), EConvertError);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PAYMENT_NONIDENT")), 0);
}

// The name is the five-character code, one character for the day, two for the number, and the
// month as the last character of the extension, all in base 36. Number 35 is 0Z, 36 is 10 and 1295
// is 35 x 36 + 35, or ZZ, the largest that two characters hold. Day 31 is V and month 12 is C.
TEST_F(NonIdentPaymentsTest, FileNamesCountInBase36)
{
    struct Case
    {
        QDate Day;
        int Number;
        const char* Name;
    };
    for (const Case& c : {Case{QDate(2016, 5, 3), 35, "048013" "0Z.UF5"}, Case{QDate(2016, 5, 9), 36, "04801910.UF5"},
                          Case{QDate(2016, 12, 31), 1295, "04801VZZ.UFC"}, Case{QDate(2016, 10, 10), 1, "04801A01.UFA"}})
        EXPECT_EQ(GreateFN(QStringLiteral("04801"), c.Day, c.Number), QString::fromLatin1(c.Name));
}

// Covers the two forms of a notice: one clarified by the request's own new values, and one spread
// over KBK lines. The second is dated in 2017, when the layout's version line changes, and has no
// signing date.
TEST_F(NonIdentPaymentsTest, NoticesMatchTheGoldenFiles)
{
    const TRowValues requisites = Requisites(folder_.path());
    const QString plain = AddRequest();
    ASSERT_EQ(DownloadFile(plain, requisites, QDate(2016, 12, 31), {}), TDownload::Written);
    ExpectGolden(plain, QStringLiteral("04801V0Z.UFC"));

    const QString spread = AddRequest({{QStringLiteral("NOM_UF"), 36}, {QStringLiteral("DATE_UF"), QDate(2017, 1, 1)},
                                       {QStringLiteral("SIGN_DATE"), QVariant()}});
    // The three lines add up to 300.25 + 500.25 + 700 = 1500.50, the request's amount. Their OKATO
    // values have both 8 and 11 characters, so both lengths reach the golden file.
    AddLine(spread, QStringLiteral("46704501"), QStringLiteral("04811201041016000120"), 300.25);
    AddLine(spread, QStringLiteral("46704000"), QStringLiteral("04811201010016000120"), 500.25);
    AddLine(spread, QStringLiteral("46204000000"), QStringLiteral("04811201030016000120"), 700);
    ASSERT_EQ(DownloadFile(spread, requisites, QDate(2017, 1, 1), {}), TDownload::Written);
    ExpectGolden(spread, QStringLiteral("04801110.UF1"));
}

TEST_F(NonIdentPaymentsTest, WritingIsRefusedWithTheReasons)
{
    QStringList missing;
    const QString request = AddRequest({{QStringLiteral("KPP"), QString()}});
    // Empty requisites and an empty KPP each give their own reason, in this order, and the request
    // itself is marked in FPAG_01. The reasons come back through the last argument; the result
    // only says that nothing was written.
    EXPECT_EQ(UnloadRequest(request, {}, QDate(2016, 12, 31), {}, missing), TDownload::NotWritten);
    EXPECT_EQ(missing, (QStringList{QStringLiteral("- реквизиты отправителя и получателя."),
                                    QStringLiteral("- КПП плательщика")}));
    EXPECT_EQ(Text(RequestRow(request), "FPAG_01"), QStringLiteral("1"));

    // a second request of the same number and date, and nothing clarified
    const QString twin = AddRequest({{QStringLiteral("OKATO_NEW"), QString()}, {QStringLiteral("KBK_NEW"), QString()},
                                     {QStringLiteral("INNP_NEW"), QString()}, {QStringLiteral("AMOUNT_NEW"), QVariant()}});
    // The code is present but has three characters, so the complaint must be about its length and
    // not about a missing code. The twin repeats number 35 of 31.12.2016, which the first request
    // already has.
    const TRowValues incomplete{{QStringLiteral("BUDG_LEVEL"), 1}, {QStringLiteral("KOD_UBP"), QStringLiteral("048")},
                                {QStringLiteral("KOD_TOFK"), QStringLiteral("4800")}};
    const QStringList items = CheckForDownload(incomplete, RequestRow(twin));
    EXPECT_TRUE(items.contains(QStringLiteral("- код УБП должен быть пятизначным.")));
    EXPECT_FALSE(items.contains(QStringLiteral("- код УБП.")));
    EXPECT_TRUE(items.contains(QStringLiteral("- номер уведомления не уникальный на указанную дату")));
    EXPECT_TRUE(items.contains(QStringLiteral("- необходимо указать хотя бы один из уточняемых реквизитов")));

    // A missing folder has a result of its own, so a caller can tell it from an incomplete
    // request. INQ_VT must stay empty, because an identifier on the row stands for a notice that
    // was written.
    const TRowValues noFolder = Requisites(folder_.filePath(QStringLiteral("absent")));
    EXPECT_EQ(DownloadFile(request, noFolder, QDate(2016, 12, 31), {}), TDownload::NoFolder);
    EXPECT_EQ(Text(RequestRow(request), "INQ_VT"), QString());
}

// One call meets three cases: a request already written, one lacking its KPP and one that is
// ready. The first two are passed over and marked in FPAG_01, and they do not stop the third. The
// overall result is still Written, so a caller has to look at the marks to learn what was left
// out.
TEST_F(NonIdentPaymentsTest, WritingAllMarksWhatWasWrittenBeforeOrIsIncomplete)
{
    const TRowValues requisites = Requisites(folder_.path());
    const QString before = AddRequest({{QStringLiteral("DOWNLOADED_TO"), QStringLiteral("04801V0Z.UFC")}});
    const QString incomplete = AddRequest({{QStringLiteral("NOM_UF"), 36}, {QStringLiteral("KPP"), QString()}});
    const QString ready = AddRequest({{QStringLiteral("NOM_UF"), 37}});
    int told = 0;
    EXPECT_EQ(UnloadAll({before, incomplete, ready}, requisites, QDate(2016, 12, 31), {}, [&told] { ++told; }),
              TDownload::Written);
    // The callback runs once for each request, written or not, so progress can be counted against
    // the length of the list.
    EXPECT_EQ(told, 3);
    EXPECT_EQ(Text(RequestRow(before), "FPAG_01"), QStringLiteral("1"));
    EXPECT_EQ(Text(RequestRow(before), "DOWNLOADED_TO"), QStringLiteral("04801V0Z.UFC"));
    EXPECT_EQ(Text(RequestRow(incomplete), "FPAG_01"), QStringLiteral("1"));
    // Number 37 is 1 x 36 + 1, so the name has 11 after the day character V.
    EXPECT_EQ(Text(RequestRow(ready), "DOWNLOADED_TO"), QStringLiteral("04801V11.UFC"));
    EXPECT_EQ(Text(RequestRow(ready), "FPAG_01"), QString());
}

TEST_F(NonIdentPaymentsTest, TheNoticeLinesFollowTheLayout)
{
    TRowValues request = RequestRow(AddRequest({{QStringLiteral("AMOUNT_NEW"), 1000.0}}));
    const TRowValues requisites{{QStringLiteral("BUDG_LEVEL"), 3}, {QStringLiteral("KPP_UBP"), QStringLiteral("770101001")}};
    // The empty second argument is the list of KBK lines, so this is a notice clarified by the
    // request's own columns, and it comes to six lines. The lines are built without touching a
    // file or the folder.
    const QStringList lines = NoticeLines(request, {}, requisites, QDate(2016, 12, 31));
    ASSERT_EQ(lines.size(), 6);
    // The date passed in chooses the version line: 31.12.2016 still gives TXUF140101, and the next
    // day gives TXUF170101.
    EXPECT_EQ(lines[0], QStringLiteral("FK|TXUF140101|ТАРВИК|6.0||"));
    EXPECT_EQ(NoticeLines(request, {}, requisites, QDate(2017, 1, 1))[0], QStringLiteral("FK|TXUF170101|ТАРВИК|6.0||"));
    const QStringList uf = lines[3].split(QLatin1Char('|'));
    EXPECT_EQ(uf.size(), 36);   // 35 fields, each followed by "|"
    // The words come from BUDG_LEVEL 3 of the requisites given above.
    EXPECT_EQ(uf[9], QStringLiteral("Местный бюджет"));
    const QStringList clarified = lines[5].split(QLatin1Char('|'));
    EXPECT_EQ(clarified.size(), 14);
    EXPECT_EQ(clarified[4], QString());   // no KPP without lines
    EXPECT_EQ(clarified[5], QString());   // an 11-character OKATO_NEW
    // AMOUNT_NEW is 1000 here, not the paid 1500.50, and it is printed with a point and two
    // decimals.
    EXPECT_EQ(clarified[10], QStringLiteral("1000.00"));
}

TEST_F(NonIdentPaymentsTest, KbkLinesFromAccruals)
{
    // INN, KPP, OKATO, quarter and year repeat the defaults of AddRequest, which is what lets a
    // request find its accruals. The extra columns and values are spliced into the SQL as text, so
    // both must start with a comma and list the same columns in the same order.
    const auto accrual = [](const QString& kbk, double amount, const QString& extra = {}, const QString& values = {}) {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, KPP, OKATO, KBK, AMOUNT, DTURNS, APPTYPE, "
                                       "PQ, PYEAR") +
                            extra + QStringLiteral(") values (?, '7701000002', '770101002', '46204000000', ?, ?, 1, 1, "
                                                   "3, 2016") +
                            values + QLatin1Char(')'),
                        {DM->NewId(), kbk, amount});
    };
    TSetRes rules;
    // the accruals add up to the request's amount within 0.009
    accrual(QStringLiteral("04811201030016000120"), 1000.25);
    // 1000.25 + 500.25 = 1500.50, exactly the default request's amount, so the accruals may be
    // turned into lines.
    accrual(QStringLiteral("04811201010016000120"), 500.25);
    const QString request = AddRequest();
    AddLine(request, QString(), QStringLiteral("typed by hand"), 1);
    TFillResult filled = FillKBKLines(request, rules);
    // Two lines and not three: a successful filling replaces the line typed by hand.
    EXPECT_EQ(filled.Lines, 2);
    EXPECT_FALSE(filled.Failed);
    std::vector<TRowValues> lines = RequestLines(request);
    ASSERT_EQ(lines.size(), 2u);
    // This KBK is expected first although its accrual was inserted second.
    EXPECT_EQ(Text(lines[0], "KBK"), QStringLiteral("04811201010016000120"));
    EXPECT_EQ(Text(lines[0], "OKATO_FACT"), QStringLiteral("46204000000"));
    EXPECT_EQ(Text(RequestRow(request), "FPAG_02"), QStringLiteral("1"));
    EXPECT_TRUE(DistributionMatches(CalcPaymentsSumm(request), 1500.50));

    // a request of another amount: the total does not match and the lines typed before stay
    const QString other = AddRequest({{QStringLiteral("AMOUNT"), 1600.0}});
    AddLine(other, QString(), QStringLiteral("typed by hand"), 1600);
    // The accruals still make 1500.50 against a request of 1600, so the filling fails. Old lines
    // may be removed only when there is something to replace them with, hence the one line that is
    // still there.
    filled = FillKBKLines(other, rules);
    EXPECT_TRUE(filled.Failed);
    EXPECT_EQ(RequestLines(other).size(), 1u);
    // A difference of 0.01 already exceeds the tolerance of 0.009, so amounts one kopeck apart do
    // not match.
    EXPECT_FALSE(DistributionMatches(1600.01, 1600));

    // no accruals at all: the default KBK takes the whole amount
    const QString lonely = AddRequest({{QStringLiteral("INN"), QStringLiteral("7701000009")}});
    // This payer has no accruals, so the default KBK is the only source of a line. FPAG_03 records
    // that the line was made this way, whereas lines from accruals set FPAG_02.
    rules.DefaultKbk = QStringLiteral("04811201041016000120");
    filled = FillKBKLines(lonely, rules);
    EXPECT_TRUE(filled.DefaultLine);
    lines = RequestLines(lonely);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].value(QStringLiteral("AMOUNT")).toDouble(), 1500.50);
    EXPECT_EQ(Text(RequestRow(lonely), "FPAG_03"), QStringLiteral("1"));

    // by environment: an accrual with air and waste parts of the request's amount
    rules.DefaultKbk.clear();
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
    for (const char* row : {"insert into KLKBK (ID, KBK, NAME, PKIND, PTYPE) values (801, '04811201010016000120', "
                            "'air', 0, 1)",
                            "insert into KLKBK (ID, KBK, NAME, PKIND, PTYPE) values (804, '04811201041016000120', "
                            "'waste', 0, 4)"})
        DM->ExecSqlText(QString::fromUtf8(row));
    // The accrual's parts give the lines: AN4 + AS4 = 1000 + 0.25 = 1000.25 for the first and AL3
    // = 500.25 for the second, together the request's 1500.50. The accrual of 900 below shares
    // payer and period but has another total, and must not be taken.
    accrual(QStringLiteral("04811201010016000120"), 1500.50, QStringLiteral(", AN4, AS4, AL3"),
            QStringLiteral(", 1000, 0.25, 500.25"));
    accrual(QStringLiteral("04811201010016000120"), 900, QStringLiteral(", AN4"), QStringLiteral(", 900"));
    const QString byEnvironment = AddRequest();
    filled = FillPayLines(byEnvironment, rules);
    lines = RequestLines(byEnvironment);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Text(lines[0], "KBK"), QStringLiteral("04811201010016000120"));
    EXPECT_DOUBLE_EQ(lines[0].value(QStringLiteral("AMOUNT")).toDouble(), 1000.25);
    EXPECT_DOUBLE_EQ(lines[1].value(QStringLiteral("AMOUNT")).toDouble(), 500.25);
    // SetUp does not empty KLKBK, so these two classifier rows are removed here before they can
    // affect another test.
    DM->ExecSqlText(QStringLiteral("delete from KLKBK where ID in (801, 804)"));

    // no period on the request
    EXPECT_TRUE(FillKBKLines(AddRequest({{QStringLiteral("PQ"), 5}}), rules).NoPeriod);
}

TEST_F(NonIdentPaymentsTest, NoticeNumbersOfADay)
{
    const QDate today(2014, 3, 10);
    const QString request = AddRequest({{QStringLiteral("NOM_UF"), QVariant()}, {QStringLiteral("DATE_UF"), QDate(2014, 3, 1)}});
    // Numbers are counted within one day. The only request so far is dated 1 March, so the 10th
    // starts at 1.
    EXPECT_EQ(NextNoticeNumber(today), 1);
    for (int n = 1; n <= 5; ++n)
        AddRequest({{QStringLiteral("NOM_UF"), n}, {QStringLiteral("DATE_UF"), today}});
    // With 1 to 5 taken, the request gets 6. Its date moves from 1 March to the given day in the
    // same step, since a number means something only together with its date.
    ASSERT_TRUE(AssignNoticeNumber(request, today));
    EXPECT_EQ(Text(RequestRow(request), "NOM_UF"), QStringLiteral("6"));
    EXPECT_EQ(RequestRow(request).value(QStringLiteral("DATE_UF")).toDate(), today);

    const QDate full(2014, 3, 20);
    AddRequest({{QStringLiteral("NOM_UF"), 1295}, {QStringLiteral("DATE_UF"), full}});
    // Number 1295 is ZZ, the last that fits the two characters of a file name. Assigning returns
    // false instead of going on to 1296, and the request keeps the number it had.
    EXPECT_FALSE(AssignNoticeNumber(request, full));
    EXPECT_EQ(Text(RequestRow(request), "NOM_UF"), QStringLiteral("6"));
}

TEST_F(NonIdentPaymentsTest, RenumberingSpreadsADayOverTheRules)
{
    const QDate day(2014, 3, 10);
    for (int n = 1; n <= 7; ++n)
        AddRequest({{QStringLiteral("NOM_UF"), n}, {QStringLiteral("DATE_UF"), day}});
    // Ten numbers are already used on the 12th, so notices moved there have to continue from 11.
    for (int n = 1; n <= 10; ++n)
        AddRequest({{QStringLiteral("NOM_UF"), n}, {QStringLiteral("DATE_UF"), QDate(2014, 3, 12)}});
    std::vector<TRenumberRule> rules;
    rules.push_back(NextRenumberRule(rules, day, QDate(2020, 1, 1)));
    // Each proposal looks at the rules before it: the first takes the day after the 10th, the
    // second the day after that. MAXNMB is the room left on the day, 1295 - 10 = 1285 for the
    // 12th.
    rules.push_back(NextRenumberRule(rules, day, QDate(2020, 1, 1)));
    ASSERT_EQ(rules[0].PDATE, QDate(2014, 3, 11));
    ASSERT_EQ(rules[1].PDATE, QDate(2014, 3, 12));
    EXPECT_EQ(rules[1].MAXNMB, 1285);
    rules[0].NMB = rules[1].NMB = 3;
    std::swap(rules[0], rules[1]);   // sorted by date before they are applied
    // Two rules of three notices move 6 of the 7, and one stays on the 10th. The 11th was empty
    // and gets numbers 1 to 3.
    EXPECT_EQ(Renumber(day, {}, {}, rules), 6);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PAYMENT_NONIDENT where DATE_UF = ?"), {day}), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PAYMENT_NONIDENT where DATE_UF = ?"), {QDate(2014, 3, 11)}), 3);
    EXPECT_EQ(Count(QStringLiteral("select max(NOM_UF) from PAYMENT_NONIDENT where DATE_UF = ?"), {QDate(2014, 3, 11)}),
              3);
    // The condition above 10 leaves out the notices that were on the 12th before. The moved ones
    // run from 11 to 13, so no number there is used twice.
    EXPECT_EQ(Count(QStringLiteral("select min(NOM_UF) from PAYMENT_NONIDENT where DATE_UF = ? and NOM_UF > 10"),
                    {QDate(2014, 3, 12)}),
              11);
    EXPECT_EQ(Count(QStringLiteral("select max(NOM_UF) from PAYMENT_NONIDENT where DATE_UF = ?"), {QDate(2014, 3, 12)}),
              13);
    EXPECT_EQ(RenumberQuestion(day, 2, {}),
              QStringLiteral("Произвести разбивку и ренумерацию всех уведомлений с 2 за 10.03.2014"));
}

TEST_F(NonIdentPaymentsTest, ClarificationByDistinctValues)
{
    const QString a1 = AddRequest({{QStringLiteral("KBK"), QStringLiteral("A")}});
    const QString a2 = AddRequest({{QStringLiteral("KBK"), QStringLiteral("A")},
                                   {QStringLiteral("DOWNLOADED_TO"), QStringLiteral("04801V0Z.UFC")}});
    const QString b = AddRequest({{QStringLiteral("KBK"), QStringLiteral("B")}});
    const std::vector<TListedRequest> listed{{a1, QStringLiteral("A"), QString()},
                                             {a2, QStringLiteral("A"), QStringLiteral("04801V0Z.UFC")},
                                             {b, QStringLiteral("B"), QString()}};
    // Each value appears once, however many requests share it, because the user enters one
    // replacement for each old value.
    EXPECT_EQ(DistinctValues(listed), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // The first entry of the list of requisites is the KBK, whose replacement is stored in
    // KBK_NEW.
    const TClarifiedRequisite& kbk = ClarifiedRequisites().front();
    // unticked "уточнять выгруженные": the written request is left alone
    EXPECT_EQ(ClarifyRequisite(kbk, listed, {{QStringLiteral("A"), QStringLiteral("NEW")}, {QStringLiteral("B"), {}}},
                               false),
              QStringList{a1});
    EXPECT_EQ(ClarifyRequisite(kbk, listed, {{QStringLiteral("A"), QStringLiteral("NEW")}}, true), (QStringList{a1, a2}));
    EXPECT_EQ(Text(RequestRow(a2), "KBK_NEW"), QStringLiteral("NEW"));
    // The file name is cleared because the written notice no longer agrees with the request.
    // UnloadAll passes over requests that still have a name, so without this the corrected notice
    // would not be written again.
    EXPECT_EQ(Text(RequestRow(a2), "DOWNLOADED_TO"), QString());
    // Request b keeps the default KBK_NEW after both calls: the first gave no replacement for its
    // value and the second did not mention it.
    EXPECT_EQ(Text(RequestRow(b), "KBK_NEW"), QStringLiteral("04811201041016000120"));
}

// Goes through the transfer settings, the first member of the last argument: 0 writes the file
// only, 1 also adds ledger rows on writing, 3 replaces rows that are already there. The second
// member leaves the status out of the rows.
TEST_F(NonIdentPaymentsTest, TransferIntoTheLedger)
{
    const TRowValues requisites = Requisites(folder_.path());
    // INQ_VT is read from the request on each call, so after a second writing the count is for the
    // new identifier, not the old.
    const auto ledgerRows = [this](const QString& request) {
        return Count(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where INQ_ID = ?"),
                     {Text(RequestRow(request), "INQ_VT")});
    };
    // 0: written only
    const QString onCommand = AddRequest();
    ASSERT_EQ(DownloadFile(onCommand, requisites, QDate(2016, 12, 31), {0, false}), TDownload::Written);
    EXPECT_EQ(ledgerRows(onCommand), 0);
    // CreateVT returns 0 when the rows are added, 2 when the ledger already has this notice, and 1
    // for a request whose notice was not written and so has no identifier to store.
    EXPECT_EQ(CreateVT(onCommand, {0, false}), 0);
    EXPECT_EQ(CreateVT(onCommand, {0, false}), 2);
    EXPECT_EQ(CreateVT(AddRequest(), {0, false}), 1);

    // 1: on writing; three lines give three rows of the notice
    const QString spread = AddRequest({{QStringLiteral("NOM_UF"), 36}});
    AddLine(spread, QStringLiteral("46704501"), QStringLiteral("04811201041016000120"), 300.25);
    AddLine(spread, QStringLiteral("46704000"), QStringLiteral("04811201010016000120"), 500.25);
    AddLine(spread, QStringLiteral("46204000000"), QStringLiteral("04811201030016000120"), 700);
    ASSERT_EQ(DownloadFile(spread, requisites, QDate(2016, 12, 31), {1, false}), TDownload::Written);
    EXPECT_EQ(ledgerRows(spread), 3);
    // Ordered by KBK, the first row comes from the 500.25 line, though it was added second.
    const auto row = DM->QueryRows(QStringLiteral("select RETREC, APPOINTMENT, PDATE, KBK, ZF_DATE, DTURNS from "
                                                  "PAYMENT_ARRIVAL where INQ_ID = ? order by KBK"),
                                   {Text(RequestRow(spread), "INQ_VT")});
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0][0].toInt(), 2);
    EXPECT_TRUE(row[0][1].toString().startsWith(
        QStringLiteral("Уточнение платежа от 01.12.2016 № 512. Уведомление № 36 от 31.12.2016 ")));
    // The ledger row is dated by the notice, 31.12.2016, and not by the payment of 01.12.2016.
    // ZF_DATE is the request's RETDATE and DTURNS is the same as on the request.
    EXPECT_EQ(row[0][2].toDate(), QDate(2016, 12, 31));
    EXPECT_EQ(row[0][4].toDate(), QDate(2016, 12, 20));
    EXPECT_EQ(row[0][5].toInt(), 2);

    // 3: a second transfer replaces the first
    EXPECT_EQ(CreateVT(spread, {3, false}), 0);
    EXPECT_EQ(ledgerRows(spread), 3);

    // written again: the rows follow the new identifier, none is left under the old one
    const QString old = Text(RequestRow(spread), "INQ_VT");
    DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set DOWNLOADED_TO = null where ID = ?"), {spread});
    ASSERT_EQ(DownloadFile(spread, requisites, QDate(2016, 12, 31), {3, false}), TDownload::Written);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where INQ_ID = ?"), {old}), 0);
    EXPECT_EQ(ledgerRows(spread), 3);

    // NoSetStatus02: no status
    const QString unmarked = AddRequest({{QStringLiteral("NOM_UF"), 40}});
    ASSERT_EQ(DownloadFile(unmarked, requisites, QDate(2016, 12, 31), {1, true}), TDownload::Written);
    // The request has no KBK lines, so its notice makes a single row, and RETREC is null where the
    // rows above had 2.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where INQ_ID = ? and RETREC is null"),
                    {Text(RequestRow(unmarked), "INQ_VT")}),
              1);
    // Code 2 is the one CreateVT gave for the repeated transfer. Only the first 30 characters are
    // compared.
    EXPECT_EQ(CreateVTMessage(2).left(30), QStringLiteral("Такое уведомление уже есть в б"));
}

TEST_F(NonIdentPaymentsTest, LostPeriodsReachTheLedgerRowsOfTheSameOrder)
{
    AddRequest({{QStringLiteral("PQ"), 2}, {QStringLiteral("PYEAR"), 2016}});
    // The ledger row has the request's INN, KPP and order number but no period, so PQ and PYEAR
    // can only come from the request, which gives 2 and 2016.
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, KPP, NMB_PAYORDER, DTURNS) values (?, "
                                   "'7701000002', '770101002', '512', 2)"),
                    {DM->NewId()});
    EXPECT_EQ(SetLostPeriods(QStringLiteral("462"), false, QDate(2016, 12, 1), QDate(2016, 12, 31)), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where PQ = 2 and PYEAR = 2016")), 1);
    // The ledger's one row has its period by now, so nothing is left to fill.
    EXPECT_EQ(SetLostPeriods(QString(), true, QDate(2016, 12, 1), QDate(2016, 12, 31)), 0);
}

TEST_F(NonIdentPaymentsTest, TheListNarrowsButTheClearingKeepsToThePeriodAndSelection)
{
    // The two requests differ in KBK, notice number and payer, so each filter below can tell them
    // apart while both fall into the same period.
    const QString withKbk = AddRequest({{QStringLiteral("KBK"), QStringLiteral("04811201010016000120")}});
    const QString without = AddRequest({{QStringLiteral("KBK"), QString()}, {QStringLiteral("NOM_UF"), 1300},
                                        {QStringLiteral("INN"), QStringLiteral("7701000099")}});
    TNonIdentFilter filter;
    filter.First = QDate(2016, 12, 1);
    filter.Last = QDate(2016, 12, 31);
    filter.SelectionActive = true;
    // In the selection, -1 asks for requests with no KBK at all. An empty string, set further
    // down, means no condition on the KBK.
    filter.Selection.KBK = QStringLiteral("-1");
    // The statement's text and its bound values are made together and have to be run together. The
    // first selected column is the request's identifier.
    const auto ids = [](const TAccountStatements& statements) {
        QStringList list;
        for (const QVariantList& row : DM->QueryRows(statements.Select, statements.ValueList()))
            list << row[0].toString();
        return list;
    };
    EXPECT_EQ(ids(NonIdentStatements(filter)), QStringList{without});
    filter.Selection.KBK.clear();
    filter.Selection.Notices = 3;
    filter.Status = 3;   // the payer is not a nature user
    // The sort field is more than a column name here. The select must still run and return the
    // same single request.
    filter.OrderField = QStringLiteral("NOM_UF; drop table X");
    EXPECT_EQ(ids(NonIdentStatements(filter)), QStringList{without});
    EXPECT_EQ(NonIdentCaption(filter, QStringLiteral("декабрь 2016 г.")),
              QStringLiteral("Администрирование невыясненных платежей за декабрь 2016 г. по дате платежа"));
    // The same filter listed only one request, yet both are gone after this statement. Conditions
    // that narrow the list do not all limit the clearing, so the rows on screen are no measure of
    // what will be deleted.
    const TAccountStatements clear = NonIdentClearStatement(filter);
    DM->ExecSqlText(clear.Select, clear.ValueList());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PAYMENT_NONIDENT where ID in (?, ?)"), {withKbk, without}), 0);
}

}   // namespace
