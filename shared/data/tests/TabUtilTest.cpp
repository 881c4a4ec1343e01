#include "shared/data/TabUtil.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

class TabUtilTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("insert into B0002 (KOD, PNAZ, SNAZ) values ('001', 'Завод', null)");
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }
    void SetUp() override
    {
        SetSqlDatabase(&db->Database());
        SetTraceSink([this](const QString& line) { trace << line; });
    }
    void TearDown() override
    {
        SetTraceSink({});
        SetSqlDatabase(nullptr);
        db->Transaction().EndTransaction(TTransactionAction::TARollback);
        db->Exec("delete from CONST");
        db->Transaction().Commit();
    }
    // Whether a second attachment sees the CONST row: only committed work is seen there.
    static bool committed(int id)
    {
        const auto other = db->Connect();
        TIBSQL sql(&other->Database);
        sql.SetSQL(QStringLiteral("select 1 from CONST where ID = %1").arg(id));
        sql.ExecQuery();
        return !sql.Eof();
    }
    bool traced(const QString& text) const
    {
        return std::any_of(trace.begin(), trace.end(), [&](const QString& line) { return line.contains(text); });
    }

    static TempDatabase* db;
    QStringList trace;
};

TempDatabase* TabUtilTest::db = nullptr;

TEST_F(TabUtilTest, GetSQLGivesTheFirstValueOrAnEmptyText)
{
    struct Case { const char* sql; QVariantList params; const char* expected; };
    const Case cases[] = {
        {"select count(*) from B0002 where KOD = 'нет'", {}, "0"},   // a row with zero
        {"select KOD from B0002 where KOD = 'нет'", {}, ""},         // no row
        {"select SNAZ from B0002 where KOD = '001'", {}, ""},        // NULL
        {"select PNAZ from B0002 where KOD = :KOD", {"001"}, "Завод"},
        {"select PNAZ from B0002 where KOD = ?", {"' or ''='"}, ""}, // a value, never statement text
        {"select PNAZ from NO_SUCH_TABLE", {}, ""},                  // error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(GetSQL(QString::fromUtf8(c.sql), c.params), QString::fromUtf8(c.expected));
    }
}

TEST_F(TabUtilTest, GetSQLTracesErrorsAndCommitsEvenAfterOne)
{
    db->Exec("insert into CONST (ID) values (1)");
    const QString failing = QStringLiteral("select X from NO_SUCH_TABLE");
    EXPECT_EQ(GetSQL(failing), QString());
    ASSERT_TRUE(traced(QStringLiteral("GetSQL error: ")));
    EXPECT_TRUE(traced(QStringLiteral("\r\n         SQL: ") + failing));
    EXPECT_TRUE(committed(1));

    SetSqlDatabase(nullptr);
    EXPECT_EQ(GetSQL(QStringLiteral("select 1 from RDB$DATABASE")), QString());
}

TEST_F(TabUtilTest, GetIntSQLGivesTheDefaultWithoutAValueAndOnServerErrors)
{
    struct Case { const char* sql; int expected; bool error; };
    const Case cases[] = {
        {"select count(*) from B0002", 1, false},
        {"select 42 from B0002 where KOD = 'нет'", -1, false},     // no row
        {"select cast(null as integer) from RDB$DATABASE", -1, false},
        {"select X from NO_SUCH_TABLE", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        trace.clear();
        EXPECT_EQ(GetIntSQL(QString::fromUtf8(c.sql), -1), c.expected);
        EXPECT_EQ(traced(QStringLiteral(" Except GetIntSQL: ")), c.error);
    }
}

TEST_F(TabUtilTest, GetIntSQLAndGetFSQLCommitOnlyAfterSuccess)
{
    db->Exec("insert into CONST (ID) values (2)");
    GetIntSQL(QStringLiteral("select X from NO_SUCH_TABLE"), 0);
    GetFSQL(QStringLiteral("select X from NO_SUCH_TABLE"));
    EXPECT_FALSE(committed(2));
    GetIntSQL(QStringLiteral("select 1 from RDB$DATABASE"), 0);
    EXPECT_TRUE(committed(2));
}

TEST_F(TabUtilTest, ErrorsBeforeTheServerIsAskedReachTheCaller)
{
    SetSqlDatabase(nullptr);
    EXPECT_THROW(GetIntSQL(QStringLiteral("select 1 from RDB$DATABASE"), 5), EIBError);
    EXPECT_THROW(GetFSQL(QStringLiteral("select 1 from RDB$DATABASE")), EIBError);
    SetSqlDatabase(&db->Database());
    EXPECT_THROW(GetIntSQL(QStringLiteral("select 1 from B0002 where KOD = ?"), 5, {"a", "b"}), EIBError);
}

TEST_F(TabUtilTest, GetFSQLListsTheColumnsOfTheFirstRow)
{
    EXPECT_EQ(GetFSQL(QStringLiteral("select KOD, PNAZ, SNAZ from B0002 where KOD = ?"), {"001"}),
              (QStringList{"KOD=001", "PNAZ=Завод", "SNAZ="}));
    EXPECT_TRUE(GetFSQL(QStringLiteral("select KOD from B0002 where KOD = 'нет'")).isEmpty());
    EXPECT_TRUE(GetFSQL(QStringLiteral("select X from NO_SUCH_TABLE")).isEmpty());
    EXPECT_TRUE(traced(QStringLiteral(" Except GetFSQL: ")));
}

TEST_F(TabUtilTest, OpenTabReusesItsDataSetAndAnEmptySelectFreesIt)
{
    std::unique_ptr<TkvIBDataSet> dataSet;
    OpenTab(QStringLiteral("select KOD, PNAZ from B0002 where KOD = ?"), QStringLiteral("b0002"), dataSet, {"001"});
    ASSERT_TRUE(dataSet);
    TkvIBDataSet* const first = dataSet.get();
    EXPECT_TRUE(dataSet->AutoGen);
    EXPECT_EQ(dataSet->Tablename(), QStringLiteral("B0002"));
    EXPECT_EQ(dataSet->FieldByName("PNAZ")->AsString(), QStringLiteral("Завод"));

    OpenTab(QStringLiteral("select count(*) N from B0002"), QString(), dataSet);
    EXPECT_EQ(dataSet.get(), first);
    EXPECT_TRUE(dataSet->Active());
    EXPECT_EQ(dataSet->FieldByName("N")->AsInteger(), 1);
    EXPECT_EQ(dataSet->Tablename(), QStringLiteral("B0002"));   // the table name stays

    OpenTab(QString(), QString(), dataSet);
    EXPECT_FALSE(dataSet);
    CloseTab(dataSet);   // nothing to close

    SetSqlDatabase(nullptr);
    OpenTab(QStringLiteral("select KOD from B0002"), QString(), dataSet);
    EXPECT_FALSE(dataSet);
}

TEST_F(TabUtilTest, OpenTabLetsDatabaseErrorsThrough)
{
    std::unique_ptr<TkvIBDataSet> dataSet;
    EXPECT_THROW(OpenTab(QStringLiteral("select X from NO_SUCH_TABLE"), QString(), dataSet), EIBError);
}

}
