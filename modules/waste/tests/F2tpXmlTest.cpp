// The 2-TP (waste) documents for the regulator against their golden bytes, the report packet read
// back by the loader, and the federal DBF export with its check.

#include "WasteFixture.h"

#include "modules/waste/core/form2tp/F2tpXml.h"
#include "modules/waste/core/form2tp/F2tpXmlLoad.h"
#include "modules/waste/core/form2tp/FederalExport.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/dbf/DbfTable.h"
#include "platform/testing/GoldenDocument.h"
#include "platform/text/FormatSettings.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

const QDate Today(2025, 3, 14);

class F2tpXmlTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 // an organisation whose code has no digit, with two subdivisions
                 "insert into B0002 (KOD, PNAZ, SNAZ, INN, KPP, REGR, OK29) values ('ГО', 'ООО \"Север & Юг\"', "
                 "'\"Север & Юг\"', '7702000001', '770201001', '1027700000001', '38.11')",
                 "insert into B0002 (KOD, PNAZ, SNAZ, INN) values ('7700001', 'Цех № 1 полное', 'Цех <1>', '7702000001')",
                 "insert into B0002 (KOD, PNAZ, SNAZ, INN) values ('7700002', 'Цех № 2 полное', 'Цех 2', '7702000001')",
                 "insert into ADDRESSES (NUCODE, ID, OKATO, OKTMO, POSTCODE, RAYON, CITY, STREET, HOUSE, CORPUS, ADDRESS) "
                 "values ('ГО', 0, '46204000000', '46704000', '143900', 'Балашиха', 'г. Балашиха', 'ул. Мира', '1', "
                 "null, 'г. Балашиха, ул. Мира, 1')",
                 "insert into ADDRESSES (NUCODE, ID, OKATO, POSTCODE, RAYON, CITY, STREET, HOUSE, CORPUS) values ('ГО', 2, "
                 "'46204000000', '143901', 'Балашиха', 'г. Балашиха', 'ш. Энтузиастов', '5', '2')",
                 "insert into ADDRESSES (NUCODE, ID, OKTMO, ADDRESS) values ('7700001', 2, '46704000', 'ш. Энтузиастов, 5')",
                 "insert into ADDRESSES (NUCODE, ID, ADDRESS) values ('7700001', 1, 'а/я 12')",
                 "insert into ADDRESSES (NUCODE, ID, OKTMO) values ('7700002', 2, '46704000')",
                 "insert into NU_ATTR (CODE, ID) values ('ГО', 8)",
                 "insert into NU_ATTR (CODE, ID) values ('ГО', 12)",
                 "insert into NU_ATTR (CODE, ID) values ('7700001', 2)",
                 "insert into NU_ATTR (CODE, ID) values ('7700001', 3)",
                 "insert into SPRDOLJ (ID, KODP, KODD, FIO, NDOLJ, PHONE) values (1, 'ГО', 1, 'Иванов И. И.', "
                 "'Директор', '+7 495 000-00-01')",
                 "insert into KOMDATA (ID, REG, NKOM) values (1, '46', 'Управление по Московской области')",
                 "insert into EREN16 (KODP, KT, KP, PN, PO) values ('7700001', '46', '0101', '001', null)",
                 "insert into KLRPN (ID, RPN_CODE, SNAME) values (1, '050', 'Управление РПН')",
                 "insert into KLOKTMO (KOD, NAME) values ('46704000', 'городской округ Балашиха')",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, NALOTX, FACTOB, DRPRED, ENDOTX, PARTNMBR) "
                 "values (501, '7700001', '46', 2024, '73310001724', 'Мусор & отходы', 4, 0, 12.5, 2.25, 10.25, 1)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB, PARTNMBR) values (502, '7700001', "
                 "'46203', 2024, '40211001624', 'Спецодежда', 4, 1, 2)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB, PARTNMBR) values (503, '7700001', "
                 "'46', 2024, '91920401603', 'Ветошь', 3, 7, 3)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP) values (504, '7700001', '45', 2024, "
                 "'1', 'другой регион', 1)",
                 "insert into O2TPR2 (ID, KODP, REG, YEAR_, OKTMO, PNAME, PSURNAME, IS_CEO) values (601, '7700001', "
                 "'46', 2024, '46704000', 'Петров', 'Пётр', 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Exec(QStringLiteral("alter sequence GEN_GENID restart with 10000"));
        Database->Transaction().Commit();
    }

    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }

    static TF2tpXmlContext Context(const QString& kodp, QChar separator)
    {
        TF2tpXmlContext c;
        c.Kodp = kodp;
        c.Region = QStringLiteral("46");
        c.Year = 2024;
        c.RpnCode = QStringLiteral("050");
        c.Today = Today;
        c.Separator = separator;
        c.Card = ReadF2tpCard(kodp);
        return c;
    }

    static inline const QString Golden = QStringLiteral("modules/waste/tests/golden");
};

TEST_F(F2tpXmlTest, ReportPacketOfTwoSubdivisionsIsByteExact)
{
    QStringList warnings;
    TF2tpXmlContext c = Context(QStringLiteral("ГО"), QLatin1Char(','));
    c.Warn = [&](const QString& text) { warnings << text; };
    QStringList steps;
    c.Progress = [&](int minimum, int maximum, int position, const QString& status) {
        steps << QStringLiteral("%1-%2 %3 ").arg(minimum).arg(maximum).arg(position) + status;
    };
    TF2tpXmlWriter writer(c);
    const QStringList pieces = writer.ReportPacket(
        QStringLiteral("ГО"), {QStringLiteral("7700001"), QString(), QStringLiteral("7700002")});
    // blank codes take no step of their own
    EXPECT_EQ(steps, QStringList({QStringLiteral("1-3 1 Подготовка файла..."), QStringLiteral("1-3 2 Сведения об организации..."),
                                  QStringLiteral("0-2 0 Сведения производственных территориях..."),
                                  QStringLiteral("0-2 2 Сведения производственных территориях..."),
                                  QStringLiteral("0-2 0 Выгрузка отчетов по форме 2(тп)-отходы..."),
                                  QStringLiteral("0-2 2 Выгрузка отчетов по форме 2(тп)-отходы...")}));
    ExpectGolden(XmlDocumentBytes(pieces, TF2tpXmlWriter::ReportPacketLayout), Golden, "report-packet.xml");
    EXPECT_EQ(warnings, QStringList({QStringLiteral("Не заполнено обязательное поле \"Дата регистрации\""),
                                     QStringLiteral("У природопользователя 7700002 Цех 2 не заполнен фактический адрес")}));
    EXPECT_TRUE(writer.WarningFlag);
    EXPECT_EQ(writer.ResultText(), QStringLiteral("Выгрузка произведена с замечаниями, пожалуйста, устраните"));
    // quotes of the short name become blanks in the file name, which the writer trims
    EXPECT_EQ(writer.FileName(), QStringLiteral("46_2тпо_ Север & Юг _2024_46204000000_14.03.2025.xml"));
    QTemporaryDir folder;
    ASSERT_TRUE(writer.Write(folder.path(), pieces, TF2tpXmlWriter::ReportPacketLayout));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("46_2тпо_ Север & Юг _2024_46204000000_14.03.2025.xml"))));

    // a folder that cannot take the file
    TF2tpXmlWriter failing(c);
    EXPECT_FALSE(failing.Write(folder.filePath(QStringLiteral("нет/такой")), pieces, TF2tpXmlWriter::ReportPacketLayout));
    EXPECT_EQ(warnings.last(), XmlWriteFailedText);
    EXPECT_TRUE(failing.WarningFlag);
}

TEST_F(F2tpXmlTest, SingleReportPacketIsByteExact)
{
    TkvIBDataSet lines;
    lines.SetDatabase(&DM->MainDB);
    lines.SetTransaction(&DM->MainTR);
    lines.SelectSQL().SetText(QStringLiteral("select * from O2TPR1 where ID = 503"));
    lines.Open();
    TF2tpXmlWriter writer(Context(QStringLiteral("7700002"), QLatin1Char('.')));
    ExpectGolden(XmlDocumentBytes(writer.SingleReportPacket(&lines), TF2tpXmlWriter::SingleReportLayout), Golden,
                 "single-report.xml");
}

TEST_F(F2tpXmlTest, ServiceRequestIsByteExact)
{
    TF2tpXmlContext c = Context(QStringLiteral("7700001"), QLatin1Char(','));
    c.ReportOktmo = QStringLiteral("46704000");
    c.RegionName = QStringLiteral("Московская область");
    c.YearText = QStringLiteral("2024");
    TF2tpXmlWriter writer(c);
    const QByteArray bytes = XmlDocumentBytes(writer.ServiceRequest(QStringLiteral("7700001")),
                                              TF2tpXmlWriter::ServiceRequestLayout);
    ExpectGolden(bytes, Golden, "service-request.xml");
    // the uuid asked with 36 characters has 32
    EXPECT_TRUE(bytes.contains("<uuid type=\"object\" ref=\"Uuid\">0000000000757E210000000000757E21</uuid>"));
    // a report without lines still has both collections
    const QByteArray empty = XmlDocumentBytes(TF2tpXmlWriter(c).ServiceRequest(QStringLiteral("7700002")),
                                              TF2tpXmlWriter::ServiceRequestLayout);
    EXPECT_TRUE(empty.contains("<regional_operators type=\"collection\"></regional_operators><tko_regional_operators "
                               "type=\"collection\"></tko_regional_operators>"));
}

TEST_F(F2tpXmlTest, NamesWithControlCharactersStillGiveWellFormedDocuments)
{
    const QString names = QStringLiteral("update B0002 set PNAZ = PNAZ || ascii_char(11) || 'второй ряд' || ascii_char(1), "
                                         "SNAZ = SNAZ || ascii_char(11) || ascii_char(1)");
    Database->Exec(names);
    Database->Transaction().Commit();
    const auto restore = qScopeGuard([] {
        Database->Exec(QStringLiteral("update B0002 set PNAZ = replace(replace(PNAZ, ascii_char(11) || 'второй ряд', ''), "
                                      "ascii_char(1), ''), SNAZ = replace(replace(SNAZ, ascii_char(11), ''), ascii_char(1), '')"));
        Database->Transaction().Commit();
    });
    TF2tpXmlWriter packet(Context(QStringLiteral("ГО"), QLatin1Char(',')));
    const QByteArray report = XmlDocumentBytes(packet.ReportPacket(QStringLiteral("ГО"), {QStringLiteral("7700001")}),
                                               TF2tpXmlWriter::ReportPacketLayout);
    ExpectWellFormed(report, "report packet");
    EXPECT_TRUE(report.contains(QStringLiteral("Юг\" второй ряд").toUtf8())) << report.constData();

    TkvIBDataSet lines;
    lines.SetDatabase(&DM->MainDB);
    lines.SetTransaction(&DM->MainTR);
    lines.SelectSQL().SetText(QStringLiteral("select * from O2TPR1 where ID = 503"));
    lines.Open();
    TF2tpXmlWriter single(Context(QStringLiteral("7700002"), QLatin1Char('.')));
    ExpectWellFormed(XmlDocumentBytes(single.SingleReportPacket(&lines), TF2tpXmlWriter::SingleReportLayout), "single report");

    TF2tpXmlContext c = Context(QStringLiteral("7700001"), QLatin1Char(','));
    ExpectWellFormed(XmlDocumentBytes(TF2tpXmlWriter(c).ServiceRequest(QStringLiteral("7700001")),
                                      TF2tpXmlWriter::ServiceRequestLayout),
                     "service request");
}

TEST_F(F2tpXmlTest, AWrittenPacketReloadsIntoTheSameAmounts)
{
    TF2tpXmlWriter writer(Context(QStringLiteral("ГО"), QLatin1Char(',')));
    QStringList pieces = writer.ReportPacket(QStringLiteral("ГО"), {QStringLiteral("7700001")});
    const QString longName = QString(120, QChar(0x0416));
    pieces.replaceInStrings(QStringLiteral("<NONE_FKKO_NAME>Ветошь</NONE_FKKO_NAME>"),
                            QStringLiteral("<NONE_FKKO_NAME>") + longName + QStringLiteral("</NONE_FKKO_NAME>"));
    pieces.replaceInStrings(QStringLiteral("<INN>7702000001</INN>"), QStringLiteral("<INN>7799000001</INN>"));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("packet.xml"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(XmlDocumentBytes(pieces, TF2tpXmlWriter::ReportPacketLayout));
    out.close();

    DM->Ask = [](const QString&) { return TAnswer::Yes; };   // a new nature user: its code is the INN
    WS.Kodp = QStringLiteral("0000002");
    WS.Year = 2020;
    const TF2tpLoadResult result = Load2tpFromXmlFile(file);
    EXPECT_EQ(result.Result, TF2tpLoadResult::Loaded);
    EXPECT_EQ(WS.Year, 2024);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select SNAZ from B0002 where KOD = '7799000001'")),
              QStringLiteral(" Север & Юг "));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NGDU from SPISOKKR where KODP = '7799000001'")),
              QStringLiteral("46203"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR1 where KODP = '0000002' and YEAR_ = 2024 "
                                             "and REG = '46'")),
              QStringLiteral("3"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select FACTOB || '/' || DRPRED || '/' || ENDOTX from O2TPR1 where KODP = "
                                             "'0000002' and KTV = '73310001724' and YEAR_ = 2024")),
              DM->GetSqlValue(QStringLiteral("select FACTOB || '/' || DRPRED || '/' || ENDOTX from O2TPR1 where ID = 501")));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAMEKTV from O2TPR1 where KODP = '0000002' and KTV = '91920401603'")),
              longName.left(100));
    DM->Ask = nullptr;
}

TEST_F(F2tpXmlTest, LoaderKeepsTheOldReportOnAFactWithoutCodeAndReadsANonNumericYearAsTheModules)
{
    DM->ExecSql(QStringLiteral("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV) values (701, '0000002', '46', 2021, '1')"));
    const auto load = [](const char* facts) {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("p.xml"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><DATA_PACKET_NI><ORG_INFO><INN>7701000002</INN>"
                             "<SNAME>ООО \"Полигон\"</SNAME><RPT_2TP_WASTE><DOC_YEAR>нет</DOC_YEAR>") +
                  facts + "</RPT_2TP_WASTE></ORG_INFO></DATA_PACKET_NI>");
        out.close();
        return Load2tpFromXmlFile(file);
    };
    WS.Kodp = QStringLiteral("0000002");
    WS.Year = 2021;
    DM->Ask = [](const QString&) { return TAnswer::No; };   // the current enterprise: the report only
    const TF2tpLoadResult refused =
        load("<RPT_2TP_WASTE_FACT><NONE_FKKO_NAME>a</NONE_FKKO_NAME><WST_CODE>1</WST_CODE></RPT_2TP_WASTE_FACT>"
             "<RPT_2TP_WASTE_FACT><NONE_FKKO_NAME>b</NONE_FKKO_NAME><WST_CODE>\"\"</WST_CODE></RPT_2TP_WASTE_FACT>");
    EXPECT_EQ(refused.Result, TF2tpLoadResult::FactIncomplete);
    EXPECT_EQ(refused.Message, F2tpFactIncompleteText);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR1 where KODP = '0000002' and YEAR_ = 2021")),
              QStringLiteral("1"));

    const TF2tpLoadResult loaded =
        load("<RPT_2TP_WASTE_FACT><NONE_FKKO_NAME>a</NONE_FKKO_NAME><WST_CODE>7</WST_CODE>"
             "<TP2_FORMING>1,5</TP2_FORMING></RPT_2TP_WASTE_FACT>");
    EXPECT_EQ(loaded.Result, TF2tpLoadResult::Loaded);
    EXPECT_EQ(loaded.Year, 2021);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KTV || ':' || FACTOB || ':' || NALOTX from O2TPR1 where KODP = "
                                             "'0000002' and YEAR_ = 2021")),
              QStringLiteral("7:1.500000000000000:0.000000000000000"));

    // answer 2 updates the current enterprise's card and lists it, not the file's INN, in the region
    DM->Ask = [](const QString&) { return TAnswer::Yes; };
    EXPECT_EQ(load("").Result, TF2tpLoadResult::Loaded);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select SNAZ from B0002 where KOD = '0000002'")),
              QStringLiteral("ООО  Полигон "));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from SPISOKKR where KODP = '0000002' and NGDU = '46'")),
              QStringLiteral("1"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from SPISOKKR where KODP = '7701000002'")),
              QStringLiteral("0"));
    DM->Ask = nullptr;
}

// ---- the federal export ----

TEST(FederalExportRules, WasteCodeAndOkogu)
{
    EXPECT_EQ(FederalWasteCode(QStringLiteral("7331000172000"), QStringLiteral("3")), QStringLiteral("7331000172003"));
    EXPECT_EQ(FederalWasteCode(QStringLiteral("7331000172005"), QStringLiteral("3")), QStringLiteral("7331000172005"));
    EXPECT_EQ(FederalWasteCode(QStringLiteral("73310001720"), QStringLiteral("3")), QStringLiteral("73310001720"));
    EXPECT_EQ(FederalOkogu(QStringLiteral("0012345")), QStringLiteral("12345"));
    EXPECT_EQ(FederalOkogu(QStringLiteral("нет")), QStringLiteral("0"));
}

TEST_F(F2tpXmlTest, FederalCheckJoinsTheCardObjectsAndLineMessages)
{
    Database->Exec(QStringLiteral(
        "insert into B0002 (KOD, PNAZ, ADR, OKCM, COOG, KOPF, KFS, OKOH1) values ('F1', 'Ф', 'А', '1', '1', '1', '1', '1')"));
    Database->Exec(QStringLiteral("insert into O2TPR2 (ID, KODP, REG, YEAR_, KOLOB, KOLOBNO) values (801, 'F1', '46', 2024, 1, 2)"));
    Database->Exec(QStringLiteral("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, KL_OP, DRPRED, DRPREDISP) values "
                                  "(801, 'F1', '46', 2024, '73310001724', 4, 1, 2)"));
    Database->Transaction().Commit();
    const auto open = [](TkvIBDataSet& set, const char* sql) {
        set.SetDatabase(&DM->MainDB);
        set.SetTransaction(&DM->MainTR);
        set.SelectSQL().SetText(QString::fromUtf8(sql));
        set.Open();
    };
    TkvIBDataSet card, objects, lines;
    open(card, "select * from B0002 where KOD = 'F1'");
    open(objects, "select * from O2TPR2 where KODP = 'F1'");
    open(lines, "select * from O2TPR1 where KODP = 'F1'");
    EXPECT_EQ(F2tpFederalCheck(&card, &objects, &lines),
              QStringLiteral("Не заполнен код ИНН\r\nГрафа 601 больше графы 600; графа 7 должна быть равна сумме граф "
                             "8,9,10,11; значение в графе 7 должно быть суммой значений граф 8-11."));
}

TEST_F(F2tpXmlTest, FederalExportFillsTheThreeFiles)
{
    Database->Exec(QStringLiteral("update B0002 set COOG = '0012345', KFS = '16', KOPF = '12300', OKOH1 = '38.11' "
                                  "where KOD = '7700002'"));
    Database->Exec(QStringLiteral("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, KL_OP, FACTOB) values "
                                  "(901, '7700002', '46', 2024, '7331000172000', 3, 4.5)"));
    Database->Transaction().Commit();
    QTemporaryDir templates, out;
    CreateFederalTemplates(templates.path());
    TFederalExport e;
    e.Okato = QStringLiteral("46000000000");
    e.YearText = QStringLiteral("2024");
    e.Year = 2024;
    e.Region = QStringLiteral("46");
    e.ExportDate = Today;
    e.TemplateFolder = templates.path();
    e.Folder = out.path();
    e.Codes = {QStringLiteral("7700002")};
    EXPECT_EQ(FederalExportRefusal(e), QString());
    ASSERT_EQ(ExportFederalDbf(e), QString());

    TDbfTable xp, xo, xf;
    xp.Open(out.filePath(QStringLiteral("XP4600_2024.dbf")), true);
    xo.Open(out.filePath(QStringLiteral("XO4600_2024.dbf")), true);
    xf.Open(out.filePath(QStringLiteral("XF4600_2024.dbf")), true);
    ASSERT_EQ(xp.RecordCount(), 1);
    ASSERT_EQ(xo.RecordCount(), 1);
    ASSERT_EQ(xf.RecordCount(), 1);
    xp.First();
    xf.First();
    xo.First();
    EXPECT_EQ(xp.AsString(QStringLiteral("INDEX")), QStringLiteral("460000000007702000001"));
    EXPECT_EQ(xp.AsString(QStringLiteral("OKOGU")), QStringLiteral("12345"));
    EXPECT_EQ(xp.AsString(QStringLiteral("OKOPF")), QStringLiteral("12"));
    EXPECT_EQ(xp.AsString(QStringLiteral("RAION")), QStringLiteral("46000"));
    EXPECT_EQ(xp.AsDate(QStringLiteral("D_OUT")), Today);
    // no objects row: zeros
    EXPECT_EQ(xp.AsInteger(QStringLiteral("OB1")), 0);
    EXPECT_EQ(xo.AsInteger(QStringLiteral("OB2")), 0);
    EXPECT_EQ(xo.AsFloat(QStringLiteral("SQ")), 0.0);
    EXPECT_EQ(xf.AsString(QStringLiteral("Z_WASTE")), QStringLiteral("7331000172003"));
    EXPECT_EQ(xf.AsFloat(QStringLiteral("V02")), 4.5);
    EXPECT_EQ(xf.AsString(QStringLiteral("SBW")), QStringLiteral("000000000000"));

    e.Okato = QStringLiteral("00000000000");
    EXPECT_EQ(FederalExportRefusal(e), QStringLiteral("Укажите код ОКАТО субъекта РФ"));
    e.Okato = QStringLiteral("46000000000");
    QFile::remove(templates.filePath(QStringLiteral("xotable.DBF")));
    EXPECT_EQ(FederalExportRefusal(e), QStringLiteral("Отсутствуют шаблоны выгрузки"));
}

// VESTRA_WRITE_DBF_TEMPLATES=1 makes the shipped templates anew.
TEST(FederalExportTemplates, TheShippedTemplatesHoldTheFieldsTheExportWrites)
{
    if (qEnvironmentVariableIsSet("VESTRA_WRITE_DBF_TEMPLATES"))
        CreateFederalTemplates(SourcePath(QStringLiteral("modules/waste/dbf")));
    for (const TFederalTable table : {TFederalTable::XP, TFederalTable::XO, TFederalTable::XF}) {
        TDbfTable shipped;
        shipped.Open(SourcePath(QStringLiteral("modules/waste/dbf/")) + FederalTemplateName(table), true);
        EXPECT_EQ(shipped.CodePage(), TDbfCodePage::Windows1251);
        EXPECT_EQ(shipped.Fields(), FederalTemplateFields(table)) << FederalTemplateName(table).toStdString();
        EXPECT_EQ(shipped.RecordCount(), 0);
    }
}

}   // namespace
