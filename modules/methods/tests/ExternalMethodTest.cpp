// Methods another module library computes: the rows prepared for it, the task string it gets, the
// results read back and sent to the caller, through a stand-in of the hazard module's Show.

#include "MethodsFixture.h"

#include "modules/methods/ui/ExternalForm.h"

#include "shared/data/ModuleSettings.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QFile>

namespace methods_external {

// Runs RunExternalMethod against a stub library that logs each task string it gets, with the
// number of result rows it finds. The tests compare that log with the HELDRA tables and with the
// packets collected in Sent, so both directions of the exchange are covered.
class ExternalMethodTest : public MethodsDatabase
{
public:
    void SetUp() override
    {
        MethodsDatabase::SetUp();
        // The same stub stands under two names, so that methods 140 and 141 differ only in the
        // library's name and their task strings can be compared.
        for (const char* name : {"heldra.dll", "other.dll"})
            ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_HELDRA_STUB)),
                                    folder.filePath(PlatformLibraryName(QString::fromLatin1(name)))));
        qputenv("VESTRA_TEST_HELDRA_LOG", folder.filePath(QStringLiteral("calls.log")).toUtf8());
        // Method 143 names its library with a folder, which is the case that must be refused.
        Exec({"insert into HELDRA_METODICS (ID, LIB, TASK) values (140, 'heldra.dll', 5)",
              "insert into HELDRA_METODICS (ID, LIB, TASK) values (141, 'other.dll', 7)",
              "insert into HELDRA_METODICS (ID, LIB, TASK) values (143, 'sub/heldra.dll', 9)"});
        CurKODP = QStringLiteral("77");
        CurRegion = QStringLiteral("01");
        CallParams = {QStringLiteral("-Y=2024"), QStringLiteral("-IN=Компрессорная")};
        // Sent is static and outlives a test; packets of an earlier test would spoil the counts.
        Sent.clear();
    }
    void TearDown() override
    {
        // Environment variables last as long as the process: a forced answer of -1 would otherwise
        // reach the next test.
        qunsetenv("VESTRA_TEST_HELDRA_LOG");
        qunsetenv("VESTRA_TEST_HELDRA_RESULT");
        for (const char* table : {"HELDRA_METODICS", "HELDRA_AIR"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        MethodsDatabase::TearDown();
    }

    QStringList Calls() const
    {
        QFile log(folder.filePath(QStringLiteral("calls.log")));
        // The stub creates the log when it is called, so a missing file means no calls and not a
        // failure.
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Packets arrive as Windows-1251 bytes and are converted here, so the tests can search them as
    // ordinary text.
    static void Receive(int, const char* packet) { Sent << FromWin1251(packet); }
    static inline QStringList Sent;
};

TEST_F(ExternalMethodTest, TwoRunsKeepOneRowPairAndStartWithoutTheFormerResults)
{
    ResultCallback = Receive;
    ASSERT_TRUE(RunExternalMethod(nullptr, 140, 3, 9001, 2));
    ASSERT_TRUE(RunExternalMethod(nullptr, 140, 3, 9001, 2));
    // The string is task 5, 1 for a callback, 0 for not read-only, source 3 and calculation 9001.
    // The second "rows=0" shows that the first run's results were removed before the library was
    // called again.
    EXPECT_EQ(Calls(), QStringList({"5;1;0;3;9001 rows=0", "5;1;0;3;9001 rows=0"}));
    EXPECT_EQ(Value(QStringLiteral("select count(*) || '/' || max(KODP) || '/' || max(REG) || '/' || max(COUNT_NMB) || '/' || "
                                   "max(KIND) from HELDRA_FAILURE")),
              "1/77/01/2/1139");
    EXPECT_EQ(Value(QStringLiteral("select count(*) || '/' || max(NIZ) || '/' || max(NKIZ) || '/' || max(YEAR_) from HELDRA_AIR")),
              "1/3/Компрессорная/1139");
    // The two prepared rows belong together through IDM; a count of 1 shows that the second run
    // broke or doubled nothing.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from HELDRA_FAILURE F join HELDRA_AIR A on A.ID = F.IDM")), "1");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CALC_POLLUTANT where ID = 9001")), "1");
    ASSERT_EQ(Sent.size(), 2);
    EXPECT_TRUE(Sent[1].contains(QStringLiteral("KDZV=\"301\""))) << Sent[1].toStdString();
}

TEST_F(ExternalMethodTest, TheTaskStringFollowsTheCallbackTheReadOnlyFlagAndTheLibrary)
{
    // The flag is global, so it is set back right after the one call that needs it.
    ReadOnlyMode = true;
    RunExternalMethod(nullptr, 140, 4, 9002, 1);   // no callback: "2", and nothing is sent
    ReadOnlyMode = false;
    ResultCallback = Receive;
    RunExternalMethod(nullptr, 141, 4, 9003, 1);   // another library gets no source number
    // Without a callback the second field is 2, and read-only mode makes the third 1. The string
    // for other.dll has four fields, as the source number is left out.
    EXPECT_EQ(Calls(), QStringList({"5;2;1;4;9002 rows=0", "7;1;0;9003 rows=0"}));
    EXPECT_EQ(Sent.size(), 1);
}

TEST_F(ExternalMethodTest, ANegativeAnswerSendsNothingAndALibraryWithAPathIsNotLoaded)
{
    ResultCallback = Receive;
    qputenv("VESTRA_TEST_HELDRA_RESULT", "-1");
    RunExternalMethod(nullptr, 140, 3, 9004, 1);
    // The library was called once, so it is its negative answer that keeps the packet back.
    EXPECT_EQ(Calls().size(), 1);
    EXPECT_TRUE(Sent.isEmpty());

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    // A real library is put at that path, so the unchanged call count comes from refusing the path
    // and not from a missing file.
    QFile::copy(BuildPath(QStringLiteral(TEST_HELDRA_STUB)), folder.filePath(QStringLiteral("sub/heldra.so")));
    // True although nothing was loaded: the method does have a row in HELDRA_METODICS. Method 142
    // has none and gives false.
    EXPECT_TRUE(RunExternalMethod(nullptr, 143, 3, 9005, 1));
    EXPECT_EQ(Calls().size(), 1);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from HELDRA_FAILURE where ID = '9005'")), "0");
    EXPECT_FALSE(RunExternalMethod(nullptr, 142, 3, 9006, 1));   // no library computes it
}

}   // namespace methods_external
