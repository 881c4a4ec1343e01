// The data module's counted life and settings, its SQL routines, the parsing of a call's parameter
// text and the course of a call in the library's own process.

#include "MethodsFixture.h"

#include "modules/methods/core/CalcList.h"
#include "modules/methods/core/MethodCall.h"
#include "modules/methods/core/MethodReports.h"

#include "platform/text/Exception.h"

namespace methods_data_module {

using DataModuleTest = MethodsDatabase;

// One use of the module is already open when a test starts, so the opening here is the second. The
// first close only lowers the count and leaves DM as it was. The second brings the count to zero,
// which commits the insert and sets DM to null.
TEST_F(DataModuleTest, NestedOpeningsFreeTheModuleAtTheLastCloseAfterCommitting)
{
    OpenModuleData();
    TDM* opened = DM;
    DM->ExecQuerySQL(QStringLiteral("insert into B0002 (KOD, PNAZ) values ('77', 'Уголь')"));
    CloseModuleData();
    EXPECT_EQ(DM, opened);
    // Value does not see the module's uncommitted work, so 0 here and 1 after the last close show
    // that the closing does the commit.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from B0002 where KOD = '77'")), "0");   // not committed yet
    CloseModuleData();
    EXPECT_EQ(DM, nullptr);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from B0002 where KOD = '77'")), "1");
}

TEST_F(DataModuleTest, WithoutTheSuitesSettingsTheLibraryReadsMetodicsIni)
{
    // Ends the use the test started with. Otherwise the opening below would only raise the count,
    // and the settings file would not be read.
    CloseModuleData();
    WriteSettings(QStringLiteral("metodics.ini"),
                  "[DBPARAMS]\r\nDBNAME=" + db->Path().toUtf8() + "\r\nUSER=SYSDBA\r\n[DEFPARAMS]\r\nKODP=5\r\nYEAR=2023\r\n");
    // Emptied so that the name has to come from the file. A value left from before could satisfy
    // the comparison with the database path by itself.
    DBName.clear();
    OpenModuleData();
    EXPECT_EQ(SettingsFileName, folder.filePath(QStringLiteral("metodics.ini")));
    EXPECT_EQ(DBName, db->Path());
    EXPECT_EQ(CurKODP, "5");
    EXPECT_EQ(CurYear, 2023);
}

TEST_F(DataModuleTest, SqlRoutinesReadNumbersAndFallBackToDefaults)
{
    // Both decimal signs are read, so '12,5' and '12.5' give 12.5. Text that is no number and a
    // statement the server refuses both end as 0 instead of an exception.
    EXPECT_DOUBLE_EQ(DM->GetFSQL(QStringLiteral("select '12,5' from RDB$DATABASE")), 12.5);
    EXPECT_DOUBLE_EQ(DM->GetFSQL(QStringLiteral("select '12.5' from RDB$DATABASE")), 12.5);
    EXPECT_DOUBLE_EQ(DM->GetFSQL(QStringLiteral("select 'x' from RDB$DATABASE")), 0);
    EXPECT_DOUBLE_EQ(DM->GetFSQL(QStringLiteral("select no_such_column from RDB$DATABASE")), 0);
    // The condition 1 = 0 yields no row, and the caller's default of 42 comes back.
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select 1 from RDB$DATABASE where 1 = 0"), 42), 42);
    // The name is matched without its outer blanks and in any case; a caller need not tidy it
    // first.
    EXPECT_TRUE(DM->TableExists(QStringLiteral(" listmetodics ")));
    EXPECT_FALSE(DM->TableExists(QStringLiteral("NO_SUCH_TABLE")));
    EXPECT_NE(DM->GetNewId(), DM->GetNewId());
}

TEST_F(DataModuleTest, AnUnknownEnterpriseIsCreatedOnceWithTheCallersNameAndInn)
{
    const QString params = QStringLiteral("-K=9001\r\n-N=Новый завод\r\n-INN=7700000000\r\n-Y=2024\r\n-M=11");
    // The return value is the number after "-M". As a side effect the parse adds the missing
    // enterprise to B0002 and fills PredprName and CurYear.
    EXPECT_EQ(ParseCallParams(params), 11);
    EXPECT_EQ(PredprName, "Новый завод");
    // The second parse must find the row the first one made. A second insert would turn the count
    // below into 2.
    EXPECT_EQ(ParseCallParams(params), 11);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from B0002 where KOD = '9001'")), "1");
    EXPECT_EQ(Value(QStringLiteral("select INN from B0002 where KOD = '9001'")), "7700000000");
    EXPECT_EQ(CurYear, 2024);
}

TEST_F(DataModuleTest, YearAndSendingFlagOfTheParameterText)
{
    WriteSettings(QStringLiteral("metodics.ini"), "[DEFPARAMS]\r\nYEAR=2021\r\n");
    ParseCallParams(QStringLiteral("-M=5"));
    EXPECT_EQ(CurYear, 2021);   // no "-Y": the settings' year
    EXPECT_FALSE(SendEnabled);  // no "-E" and no callback

    // The callback does nothing; its presence alone turns the default for sending from off to on.
    ResultCallback = [](std::int32_t, const char*) {};
    struct Case
    {
        const char* text;
        bool send;
    };
    // With a callback set, a missing "-E" means on, while an empty value or FALSE in any case
    // switches sending off. The key is matched in either case too, as "-e" shows.
    for (const Case& c : {Case{"-M=5", true}, Case{"-E=true", true}, Case{"-E=", false}, Case{"-e=FALSE", false}}) {
        ParseCallParams(QString::fromUtf8(c.text));
        EXPECT_EQ(SendEnabled, c.send) << c.text;
    }
    // A year that is present but unreadable is an error; the settings' year stands in only for a
    // missing one.
    EXPECT_THROW(ParseCallParams(QStringLiteral("-Y=две тысячи")), EConvertError);
}

TEST_F(DataModuleTest, ParameterLinesAreFoundWithoutRegardToCase)
{
    // The text mixes bare line feeds with CRLF, and both part the lines. The value is all that
    // follows the first equals sign, so "-T=a=b" gives "a=b".
    QStringList lines = ParamLines(QStringLiteral("-m=38\n-T=a=b\r\n-X=1"));
    EXPECT_EQ(ParamValue(lines, QStringLiteral("-M")), "38");
    EXPECT_EQ(ParamValue(lines, QStringLiteral("-T")), "a=b");
    EXPECT_EQ(ParamValue(lines, QStringLiteral("-R")), "");
    // The existing line is changed in place and keeps its key as the caller wrote it, "-m", though
    // "-M" was asked for.
    SetParamValue(lines, QStringLiteral("-M"), QStringLiteral("40"));
    EXPECT_EQ(lines.first(), "-m=40");
    // Without an "-M" line the method number is 0.
    EXPECT_EQ(MethodNumberOf(QStringLiteral("-X=1")), 0);
}

TEST_F(DataModuleTest, JavaMethodsAreThoseAbove37OutsideTheLibrarysOwn)
{
    // The numbers sit at the edges of the ranges: 37 is the library's own and 38 is not, and 59
    // and 62 enclose the exceptions 60 and 61. A shifted bound fails here.
    for (int own : {1, 37, 60, 61, 140, 141, 143, 146, 168, 169, 172, 174})
        EXPECT_FALSE(IsJavaMethod(own)) << own;
    for (int java : {38, 59, 62, 142, 147, 170, 175})
        EXPECT_TRUE(IsJavaMethod(java)) << java;
}

TEST_F(DataModuleTest, ACallInsideAnOpenUseCountsAndReleasesOnlyItsOwn)
{
    // Starts at -1, so a call that never reaches the window function fails the check for 11.
    int shown = -1;
    int usesMeanwhile = 0;
    RunCallMetodic({}, folder.path(), QStringLiteral("-M=11\r\n-Y=2024\r\n-R=0"), nullptr, [&](int method) {
        shown = method;
        // Taken while the call is running: one use from the test's start and one from the call
        // make 2. Afterwards only the first is left.
        usesMeanwhile = ModuleDataUseCount;
        EXPECT_FALSE(HasGivenCalculations());
    });
    EXPECT_EQ(shown, 11);
    EXPECT_EQ(usesMeanwhile, 2);
    EXPECT_EQ(ModuleDataUseCount, 1);

    // A method number that is no whole number ends the call before the data module is touched.
    EXPECT_THROW(RunCallMetodic({}, folder.path(), QStringLiteral("-M=1.5\r\n-Y=2024"), nullptr, [](int) { FAIL(); }),
                 EConvertError);
    // A failing parse releases the call's use.
    EXPECT_THROW(RunCallMetodic({}, folder.path(), QStringLiteral("-M=5\r\n-Y=x"), nullptr, [](int) { FAIL(); }),
                 EConvertError);
    // Covers both failures above: the first call took no use, and the second gave its own back
    // although the parse threw.
    EXPECT_EQ(ModuleDataUseCount, 1);
}

TEST_F(DataModuleTest, NewSourcesAndCalculationsAreNumberedAboveTheHighest)
{
    Exec({"insert into B0302 (KODP, YEAR_, NIZ) values ('1', 0, 12)",
          "insert into B0302 (KODP, YEAR_, NIZ) values ('1', 2024, 40)",
          "insert into NIZLIST (KODP, KOD, NIZ) values ('1', 11, 15)",
          "insert into NIZLIST (KODP, KOD, NIZ) values ('1', 12, 30)",
          "insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM) values (1, '1', 11, 5, 7)",
          "insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM) values (2, '1', 11, 6, 9)"});
    // Method 11 of enterprise 1 has 15 as its highest source, hence 16. Neither the 30 of method
    // 12 nor the 40 in the B0302 row for 2024 raises it.
    EXPECT_EQ(NextSourceNumber(QStringLiteral("1"), 11), 16);
    EXPECT_EQ(NextSourceNumber(QStringLiteral("2"), 11), 1);
    // Numbers run separately for each source: source 5 stands at 7 and gives 8, untouched by the 9
    // of source 6. A source without calculations starts at 1.
    EXPECT_EQ(NextCalculationNumber(QStringLiteral("1"), 11, 5), 8);
    EXPECT_EQ(NextCalculationNumber(QStringLiteral("1"), 11, 7), 1);
}

TEST_F(DataModuleTest, TheMethodListOfAGroupGoesOutAsAPacket)
{
    // Puts two methods into group 2, which gives the packet exactly two rows. Group 0 stands for
    // no restriction and lists all 38.
    Exec({"update NORMDOK set IDSH = 2 where ID = 3 and KOD in (3, 6)"});
    const QByteArray group = ListMethodsPacket(2);
    EXPECT_EQ(group.count("<ROW "), 2) << group.constData();
    EXPECT_TRUE(group.contains("KOD=\"6\""));
    EXPECT_EQ(ListMethodsPacket(0).count("<ROW "), 38);
    // Takes the group off every method again, since the registry's rows were there before this
    // test.
    Exec({"update NORMDOK set IDSH = null"});
}

// The registry's rows are edited in place, each post committed; rows are neither added nor deleted.
TEST_F(DataModuleTest, TheRegistryDataSetCommitsEachEditedMethod)
{
    TkvIBDataSet& registry = DM->kvDataSet;
    DM->MainTR.EnsureStarted();
    registry.Open();
    ASSERT_TRUE(registry.Locate(QStringLiteral("KOD"), 11, {}));
    registry.Edit();
    registry.FieldByName(QStringLiteral("NAMEK"))->SetAsString(QStringLiteral("Котлы"));
    registry.Post();
    // The test commits nothing itself, so finding the new name here proves that Post did.
    EXPECT_EQ(Value(QStringLiteral("select NAMEK from NORMDOK where ID = 3 and KOD = 11")), "Котлы");
    EXPECT_FALSE(registry.CanInsert || registry.CanDelete);
    // No second Locate is made: the data set must still stand on method 11 after the commit of the
    // first Post.
    registry.Edit();
    registry.FieldByName(QStringLiteral("NAMEK"))->SetAsString(QStringLiteral("Расчет выбросов ЗВ от котлов"));
    registry.Post();
}

TEST_F(DataModuleTest, JavaReportsGetTheStandardVariablesWhereTheCallerHasNone)
{
    CurKODP = QStringLiteral("7");
    PredprName = QStringLiteral("Завод");
    CurRegion.clear();
    SetYearPR(2024);
    // The caller's _Год=1999 wins over the year 2024, while YEAR_, which the caller did not give,
    // is added with 2024. Without a region only the empty REG is passed.
    EXPECT_EQ(JavaReportParams(JavaReportVariables({QStringLiteral("_Год=1999"), QStringLiteral("A=1")})),
              "~_Год=1999~A=1~_Предприятие=Завод~KODP=7~YEAR_=2024~REG=");
    // A set region puts three more variables ahead of _Предприятие. It is a global, so it is
    // cleared again at the end.
    CurRegion = QStringLiteral("45");
    EXPECT_TRUE(JavaReportParams(JavaReportVariables({})).startsWith("~_Регион=~_Район=~_РегионРайон=~_Предприятие="));
    CurRegion.clear();
}

}   // namespace methods_data_module
