#include "shared/data/IBFunc.h"
#include "shared/data/debugUnit.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

class IBFuncTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new TempDatabase; }
    static void TearDownTestSuite() { delete db; }
    void SetUp() override
    {
        IBFuncDatabase = &db->Database();
        SetTraceSink([this](const QString& line) { trace << line; });
    }
    void TearDown() override
    {
        SetTraceSink({});
        IBFuncDatabase = nullptr;
        db->Transaction().EndTransaction(TTransactionAction::TARollback);
        TIBSQL sql(&db->Database());
        sql.SetSQL("delete from CONST");
        sql.ExecQuery();
        db->Transaction().Commit();
    }
    // Reads through a second attachment, so only committed work is seen.
    static QString committedValue(const QString& select)
    {
        const auto other = db->Connect();
        TIBSQL sql(&other->Database);
        sql.SetSQL(select);
        sql.ExecQuery();
        return sql.Eof() ? QStringLiteral("<no row>") : sql.Fields(0).AsString();
    }
    bool traced(const QString& text) const
    {
        return std::any_of(trace.begin(), trace.end(), [&](const QString& line) { return line.contains(text); });
    }

    static TempDatabase* db;
    QStringList trace;
};

TempDatabase* IBFuncTest::db = nullptr;

TEST_F(IBFuncTest, ExecSQLRunsTextsWithColonsThatAreNoParametersAndCommits)
{
    struct Case { const char* sql; const char* select; const char* expected; };
    const Case cases[] = {
        {"insert into CONST (ID, VAL) values (1, 'время 10:30, :NAME')", "select VAL from CONST where ID = 1",
         "время 10:30, :NAME"},
        {"execute block as declare N integer = 2; begin insert into CONST (ID, VAL) values (:N, 'блок'); end",
         "select VAL from CONST where ID = 2", "блок"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        trace.clear();
        IBExecSQL(QString::fromUtf8(c.sql));
        EXPECT_EQ(committedValue(QString::fromUtf8(c.select)), QString::fromUtf8(c.expected));
        EXPECT_TRUE(traced(QStringLiteral(" ExecSQL: ") + QString::fromUtf8(c.sql)));
    }
}

TEST_F(IBFuncTest, FailingStatementIsTracedAndTheCallerGoesOn)
{
    IBExecSQL("insert into CONST (ID, VAL) values (1, 'первая')");
    const QString failing = QStringLiteral("insert into CONST (ID, VAL) values (null, 'без ID')");
    EXPECT_NO_THROW(IBExecSQL(failing));
    ASSERT_TRUE(traced(QStringLiteral(" Except ExecSQL: ")));
    EXPECT_TRUE(trace.last().contains(QLatin1Char('\n') + failing)) << trace.last().toStdString();

    IBExecSQL("insert into CONST (ID, VAL) values (2, 'вторая')");
    EXPECT_EQ(committedValue("select count(*) from CONST"), "2");
}

TEST_F(IBFuncTest, GetSQLReadsTheFirstValueAndKeepsTheCallersOnAServerError)
{
    IBExecSQL("insert into CONST (ID, VAL) values (7, 'значение')");
    struct Case { const char* sql; const char* expected; };
    const Case cases[] = {
        {"select VAL from CONST where ID = 7", "значение"},
        {"select VAL from CONST where ID = 8", ""},
        {"select OUT from CONST where ID = 7", ""},                 // NULL
        {"select VAL from NO_SUCH_TABLE", "прежнее"},               // server error: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        QString value = QStringLiteral("прежнее");
        EXPECT_NO_THROW(IBGetSQL(QString::fromUtf8(c.sql), value));
        EXPECT_EQ(value, QString::fromUtf8(c.expected));
        EXPECT_TRUE(traced(QStringLiteral(" GetSQL: ") + QString::fromUtf8(c.sql)));
    }
    EXPECT_TRUE(traced(QStringLiteral(" Except GetSQL: ")));
}

TEST_F(IBFuncTest, ErrorsFoundBeforeTheServerIsAskedAreRaised)
{
    IBFuncDatabase = nullptr;
    QString value;
    EXPECT_THROW(IBExecSQL("delete from CONST"), EIBError);
    EXPECT_THROW(IBGetSQL("select 1 from RDB$DATABASE", value), EIBError);
}

}
