// Reading small business reports from workbooks and XML packets into the loader's tables, and
// writing the ticked ones into the embedded test database.

#include "SmpFiles.h"
#include "WasteFixture.h"

#include "modules/waste/core/loaders/SmpReaders.h"
#include "modules/waste/core/loaders/SmpTables.h"
#include "modules/waste/core/loaders/SmpWriter.h"

#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/xml/XmlDocument.h"

#include <QTemporaryDir>

namespace {

class SmpLoadersTest : public SmpFolderFixture
{
public:
    static QString reportId(TSmpTables& tables, const QString& inn)
    {
        return tables.LocateReport(inn) ? FieldText(tables.List, "ID") : QString();
    }
    static QString value(const QString& select) { return DM->GetSqlValue(select); }
};

TEST_F(SmpLoadersTest, HazardClassesOfWorkbookCells)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"4", 4}, {"4 класс", 4}, {"IV", 4}, {"IV класс", 4}, {"iii", 3}, {"V", 5}, {"особо", std::nullopt},
        {"", std::nullopt}, {"VI", std::nullopt}, {"класс 2", 2}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(SmpHazardClass(QString::fromUtf8(text)), expected) << text;
}

TEST_F(SmpLoadersTest, WorkbookGivesOneReportPerInnWithLinesContractsAndTransfers)
{
    const QString first = QStringLiteral("7701000099");
    const QString second = QStringLiteral("7702000077");
    const QString receiver = QStringLiteral("5000000001");
    DM->ExecSql(QStringLiteral("insert into B0002 (KOD, SNAZ) values (?, 'Есть')"), {second});
    WriteSmpWorkbook(path("r.xls"),
                     {SmpWasteRow(first, QStringLiteral("73310001724"), QStringLiteral("4"), QStringLiteral("1,5")),
                      SmpWasteRow(first, QStringLiteral("40211001624"), QStringLiteral("IV класс"), QStringLiteral("2")),
                      SmpWasteRow(QStringLiteral("770100009"), QStringLiteral("1"), QString(), QString()),   // 9 characters
                      SmpWasteRow(QStringLiteral("Итого по 77"), QStringLiteral("1"), QString(), QString()),
                      SmpWasteRow(second, QStringLiteral("73310001724"), QStringLiteral("особо"), QStringLiteral("3"))},
                     {SmpTransferRow(first, receiver, QStringLiteral("73310001724"), QStringLiteral("1")),
                      SmpTransferRow(first, receiver, QStringLiteral("40211001624"), QStringLiteral("2")),
                      SmpTransferRow(first, receiver, QStringLiteral("99999999999"), QStringLiteral("3")),
                      SmpTransferRow(second, receiver, QStringLiteral("73310001724"), QStringLiteral("4")),
                      SmpTransferRow(second, QStringLiteral("50000"), QStringLiteral("73310001724"), QStringLiteral("5"))});
    TSmpTables tables;
    ASSERT_TRUE(LoadSmpFromWorkbook(tables, path("r.xls")));

    ASSERT_EQ(tables.List.RecordCount(), 2);
    const QString firstId = reportId(tables, first);
    EXPECT_EQ(FieldText(tables.List, "KODP"), QString());   // no card of that INN
    EXPECT_EQ(FieldText(tables.List, "REG"), QStringLiteral("46203"));
    EXPECT_EQ(FieldText(tables.List, "SNAZ"), QStringLiteral("Фирма ") + first);
    EXPECT_EQ(tables.List.FieldByName(QStringLiteral("YEAR_"))->AsInteger(), 2024);
    EXPECT_DOUBLE_EQ(tables.List.FieldByName(QStringLiteral("FACTOB"))->AsFloat(), 1.5);
    EXPECT_EQ(count(tables.R1Table, "IDM", firstId), 2);
    const QString secondId = reportId(tables, second);
    EXPECT_EQ(FieldText(tables.List, "KODP"), second);
    EXPECT_EQ(count(tables.R1Table, "IDM", secondId), 1);

    // hazard classes of the lines: 4, 4 and none
    std::vector<QString> classes;
    for (tables.R1Table.First(); !tables.R1Table.Eof(); tables.R1Table.Next())
        classes.push_back(FieldText(tables.R1Table, "KL_OP"));
    EXPECT_EQ(classes, (std::vector<QString>{QStringLiteral("4"), QStringLiteral("4"), QString()}));

    // one contract of the receiver, four transfers; each user's transfer goes to its own line
    ASSERT_EQ(tables.Invdog.RecordCount(), 1);
    EXPECT_EQ(FieldText(tables.Invdog, "KODPD"), first);
    EXPECT_EQ(FieldText(tables.Invdog, "PRIM"), QStringLiteral("Дог. 5 от 01.01.2024"));
    EXPECT_EQ(DateToQt(tables.Invdog.FieldByName(QStringLiteral("DATELIC"))->AsDateTime()), QDate(2020, 2, 1));
    ASSERT_EQ(tables.R2Table.RecordCount(), 4);
    EXPECT_EQ(count(tables.R2Table, "IDF", FieldText(tables.Invdog, "ID")), 4);
    EXPECT_EQ(count(tables.R2Table, "IDM", QString()), 1);   // the code the report lacks
    ASSERT_TRUE(tables.R1Table.Locate(QStringLiteral("IDM;KTV"), QVariantList{secondId, 73310001724LL}, {}));
    EXPECT_EQ(count(tables.R2Table, "IDM", FieldText(tables.R1Table, "ID")), 1);
    ASSERT_TRUE(tables.R1Table.Locate(QStringLiteral("IDM;KTV"), QVariantList{firstId, 73310001724LL}, {}));
    EXPECT_DOUBLE_EQ(tables.R1Table.FieldByName(QStringLiteral("KOLOTX7"))->AsFloat(), 0.1);

    // a second reading adds lines to the listed reports; a file that is no workbook adds nothing
    ASSERT_TRUE(LoadSmpFromWorkbook(tables, path("r.xls")));
    EXPECT_EQ(tables.List.RecordCount(), 2);
    EXPECT_EQ(tables.R1Table.RecordCount(), 6);
    WriteTextFile(path("bad.xls"), QStringLiteral("не книга"));
    EXPECT_FALSE(LoadSmpFromWorkbook(tables, path("bad.xls")));
    EXPECT_EQ(tables.List.RecordCount(), 2);
}

TEST_F(SmpLoadersTest, XmlPacketsAddEachReporterAndReceiverOnce)
{
    const QString reporter = QStringLiteral("7703000001");
    const QString receiver = QStringLiteral("5000000002");
    WriteTextFile(path("a.xml"),
                  SmpPacket(reporter, {SmpReceiver(receiver),
                                       SmpReporter(reporter, SmpFact(QStringLiteral("73310001724"), QStringLiteral("8")) +
                                                                 SmpFact(QStringLiteral("40211001624")))}));
    WriteTextFile(path("b.xml"), SmpPacket(reporter, {SmpReceiver(receiver),
                                                      SmpReporter(reporter, SmpFact(QStringLiteral("1"), QStringLiteral("7")))}));
    WriteTextFile(path("c.xml"), SmpPacket(QStringLiteral("7703000002"),
                                           {SmpReceiver(receiver), SmpReporter(QStringLiteral("7703000002"), QString())}));
    WriteTextFile(path("d.xml"), SmpPacket(QStringLiteral("7703000003"),
                                           {SmpReporter(QStringLiteral("7703000003"), SmpFact(QStringLiteral("1"), QStringLiteral("9")))}));
    TSmpTables tables;
    for (const char* file : {"a.xml", "b.xml", "c.xml", "d.xml"})
        LoadSmpFromXml(tables, path(file));

    ASSERT_EQ(tables.List.RecordCount(), 3);
    const QString id = reportId(tables, reporter);
    EXPECT_EQ(FieldText(tables.List, "SNAZ"), QStringLiteral("АО ") + reporter);   // no SNAME: the full name
    EXPECT_EQ(FieldText(tables.List, "OKOH1"), QStringLiteral("38.11"));
    EXPECT_EQ(FieldText(tables.List, "REG"), QStringLiteral("46203"));
    EXPECT_EQ(count(tables.R1Table, "IDM", id), 2);   // the second file of the reporter adds nothing
    EXPECT_EQ(count(tables.R1Table, "IDM", reportId(tables, QStringLiteral("7703000002"))), 0);
    EXPECT_EQ(count(tables.R1Table, "IDM", reportId(tables, QStringLiteral("7703000003"))), 1);
    // one contract; one transfer, of the fact that has RPT_MSP_TR_FACTS (d.xml names no receiver)
    ASSERT_EQ(tables.Invdog.RecordCount(), 1);
    EXPECT_EQ(FieldText(tables.Invdog, "ORGAN"), QStringLiteral("Росприроднадзор"));
    EXPECT_EQ(DateToQt(tables.Invdog.FieldByName(QStringLiteral("DATELIC"))->AsDateTime()), QDate(2023, 5, 4));
    ASSERT_EQ(tables.R2Table.RecordCount(), 1);
    tables.R2Table.First();
    EXPECT_EQ(FieldText(tables.R2Table, "TYPE_"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(tables.R2Table.FieldByName(QStringLiteral("VOL"))->AsFloat(), 0.75);
    ASSERT_TRUE(tables.R1Table.Locate(QStringLiteral("ID"), FieldText(tables.R2Table, "IDM"), {}));
    EXPECT_EQ(FieldText(tables.R1Table, "KTV"), QStringLiteral("73310001724"));

    // a broken file raises with the parser's reason; a wrong code raises too
    WriteTextFile(path("e.xml"), QStringLiteral("<DATA_PACKET_NI INN=\"1\"><ORG_INFO></DATA_PACKET_NI>"));
    try {
        LoadSmpFromXml(tables, path("e.xml"));
        FAIL() << "a broken file was read";
    } catch (const EXmlError& error) {
        EXPECT_FALSE(error.Reason.isEmpty());
        EXPECT_TRUE(error.Message.contains(error.Reason)) << error.Message.toStdString();
    }
    WriteTextFile(path("f.xml"), SmpPacket(QStringLiteral("7703000004"),
                                           {SmpReporter(QStringLiteral("7703000004"), SmpFact(QStringLiteral("12x")))}));
    EXPECT_THROW(LoadSmpFromXml(tables, path("f.xml")), std::exception);
    EXPECT_EQ(tables.List.RecordCount(), 4);   // the report read before the bad code stays
}

TEST_F(SmpLoadersTest, WritingCardsLinesTransfersAndContracts)
{
    const QString newInn = QStringLiteral("7704000001");
    const QString coded = QStringLiteral("7704000002");
    const QString receiver = QStringLiteral("5000000004");
    DM->ExecSql(QStringLiteral("insert into B0002 (KOD, SNAZ, INN) values (?, 'Старое', '1')"), {coded});
    WriteSmpWorkbook(path("w.xls"),
                     {SmpWasteRow(newInn, QStringLiteral("73310001724"), QStringLiteral("4"), QStringLiteral("1")),
                      SmpWasteRow(coded, QStringLiteral("73310001724"), QStringLiteral("4"), QStringLiteral("2")),
                      SmpWasteRow(coded, QStringLiteral("40211001624"), QStringLiteral("4"), QStringLiteral("3"))},
                     {SmpTransferRow(coded, receiver, QStringLiteral("73310001724"), QStringLiteral("1")),
                      SmpTransferRow(coded, receiver, QStringLiteral("40211001624"), QStringLiteral("2"))});
    TLoadRules keepCards;
    keepCards.KeepCards = true;

    // nothing ticked: the contracts are written all the same
    {
        TSmpTables tables;
        ASSERT_TRUE(LoadSmpFromWorkbook(tables, path("w.xls")));
        EXPECT_EQ(LoadTickedSmpReports(tables, keepCards), 0);
        EXPECT_EQ(tables.List.RecordCount(), 2);
        EXPECT_EQ(value(QStringLiteral("select count(*) from INVDOG where VID = 77 and KODP = '5000000004' and KODPD = '") +
                        coded + QStringLiteral("'")),
                  QStringLiteral("1"));
    }
    // twice: one card for the new INN (also with the cards kept), one copy of lines and transfers
    for (int run = 0; run < 2; ++run) {
        TSmpTables tables;
        ASSERT_TRUE(LoadSmpFromWorkbook(tables, path("w.xls")));
        for (tables.List.First(); !tables.List.Eof(); tables.List.Next()) {
            tables.List.Edit();
            tables.List.FieldByName(QStringLiteral("CHECKED"))->SetAsInteger(1);
            tables.List.Post();
        }
        EXPECT_EQ(LoadTickedSmpReports(tables, keepCards), 2) << run;
        EXPECT_TRUE(tables.List.IsEmpty());
    }
    EXPECT_EQ(value(QStringLiteral("select SNAZ || '|' || INN || '|' || OKTMO from B0002 where KOD = '") + newInn +
                    QStringLiteral("'")),
              QStringLiteral("Фирма 7704000001|7704000001|46204000000"));
    EXPECT_EQ(value(QStringLiteral("select NGDU from SPISOKKR where KODP = '") + newInn + QStringLiteral("'")),
              QStringLiteral("46203"));
    // the kept card and its regions stay; its lines and transfers are replaced
    EXPECT_EQ(value(QStringLiteral("select SNAZ || INN from B0002 where KOD = '") + coded + QStringLiteral("'")),
              QStringLiteral("Старое1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from SPISOKKR where KODP = '") + coded + QStringLiteral("'")),
              QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) || '|' || cast(sum(FACTOB) as integer) from O2TPR1 where PQ = 7 and KODP = '") +
                    coded + QStringLiteral("'")),
              QStringLiteral("2|5"));
    EXPECT_EQ(value(QStringLiteral("select count(*) || '|' || cast(sum(VOL) as integer) from O2TPR4 where KODP = '") + coded +
                    QStringLiteral("'")),
              QStringLiteral("2|3"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from INVDOG where KODP = '") + receiver + QStringLiteral("'")),
              QStringLiteral("1"));

    // a report that fails keeps its old lines and stays red; without kept cards the card is updated
    TSmpTables tables;
    ASSERT_TRUE(LoadSmpFromWorkbook(tables, path("w.xls")));
    ASSERT_TRUE(tables.LocateReport(coded));
    tables.List.Edit();
    tables.List.FieldByName(QStringLiteral("CHECKED"))->SetAsInteger(1);
    tables.List.Post();
    tables.R1Table.Last();
    tables.R1Table.Edit();
    SetFieldText(tables.R1Table, "ID", QStringLiteral("1"));   // taken by a line of another report
    tables.R1Table.Post();
    EXPECT_EQ(LoadTickedSmpReports(tables, TLoadRules{}), 0);
    ASSERT_TRUE(tables.LocateReport(coded));
    EXPECT_EQ(FieldText(tables.List, "MODIFIED"), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from O2TPR1 where PQ = 7 and KODP = '") + coded + QStringLiteral("'")),
              QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("select SNAZ from B0002 where KOD = '") + coded + QStringLiteral("'")),
              QStringLiteral("Старое"));
}

}   // namespace
