#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

int countRows(TIBDatabase& database, const QString& table)
{
    TIBTransaction transaction(&database);
    TIBSQL sql(&database, &transaction);
    sql.SetSQL("select count(*) from " + table);
    sql.ExecQuery();
    return sql.Fields(0).AsInteger();
}

void run(TIBDatabase& database, TIBTransaction& transaction, const QString& text)
{
    TIBSQL sql(&database, &transaction);
    sql.ParamCheck = false;
    sql.SetSQL(text);
    sql.ExecQuery();
}

class IBConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        run(db.Database(), db.Transaction(), "create table ROWS_ (ID integer not null primary key, V integer)");
        db.Transaction().Commit();
        run(db.Database(), db.Transaction(), "insert into ROWS_ values (1, 0)");
        db.Transaction().Commit();
    }

    TempDatabase db;
};

TEST_F(IBConnectionTest, RetainingKeepsTheTransactionAndItsCursor)
{
    TIBTransaction& tr = db.Transaction();
    run(db.Database(), tr, "insert into ROWS_ values (2, 0)");
    TIBSQL cursor(&db.Database(), &tr);
    cursor.SetSQL("select ID from ROWS_ order by ID");
    cursor.ExecQuery();
    tr.CommitRetaining();
    EXPECT_TRUE(tr.InTransaction());
    EXPECT_TRUE(cursor.Open());
    EXPECT_TRUE(cursor.Next());
    EXPECT_EQ(cursor.Fields(0).AsInteger(), 2);

    run(db.Database(), tr, "insert into ROWS_ values (3, 0)");
    tr.RollbackRetaining();
    EXPECT_TRUE(tr.InTransaction());
    run(db.Database(), tr, "insert into ROWS_ values (4, 0)");
    tr.Commit();
    EXPECT_FALSE(tr.InTransaction());
    EXPECT_FALSE(cursor.Open());   // a hard commit closes the cursors of the transaction
    EXPECT_EQ(countRows(db.Database(), "ROWS_ where ID in (2, 3, 4)"), 2);
}

TEST_F(IBConnectionTest, DisconnectRollsBackAndClosesLinkedStatements)
{
    auto other = db.Connect();
    TIBSQL sql(&other->Database);
    sql.SetSQL("insert into ROWS_ values (5, 0)");
    sql.ExecQuery();
    sql.SetSQL("select ID from ROWS_");
    sql.ExecQuery();
    ASSERT_TRUE(sql.Open());
    EXPECT_TRUE(other->Database.TestConnected());

    other->Database.Close();
    EXPECT_FALSE(other->Database.TestConnected());
    EXPECT_FALSE(other->Transaction.InTransaction());
    EXPECT_FALSE(sql.Prepared());
    EXPECT_EQ(countRows(db.Database(), "ROWS_ where ID = 5"), 0);

    other->Database.Open();   // the statement prepares again on the new attachment
    sql.ExecQuery();
    EXPECT_FALSE(sql.Eof());
}

TEST_F(IBConnectionTest, UserWithoutUpdateRightGetsThePermissionErrorOnPrepare)
{
    run(db.Database(), db.Transaction(), "grant select on ROWS_ to READER");
    db.Transaction().Commit();
    auto reader = db.Connect("READER");
    TIBSQL sql(&reader->Database);
    sql.SetSQL("select V from ROWS_ where ID = 1");
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsInteger(), 0);

    sql.SetSQL("update ROWS_ set V = 1 where ID = 1");
    try {
        sql.Prepare();
        FAIL() << "prepared";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.IsPermissionError()) << e.Message.toStdString();
        EXPECT_EQ(e.SQLCode, -551);
        EXPECT_EQ(e.IBErrorCode, IBCodes::NoPriv);
    }
}

TEST_F(IBConnectionTest, ConcurrentUpdatesOfOneRowConflictAndLoseNothing)
{
    auto first = db.Connect();
    auto second = db.Connect();
    const QString increment = "update ROWS_ set V = V + 1 where ID = 1";
    run(first->Database, first->Transaction, increment);
    try {
        run(second->Database, second->Transaction, increment);
        FAIL() << "no conflict";
    } catch (const EIBError& e) {
        // Firebird 3 reports deadlock, update conflict, concurrent transaction (SQLCODE -913).
        EXPECT_TRUE(e.IsLockConflict());
        EXPECT_EQ(e.IBErrorCode, IBCodes::Deadlock) << e.Message.toStdString();
        EXPECT_TRUE(e.HasErrorCode(IBCodes::UpdateConflict));
        EXPECT_EQ(e.SQLCode, -913);
    }
    first->Transaction.Commit();
    second->Transaction.Rollback();
    run(second->Database, second->Transaction, increment);
    second->Transaction.Commit();

    TIBSQL sql(&db.Database());
    sql.SetSQL("select V from ROWS_ where ID = 1");
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsInteger(), 2);
}

TEST_F(IBConnectionTest, LostConnectionIsRecognisedAndCanBeOpenedAgain)
{
    auto victim = db.Connect();
    TIBSQL sql(&victim->Database);
    sql.SetSQL("select current_connection from RDB$DATABASE");
    sql.ExecQuery();
    const qint64 attachment = sql.Fields(0).AsInt64();

    TIBSQL kill(&db.Database());
    kill.SetSQL("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = :ID");
    kill.ParamByName("ID").SetAsInt64(attachment);
    kill.ExecQuery();
    db.Transaction().Commit();

    EXPECT_FALSE(victim->Database.TestConnected());
    try {
        sql.ExecQuery();
        FAIL() << "ran on a lost connection";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.IsConnectionLost()) << e.IBErrorCode << " " << e.Message.toStdString();
    }
    victim->Database.Close();   // releases what is left without an error
    EXPECT_FALSE(victim->Database.Connected());
    victim->Database.Open();
    sql.ExecQuery();
    EXPECT_NE(sql.Fields(0).AsInt64(), attachment);
}

TEST(IBDatabase, ConnectionErrorsAreClear)
{
    TIBDatabase db;
    db.DatabaseName = "/nonexistent/folder/x.fdb";
    db.UserName = "SYSDBA";
    EXPECT_THROW(db.Open(), EIBError);
    EXPECT_FALSE(db.Connected());

    db.LcCtype = "KOI8R";
    try {
        db.Open();
        FAIL() << "opened";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.Message.contains("KOI8R")) << e.Message.toStdString();
    }
}

}
