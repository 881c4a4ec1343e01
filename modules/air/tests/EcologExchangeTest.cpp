// The exchange with the dispersion program through a stand-in of its exchange library: the packets
// that go out, the sources and emissions that come back, and the questions of a failing source.

#include "AirFixture.h"
#include "PacketRows.h"

#include "modules/air/core/EcologExchange.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>

namespace {

// Runs the exchange in both directions with a small library in place of the real one. On the way
// out MakeEcologPackets collects the rows and SendToEcolog passes them to the library, which
// leaves them as two files to be read back here. On the way in the tests write the two files,
// ReceiveFromEcolog fetches them through the library, and ApplyEcologImport puts them into the
// tables, asking through a callback when a source is in doubt. The export and the two import tests
// use different enterprises, so a replaced source list does not disturb another test.
class EcologExchangeTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        // Enterprise 0000001 gets a full source 3 for the export. 0000005 and 0000006 get sources
        // 1 and 2 each, which the imports then replace or keep.
        for (const char* statement : {
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, TIZ, KN1, KN2, OB) values ('0000001', 2010, 3, "
                 "'5001234567', 'Труба котельной', 1, 10, 20, 1.5)",
                 "insert into B0303 (ID, KODP, YEAR_, NIZ, NGOU) values (9, '0000001', 2010, 3, 'Циклон')",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG, KONC2) values ('0000001', 2010, 3, -1, "
                 "'0303', 0.5, 2.5, 40)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000005', 2010, 1, '50')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000005', 2010, 2, '50')",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS) values ('0000005', 2010, 2, -1, '0303', 1)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000006', 2010, 1, '50')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000006', 2010, 2, '50')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        // The base setup comes first, because the link and the exchange folder are made inside the
        // folder it works with.
        AirWindowFixture::SetUp();
        QFile::link(BuildPath(QStringLiteral("modules/air/tests/dispbridge.so")), folder.filePath(QStringLiteral("dispbridge3.so")));
        exchange = folder.filePath(QStringLiteral("ekolog"));
        QDir().mkpath(exchange);
    }

    void writeImport(const QList<QStringList>& sources, const QList<QStringList>& emissions)
    {
        const QStringList sourceFields{"NIZ", "NAZ", "TIZ", "VS", "DI", "KN1", "KN2", "KK1", "KK2", "PL", "KF", "TE", "OB",
                                       "SK", "SSS", "NP"};
        QFile s(exchange + QStringLiteral("/import-sources.xml"));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(PacketOfRows(sourceFields, sources));
        QFile e(exchange + QStringLiteral("/import-emissions.xml"));
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
        e.write(PacketOfRows({"NIZ", "KDZV", "KONC2", "MOS", "MOG", "F", "CM"}, emissions));
    }
    // Gives the source numbers of 2010 as one text, such as 1,2. The empty second separator keeps
    // anything from being added at the end.
    static QString sourcesOf(const QString& kodp)
    {
        return DM->GetMSQL(QStringLiteral("select NIZ from B0302 where KODP=:K and YEAR_=2010 order by NIZ"),
                           {QStringLiteral(","), QString()}, {kodp});
    }

    QString exchange;
};

TEST_F(EcologExchangeTest, ExportSendsSourcesWithTheirEmissions)
{
    SendToEcolog(EcologVersion3, exchange, MakeEcologPackets(false, 0));
    TkvMemoryData sources;
    // The fields are taken from the packet itself, so the FindField checks below tell what was
    // really sent.
    sources.FieldsFromXML = true;
    sources.FileName = exchange + QStringLiteral("/exported-sources.xml");
    sources.Open();
    for (const char* field : {"YEAR_", "KR", "KODP", "NIZ", "NAZ", "TIZ", "KN1", "OB", "SSS", "NNZ", "NP", "REG", "OG"})
        EXPECT_NE(sources.FindField(QLatin1String(field)), nullptr) << field;
    ASSERT_TRUE(sources.Locate(QStringLiteral("NIZ"), 3, {}));
    EXPECT_EQ(sources.FieldByName(QStringLiteral("NAZ"))->AsString(), QStringLiteral("Труба котельной"));
    // The stored region 5001234567 goes out cut to its first seven characters.
    EXPECT_EQ(sources.FieldByName(QStringLiteral("REG"))->AsString(), QStringLiteral("5001234"));
    // OG tells the two sources apart: source 3, seeded with a B0303 row, has 1, and source 1 has
    // 0.
    EXPECT_EQ(sources.FieldByName(QStringLiteral("OG"))->AsInteger(), 1);
    ASSERT_TRUE(sources.Locate(QStringLiteral("NIZ"), 1, {}));
    EXPECT_EQ(sources.FieldByName(QStringLiteral("OG"))->AsInteger(), 0);

    TkvMemoryData emissions;
    emissions.FieldsFromXML = true;
    emissions.FileName = exchange + QStringLiteral("/exported-emissions.xml");
    emissions.Open();
    ASSERT_EQ(emissions.RecordCount(), 1);   // the plan layer only
    EXPECT_EQ(emissions.FieldByName(QStringLiteral("KODP"))->AsString(), DemoEnterprise);
    EXPECT_EQ(emissions.FieldByName(QStringLiteral("NIZ"))->AsInteger(), 3);
    EXPECT_EQ(emissions.FieldByName(QStringLiteral("KDZV"))->AsString(), QStringLiteral("0303"));
    EXPECT_DOUBLE_EQ(emissions.FieldByName(QStringLiteral("MOG"))->AsFloat(), 2.5);
}

TEST_F(EcologExchangeTest, LibraryAndFolderChecks)
{
    // the exchange library of the older version lies beside the program: a folder without its tables
    // is told and the export given up
    TMessageBoxSeen seen;
    // Set up before the call, because a modal box would otherwise hold the test until someone
    // answers it.
    WhenMessageBox(seen);
    EXPECT_THROW(SendToEcolog(EcologVersion255, exchange, TEcologPackets{}), EAbort);
    EXPECT_EQ(seen.Text, QStringLiteral("База данных эколога не найдена!"));
    QFile(exchange + QStringLiteral("/refuse")).open(QIODevice::WriteOnly);
    EXPECT_THROW(SendToEcolog(EcologVersion3, exchange, MakeEcologPackets(false, 0)), EAbort);
    EXPECT_THROW(ReceiveFromEcolog(EcologVersion3, exchange), Exception);   // no packets: "Неверный формат файла"

    // The folder is not empty at this point, as the refuse file lies in it; only the program's own
    // tables count as data.
    EXPECT_FALSE(EcologFolderHasData(exchange, EcologVersion3));
    QFile(exchange + QStringLiteral("/IST.ADT")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(EcologFolderHasData(exchange, EcologVersion3));   // the name without regard to case
    // The same file does not satisfy the older version, so the check depends on the version and
    // not just on the folder.
    EXPECT_FALSE(EcologFolderHasData(exchange, EcologVersion255));
    EXPECT_FALSE(EcologFolderHasData(QStringLiteral("  "), EcologVersion3));
}

TEST_F(EcologExchangeTest, ImportReplacesTheSourcesOfTheYear)
{
    CurKODP = QStringLiteral("0000005");
    // Source 1 exists already, source 5 is new, and source 2 is missing from the packet, which
    // makes the list go from 1,2 to 1,5.
    writeImport({{"1", "Площадка угля", "3", "2", "", "1", "2", "3", "4", "10", "1", "20", "7.5", "", "", "1"},
                 {"5", "Новая труба", "1", "30", "1", "5", "5", "", "", "", "1", "120", "2.5", "3", "", "1"}},
                {{"5", "0303", "12", "0.03", "0.9", "1", "0.2"}});
    ApplyEcologImport(ReceiveFromEcolog(EcologVersion3, exchange), {});
    EXPECT_EQ(sourcesOf(CurKODP), QStringLiteral("1,5"));   // source 2 is gone
    // The packet brought 7.5 for this source of type 3, but 0 is stored.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select OB from B0302 where KODP='0000005' and YEAR_=2010 and NIZ=1")), QStringLiteral("0"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select NKIZ from B0302 where KODP='0000005' and YEAR_=2010 and NIZ=5")),
              QStringLiteral("Новая труба"));
    // Scaled to a whole number for the comparison: 0.03 * 1000 = 30.
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select cast(MOS * 1000 as integer) from B0304 where KODP='0000005' and "
                                           "YEAR_=2010 and NIZ=5 and KV=-1"), 0),
              30);
    // Source 2 was seeded with an emission, which has to go along with it. The default -1 keeps a
    // failed query from looking like an empty table.
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select count(*) from B0304 where KODP='0000005' and NIZ=2"), -1), 0);
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select count(*) from INVENTORY where NUCODE='0000005' and YEAR_=2010"), 0), 1);
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select count(*) from AK302"), -1), 0);
}

TEST_F(EcologExchangeTest, RepeatedSourceAsksAndNoKeepsEverything)
{
    CurKODP = QStringLiteral("0000006");
    writeImport({{"1", "А", "1"}, {"1", "Б", "1"}}, {});
    QString question;
    // The callback stands for the user: it keeps the question for the check below and answers No,
    // which ends the import with EAbort.
    EXPECT_THROW(ApplyEcologImport(ReceiveFromEcolog(EcologVersion3, exchange),
                                   [&question](const QString& text) {
                                       question = text;
                                       return false;
                                   }),
                 EAbort);
    EXPECT_TRUE(question.contains(QStringLiteral("Источник №1 повторно присутствует в данной выгрузке.")))
        << question.toStdString();
    EXPECT_EQ(sourcesOf(CurKODP), QStringLiteral("1,2"));
    // The name is still empty, so even the first row of the packet, which was not in doubt, left
    // no trace.
    EXPECT_TRUE(DM->GetSQL(QStringLiteral("select NKIZ from B0302 where KODP='0000006' and YEAR_=2010 and NIZ=1")).isEmpty());

    // Answered Yes, the first one stays and the run goes on.
    ApplyEcologImport(ReceiveFromEcolog(EcologVersion3, exchange), [](const QString&) { return true; });
    // Source 2 is not in the packet and is removed, and the second row numbered 1 is passed over,
    // so the name stays А and not Б.
    EXPECT_EQ(sourcesOf(CurKODP), QStringLiteral("1"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select NKIZ from B0302 where KODP='0000006' and YEAR_=2010 and NIZ=1")),
              QStringLiteral("А"));
}

}   // namespace
