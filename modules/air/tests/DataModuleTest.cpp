// The data module: counted uses of one connection, where its settings come from, the SQL services
// and the wording of database errors.

#include "AirFixture.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/core/DM.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"

#include "platform/db/IBError.h"
#include "platform/files/IniFile.h"
#include "platform/text/Exception.h"

namespace {

// Checks the data module through its global state: a counted connection, the choice of a settings
// file, the SQL helpers and the texts made from errors. The fixture points the connection globals
// at the test database and the module folder at a temporary one; tests that need SQL then call
// SetConnection, which creates DM and raises ModuleDataUseCount. These globals outlive a test, so
// the teardown closes every use still open and puts several of them back. The TaskContextTest
// cases run without the fixture and set the context they check themselves.
class DataModuleTest : public AirFixture
{
protected:
    void SetUp() override
    {
        // The variable has to be in place before SetModuleFolder runs: the settings tests expect
        // file names inside this temporary folder.
        qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
        SetModuleFolder();
        DBName = Database->Path();
        DBUser = Database->Database().UserName;
        DBPassword = Database->Database().Password;
        CurKODP = DemoEnterprise;
    }
    void TearDown() override
    {
        // Several tests leave their use open, and a failed ASSERT skips the rest of a body, so the
        // count is run down to zero here.
        while (ModuleDataUseCount > 0)
            CloseModuleData();
        qunsetenv("VESTRA_MODULE_FOLDER");
        SettingsFileName.clear();
        AppType = 0;
        // A value once read is kept by later reads, as KVDefIsReadOnce shows, so without this
        // reset it would carry over into the next test.
        KVDefault = -2;
    }

    // Both keys go into one file: KVDEF is what ReadAirModuleSettings picks up, DBNAME what
    // ReadConnectionFromIni does.
    void writeSettings(const QString& name, const QString& kvdef)
    {
        TIniFile ini(folder.filePath(name));
        ini.WriteString(QStringLiteral("PARAMS"), QStringLiteral("KVDEF"), kvdef);
        ini.WriteString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), Database->Path());
    }

    QTemporaryDir folder;
};

TEST_F(DataModuleTest, NestedUsesKeepTheConnectionUntilTheLastRelease)
{
    SetConnection(DBUser, DBPassword, DBName);
    ASSERT_NE(DM, nullptr);
    EXPECT_TRUE(DM->MainDB.Connected());
    EXPECT_EQ(PredprName, QStringLiteral("АО \"Демохимзавод\""));
    TDM* first = DM;
    // Empty credentials are enough here because the connection is already open. The count goes
    // from 1 to 2, the first close brings it back to 1 and keeps the same object, and the second
    // reaches 0 and clears DM.
    SetConnection(QString(), QString(), QString());   // an export called while a window is open
    EXPECT_EQ(ModuleDataUseCount, 2);
    CloseModuleData();
    EXPECT_EQ(DM, first);
    EXPECT_TRUE(DM->MainDB.Connected());
    CloseModuleData();
    EXPECT_EQ(DM, nullptr);
}

TEST_F(DataModuleTest, AFailedConnectLeavesNoUse)
{
    DBName = folder.filePath(QStringLiteral("missing.fdb"));
    EXPECT_THROW(SetConnection(DBUser, DBPassword, DBName), EIBError);
    // A failed connect must take back its own use; a count left at 1 would make the next caller
    // believe a connection exists.
    EXPECT_EQ(ModuleDataUseCount, 0);
    EXPECT_EQ(DM, nullptr);
}

TEST_F(DataModuleTest, SettingsFileOfTheApplicationTypeElseMethodsIni)
{
    AppType = 2;
    DetectApplicationType();   // the test program is neither vestra nor tarvik: the type stays
    EXPECT_EQ(AppType, 2);
    EXPECT_EQ(SettingsFileName, folder.filePath(QStringLiteral("metodics.ini")));
    // The same call now finds a file for type 2. Before it existed the result was metodics.ini,
    // although that file does not exist either.
    writeSettings(QStringLiteral("tarvik.ini"), QStringLiteral("3"));
    DetectApplicationType();
    EXPECT_EQ(SettingsFileName, folder.filePath(QStringLiteral("tarvik.ini")));
    // Cleared so that the path compared below can only have come from the settings file.
    DBName.clear();
    ReadConnectionFromIni();
    EXPECT_EQ(DBName, Database->Path());
}

TEST_F(DataModuleTest, KVDefIsReadOnce)
{
    AppType = 1;
    writeSettings(QStringLiteral("vestra.ini"), QStringLiteral("3"));
    ReadAirModuleSettings();
    EXPECT_EQ(KVDefault, 3);
    // The file now says 4, yet the second read must leave 3 in place.
    writeSettings(QStringLiteral("vestra.ini"), QStringLiteral("4"));
    ReadAirModuleSettings();
    EXPECT_EQ(KVDefault, 3);
}

TEST_F(DataModuleTest, SqlServicesAnswerWithoutRaisingServerErrors)
{
    SetConnection(DBUser, DBPassword, DBName);
    // A count gives a row even when nothing matches, so 0 is a real answer; the next query gives
    // no row and falls back to the default 5.
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select count(*) from B0302 where NIZ = 99"), 5), 0);
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select NIZ from B0302 where NIZ = 99"), 5), 5);
    // The values are bound in the order in which the parameters appear: the name first, then the
    // year.
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select NIZ from B0302 where NAME = :NAME and YEAR_ = :Y"), 5,
                            {QStringLiteral("Цех синтеза"), 2010}),
              2);
    // A malformed statement gives an empty text, not an exception.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select from where")), QString());
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select SNAZ from B0002 where KOD = :KOD"), {DemoEnterprise}),
              QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_FALSE(DM->ExecQuerySQL(QString()));
    EXPECT_TRUE(DM->ExecQuerySQL(QStringLiteral("update B0302 set NAME = NAME where NIZ = 1")));
    // The result tells whether a row was touched: source 1 exists and gives true, 99 does not and
    // gives false.
    EXPECT_FALSE(DM->ExecQuerySQL(QStringLiteral("update B0302 set NAME = NAME where NIZ = 99")));
    QString text = QStringLiteral("как было");
    DM->GetQuerySQL(QString(), text);
    EXPECT_EQ(text, QStringLiteral("как было"));
    EXPECT_FALSE(DM->NewId().isEmpty());
    EXPECT_TRUE(DM->HasSubdivisions(DemoEnterprise));
    EXPECT_FALSE(DM->HasSubdivisions(QStringLiteral("0000001001")));
    EXPECT_EQ(DM->SubdivisionsFlag(), 1);
    DM->ExecSQL(QStringLiteral("insert into KLREG (KOD) values ('50')"));   // not unique: traced only
}

TEST_F(DataModuleTest, JoinsRowsWithTheirSeparators)
{
    SetConnection(DBUser, DBPassword, DBName);
    const QStringList separators{QStringLiteral(", "), QStringLiteral(" и "), QStringLiteral(".")};
    const QString rows = QStringLiteral("select KDZV from B0304 where YEAR_ = 2010 order by KDZV");
    // The first separator is used once, the middle one between all further rows, and the last one
    // closes the text.
    EXPECT_EQ(DM->GetMSQL(rows, separators), QStringLiteral("0303, 0349 и 0402 и 0410."));
    // With a single row only the closing separator is used; with no rows even that is left out.
    EXPECT_EQ(DM->GetMSQL(QStringLiteral("select KDZV from B0304 where KV = 2"), {QStringLiteral(";"), QStringLiteral("!")}),
              QStringLiteral("0303!"));
    EXPECT_EQ(DM->GetMSQL(QStringLiteral("select KDZV from B0304 where KV = 9"), separators), QString());
}

TEST_F(DataModuleTest, DatabaseErrorsInTheModulesWords)
{
    SetConnection(DBUser, DBPassword, DBName);
    // Runs the action and words whatever it throws. If nothing is thrown the result is empty, so
    // the comparison fails instead of passing unnoticed.
    const auto textOf = [](auto raise) {
        try {
            raise();
        } catch (...) {
            return DatabaseErrorText(std::current_exception(), AirNotUniqueText);
        }
        return QString();
    };
    // ExecSQL only traces this same insert, while ExecQuerySQL lets the error through to the
    // caller.
    EXPECT_EQ(textOf([] { DM->ExecQuerySQL(QStringLiteral("insert into KLREG (KOD) values ('50')")); }),
              QStringLiteral("Значение не уникально"));
    EXPECT_EQ(textOf([] { throw EAbort(); }), QStringLiteral("Операция прервана"));
    EXPECT_EQ(textOf([] { throw Exception(QStringLiteral("Свой текст")); }), QStringLiteral("Свой текст"));
    EXPECT_EQ(GetIBErrorText(335544665), NotUniqueFieldText);
}

// ---- the task string and the context it sets ----

TEST(TaskContextTest, RegionYearAndPeriodFromShowArguments)
{
    // An empty region becomes 43, one made only of zeros becomes empty, and a real code is kept.
    const struct
    {
        const char* Region;
        const char* Expected;
    } regions[] = {{"", "43"}, {"0", ""}, {"5020101", "5020101"}, {"00", ""}};
    for (const auto& c : regions) {
        TakeShowArguments(QString(), QString(), QString::fromLatin1(c.Region), QStringLiteral("3121;2;1;12"));
        EXPECT_EQ(CurRegion, QString::fromLatin1(c.Expected)) << c.Region;
    }
    EXPECT_EQ(AppType, 2);
    EXPECT_TRUE(ReadOnlyMode);
    EXPECT_EQ(SourceNumberText, QStringLiteral("12"));

    TakeShowArguments(DemoEnterprise, QStringLiteral("2010"), QString(), QStringLiteral("3121"));
    // The task string without further parts switches read-only mode off again, after the 1 in the
    // earlier string had set it.
    EXPECT_FALSE(ReadOnlyMode);
    SetTaskPeriod(3121);
    EXPECT_EQ(ShowYear, 2010);
    EXPECT_EQ(TaskMode, 1);
    EXPECT_EQ(WorkDate, EncodeDate(2010, 12, 31));
    EXPECT_EQ(PeriodBegin, EncodeDate(2010, 1, 1));
    EXPECT_EQ(PeriodEnd, EncodeDate(2010, 12, 31));
    // Run second on purpose: the year and dates filled by 3121 must be wiped to zero, not merely
    // left unset.
    SetTaskPeriod(3120);
    EXPECT_EQ(ShowYear, 0);
    EXPECT_EQ(WorkDate, 0);
    EXPECT_EQ(PeriodBegin, 0);
    EXPECT_EQ(PeriodEnd, 0);
}

TEST(TaskContextTest, TaskListsByApplicationTypeEnterpriseAndRegion)
{
    // The lists depend on the enterprise as well as the region, so one left by another test would
    // change them.
    CurKODP.clear();
    SetCurrentRegion(QStringLiteral("43"));
    const QString list = TaskNumberList(2);
    EXPECT_TRUE(list.startsWith(QStringLiteral("34401\r\n34901\r\n33401\r\n3430\r\n3221\r\n3312\r\n3590\r\n")));
    EXPECT_TRUE(list.endsWith(QStringLiteral("5841\r\n5850")));
    EXPECT_EQ(TaskNumberList(3), QString());
    SetCurrentRegion(QStringLiteral("4"));
    EXPECT_EQ(TaskNumberList(1), QString());
    EXPECT_EQ(TaskNumberList(2), QString());
    // In the same region 4 both lists were empty without an enterprise; choosing one is enough to
    // fill them.
    CurKODP = DemoEnterprise;
    EXPECT_TRUE(TaskNumberList(2).startsWith(QStringLiteral("30200\r\n30201\r\n")));
    EXPECT_TRUE(TaskNumberList(1).endsWith(QStringLiteral("3260\r\n3430")));
    // Both end years are included, and the last line also ends with a line break, unlike the task
    // lists above.
    EXPECT_EQ(YearLines(2005, 2008), QStringLiteral("2005\r\n2006\r\n2007\r\n2008\r\n"));
}

}   // namespace
