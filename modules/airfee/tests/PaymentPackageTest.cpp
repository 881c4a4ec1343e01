// The air-fee exchange package written and read back: the document and manifest against the
// committed files, the nature users, permits, coefficients and calculations it loads, and the
// older packages of calculation lines.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/ExportPayment.h"
#include "modules/airfee/core/ImportPayment.h"
#include "modules/airfee/core/PaymentXml.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/FormatSettings.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The committed sample, or, with VESTRA_WRITE_SAMPLES set, the sample written anew from Actual.
QByteArray Sample(const QString& name, const QByteArray& actual)
{
    const QString path = SourcePath(QStringLiteral("modules/airfee/tests/data/") + name);
    if (qEnvironmentVariableIsSet("VESTRA_WRITE_SAMPLES")) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(actual);
    }
    return FileBytes(path);
}

class PaymentPackageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, PNAZ, INN, OWNERID) values ('01', 'Холдинг', 'АО \"Холдинг\"', '7700000001', 'ZZ')",
                 "insert into B0002 (KOD, SNAZ, OWNERID, FEDERAL) values ('0100', 'Группа', '01', 1)",
                 "insert into B0002 (KOD, SNAZ, PNAZ, INN, KOPF, ADR, OWNERID) values ('0101', 'ООО \"Ёлка, Ко.\"', "
                 "'Общество <Ёлка> & Ко', '5000000001', '0', 'г. Химки', '0100')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0101', '50')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0101', '5001')",
                 "insert into SPRDOLJ (ID, KODP, KODD, FIO, NDOLJ, PHONE) values (900, '0101', 1, 'Иванов И.И.', 'Директор', '123')",
                 "insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEV, DATEBEGIN, DATEEND, PRIM) values (70, '0101', '50', "
                 "'A&B-1', '2014-12-20', '2015-01-01', '2019-12-31', 'до ]]> после')",
                 "insert into VSV (ID, KDZV, SOST, PDS, PDG, YEAR1) values (70, 303, 'Т', 1.5, 10, 10)",
                 "insert into VSV (ID, KDZV, PDG) values (70, 301, 0)",
                 "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, DATEB, DATEE, PERM_ID, PERM_NUM, PERM_DATE) values "
                 "(500, '0101', '50', 2015, 1, '2015-01-01', '2015-02-14', 70, 'A&B-1', '2014-12-20')",
                 "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, DATEB, DATEE, PERM_ID, PERM_NUM, PERM_DATE) values "
                 "(501, '0101', '50', 2015, 1, '2015-02-15', '2015-03-31', 70, 'A&B-1', '2014-12-20')",
                 "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV, DATEB, DATEE, PERM_ID) values "
                 "(502, '0101', '50', 2015, 2, '2015-04-01', '2015-06-30', 0)",
                 "insert into PAYMENT_AIR_POLL (ID, CODE, NUM, EMISS_FACT, PDV, SUM_PDV, NUMROW) values (500, 303, 1, 1.5, 2.5, 100.25, 1)",
                 "insert into PAYMENT_AIR_POLL (ID, CODE, NUM, EMISS_FACT, PDV, NUMROW) values (500, 301, 2, 0, 0, 0)",
                 "insert into PAYMENT_AIR_POLL (ID, CODE, NUM, EMISS_FACT, NUMROW) values (501, 303, 1, 0.75, 1)",
             })
            database.Exec(QString::fromUtf8(statement));
        database.Transaction().Commit();
        OpenModuleConnection(database.Database().UserName, database.Database().Password, database.Path());
        CurKODP = QStringLiteral("0101");
        CurRegion = QStringLiteral("50");
        CurYear = 2015;
    }
    void TearDown() override { CloseModuleConnection(); }

    QString exportPackage(int period = 1)
    {
        TPaymentExport exporter(&DM->MainDB, &DM->MainTR);
        exporter.Period = period;
        exporter.OpenCalculations();
        return exporter.Export(folder.path(), QStringLiteral("Вестра 5.6"), QStringLiteral("ООО \"Ёлка, Ко.\""),
                               QStringLiteral("Московская область")) + PaymentPackageExtension;
    }
    QString sql(const QString& text) { return DM->GetSQL(text); }

    TempDatabase database;
    QTemporaryDir folder;
};

}   // namespace

TEST_F(PaymentPackageTest, DocumentAndManifestAreWrittenAsOtherInstallationsReadThem)
{
    const QString path = exportPackage();
    EXPECT_EQ(QFileInfo(path).fileName(),
              QStringLiteral("Плата за загрязнение атмосферы 0101 ООО лка Ко 2015г 1 кв Московская область.kvpkg"));
    TZipArchive archive;
    archive.Open(path, TZipArchive::OpenMode::Read);
    EXPECT_EQ(archive.EntryNames(), QStringList({"PaymentAir_0101_2015_1_50.xml", "META-INF/MANIFEST.MF"}));
    const QByteArray document = archive.ReadEntry(QStringLiteral("PaymentAir_0101_2015_1_50.xml")).value_or(QByteArray());
    EXPECT_EQ(document, Sample(QStringLiteral("PaymentAir_0101_2015_1_50.xml"), document));
    // The manifest's date is the day of the export.
    QByteArray manifest = archive.ReadEntry(ManifestEntry).value_or(QByteArray());
    manifest.replace(QRegularExpression(QStringLiteral("Package-Date: [^\r]*")).match(QString::fromUtf8(manifest)).captured().toUtf8(),
                     "Package-Date: 01.04.2015");
    EXPECT_EQ(manifest, Sample(QStringLiteral("MANIFEST.MF"), manifest));
    archive.Close();

    // Exporting again replaces the package whole.
    EXPECT_EQ(exportPackage(), path);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(PaymentPackageTest, CoefficientsAndChosenCalculationsShapeTheGroup)
{
    DM->ExecSQL(QStringLiteral("insert into BKF (ID, YEAR_, KODP, REG, KEC, KEC2) values (1, 2015, '0101', '50', 1.5, 2)"));
    TPaymentExport exporter(&DM->MainDB, &DM->MainTR);
    exporter.Period = 1;
    const QList<TExportedCalculation> list = exporter.OpenCalculations();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].Permit, QStringLiteral("№A&B-1 от 20.12.2014"));
    EXPECT_EQ(list[0].Period, QStringLiteral("1 квартал 2015 года"));
    exporter.Excluded << 501;
    int count = 0;
    const QString document = QString::fromUtf8(exporter.PackageDocument(count));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(document.contains(QStringLiteral("count=\"1\" nuCode=\"0101\" year=\"2015\" period=\"1\" region=\"50\"  "
                                                 "kf=\"1,5\"  kf2=\"2\" >")));
    EXPECT_FALSE(document.contains(QStringLiteral("id=\"501\"")));
    exporter.Excluded << 500;
    EXPECT_EQ(exporter.SelectedCount(), 0);
}

TEST_F(PaymentPackageTest, ImportStoresThePackageOnceAndKeepsStoredValues)
{
    const QString path = exportPackage();
    // The receiving side: the permit unknown, the name stored otherwise, an older calculation set.
    DM->ExecSQL(QStringLiteral("delete from razrvbr"));
    DM->ExecSQL(QStringLiteral("delete from vsv"));
    DM->ExecSQL(QStringLiteral("update b0002 set snaz='Ёлка' where kod='0101'"));
    DM->ExecSQL(QStringLiteral("delete from b0002 where kod='0100'"));
    DM->MainTR.CommitRetaining();

    QStringList questions;
    const auto import = [&] {
        TPaymentImport importer(*DM);
        importer.CheckNatureUser = true;
        importer.OnNewPermit = [&](const QString& question) {
            questions << question;
            return true;
        };
        importer.Import(path);
    };
    import();
    import();
    EXPECT_EQ(questions, QStringList({"Разрешение №A&B-1 от 20.12.2014 не найдено.\r\n Загрузить разрешение?"}));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from payment_air where kodp='0101' and kv=1")), QStringLiteral("2"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from payment_air where kv=2")), QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from razrvbr")), QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("select numreg || '|' || prim from razrvbr")), QStringLiteral("A&B-1|до ]]> после"));
    EXPECT_EQ(sql(QStringLiteral("select list(distinct a.perm_id - r.id) from payment_air a, razrvbr r where a.kv=1")),
              QStringLiteral("0"));
    EXPECT_EQ(sql(QStringLiteral("select list(kdzv || ':' || coalesce(sost, '-') || ':' || coalesce(cast(pdg as integer), 0), ' ') from "
                                 "(select * from vsv order by kdzv)")),
              QStringLiteral("301:-:0 303:Т:10"));
    EXPECT_EQ(sql(QStringLiteral("select sum(p.sum_pdv) from payment_air_poll p join payment_air a on a.id=p.id "
                                 "where a.kv=1")),
              QStringLiteral("100,25"));
    EXPECT_EQ(sql(QStringLiteral("select snaz || '|' || pnaz from b0002 where kod='0101'")),
              QStringLiteral("Ёлка|Общество <Ёлка> & Ко"));
    EXPECT_EQ(sql(QStringLiteral("select snaz || '|' || federal from b0002 where kod='0100'")), QStringLiteral("Группа|1"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from sprdolj")), QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from spisokkr where kodp='0101'")), QStringLiteral("2"));
}

// Every amount of a permit's pollutant and of a calculation's row has its own attribute, and the
// import puts each back into its own column.
TEST_F(PaymentPackageTest, EveryAmountTravelsInItsOwnAttribute)
{
    DM->ExecSQL(QStringLiteral("insert into VSV (ID, KDZV, SOST, PDS, PDG, VSS, VSG, YEAR1, YEAR2, YEAR3, YEAR4, YEAR5, YEAR6, "
                               "KV1, KV2, KV3, KV4, KV5) values (70, 337, 'Г', 0.25, 2.5, 0.125, 1.25, 11, 12, 13, 14, 15, "
                               "16, 0.5, 0.75, 1.5, 1.75, 2.25)"));
    DM->ExecSQL(QStringLiteral("insert into PAYMENT_AIR_POLL (ID, CODE, NUM, EMISS_FACT, EMISS_PDV, EMISS_VSV, EMISS_SLIM, PDV, "
                               "VSV, SUM_PDV, SUM_VSV, SUM_SLIM, EMISS_PRIV, SUM_PRIV, NUMROW) values (500, 337, 4, 9.5, 6.25, "
                               "2.5, 0.75, 6.125, 2.375, 312.5, 625.25, 937.75, 1.25, 62.5, 3)"));
    DM->MainTR.CommitRetaining();
    const QChar separator = FormatSettings().DecimalSeparator;
    const auto local = [separator](const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('.'), separator); };
    TPaymentExport exporter(&DM->MainDB, &DM->MainTR);
    exporter.Period = 1;
    exporter.OpenCalculations();
    int count = 0;
    const QString document = QString::fromUtf8(exporter.PackageDocument(count));
    // The permit's sixth year has no attribute.
    EXPECT_TRUE(document.contains(local("<pollutant code=\"337\" pdvS=\"0.25\" pdvY=\"2.5\" vsvS=\"0.125\" vsvY=\"1.25\" "
                                        "ishard=\"false\" pdv1=\"11\" pdv2=\"12\" pdv3=\"13\" pdv4=\"14\" pdv5=\"15\" "
                                        "vsv1=\"0.5\" vsv2=\"0.75\" vsv3=\"1.5\" vsv4=\"1.75\" vsv5=\"2.25\" />")))
        << document.toStdString();
    EXPECT_TRUE(document.contains(local("<pollutant code=\"337\" num=\"4\" emiss_fact=\"9.5\" emiss_pdv=\"6.25\" "
                                        "emiss_vsv=\"2.5\" emiss_slim=\"0.75\" pdv=\"6.125\" vsv=\"2.375\" sum_pdv=\"312.5\" "
                                        "sum_vsv=\"625.25\" sum_slim=\"937.75\" emiss_priv=\"1.25\" sum_priv=\"62.5\" "
                                        "numrow=\"3\" />")))
        << document.toStdString();

    const QString path = exportPackage();
    for (const char* table : {"payment_air_poll", "payment_air", "vsv", "razrvbr"})
        DM->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    DM->MainTR.CommitRetaining();
    TPaymentImport importer(*DM);
    importer.OnNewPermit = [](const QString&) { return true; };
    importer.Import(path);
    // Each column as the database writes it as text.
    const auto amounts = [this](const char* table, const char* key, const QStringList& columns) {
        QStringList values;
        for (const QString& column : columns)
            values << sql(QStringLiteral("select '' || coalesce(cast(%1 as numeric(18,3)), '-') from %2 where %3=337")
                              .arg(column, QLatin1String(table), QLatin1String(key)));
        return values.join(QLatin1Char(' '));
    };
    EXPECT_EQ(amounts("vsv", "kdzv", {"PDS", "PDG", "VSS", "VSG", "YEAR1", "YEAR2", "YEAR3", "YEAR4", "YEAR5", "KV1", "KV2",
                                       "KV3", "KV4", "KV5"}),
              QStringLiteral("0.250 2.500 0.125 1.250 11.000 12.000 13.000 14.000 15.000 0.500 0.750 1.500 1.750 2.250"));
    EXPECT_EQ(amounts("payment_air_poll", "code",
                      {"EMISS_FACT", "EMISS_PDV", "EMISS_VSV", "EMISS_SLIM", "PDV", "VSV", "SUM_PDV", "SUM_VSV", "SUM_SLIM",
                       "EMISS_PRIV", "SUM_PRIV"}),
              QStringLiteral("9.500 6.250 2.500 0.750 6.125 2.375 312.500 625.250 937.750 1.250 62.500"));
}

TEST_F(PaymentPackageTest, PackagesOfOtherKindsOrEnterprisesAreRefused)
{
    const QString path = exportPackage();
    CurKODP = QStringLiteral("0102");
    TPaymentImport importer(*DM);
    importer.CheckNatureUser = true;
    try {
        importer.Inspect(path);
        ADD_FAILURE();
    } catch (const ImportException& error) {
        EXPECT_EQ(error.Message, QStringLiteral("В файле находятся данные другого природопользователя."));
    }
    // Through the host the package goes in under the sender's codes.
    importer.CheckNatureUser = false;
    EXPECT_TRUE(importer.Inspect(path).startsWith(
        QStringLiteral("Расчет платы за загрязнение атмосферного воздуха стационарными источниками\r\nДата выгрузки: ")));
    EXPECT_TRUE(importer.CanImport());

    // An older package of permits (kind 36) is no calculation package.
    QFile index(folder.filePath(QStringLiteral("TableList.inf")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("Caption=x\r\nCode=36\r\nTable1=B0308R.XML\r\nTables=1\r\n");
    index.close();
    QFile(folder.filePath(QStringLiteral("spisok.xml"))).open(QIODevice::WriteOnly);
    try {
        importer.Inspect(index.fileName());
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Неверные данные для импорта"));
    }
    EXPECT_FALSE(importer.CanImport());
}

TEST_F(PaymentPackageTest, ARegionListEndsAtItsFirstEmptyItem)
{
    const QString path = folder.filePath(QStringLiteral("hand.kvpkg"));
    TZipArchive archive;
    archive.Open(path, TZipArchive::OpenMode::Create);
    archive.WriteEntry(QStringLiteral("META-INF\\MANIFEST.MF"), "Package-Kind: PaymentAir\r\nName: p.xml\r\n");
    archive.WriteEntry(QStringLiteral("p.xml"),
                       "<?xml version=\"1.0\" encoding=\"windows-1251\"?><DataPackage>"
                       "<Packages type=\"NatureUser\"><Package><NatureUser id=\"0777\" regions=\"77,,78\" /></Package></Packages>"
                       "<Packages type=\"PaymentAir\" nuCode=\"0777\" year=\"2015\" period=\"0\" region=\"77\" kf=\"1.25\">"
                       "<Package><PaymentAir period=\"0\"><pollutants><pollutant code=\"303\" num=\"1\" emiss_fact=\"2.5\"/>"
                       "</pollutants></PaymentAir></Package></Packages></DataPackage>");
    archive.Close();
    TPaymentImport(*DM).Import(path);
    EXPECT_EQ(sql(QStringLiteral("select list(ngdu) from spisokkr where kodp='0777'")), QStringLiteral("77"));
    EXPECT_EQ(sql(QStringLiteral("select kec from bkf where kodp='0777'")), QStringLiteral("1,25"));
    EXPECT_EQ(sql(QStringLiteral("select p.emiss_fact from payment_air_poll p join payment_air a on a.id=p.id "
                                 "where a.kodp='0777'")),
              QStringLiteral("2,5"));
}

TEST(PaymentXmlTest, NumbersReadWithPointOrComma)
{
    EXPECT_DOUBLE_EQ(AttributeNumber(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(AttributeNumber(QStringLiteral("1,5")), 1.5);
    EXPECT_THROW(AttributeNumber(QStringLiteral("1,5x")), EConvertError);
    EXPECT_EQ(XmlAttribute(QStringLiteral("number"), QStringLiteral("A&\"B\"")), QStringLiteral("number=\"A&amp;&quot;B&quot;\" "));
    EXPECT_EQ(CDataSection(QStringLiteral("a]]>b")), QStringLiteral("<![CDATA[a]]]]><![CDATA[>b]]>"));
}
