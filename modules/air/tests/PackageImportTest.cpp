// The import of table packages: the order of the tables, the merge modes, the classifier window's
// enterprise code, the question after a failing row and the package kinds the windows accept.

#include "AirFixture.h"
#include "PacketRows.h"

#include "modules/air/ui/ImpXMLForm.h"


#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QPushButton>

namespace {

class PackageImportTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0302Z (YEAR_, KODP, NIZ) values (2010, '0000001', 1)",
                 "insert into B0302Z (YEAR_, KODP, NIZ) values (2010, '0000001', 2)",
                 "insert into B0302Z (YEAR_, KODP, NIZ) values (2009, '0000001', 1)",
                 "insert into B0302Z (YEAR_, KODP, NIZ) values (2010, '0000009', 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        AirWindowFixture::SetUp();
        package = folder.filePath(QStringLiteral("package"));
        QDir().mkpath(package);
    }

    void writePacket(const QString& file, const QStringList& fields, const QList<QStringList>& rows)
    {
        QFile packet(package + QLatin1Char('/') + file);
        ASSERT_TRUE(packet.open(QIODevice::WriteOnly));
        packet.write(PacketOfRows(fields, rows));
    }
    QString writeIndex(const QStringList& lines)
    {
        const QString index = package + QStringLiteral("/TableList.inf");
        QFile file(index);
        file.open(QIODevice::WriteOnly);
        file.write(ToWin1251(lines.join(QStringLiteral("\r\n"))) + "\r\n");
        return index;
    }
    // Runs the window's import, closing the closing message; the tables it loaded in order.
    QStringList importWith(TAirPackageImport& window, const QString& file)
    {
        QStringList loaded;
        window.Merge.OnTable = [&loaded](const QString& table) { loaded << table; };
        window.SetPackageFile(file);
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        window.ImportExecute();
        return loaded;
    }
    static QString salvoSources()
    {
        return DM->GetMSQL(QStringLiteral("select YEAR_ || '/' || KODP || '/' || NIZ from B0302Z order by 1"),
                           {QStringLiteral(","), QString()});
    }

    QString package;
};

TEST_F(PackageImportTest, LoadsTheRegisterFirstAndStopsAtTheFirstGap)
{
    for (const char* name : {"b0412.xml", "b0302max.xml", "metrhar.xml", "spisokcheck.xml"})
        writePacket(QLatin1String(name), {"ID"}, {});
    writePacket(QStringLiteral("b0002.xml"), {"KOD", "SNAZ"}, {{"0000077", "Новое"}});
    TImpXMLForm window(nullptr);
    EXPECT_EQ(importWith(window, writeIndex({"Caption=Пакет", "Table1=metrhar.xml", "Table2=spisokcheck.xml",
                                              "Table3=b0412.xml", "Table4=b0302max.xml", "Table5=b0002.xml"})),
              (QStringList{"B0002", "METRHAR", "SPISOKCHECK", "B0412", "B0302MAX"}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Импорт - Пакет"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD='0000077'")), QStringLiteral("Новое"));

    TImpXMLForm gap(nullptr);
    EXPECT_EQ(importWith(gap, writeIndex({"Table1=metrhar.xml", "Table2=spisokcheck.xml", "Table4=b0412.xml"})),
              (QStringList{"METRHAR", "SPISOKCHECK"}));
}

TEST_F(PackageImportTest, ReplaceModeDeletesTheRowsOfThePacketsKeys)
{
    writePacket(QStringLiteral("b0302z.xml"), {"YEAR_", "KODP", "NIZ"}, {{"2010", "0000001", "5"}});
    TImpXMLForm window(nullptr);
    importWith(window, writeIndex({"Table1=b0302z.xml", "UPDATE1=2,KODP,YEAR_"}));
    EXPECT_EQ(salvoSources(), QStringLiteral("2009/0000001/1,2010/0000001/5,2010/0000009/1"));

    TImpXMLForm all(nullptr);
    importWith(all, writeIndex({"Table1=b0302z.xml", "UPDATE1=2"}));
    EXPECT_EQ(salvoSources(), QStringLiteral("2010/0000001/5"));
}

TEST_F(PackageImportTest, ClassifierPackageWritesTheCurrentEnterprise)
{
    writePacket(QStringLiteral("spisok.xml"), {"KODP"}, {});
    writePacket(QStringLiteral("b0304fon.xml"), {"KODP", "KDZV", "NZV"}, {{"123", "0303", "Аммиак"}});
    TImpKlForm window(nullptr);
    importWith(window, writeIndex({"Code=31", "Table1=b0304fon.xml", "UPDATE1=4,KODP"}));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select KODP from B0304FON where KDZV='0303'")), DemoEnterprise);
    EXPECT_TRUE(DM->GetSQL(QStringLiteral("select KODP from B0304FON where KODP='123'")).isEmpty());
}

TEST_F(PackageImportTest, SkipAllSilencesTheRestOfTheRun)
{
    writePacket(QStringLiteral("b0302z.xml"), {"YEAR_", "KODP", "NIZ"}, {{"2011", "0000001", "x"}, {"2011", "0000001", "y"}});
    writePacket(QStringLiteral("b0304z.xml"), {"YEAR_", "KODP", "NIZ", "KDZV", "MOSZ"}, {{"2011", "0000001", "1", "0303", "z"}});
    TImpXMLForm window(nullptr);
    int questions = 0;
    window.Merge.OnError = [&questions](const QString&) {
        ++questions;
        return TMergeAnswer::SkipAll;
    };
    importWith(window, writeIndex({"Table1=b0302z.xml", "Table2=b0304z.xml"}));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select MOSZ from B0304Z where YEAR_=2011")), QStringLiteral("0"));
}

TEST_F(PackageImportTest, OtherKindsAndUnsafeArchiveEntries)
{
    TImpXMLForm window(nullptr);
    QFile(package + QStringLiteral("/list.TXT")).open(QIODevice::WriteOnly);
    window.SetPackageFile(package + QStringLiteral("/list.TXT"));
    EXPECT_FALSE(window.ImportButton->isEnabled());

    const QString zip = package + QStringLiteral("/bad.zip");
    TZipArchive archive;
    archive.Open(zip, TZipArchive::OpenMode::Create);
    archive.WriteEntry(QStringLiteral("TableList.inf"), "Table1=x.xml\r\n");
    archive.WriteEntry(QStringLiteral("../x.xml"), "<x/>");
    archive.Close();
    window.SetPackageFile(zip);
    EXPECT_TRUE(window.ImportButton->isEnabled());
    EXPECT_THROW(window.ImportExecute(), Exception);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.xml"))));
}

}   // namespace
