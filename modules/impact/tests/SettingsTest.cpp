// The task strings and task lists the exports read and answer, and where the settings come from:
// the ini named by the host's command line and the navigator's region filter.

#include "modules/impact/core/ImpactSettings.h"
#include "modules/impact/core/ImpactState.h"

#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impactreg;

namespace {

// Covers how the module learns its task and its settings: parsing the task string, answering task
// and year lists, choosing the ini file and reading the region filter. The parsing tests work on
// plain arguments. The filter tests write real files into temporary folders and then call the
// readers, which take the module folder and variant from the global IR and the user's
// configuration from HOME. Since both are process-wide, the fixture replaces them before each test
// and resets them afterwards.
TEST(TaskString, ItemsAndTheirFailures)
{
    // Without a semicolon the text is no task string at all, which gives an empty result instead
    // of an exception.
    EXPECT_FALSE(ReadTaskString(QStringLiteral("5")));
    // A missing variant counts as 1, read-only needs exactly 1, and items after the third are
    // dropped.
    const struct { const char* Text; int Task, Variant; bool ReadOnly; } cases[] = {
        {"5;", 5, 1, false},
        {"3;1;1", 3, 1, true},
        {"3;2;1;ignored", 3, 2, true},
        {"7;2;0", 7, 2, false},
        {"7;2;x", 7, 2, false},   // a last read-only item that is no number is not 1
    };
    for (const auto& c : cases) {
        const auto task = ReadTaskString(QString::fromLatin1(c.Text));
        ASSERT_TRUE(task) << c.Text;
        EXPECT_EQ(task->Task, c.Task) << c.Text;
        EXPECT_EQ(task->Variant, c.Variant) << c.Text;
        EXPECT_EQ(task->ReadOnly, c.ReadOnly) << c.Text;
    }
    // Unlike 7;2;x above, the x in 5;1;x;more is followed by another item and so must be a number.
    // An empty variant, as in 5;;1, fails too.
    for (const char* text : {"x;", "5;;1", "5;a", "5;1;x;more"})
        EXPECT_THROW(ReadTaskString(QString::fromLatin1(text)), EConvertError) << text;
}

TEST(TaskString, TaskNumbersAndYears)
{
    EXPECT_EQ(TaskNumberList(QStringLiteral("0"), QStringLiteral("0000001"), 1), QStringLiteral("100"));
    EXPECT_EQ(TaskNumberList(QString(), QString(), 2), QStringLiteral("100"));
    EXPECT_EQ(TaskNumberList(QStringLiteral("50"), QStringLiteral("0000001"), 2), QStringLiteral("100"));
    // With third argument 2 the long list comes only when the second is empty, and it begins with
    // 1; with 3 it comes with the second filled and begins with 2. No line break ends it, whereas
    // each year below has one.
    EXPECT_EQ(TaskNumberList(QStringLiteral("50"), QString(), 2),
              QStringLiteral("1\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n111\r\n12\r\n100"));
    EXPECT_EQ(TaskNumberList(QStringLiteral("50"), QStringLiteral("0000001"), 3),
              QStringLiteral("2\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n111\r\n12\r\n100"));
    EXPECT_EQ(TaskYearText(QDate(2024, 6, 1)), QStringLiteral("2023\r\n2024\r\n"));
}

TEST(Settings, IniFileNamedByTheCommandLine)
{
    // The last dash argument wins and is turned to lower case, but /INI= beats it even when it
    // stands earlier.
    const struct { QStringList Arguments; const char* Name; } cases[] = {
        {{}, "/m/host.ini"},
        {{QStringLiteral("-TARVIK")}, "/m/tarvik.ini"},
        {{QStringLiteral("-tarvik"), QStringLiteral("-Vestra")}, "/m/vestra.ini"},
        {{QStringLiteral("/INI=/etc/own.ini"), QStringLiteral("-tarvik")}, "/etc/own.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsIniFileName(QStringLiteral("/m"), QStringLiteral("host"), c.Arguments),
                  QString::fromLatin1(c.Name));
    // An empty folder gives the bare file name, without a leading slash.
    EXPECT_EQ(SettingsIniFileName(QString(), QStringLiteral("host"), {QStringLiteral("-vestra")}),
              QStringLiteral("vestra.ini"));
}

// Gives each test an empty home and module folder of its own, so no configuration of the person
// running the tests can leak in.
class RegionFilterTest : public ::testing::Test
{
protected:
    // HOME is saved before it is replaced, and IR is cleared before the folder is set, since the
    // reset would wipe it.
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        QDir(home.path()).mkdir(QStringLiteral(".korveco"));
        IR = TImpactState();
        IR.ModuleFolder = folder.path();
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        IR = TImpactState();
    }

    // Opening for writing truncates, so a second call replaces the file. QFile closes on leaving
    // the function, so the text is on disk before a reader opens it. A failed ASSERT ends only
    // this helper, not the test.
    void write(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The properties are put in unescaped, so callers must pass well-formed XML.
    void writeConf(const char* name, const QByteArray& properties)
    {
        write(home.filePath(QStringLiteral(".korveco/")) + QString::fromLatin1(name),
              "<app-settings><properties>" + properties + "</properties></app-settings>");
    }
    void writeIni(const char* name, const QByteArray& regions)
    {
        write(folder.filePath(QString::fromLatin1(name)), "[DBPARAMS]\nREGIONS=" + regions + "\n");
    }

    QTemporaryDir home, folder;
    QByteArray savedHome;
};

TEST_F(RegionFilterTest, FromThePerUserConfiguration)
{
    // The ini names 99 so that reading it instead of the user's file would show.
    writeIni("vestra.ini", "99");
    writeConf("vestra.conf", "<property key=\"byOkato\">true</property>"
                             "<property key=\"okato-regions\">45,46</property>"
                             "<property key=\"regions\">77;50</property>");
    EXPECT_EQ(ReadRegionFilter(), QStringLiteral("45;46;"));
    // Only true selects the OKATO list; yes falls back to regions, which is found by its key even
    // in an element named p.
    writeConf("vestra.conf", "<property key=\"byOkato\">yes</property>"
                             "<property key=\"okato-regions\">45,46</property>"
                             "<p key=\"regions\">77;50</p>");
    EXPECT_EQ(ReadRegionFilter(), QStringLiteral("77;50;"));
    EXPECT_EQ(IR.RegionFilterStr, QStringLiteral("77;50;"));
}

TEST_F(RegionFilterTest, FromTheIniOfTheVariantWithEveryItemMarked)
{
    writeIni("vestra.ini", "77;50");
    writeIni("tarvik.ini", "77,50");
    // Items from the ini get an asterisk, those from the user's file do not. The ini splits at
    // semicolons only, so 77,50 for the second variant remains one item.
    EXPECT_EQ(ReadRegionFilter(), QStringLiteral("77*;50*;"));
    IR.AppType = 2;
    EXPECT_EQ(ReadRegionFilter(), QStringLiteral("77,50*;"));
    // The per-user file of the other variant does not count.
    writeConf("vestra.conf", "<property key=\"regions\">45</property>");
    EXPECT_EQ(ReadRegionFilter(), QStringLiteral("77,50*;"));
}

TEST_F(RegionFilterTest, StartSettingsWithTheirDefaults)
{
    qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
    write(folder.filePath(QStringLiteral("vestra.ini")), "[PARAMS]\nVILLAGE=1\n[DBPARAMS]\nREGIONS=50\n");
    // The ini named after the running program is the one read: VILLAGE is 2 and not 1, and
    // MaxFetch, absent from it, takes its default of 10000.
    write(folder.filePath(QStringLiteral("impactreg_core_tests.ini")), "[PARAMS]\nVILLAGE=2\n");
    ReadImpactSettings();
    // The variable belongs to the whole process and would steer later tests to a folder that is
    // deleted with this fixture.
    qunsetenv("VESTRA_MODULE_FOLDER");
    EXPECT_EQ(IR.ModuleFolder, folder.path());
    EXPECT_EQ(IR.IniFileName, folder.filePath(QStringLiteral("impactreg_core_tests.ini")));
    EXPECT_EQ(IR.VILLAGE, 2);
    EXPECT_EQ(IR.MaxFetch, 10000);
    EXPECT_TRUE(IR.RegionFilterStr.isEmpty());
}

}   // namespace
