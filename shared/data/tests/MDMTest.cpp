// The newer modules' data module on a fresh database: its counted life, its SQL routines and the
// parameter text of its Java report prints.

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

using namespace mdm;

namespace {

// The database file is created once for the whole suite, so rows a test leaves behind are visible
// to the next one. Each test opens the module's own connection to that file, which gives two
// connections with separate transactions: what one writes the other sees only after a commit.
class MDMTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new TempDatabase; }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        // The module takes its path and account from these variables, not from arguments, so they
        // must be set before OpenModuleData. The work context is emptied as well, because it is
        // shared by the whole process and tests change it.
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        CurKODP.clear();
        CurRegion.clear();
        CurYear = 0;
        PredprName.clear();
        OpenModuleData();
        // Installed after the opening, so trace holds only lines written from the test body on.
        SetTraceSink([this](const QString& line) { trace << line; });
    }
    void TearDown() override
    {
        // The sink captures this fixture object, so it must be gone before the object is
        // destroyed.
        SetTraceSink({});
        // A test may end with no use left, or with two when an ASSERT stops it halfway. The loop
        // closes whatever is still counted, so the next SetUp starts from zero.
        while (ModuleDataUseCount > 0)
            CloseModuleData();
    }

    static inline TempDatabase* db = nullptr;
    QStringList trace;
};

TEST_F(MDMTest, NestedUsesKeepTheConnectionUntilTheLast)
{
    // SetUp already holds one use, so this is the second. The first close must leave the same
    // object connected, and the second close must delete it and clear DM.
    OpenModuleData();
    TDM* outer = DM;
    CloseModuleData();
    ASSERT_EQ(DM, outer);
    EXPECT_TRUE(DM->MainDB.Connected());
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select 1 from RDB$DATABASE")), "1");
    CloseModuleData();
    EXPECT_EQ(DM, nullptr);
}

TEST_F(MDMTest, AFailingGetSqlIsTracedAndEmpty)
{
    // A failing statement does not raise: the caller gets an empty text, and the trace line
    // carrying the statement is the sign of the failure.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select NO_SUCH from RDB$DATABASE")), "");
    EXPECT_TRUE(trace.join('\n').contains(QStringLiteral("====== GetSQL.except sql=\"select NO_SUCH from RDB$DATABASE\" ")));
    DM->ExecSQL(QStringLiteral("update NO_SUCH_TABLE set A = 1"));   // traced, not raised
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select NO_SUCH from RDB$DATABASE"), 7), 7);
    // A null value gives the caller's default just as a failing statement does, so the result 7
    // does not tell the two apart.
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select null from RDB$DATABASE"), 7), 7);
}

TEST_F(MDMTest, NumbersReadWhicheverSeparatorTheyWereWrittenWith)
{
    TFormatSettingsScope keep;
    // The separator belongs to the shared format settings, hence the scope object taken before the
    // first change. With either setting both '12,5' and '12.5' must read as 12.5, while null and
    // plain letters give 0.
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        FormatSettings().DecimalSeparator = separator;
        EXPECT_DOUBLE_EQ(DM->GetFSQL(QStringLiteral("select '12,5' from RDB$DATABASE")), 12.5) << separator.toLatin1();
        EXPECT_DOUBLE_EQ(DM->GetFSQL(QStringLiteral("select '12.5' from RDB$DATABASE")), 12.5) << separator.toLatin1();
        EXPECT_DOUBLE_EQ(DM->GetFSQL(QStringLiteral("select null from RDB$DATABASE")), 0);
        EXPECT_DOUBLE_EQ(DM->GetFSQL(QStringLiteral("select 'нет' from RDB$DATABASE")), 0);
    }
}

TEST_F(MDMTest, RowsAreJoinedByTheirSeparators)
{
    // The last separator follows the last row and the ones before it follow the rows in turn, the
    // final one of these repeating. With ", " and an empty text, a and b each get ", " and c gets
    // nothing: "a, b, c". A single ";" serves every row: "a;b;c;". A null value is written as one
    // space.
    const QString threeRows = QStringLiteral(
        "select 'a' from RDB$DATABASE union all select 'b' from RDB$DATABASE union all select 'c' from RDB$DATABASE");
    const struct
    {
        QString sql;
        QStringList separators;
        QString text;
    } cases[] = {
        {threeRows, {QStringLiteral(", "), QString()}, QStringLiteral("a, b, c")},
        {QStringLiteral("select 'a' from RDB$DATABASE"), {QStringLiteral(", "), QString()}, QStringLiteral("a")},
        {threeRows, {QStringLiteral(";")}, QStringLiteral("a;b;c;")},
        {threeRows, {QStringLiteral(" и "), QStringLiteral(", "), QStringLiteral(".")}, QStringLiteral("a и b, c.")},
        {QStringLiteral("select null from RDB$DATABASE"), {QStringLiteral("|")}, QStringLiteral(" |")},
    };
    for (const auto& c : cases) {
        // The earlier text must be replaced when the query succeeds, not appended to.
        QString text = QStringLiteral("прежний");
        DM->GetMSQL(c.sql, c.separators, text);
        EXPECT_EQ(text, c.text) << qPrintable(c.separators.join('#'));
    }
    // When the query fails the caller's text stays as it was.
    QString kept = QStringLiteral("прежний");
    DM->GetMSQL(QStringLiteral("select NO_SUCH from RDB$DATABASE"), {QStringLiteral(",")}, kept);
    EXPECT_EQ(kept, "прежний");
}

TEST_F(MDMTest, RussiaNeedsNoQueryAndARegionItsFullName)
{
    // The module data is closed and a bare TDM without a connection is asked, so the country's
    // name can come only from the code itself. Both "0" and an empty code mean the whole country.
    CloseModuleData();
    TDM unconnected;
    EXPECT_EQ(unconnected.GetRegionFullName(QStringLiteral("0")), "Российская Федерация");
    EXPECT_EQ(unconnected.GetRegionFullName(QString()), "Российская Федерация");
    OpenModuleData();
    const QString name = db->FirstValue(QStringLiteral("select NAME from FULLNAMEREG('50')"));
    db->Transaction().Commit();
    EXPECT_EQ(DM->GetRegionFullName(QStringLiteral("50")), name == QLatin1String("<none>") ? QString() : name);
}

TEST_F(MDMTest, RegionTreeLinesNestUnderTheirOwners)
{
    for (const char* row : {"'77', 'Москва', 1", "'77001', 'Округ', 5", "'7700101', 'Город', 7", "'770010100001', 'Поселок', 12"})
        db->Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP) values (%1)").arg(QString::fromUtf8(row)));
    // The module reads over its own connection and cannot see these rows before they are
    // committed.
    db->Transaction().Commit();
    // Starts as true so that the call is seen to write false for a code found in KLREG.
    bool byOkato = true;
    // With 0 as the level the tree ends at the row of type 7, so the type 12 row is left out;
    // passing 12 below brings it in. Indentation counts from the requested root, not from the
    // country: under 77001 the type 12 row has two tabs.
    EXPECT_EQ(RegionTreeLines(QStringLiteral("77"), 0, byOkato),
              (QStringList{"Москва|77|", "\tОкруг|77001|", "\t\tГород|7700101|"}));
    EXPECT_FALSE(byOkato);
    EXPECT_EQ(RegionTreeLines(QStringLiteral("77001"), 12, byOkato).last(), "\t\tПоселок|770010100001|");
    const QStringList country = RegionTreeLines(QStringLiteral("0"), 0, byOkato);
    EXPECT_EQ(country.first(), "Российская Федерация");
    EXPECT_TRUE(country.contains("\tМосква|77|"));
    // An eleven-digit code switches the flag to true; no rows match it here, so the list is empty.
    EXPECT_EQ(RegionTreeLines(QStringLiteral("46000000000"), 0, byOkato), QStringList());
    EXPECT_TRUE(byOkato);
    // The database outlives this test, so its rows are taken out again and the removal committed.
    db->Exec(QStringLiteral("delete from KLREG where KOD starting with '77'"));
    db->Transaction().Commit();
}

TEST_F(MDMTest, ANewReportRowTakesTheWorkContext)
{
    // CurRegion stays empty here. Posting must fill it with "0" and store the same value in KR,
    // next to the year and enterprise the row takes from the context.
    CurKODP = QStringLiteral("0000001");
    CurYear = 2024;
    DM->ReportsTable.SelectSQL().SetText(QStringLiteral("select * from WATER_REPORTS"));
    DM->ReportsTable.Open();
    DM->ReportsTable.Append();
    DM->ReportsTable.Post();
    EXPECT_EQ(CurRegion, "0");
    EXPECT_EQ(db->FirstValue(QStringLiteral("select YEAR_ || '/' || KODP || '/' || KR from WATER_REPORTS")),
              "2024/0000001/0");
    db->Transaction().Commit();
    DM->ReportsTable.Close();
}

TEST_F(MDMTest, ReportParametersAddTheModuleValuesNotNamedYet)
{
    CurYear = 2015;
    // The caller's parameters come first, each led by "~". Enterprise, code and region are empty
    // at this point and are therefore left out.
    EXPECT_EQ(JReportParams({QStringLiteral("A=1"), QStringLiteral("B=2")}), "~A=1~B=2~_Год=2015~YEAR_=2015");
    CurKODP = QStringLiteral("12");
    CurRegion = QStringLiteral("50");
    PredprName = QStringLiteral("Завод");
    // Names are compared one by one: the caller's _Год=2000 keeps its value, yet YEAR_ is still
    // added from CurYear as 2015.
    EXPECT_EQ(JReportParams({QStringLiteral("_Год=2000")}),
              "~_Год=2000~_Предприятие=Завод~KODP=12~YEAR_=2015~REG=50");
}

}   // namespace
