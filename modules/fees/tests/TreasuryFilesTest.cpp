// The treasury files loaded into the payment ledger, each kind from fixture files written here from
// its layout: fixed-width orders of 2003 and 2005, statements of 2009 to 2019, notices, refund and
// revision files, statements of the administrator's account, refund requests, XML payment orders
// and notices and the CSV register; the duplicate test of a second load and of the previous year.

#include "FeeFixture.h"
#include "TreasuryRecord.h"

#include "modules/fees/core/payments/ArrivalExport.h"
#include "modules/fees/core/payments/ArrivalWriter.h"
#include "modules/fees/core/payments/ClarificationNotices.h"
#include "modules/fees/core/payments/FixedWidthPayments.h"
#include "modules/fees/core/payments/PaymentOrderFiles.h"
#include "modules/fees/core/payments/RefundFiles.h"
#include "modules/fees/core/payments/StatementPayments.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

using namespace feecalc;

namespace {

// Each text at its position (from 1), blanks between.
QString FixedLine(std::initializer_list<std::pair<int, QString>> fields)
{
    QString line;
    for (const auto& [from, text] : fields) {
        if (line.size() < from - 1 + text.size())
            line = line.leftJustified(from - 1 + text.size(), QLatin1Char(' '));
        line.replace(from - 1, text.size(), text);
    }
    return line;
}

class TreasuryFilesTest : public FeeFixture
{
protected:
    static void SetUpTestSuite()
    {
        FeeFixture::SetUpTestSuite();
        Database->Exec(QStringLiteral("insert into KLKBK (ID, KBK, NAME, PKIND) values (901, '04811201010012100999', "
                                      "'Пени', 2)"));
        Database->Transaction().Commit();
    }
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_NONIDENT"));
        rows_ = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        rows_->SetTablename(QStringLiteral("PAYMENT_ARRIVAL"));
        rows_->AutoGen = true;
        rows_->SelectSQL().SetText(QStringLiteral("select * from PAYMENT_ARRIVAL where 1 = 0"));
        rows_->Open();
        writer_ = std::make_unique<TArrivalWriter>(rows_.get());
        writer_->PeriodStart = QDate(2020, 6, 1);
        writer_->PeriodEnd = QDate(2020, 6, 30);
        writer_->LoadInProgress = true;
        load.Rows = rows_.get();
        load.Region = FS.Region;
        load.LogPath = folder_.filePath(QStringLiteral("payments_load_error.log"));
        load.Today = [] { return QDate(2020, 6, 15); };
    }
    void TearDown() override
    {
        writer_.reset();
        rows_.reset();
    }

    QString Write(const QString& name, const QStringList& lines, bool oem = false)
    {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            file.write((oem ? ToCp866(line) : ToWin1251(line)) + "\r\n");
        return path;
    }
    QString WriteBytes(const QString& name, const QString& text)
    {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }
    static int Count(const QString& where = QStringLiteral("1 = 1"))
    {
        return DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where ") + where).toInt();
    }
    // A column of the row with the identifier (the first when several) as the database writes it.
    static QString Column(const QString& inqId, const QString& column)
    {
        return DM->QueryFirstValue(QStringLiteral("select first 1 cast(") + column +
                                       QStringLiteral(" as varchar(500)) from PAYMENT_ARRIVAL where INQ_ID = :pID order by ID"),
                                   {inqId});
    }

    QString Folder() const { return folder_.path(); }

    TTreasuryLoad load;

private:
    QTemporaryDir folder_;
    std::unique_ptr<TkvIBDataSet> rows_;
    std::unique_ptr<TArrivalWriter> writer_;
};

// ---- fixed width ----

QString Register2003(const QString& inqId, const QString& kbk, const QString& period, const QString& amount)
{
    return FixedLine({{1, inqId},
                      {17, QStringLiteral("20200610")},
                      {33, QStringLiteral("123")},
                      {44, QStringLiteral("01")},
                      {46, QStringLiteral("7701000001")},
                      {58, QStringLiteral("770101001")},
                      {67, QStringLiteral("АО Демохимзавод")},
                      {506, kbk},
                      {526, QStringLiteral("46204000000")},
                      {539, period},
                      {576, QStringLiteral("Плата за выбросы")},
                      {786, amount}});
}

TEST_F(TreasuryFilesTest, FixedWidthFilesOf2003And2005)
{
    const QString register2003 =
        Write(QStringLiteral("V00610.TXT"),
              {Register2003(QStringLiteral("A000000000000001"), QStringLiteral("04811201010012100999"),
                            QStringLiteral("КВ.03.2006"), QStringLiteral("000000001234.56")),
               Register2003(QStringLiteral("A000000000000002"), QString(), QStringLiteral("ГД.00.2006"),
                            QStringLiteral("000000000100.00")),
               Register2003(QStringLiteral("A000000000000003"), QStringLiteral("04811201010016000120"),
                            QStringLiteral("КВ.01.2006"), QString())},
              true);
    LoadPayments(register2003, load);
    // the blank KBK is skipped; the empty amount loads without AMOUNT and leaves its error in the log
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Column(QStringLiteral("A000000000000001"), QStringLiteral("AMOUNT")), QStringLiteral("1234.56"));
    EXPECT_EQ(Column(QStringLiteral("A000000000000001"), QStringLiteral("PQ")), QStringLiteral("3"));
    EXPECT_EQ(Column(QStringLiteral("A000000000000001"), QStringLiteral("PYEAR")), QStringLiteral("2006"));
    EXPECT_EQ(Column(QStringLiteral("A000000000000001"), QStringLiteral("APPTYPE")), QStringLiteral("2"));
    EXPECT_EQ(Column(QStringLiteral("A000000000000001"), QStringLiteral("NAME")).trimmed(),
              QStringLiteral("АО Демохимзавод"));
    EXPECT_EQ(Column(QStringLiteral("A000000000000003"), QStringLiteral("AMOUNT")), QString());
    const QStringList log = ReadTreasuryLines(load.LogPath);
    EXPECT_EQ(log.value(0), QString(40, QLatin1Char('=')));
    EXPECT_TRUE(log.value(1).endsWith(QStringLiteral(" загрузка файла ") + register2003));
    EXPECT_TRUE(log.value(2).startsWith(QStringLiteral("П/п № 123 АО Демохимзавод ОКАТО 46204000000 ИНН 7701000001 "
                                                       "КПП 770101001, ошибка в сумме платежа - ")));

    // a second load adds nothing; with the blank KBK allowed that line comes in, with a blank KBK
    LoadPayments(register2003, load);
    EXPECT_EQ(Count(), 2);
    load.LoadEmptyKbk = true;
    LoadPayments(register2003, load);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Column(QStringLiteral("A000000000000002"), QStringLiteral("PQ")), QStringLiteral("5"));

    // 2005: three header lines; a 180 KBK is skipped and the next line still loads
    auto line2005 = [](const QString& inqId, const QString& kbk, const QString& basis) {
        return FixedLine({{1, inqId},
                          {17, QStringLiteral("045")},
                          {20, QStringLiteral("20200611")},
                          {31, QStringLiteral("000000000500.00")},
                          {68, QStringLiteral("7701000002  ")},
                          {89, QStringLiteral("ООО Полигон")},
                          {900, kbk},
                          {920, QStringLiteral("46204000000")},
                          {931, basis},
                          {933, QStringLiteral("КВ.02.2020")},
                          {970, QStringLiteral("Плата")}});
    };
    const QString settlement = Write(
        QStringLiteral("00000001.D01"),
        {QStringLiteral("header"), QStringLiteral("header"), QStringLiteral("header"),
         line2005(QStringLiteral("B000000000000001"), QStringLiteral("18011701010010000180"), QStringLiteral("ТП")),
         line2005(QStringLiteral("B000000000000002"), QStringLiteral("04811201010012100999"), QStringLiteral("ТП"))});
    LoadNewPayments(settlement, load);
    EXPECT_EQ(Count(QStringLiteral("INQ_ID starting with 'B'")), 1);
    EXPECT_EQ(Column(QStringLiteral("B000000000000002"), QStringLiteral("INN")), QStringLiteral("7701000002"));
    EXPECT_EQ(Column(QStringLiteral("B000000000000002"), QStringLiteral("APPTYPE")), QStringLiteral("1"));
    EXPECT_EQ(Column(QStringLiteral("B000000000000002"), QStringLiteral("APPOINTMENT")),
              QStringLiteral("ТПКВ.02.2020\r\nПлата"));
    load.LoadKbk180 = true;
    LoadNewPayments(settlement, load);
    EXPECT_EQ(Count(QStringLiteral("INQ_ID starting with 'B'")), 2);
}

// A text repeated to fill its span exactly, so that a span read one character off shows.
QString Spanning(const QString& text, int length)
{
    return text.repeated(length / text.size() + 1).left(length);
}

// Each field of a record at its own span, every one different and filling it, the gaps between
// them '#': a field read from a neighbour's span, or one character too long or short, differs.
QString EveryField(std::initializer_list<std::pair<int, QString>> fields)
{
    QString line = FixedLine(fields);
    QString filled(line.size(), QLatin1Char('#'));
    for (const auto& [from, text] : fields)
        filled.replace(from - 1, text.size(), text);
    return filled;
}

TEST_F(TreasuryFilesTest, FixedWidthFieldsComeFromTheirOwnSpans)
{
    const QString name2003 = Spanning(QStringLiteral("ОАО Северный химический комбинат "), 160);
    const QString recipient2003 = Spanning(QStringLiteral("УФК по г. Москве "), 160);
    const QString purpose2003 = Spanning(QStringLiteral("Плата за выбросы в атмосферу "), 210);
    LoadPayments(Write(QStringLiteral("V00617.TXT"),
                       {EveryField({{1, QStringLiteral("R2003ORDER000017")},
                                    {17, QStringLiteral("20200617")},
                                    {33, QStringLiteral("417")},
                                    {44, QStringLiteral("08")},
                                    {46, QStringLiteral("770112345678")},
                                    {58, QStringLiteral("770201001")},
                                    {67, name2003},
                                    {227, QStringLiteral("40702810400000012345")},
                                    {247, QStringLiteral("044525225")},
                                    {256, QStringLiteral("30101810400000000225")},
                                    {276, QStringLiteral("772800112233")},
                                    {288, QStringLiteral("772801001")},
                                    {297, recipient2003},
                                    {457, QStringLiteral("40101810800000010041")},
                                    {477, QStringLiteral("044583001")},
                                    {486, QStringLiteral("30101810000000000999")},
                                    {506, QStringLiteral("04811201010013000120")},
                                    {526, QStringLiteral("45286575000")},
                                    {539, QStringLiteral("КВ.04.2006")},
                                    {576, purpose2003},
                                    {786, QStringLiteral("000000012345.67")}})},
                       true),
                 load);
    const QString name2005 = Spanning(QStringLiteral("ООО «Полигон» "), 160);
    const QString recipient2005 = Spanning(QStringLiteral("УФК по Московской области "), 160);
    const QString purpose2005 = Spanning(QStringLiteral("Плата за размещение отходов "), 210);
    LoadNewPayments(Write(QStringLiteral("00000002.D01"),
                          {QStringLiteral("header"), QStringLiteral("header"), QStringLiteral("header"),
                           EveryField({{1, QStringLiteral("S2005ORDER000042")},
                                       {17, QStringLiteral("318")},
                                       {20, QStringLiteral("20200623")},
                                       {31, QStringLiteral("000000000987.65")},
                                       {66, QStringLiteral("14")},
                                       {68, QStringLiteral("502700998877")},
                                       {80, QStringLiteral("502701001")},
                                       {89, name2005},
                                       {409, QStringLiteral("40702810900000054321")},
                                       {429, QStringLiteral("044525187")},
                                       {438, QStringLiteral("30101810700000000187")},
                                       {458, QStringLiteral("502400445566")},
                                       {470, QStringLiteral("502401001")},
                                       {479, recipient2005},
                                       {799, QStringLiteral("044583002")},
                                       {808, QStringLiteral("40101810600000010102")},
                                       {828, QStringLiteral("30101810000000000444")},
                                       {900, QStringLiteral("04811201010012000120")},
                                       {920, QStringLiteral("46204501000")},
                                       {931, QStringLiteral("ПН")},
                                       {933, QStringLiteral("ГД.00.2007")},
                                       {970, purpose2005}})}),
                    load);
    const struct { const char* inqId; const char* column; QString value; } cases[] = {
        {"R2003ORDER000017", "PDATE", QStringLiteral("2020-06-17")},
        {"R2003ORDER000017", "NMB_PAYORDER", QStringLiteral("417")},
        {"R2003ORDER000017", "PSTATUS", QStringLiteral("8")},
        {"R2003ORDER000017", "INN", QStringLiteral("770112345678")},
        {"R2003ORDER000017", "KPP", QStringLiteral("770201001")},
        {"R2003ORDER000017", "NAME", name2003},
        {"R2003ORDER000017", "ACOUNT", QStringLiteral("40702810400000012345")},
        {"R2003ORDER000017", "BIK", QStringLiteral("044525225")},
        {"R2003ORDER000017", "AKCOUNT", QStringLiteral("30101810400000000225")},
        {"R2003ORDER000017", "INNP", QStringLiteral("772800112233")},
        {"R2003ORDER000017", "KPPP", QStringLiteral("772801001")},
        {"R2003ORDER000017", "NAMEP", recipient2003},
        {"R2003ORDER000017", "ACOUNTP", QStringLiteral("40101810800000010041")},
        {"R2003ORDER000017", "BIKP", QStringLiteral("044583001")},
        {"R2003ORDER000017", "AKCOUNTP", QStringLiteral("30101810000000000999")},
        {"R2003ORDER000017", "KBK", QStringLiteral("04811201010013000120")},
        {"R2003ORDER000017", "APPTYPE", QStringLiteral("3")},   // the KBK's fourteenth character
        {"R2003ORDER000017", "OKATO", QStringLiteral("45286575000")},
        {"R2003ORDER000017", "PQ", QStringLiteral("4")},        // "КВ", characters 4-5
        {"R2003ORDER000017", "PYEAR", QStringLiteral("2006")},  // characters 7-10
        {"R2003ORDER000017", "APPOINTMENT", purpose2003},
        {"R2003ORDER000017", "AMOUNT", QStringLiteral("12345.67")},   // 000000012345 + 67 / 100
        {"S2005ORDER000042", "NMB_PAYORDER", QStringLiteral("318")},
        {"S2005ORDER000042", "PDATE", QStringLiteral("2020-06-23")},
        {"S2005ORDER000042", "AMOUNT", QStringLiteral("987.65")},
        {"S2005ORDER000042", "PSTATUS", QStringLiteral("14")},
        {"S2005ORDER000042", "INN", QStringLiteral("502700998877")},
        {"S2005ORDER000042", "KPP", QStringLiteral("502701001")},
        {"S2005ORDER000042", "NAME", name2005},
        {"S2005ORDER000042", "ACOUNT", QStringLiteral("40702810900000054321")},
        {"S2005ORDER000042", "BIK", QStringLiteral("044525187")},
        {"S2005ORDER000042", "AKCOUNT", QStringLiteral("30101810700000000187")},
        {"S2005ORDER000042", "INNP", QStringLiteral("502400445566")},
        {"S2005ORDER000042", "KPPP", QStringLiteral("502401001")},
        {"S2005ORDER000042", "NAMEP", recipient2005},
        {"S2005ORDER000042", "BIKP", QStringLiteral("044583002")},
        {"S2005ORDER000042", "ACOUNTP", QStringLiteral("40101810600000010102")},
        {"S2005ORDER000042", "AKCOUNTP", QStringLiteral("30101810000000000444")},
        {"S2005ORDER000042", "KBK", QStringLiteral("04811201010012000120")},
        {"S2005ORDER000042", "APPTYPE", QStringLiteral("2")},   // basis "ПН": the KBK's digit
        {"S2005ORDER000042", "OKATO", QStringLiteral("46204501000")},
        {"S2005ORDER000042", "PQ", QStringLiteral("5")},        // not "КВ"
        {"S2005ORDER000042", "PYEAR", QStringLiteral("2007")},
        {"S2005ORDER000042", "APPOINTMENT", QStringLiteral("ПНГД.00.2007\r\n") + purpose2005},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Column(QLatin1String(c.inqId), QLatin1String(c.column)), c.value) << c.inqId << ' ' << c.column;
}

TEST_F(TreasuryFilesTest, ARowKnownOnlyInThePreviousYearLoadsAgain)
{
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INQ_ID, PDATE) values ('OLD', 'A000000000000001', "
                                   "'2019-12-31')"));
    LoadPayments(Write(QStringLiteral("V00610.TXT"),
                       {Register2003(QStringLiteral("A000000000000001"), QStringLiteral("04811201010016000120"),
                                     QStringLiteral("КВ.02.2020"), QStringLiteral("000000000001.00"))},
                       true),
                 load);
    EXPECT_EQ(Count(QStringLiteral("INQ_ID = 'A000000000000001'")), 2);
    // without the history kept the log stays as it was
    load.SaveLog = false;
    const QStringList before = ReadTreasuryLines(load.LogPath);
    LoadPayments(Write(QStringLiteral("V00611.TXT"), {}, true), load);
    EXPECT_EQ(ReadTreasuryLines(load.LogPath), before);
}

// ---- statements ----

QString Bdpd2010(const QString& inqId, const QString& okato, const QString& period, const QString& amount)
{
    return Record({{1, QStringLiteral("BDPD")},
                   {2, QStringLiteral("77")},
                   {3, QStringLiteral("10.06.2020")},
                   {4, amount},
                   {9, QStringLiteral("7701000001")},
                   {10, QStringLiteral("770101001")},
                   {11, QStringLiteral("АО Демохимзавод")},
                   {26, QStringLiteral("Плата за НВОС")},
                   {27, QStringLiteral("01")},
                   {28, QStringLiteral("04811201010012100999")},
                   {29, okato},
                   {31, period},
                   {42, inqId}},
                  42);
}

TEST_F(TreasuryFilesTest, StatementsOf2010ListBadTerritoriesAndPeriodErrors)
{
    const QString path =
        Write(QStringLiteral("00000001.BD1"),
              {Record({{1, QStringLiteral("BD")}, {6, QStringLiteral("3")}, {7, QStringLiteral("350.00")}}, 8),
               Bdpd2010(QStringLiteral("S1"), QStringLiteral("00"), QStringLiteral("КВ.02.2020"), QStringLiteral("100")),
               Bdpd2010(QStringLiteral("S2"), QStringLiteral("46204000000"), QStringLiteral("КВ.00.2011"),
                        QStringLiteral("200,5")),
               Bdpd2010(QStringLiteral("S3"), QStringLiteral("46204000000"), QStringLiteral("ГД.00.2019"),
                        QStringLiteral("50")),
               Record({{1, QStringLiteral("BDPDST")}, {6, QStringLiteral("46204501000")}}, 6)});
    const QString crlf = QStringLiteral("\r\n");
    EXPECT_EQ(Load2010Payments(path, 44, load),
              QStringLiteral("Файл 00000001.BD1, количество документов 3 на сумму 350.00") + crlf +
                  QStringLiteral("загружено документов 3 на сумму 350.50") + crlf + OktmoHeading + crlf +
                  QStringLiteral("П/п № 77 АО Демохимзавод ОКАТО/ОКТМО 00 ИНН 7701000001 КПП 770101001 на сумму 100") +
                  crlf +
                  QStringLiteral("П/п № 77 АО Демохимзавод ОКАТО/ОКТМО 46204000000 ИНН 7701000001 КПП 770101001") +
                  Field107Error + crlf);
    EXPECT_EQ(Column(QStringLiteral("S1"), QStringLiteral("OKATO")), QStringLiteral("00"));
    EXPECT_EQ(Column(QStringLiteral("S1"), QStringLiteral("APPTYPE")), QStringLiteral("2"));
    EXPECT_EQ(Column(QStringLiteral("S1"), QStringLiteral("REG")), QStringLiteral("46"));
    EXPECT_EQ(Column(QStringLiteral("S1"), QStringLiteral("LOADED_FROM")), QStringLiteral("00000001.BD1"));
    EXPECT_EQ(Column(QStringLiteral("S2"), QStringLiteral("PQ")), QString());
    EXPECT_EQ(Column(QStringLiteral("S2"), QStringLiteral("PYEAR")), QStringLiteral("2011"));
    EXPECT_EQ(Column(QStringLiteral("S3"), QStringLiteral("PQ")), QStringLiteral("5"));
    EXPECT_EQ(Column(QStringLiteral("S3"), QStringLiteral("PYEAR")), QStringLiteral("2020"));
    // the sub-record gives the document before it its territory
    EXPECT_EQ(Column(QStringLiteral("S3"), QStringLiteral("OKATO")), QStringLiteral("46204501000"));

    EXPECT_TRUE(Load2010Payments(path, 44, load).contains(QStringLiteral("загружено документов 0 на сумму 0.00\r\n"
                                                                         "Загрузка окончена\r\n")));
    EXPECT_EQ(Count(), 3);
}

TEST_F(TreasuryFilesTest, StatementsOf2019TakeReversalsAndSkipLongKpp)
{
    auto bdpd = [](const QString& inqId) {
        return Record({{1, QStringLiteral("BDPD")},
                       {3, QStringLiteral("10.06.2020")},
                       {5, QStringLiteral("88")},
                       {6, QStringLiteral("09.06.2020")},
                       {7, QStringLiteral("300.00")},
                       {12, QStringLiteral("7701000002")},
                       {14, QStringLiteral("ООО Полигон")},
                       {30, QStringLiteral("Плата")},
                       {31, QStringLiteral("8")},
                       {32, QStringLiteral("04811201010012100999")},
                       {33, QStringLiteral("46704000123")},
                       {35, QStringLiteral("КВ.01.2020")},
                       {47, inqId}},
                      47);
    };
    auto bdpl = [](const QString& inqId, const QString& kpp) {
        return Record({{1, QStringLiteral("BDPL")},
                       {2, inqId},
                       {4, QStringLiteral("12")},
                       {6, QStringLiteral("08.06.2020")},
                       {9, QStringLiteral("40")},
                       {10, QStringLiteral("Текст платежа")},
                       {14, QStringLiteral("ООО Полигон")},
                       {16, QStringLiteral("7701000002")},
                       {17, kpp},
                       {38, QStringLiteral("04811201010016000120")},
                       {39, QStringLiteral("467040001234")},
                       {42, QStringLiteral("КВ.02.2020")}},
                      42);
    };
    const QString path = Write(QStringLiteral("00000002.BD1"),
                               {Record({{1, QStringLiteral("BD")}}, 8), bdpd(QStringLiteral("T1")),
                                Record({{1, QStringLiteral("BDPDST")}}, 6), Record({{1, QStringLiteral("BDPDCONTRST")}}, 3),
                                bdpl(QStringLiteral("T2"), QStringLiteral("770101001")),
                                bdpl(QStringLiteral("T3"), QStringLiteral("7701010010"))});
    load.SelectorOkato = QStringLiteral("46704000");
    Load2019Payments(path, load);
    EXPECT_EQ(Column(QStringLiteral("T1"), QStringLiteral("AMOUNT")), QStringLiteral("-300.00"));
    EXPECT_EQ(Column(QStringLiteral("T1"), QStringLiteral("OKATO")), QStringLiteral("46704000"));
    EXPECT_EQ(Column(QStringLiteral("T1"), QStringLiteral("KBK")), QStringLiteral("04811201010012100999"));
    EXPECT_EQ(Column(QStringLiteral("T1"), QStringLiteral("PSTATUS")), QStringLiteral("8"));
    EXPECT_EQ(Column(QStringLiteral("T1"), QStringLiteral("PDATE")), QStringLiteral("2020-06-09"));
    EXPECT_EQ(Column(QStringLiteral("T2"), QStringLiteral("OKATO")), QStringLiteral("46704000123"));
    EXPECT_EQ(Column(QStringLiteral("T2"), QStringLiteral("APPOINTMENT")), QStringLiteral("Текст платежа"));
    EXPECT_EQ(Count(QStringLiteral("INQ_ID = 'T3'")), 0);
    // loaded again: the duplicate's sub-records change nothing
    Load2019Payments(path, load);
    EXPECT_EQ(Column(QStringLiteral("T1"), QStringLiteral("AMOUNT")), QStringLiteral("-300.00"));
    EXPECT_EQ(Count(), 2);
}

TEST_F(TreasuryFilesTest, StatementsOf2009And2017)
{
    const QString path2009 = Write(
        QStringLiteral("00000003.BD1"),
        {Record({{1, QStringLiteral("BD")}, {4, QStringLiteral("1")}, {5, QStringLiteral("10.00")}}, 7),
         Record({{1, QStringLiteral("BDPD")}, {2, QStringLiteral("5")}, {3, QStringLiteral("01.06.2020")},
                 {4, QStringLiteral("10.00")}, {11, QStringLiteral("Плательщик")}, {27, QStringLiteral("04811201010012100999")},
                 {28, QStringLiteral("46204000000")}, {29, QStringLiteral("тп")}, {30, QStringLiteral("ГД.00.2020")},
                 {41, QStringLiteral("U1")}},
                41)});
    EXPECT_TRUE(Load2009Payments(path2009, load).startsWith(
        QStringLiteral("Файл 00000003.BD1, количество документов 1 на сумму 10.00\r\nзагружено документов 1 на сумму 10.00\r\n")));
    EXPECT_EQ(Column(QStringLiteral("U1"), QStringLiteral("APPTYPE")), QStringLiteral("1"));
    EXPECT_EQ(Column(QStringLiteral("U1"), QStringLiteral("PQ")), QStringLiteral("5"));
    EXPECT_EQ(Column(QStringLiteral("U1"), QStringLiteral("PYEAR")), QString());
    EXPECT_EQ(Column(QStringLiteral("U1"), QStringLiteral("DTURNS")), QStringLiteral("2"));

    const QString path2017 = Write(
        QStringLiteral("00000004.BD1"),
        {Record({{1, QStringLiteral("BDPD")}, {3, QStringLiteral("01.06.2020")}, {5, QStringLiteral("6")},
                 {6, QStringLiteral("02.06.2020")}, {7, QStringLiteral("20")}, {12, QStringLiteral("7701000003")},
                 {29, QStringLiteral("Плата")}, {30, QStringLiteral("2")}, {31, QStringLiteral("04811201010016000120")},
                 {32, QStringLiteral("467040001239")}, {34, QStringLiteral("КВ.04.2019")}, {45, QStringLiteral("U2")}},
                45)});
    Load2017Payments(path2017, load);
    Load2009Payments(path2009, load);
    Load2017Payments(path2017, load);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Column(QStringLiteral("U2"), QStringLiteral("OKATO")), QStringLiteral("46704000123"));
    EXPECT_EQ(Column(QStringLiteral("U2"), QStringLiteral("PQ")), QStringLiteral("4"));
    EXPECT_EQ(Column(QStringLiteral("U2"), QStringLiteral("APPTYPE")), QStringLiteral("4"));
    EXPECT_EQ(Column(QStringLiteral("U2"), QStringLiteral("APPOINTMENT")), QStringLiteral("Плата\r\nКВ.04.2019"));
}

// ---- notices ----

QString Uf(const QString& id, const QString& number)
{
    return Record({{1, QStringLiteral("UF")},
                   {2, id},
                   {3, number},
                   {4, QStringLiteral("12.06.2020")},
                   {18, QStringLiteral("АО Демохимзавод")},
                   {19, QStringLiteral("7701000001")},
                   {20, QStringLiteral("770101001")}},
                  20);
}
QString Ufpp(const QString& number)
{
    return Record({{1, QStringLiteral("UFPP")},
                   {6, number},
                   {7, QStringLiteral("01.06.2020")},
                   {11, QStringLiteral("46204000000")},
                   {12, QStringLiteral("04811201010016000120")},
                   {15, QStringLiteral("500")},
                   {17, QStringLiteral("Плата")},
                   {19, QStringLiteral("за 2 квартал")}},
                  19);
}
QString UfppN(const QString& okato, const QString& amount)
{
    return Record({{1, QStringLiteral("UFPP_N")},
                   {3, QStringLiteral("Управление")},
                   {4, QStringLiteral("7701999999")},
                   {6, okato},
                   {11, amount}},
                  11);
}

TEST_F(TreasuryFilesTest, NoticesOf2010GiveARowPerNewDetail)
{
    const QString path = Write(QStringLiteral("00000001.UF1"),
                               {Uf(QStringLiteral("N1"), QStringLiteral("7")), Ufpp(QStringLiteral("31")),
                                UfppN(QStringLiteral("46204501000"), QStringLiteral("200")),
                                UfppN(QStringLiteral("00"), QStringLiteral("0")),
                                // a second order of another notice, each with its detail
                                Uf(QStringLiteral("N2"), QStringLiteral("8")), Ufpp(QStringLiteral("32")),
                                UfppN(QString(), QStringLiteral("10")), Ufpp(QStringLiteral("33")),
                                UfppN(QString(), QStringLiteral("20"))});
    const QString result = Load2010Notes(path, 77, load);
    EXPECT_EQ(Count(QStringLiteral("INQ_ID = 'N1'")), 2);
    EXPECT_EQ(Count(QStringLiteral("INQ_ID = 'N2'")), 2);
    EXPECT_EQ(Column(QStringLiteral("N1"), QStringLiteral("RETREC")), QStringLiteral("2"));
    EXPECT_EQ(Column(QStringLiteral("N1"), QStringLiteral("KBK")), QStringLiteral("04811201010016000120"));
    EXPECT_EQ(Column(QStringLiteral("N1"), QStringLiteral("APPOINTMENT")),
              QStringLiteral("Уведомление № 7 от 12.06.2020. Платежное поручение №31 от 01.06.2020 Плата за 2 квартал"));
    // the bad territory and the zero amount come from the order
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select OKATO || ' ' || AMOUNT from PAYMENT_ARRIVAL where INQ_ID = "
                                                 "'N1' and AMOUNT = 500")),
              QStringLiteral("46204000000 500.00"));
    EXPECT_EQ(result, QStringLiteral("Файл 00000001.UF1\r\nУведомление № 7 от 12.06.2020\r\nУведомление № 8 от "
                                     "12.06.2020\r\nзагружено 2 уведомление, на сумму 730.00\r\n"));
    Load2010Notes(path, 77, load);
    EXPECT_EQ(Count(), 4);
}

TEST_F(TreasuryFilesTest, NoticesKnownAsUnidentifiedOrWithoutTheClarifyStatus)
{
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_NONIDENT (ID, INQ_VT, PDATE) values ('NI1', 'N1', '2020-03-01')"));
    const QStringList lines{Uf(QStringLiteral("N1"), QStringLiteral("7")), Ufpp(QStringLiteral("31")),
                            UfppN(QStringLiteral("46204501000"), QStringLiteral("200"))};
    Load2010Notes(Write(QStringLiteral("00000001.UF1"), lines), 77, load);
    EXPECT_EQ(Count(), 0);
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_NONIDENT"));
    load.NoSetStatus02 = true;
    Load2010Notes(Write(QStringLiteral("00000001.UF1"), lines), 77, load);
    EXPECT_EQ(Column(QStringLiteral("N1"), QStringLiteral("RETREC")), QStringLiteral("0"));

    // 2009: each notice yields one row, and the result names and counts every notice loaded
    const QString path2009 = Write(
        QStringLiteral("00000002.UF1"),
        {Record({{1, QStringLiteral("UF")}, {2, QStringLiteral("M1")}, {3, QStringLiteral("1")}, {4, QStringLiteral("01.06.2020")}}, 19),
         Ufpp(QStringLiteral("5")), UfppN(QStringLiteral("46204000000"), QStringLiteral("10")),
         UfppN(QStringLiteral("46204000000"), QStringLiteral("11")),
         Record({{1, QStringLiteral("UF")}, {2, QStringLiteral("M2")}, {3, QStringLiteral("2")}, {4, QStringLiteral("02.06.2020")}}, 19),
         Ufpp(QStringLiteral("6")), UfppN(QStringLiteral("46204000000"), QStringLiteral("12"))});
    EXPECT_TRUE(Load2009Notes(path2009, load).startsWith(
        QStringLiteral("Файл 00000002.UF1\r\nУведомление № 1 от 01.06.2020\r\nУведомление № 2 от 02.06.2020\r\n"
                       "загружено 2 уведомление, на сумму 22.00\r\n")));
    EXPECT_EQ(Count(QStringLiteral("INQ_ID in ('M1', 'M2')")), 2);
    Load2009Notes(path2009, load);
    EXPECT_EQ(Count(QStringLiteral("INQ_ID in ('M1', 'M2')")), 2);
}

// ---- refund and revision files ----

TEST_F(TreasuryFilesTest, RefundExtractsAndRevisionStatements)
{
    for (const char* row : {"'P1', 'R000000000000001', '04811201010016000120'",
                            "'P2', 'R000000000000001', '04811201010012100999'",
                            "'P3', 'R000000000000002', '04811201010016000120'"})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INQ_ID, KBK, PDATE) values (") +
                        QString::fromLatin1(row) + QStringLiteral(", '2020-05-05')"));
    QStringList extract(7, QStringLiteral("header"));
    extract << FixedLine({{1, QStringLiteral("1")}, {2, QStringLiteral("R000000000000001")},
                          {104, QStringLiteral("04811701010010000180")}})
            << FixedLine({{1, QStringLiteral("1")}, {2, QStringLiteral("R000000000000002")},
                          {104, QStringLiteral("04811701010010000170")}});
    LoadRetPayments(Write(QStringLiteral("00000001.R01"), extract), load);
    EXPECT_EQ(load.LoadedCount, 2);
    EXPECT_EQ(Count(QStringLiteral("RETREC = 2")), 2);
    EXPECT_EQ(Column(QStringLiteral("R000000000000002"), QStringLiteral("RETREC")), QString());

    auto revision = [](const QString& inqId, const QString& kbk) {
        return FixedLine({{1, QStringLiteral("1")},
                          {2, inqId},
                          {18, QStringLiteral("Уведомление")},
                          {48, QStringLiteral("15")},
                          {61, QStringLiteral(" 20200603")},
                          {71, QStringLiteral("Новый плательщик")},
                          {232, QStringLiteral("7701000009")},
                          {253, QStringLiteral("46204000000")},
                          {264, kbk},
                          {305, QStringLiteral("75.25")}});
    };
    QStringList statement(6, QStringLiteral("header"));
    statement << revision(QStringLiteral("R000000000000002"), QStringLiteral("04811201010016000120"))
              << revision(QStringLiteral("R000000000000009"), QStringLiteral("18211201010016000120"));
    LoadRevPayments(Write(QStringLiteral("00000001.V01"), statement), load);
    EXPECT_EQ(load.LoadedCount, 2);
    EXPECT_EQ(Column(QStringLiteral("R000000000000002"), QStringLiteral("RETREC")), QStringLiteral("0"));
    EXPECT_EQ(Column(QStringLiteral("R000000000000002"), QStringLiteral("APPOINTMENT")),
              QStringLiteral("Платеж уточняется на основании: Уведомление № 15 от 03.06.2020"));
    EXPECT_EQ(Column(QStringLiteral("R000000000000009"), QStringLiteral("APPTYPE")), QStringLiteral("1"));
    EXPECT_EQ(Column(QStringLiteral("R000000000000009"), QStringLiteral("RETREC")), QStringLiteral("2"));
    EXPECT_EQ(Column(QStringLiteral("R000000000000009"), QStringLiteral("AMOUNT")), QStringLiteral("75.25"));
    LoadRevPayments(Write(QStringLiteral("00000001.V01"), statement), load);
    EXPECT_EQ(Count(QStringLiteral("INQ_ID = 'R000000000000009'")), 1);
}

TEST_F(TreasuryFilesTest, AccountStatementsMoveClarifiedUnidentifiedPayments)
{
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INQ_ID, PDATE, APPOINTMENT) values ('P1', 'K1', "
                                   "'2020-05-05', 'Плата')"));
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_NONIDENT (ID, INQ_VT, PDATE, AMOUNT, INN, APPOINTMENT, RETDATE, "
                                   "DATE_UF, DTURNS) values ('NI1', 'K2', '2020-05-06', 900, '7701000005', 'Невыясненный', "
                                   "'2020-05-20', '2020-06-01', 2)"));
    auto operation = [](const QString& id, const QString& kind) {
        return Record({{1, QStringLiteral("VTOPER")}, {2, id}, {4, QStringLiteral("3")}, {5, QStringLiteral("01.06.2020")},
                       {6, kind}, {7, QStringLiteral("44")}, {8, QStringLiteral("02.06.2020")}},
                      8);
    };
    const QString path = Write(QStringLiteral("00000001.VT1"),
                               {Record({{1, QStringLiteral("VT")}, {2, QStringLiteral("101")}, {4, QStringLiteral("05.06.2020")}}, 4),
                                operation(QStringLiteral("K1"), QStringLiteral("zv")),
                                operation(QStringLiteral("K2"), QStringLiteral("UF")),
                                operation(QStringLiteral("K3"), QStringLiteral("UF"))});
    LoadRevPayments2010(path, load);
    EXPECT_EQ(load.LoadedCount, 2);
    EXPECT_EQ(Column(QStringLiteral("K1"), QStringLiteral("RETREC")), QStringLiteral("1"));
    EXPECT_EQ(Column(QStringLiteral("K1"), QStringLiteral("APPOINTMENT")),
              QStringLiteral("Заявка на возврат от 02.06.2020 № 44 Плата"));
    EXPECT_EQ(Column(QStringLiteral("K1"), QStringLiteral("VT_FLAG")), QStringLiteral("101"));
    EXPECT_EQ(Column(QStringLiteral("K2"), QStringLiteral("VT_FLAG")), QStringLiteral("101"));
    EXPECT_EQ(Column(QStringLiteral("K2"), QStringLiteral("AMOUNT")), QStringLiteral("900.00"));
    EXPECT_EQ(Column(QStringLiteral("K2"), QStringLiteral("ZF_DATE")), QStringLiteral("2020-05-20"));
    EXPECT_EQ(Column(QStringLiteral("K2"), QStringLiteral("APPOINTMENT")),
              QStringLiteral("Уточнение платежа от 01.06.2020 № 3 Невыясненный"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select cast(VT_DATE as varchar(10)) from PAYMENT_NONIDENT where ID = 'NI1'")),
              QStringLiteral("2020-06-05"));
    // loaded again: no second copy, no second prefix
    LoadRevPayments2010(path, load);
    EXPECT_EQ(Count(QStringLiteral("INQ_ID = 'K2'")), 1);
    EXPECT_EQ(Column(QStringLiteral("K1"), QStringLiteral("APPOINTMENT")),
              QStringLiteral("Заявка на возврат от 02.06.2020 № 44 Плата"));
}

TEST_F(TreasuryFilesTest, RefundRequestsAddOneNegativeRow)
{
    const QString path =
        Write(QStringLiteral("00000001.ZV1"),
              {Record({{1, QStringLiteral("ZV")}, {2, QStringLiteral("Z1")}, {3, QStringLiteral("15")}, {4, QStringLiteral("10.06.2020")}}, 4),
               Record({{1, QStringLiteral("ZVDOC")}, {3, QStringLiteral("04811201010016000120")},
                       {6, QStringLiteral("46204000000123")}, {7, QStringLiteral("120,50")}, {12, QStringLiteral("Возврат")}},
                      12),
               Record({{1, QStringLiteral("ZVDOCOSN")}}, 2),
               Record({{1, QStringLiteral("ZVDOCPOL")}, {2, QStringLiteral("АО Демохимзавод")}, {3, QStringLiteral("7701000001")},
                       {8, QStringLiteral("40702810000000000001")}},
                      10),
               Record({{1, QStringLiteral("ZVDOCPOL")}, {2, QStringLiteral("АО Демохимзавод")}, {3, QStringLiteral("7701000001")}},
                      10)});
    EXPECT_EQ(LoadRevPayments2019(path, load),
              QStringLiteral("Файл 00000001.ZV1, количество документов 1\r\nзагружено документов 1 на сумму 120.50\r\n"
                             "Загрузка окончена\r\n"));
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Column(QStringLiteral("Z1"), QStringLiteral("AMOUNT")), QStringLiteral("-120.50"));
    EXPECT_EQ(Column(QStringLiteral("Z1"), QStringLiteral("NAME")), QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_EQ(Column(QStringLiteral("Z1"), QStringLiteral("OKATO")), QStringLiteral("46204000000"));
    EXPECT_EQ(Column(QStringLiteral("Z1"), QStringLiteral("APPTYPE")), QStringLiteral("4"));
    EXPECT_EQ(Column(QStringLiteral("Z1"), QStringLiteral("PYEAR")), QStringLiteral("2020"));
    EXPECT_TRUE(LoadRevPayments2019(path, load).contains(QStringLiteral("загружено документов 0 на сумму 0.00")));
    EXPECT_EQ(Count(), 1);
}

// ---- XML and CSV ----

QString PaymentOrderXml(const QString& guid, const QString& period, const QString& reason)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DataArea><XXTCMPO><G_BIK><G_KS><G_ACCOUNT>"
                          "<G_PAYMENT_TYPE><G_PP><PP_DOC_DATE>03.04.2015</PP_DOC_DATE><GUID>") +
           guid +
           QStringLiteral("</GUID><PP_PAYER_INN>7701000001</PP_PAYER_INN><PP_OKATO_CODE>0012</PP_OKATO_CODE>"
                          "<PP_PAYER_NAME>АО Демохимзавод</PP_PAYER_NAME><PP_DOC_NUM>9</PP_DOC_NUM>"
                          "<PP_AMOUNT_IN_DEC>15,5</PP_AMOUNT_IN_DEC><PP_PAYMENT_PURPOSE>Плата</PP_PAYMENT_PURPOSE>"
                          "<PP_TAX_PERIOD>") +
           period + QStringLiteral("</PP_TAX_PERIOD><PP_PAYMENT_REASON>") + reason +
           QStringLiteral("</PP_PAYMENT_REASON><PP_TAX_BCC_CODE>04811201010012100999</PP_TAX_BCC_CODE></G_PP>"
                          "</G_PAYMENT_TYPE></G_ACCOUNT></G_KS></G_BIK></XXTCMPO></DataArea>");
}

TEST_F(TreasuryFilesTest, XmlPaymentOrders)
{
    const QString first = WriteBytes(QStringLiteral("a.xml"), PaymentOrderXml(QStringLiteral("G1"), QStringLiteral("КВ.02.2015"), QStringLiteral("тп")));
    EXPECT_EQ(XML_LoadPP(first, load),
              QStringLiteral("\r\nзагружено документов 1 на сумму 15.50\r\n") + OkatoHeading +
                  QStringLiteral("\r\nП/п № 9 АО Демохимзавод ОКАТО 0012 ИНН 7701000001 КПП  на сумму 15,5\r\nЗагрузка окончена\r\n"));
    EXPECT_EQ(Column(QStringLiteral("G1"), QStringLiteral("PQ")), QStringLiteral("2"));
    EXPECT_EQ(Column(QStringLiteral("G1"), QStringLiteral("PYEAR")), QStringLiteral("2015"));
    EXPECT_EQ(Column(QStringLiteral("G1"), QStringLiteral("APPTYPE")), QStringLiteral("1"));
    EXPECT_EQ(Column(QStringLiteral("G1"), QStringLiteral("APPOINTMENT")), QStringLiteral("Плата КВ.02.2015"));
    EXPECT_TRUE(XML_LoadPP(first, load).contains(QStringLiteral("загружено документов 0 на сумму 0.00")));

    XML_LoadPP(WriteBytes(QStringLiteral("b.xml"), PaymentOrderXml(QStringLiteral("G2"), QStringLiteral("ГД.00.2015"), QString())), load);
    EXPECT_EQ(Column(QStringLiteral("G2"), QStringLiteral("PQ")), QStringLiteral("5"));
    EXPECT_EQ(Column(QStringLiteral("G2"), QStringLiteral("PYEAR")), QStringLiteral("2020"));
    EXPECT_EQ(Column(QStringLiteral("G2"), QStringLiteral("APPTYPE")), QStringLiteral("2"));
    EXPECT_EQ(Count(), 2);

    const QString other = WriteBytes(QStringLiteral("c.xml"), QStringLiteral("<Other/>"));
    EXPECT_EQ(XML_LoadPP(other, load), QStringLiteral("Файл ") + other +
                                           QStringLiteral(" не является файлом платежного поручения в xml-формате"));
}

TEST_F(TreasuryFilesTest, XmlNoticesGiveARowPerLineAfterTheFirst)
{
    auto line = [](const QString& okato, const QString& bcc, const QString& amount) {
        return QStringLiteral("<Line><ReceiverInn>7701999999</ReceiverInn><OkatoCode>") + okato +
               QStringLiteral("</OkatoCode><Bcc>") + bcc + QStringLiteral("</Bcc><Amount>") + amount +
               QStringLiteral("</Amount><DocNumber>31</DocNumber><DocDate>2015-03-01</DocDate>"
                              "<Description>Плата</Description></Line>");
    };
    const QString path = WriteBytes(
        QStringLiteral("uf.xml"),
        QStringLiteral("<ProcessAdminDoc01><DataArea><AdminDoc01><Header><DocDate>2015-04-30T10:00:00</DocDate>"
                       "<docGUID>UF1</docGUID><PayerInn>7701000001</PayerInn><DocNumber>12</DocNumber>") +
            line(QStringLiteral("46204000000"), QStringLiteral("04811201010016000120"), QStringLiteral("300")) +
            line(QStringLiteral("46204501000"), QString(), QStringLiteral("100")) +
            line(QString(), QStringLiteral("04811201010012100999"), QStringLiteral("0")) +
            QStringLiteral("</Header></AdminDoc01></DataArea></ProcessAdminDoc01>"));
    int asked = 0;
    auto reload = [&asked](const QString&) { return ++asked, true; };
    EXPECT_EQ(XML_LoadUF(path, load, reload),
              QStringLiteral("\r\nзагружено документов 2 на сумму 400.00\r\nЗагрузка окончена\r\n"));
    const std::vector<QVariantList> rows = DM->QueryRows(
        QStringLiteral("select APPOINTMENT, OKATO, KBK, cast(AMOUNT as varchar(20)), RETREC from PAYMENT_ARRIVAL where INQ_ID = 'UF1' order by AMOUNT"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(0).toString(),
              QStringLiteral("Уведомление № 12 от 30.04.2015. Платежное поручение №31 от 01.03.2015\r\nПлата"));
    EXPECT_EQ(rows[0].value(1).toString(), QStringLiteral("46204501000"));
    EXPECT_EQ(rows[0].value(2).toString(), QStringLiteral("04811201010016000120"));
    EXPECT_EQ(rows[1].value(0).toString(),
              QStringLiteral("Уведомление № 12/1 от 30.04.2015. Платежное поручение №31 от 01.03.2015"));
    EXPECT_EQ(rows[1].value(1).toString(), QStringLiteral("46204000000"));
    EXPECT_EQ(rows[1].value(3).toString(), QStringLiteral("300.00"));
    EXPECT_EQ(rows[1].value(4).toString(), QStringLiteral("2"));
    // loaded again only when confirmed, in place of the earlier rows
    XML_LoadUF(path, load, reload);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Count(QStringLiteral("INQ_ID = 'UF1'")), 2);
}

TEST_F(TreasuryFilesTest, CsvRegisterLines)
{
    const QDate day(2020, 6, 3);
    struct Case
    {
        const char* line;
        int appType;
        QVariant pq;
        const char* appointment;
        double amount;
    } cases[] = {
        {"1;7701000001;770101001;АО;;;46204000000;04811201010012100999;;Плата;1 234,50;2;;", 2, 2, "Плата", 1234.5},
        {"2;7701000001;;АО;;;;0481120101001X100999;;Пеня;abc;7", 1, QVariant(), "Пеня", 0},
        {"3;7701000001;;АО;;;;;;Без точки с запятой", 1, QVariant(), "", 0},
    };
    for (const Case& test : cases) {
        const TArrivalRecord row = ReadCsvPaymentOrder(QString::fromUtf8(test.line), day);
        EXPECT_EQ(row.Value(QStringLiteral("APPTYPE")).toInt(), test.appType) << test.line;
        EXPECT_EQ(row.Value(QStringLiteral("PQ")), test.pq) << test.line;
        EXPECT_EQ(row.Text(QStringLiteral("APPOINTMENT")), QString::fromUtf8(test.appointment)) << test.line;
        EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("AMOUNT")).toDouble(), test.amount) << test.line;
        EXPECT_EQ(row.Value(QStringLiteral("PDATE")).toDate(), day) << test.line;
        EXPECT_EQ(row.Value(QStringLiteral("PYEAR")).toInt(), 2020) << test.line;
    }
    LoadCsvRegister(Write(QStringLiteral("register.csv"), {QString::fromUtf8(cases[0].line)}), day, load);
    EXPECT_EQ(Count(QStringLiteral("APPTYPE = 2 and PDATE = '2020-06-03'")), 1);
}

// ---- the export ----

TEST_F(TreasuryFilesTest, ExportMatchesTheGoldenFile)
{
    // an order number of five characters, a payment without INQ_ID, a null period and kind, a penalty
    for (const char* row : {
             "'E1', 'INQ0001', '2015-04-03', '12345', 1, '7701000001', '770101001', 'АО Демохимзавод', '40702', '044525', "
             "'7701999999', 'Управление', 2, '46204000000', 5, 2015, 'Плата за НВОС', 1234.5",
             "'E2', null, '2015-01-09', '7', null, '7701000002', null, 'ООО Полигон', null, null, null, null, 4, null, "
             "null, null, null, 10",
             "'E3', 'INQ0003', '2015-06-30', '45', 8, '7701000003', null, 'Плательщик', null, null, null, null, 1, "
             "'46204501000', 2, 2015, 'Пеня', -5.25",
         })
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INQ_ID, PDATE, NMB_PAYORDER, PSTATUS, INN, KPP, "
                                       "NAME, ACOUNT, BIK, INNP, NAMEP, APPTYPE, OKATO, PQ, PYEAR, APPOINTMENT, AMOUNT) "
                                       "values (") +
                        QString::fromUtf8(row) + QLatin1Char(')'));
    TkvIBDataSet listed(&DM->MainDB, &DM->MainTR);
    listed.SelectSQL().SetText(QStringLiteral("select * from PAYMENT_ARRIVAL order by ID"));
    listed.Open();
    int shown = 0;
    const QString path =
        WriteArrivalExport(&listed, Folder(), QDate(2020, 6, 15), [&shown](int row, int) { shown = row; });
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("V10615.TXT"));
    QFile written(path), golden(SourcePath(QStringLiteral("modules/fees/tests/golden/V10615.TXT")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly) && golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), golden.readAll());

    // an empty list has the trailer alone; 10000 payments keep the count's first four digits
    EXPECT_EQ(ArrivalExportBytes({}), ToCp866(QStringLiteral("СТР   0")) + "\r\n");
    EXPECT_TRUE(ArrivalExportBytes(QStringList(10000, QStringLiteral("x"))).endsWith(ToCp866(QStringLiteral("СТР1000")) + "\r\n"));
}

TEST_F(TreasuryFilesTest, RegisterTitlesAndSelectionText)
{
    EXPECT_EQ(RegisterTypeTitle(1), QStringLiteral("Реестр платежей подлежащих уточнению"));
    EXPECT_EQ(RegisterTypeTitle(9), QStringLiteral("Реестр платежей."));
    TSelectorRec selection;
    selection.INN = QStringLiteral("77");
    selection.KBK = QStringLiteral("-1");
    selection.FileName = QStringLiteral("*.BD1");
    selection.OKATO = QStringLiteral("46");
    selection.Category = 3;
    selection.AllButCategory = true;
    EXPECT_EQ(SelectionText(selection, QStringLiteral("Бюджетные")),
              QStringLiteral(" ИНН: 77. Без КБК. Загружены из файлов вида: *.BD1. ОКАТО: 46. кроме Бюджетные"));
}

}   // namespace
