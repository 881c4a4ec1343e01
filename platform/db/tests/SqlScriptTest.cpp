/*
 * Runs the script splitter on its own, then a whole script against a temporary database. The first
 * test needs no database, because the static Split returns statements with their text and starting
 * line. The second checks through a separate query object what Execute left behind, once after a
 * script that succeeds and once after one that fails.
 */
#include "platform/db/IBSQL.h"
#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlScript, SplitsLikeIsql)
{
    const QString script =
        "SET SQL DIALECT 3;\n"
        "SET NAMES UTF8;\n"
        "-- a comment; not a statement\n"
        "CREATE TABLE A (X VARCHAR(10)); /* ; */\n"
        "INSERT INTO A VALUES ('a;b');\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE P AS\n"
        "BEGIN\n"
        "  INSERT INTO A VALUES (';');\n"
        "END^\n"
        "SET TERM ; ^\n"
        "COMMIT WORK;\n"
        "\n"
        "  INSERT INTO A VALUES ('\n"
        "last')";
    // SET SQL DIALECT, SET NAMES and both SET TERM lines are absent from the result, while COMMIT
    // WORK counts as a statement. The last insert has no terminator and must still be returned.
    const auto statements = TSqlScript::Split(script);
    ASSERT_EQ(statements.size(), 5u);
    EXPECT_EQ(statements[0].Text, "CREATE TABLE A (X VARCHAR(10))");
    EXPECT_EQ(statements[0].Line, 4);
    EXPECT_EQ(statements[1].Text, "INSERT INTO A VALUES ('a;b')");
    EXPECT_EQ(statements[2].Text, "CREATE PROCEDURE P AS\nBEGIN\n  INSERT INTO A VALUES (';');\nEND");
    EXPECT_EQ(statements[2].Line, 7);
    EXPECT_EQ(statements[3].Text, "COMMIT WORK");
    EXPECT_EQ(statements[4].Line, 14);
}

TEST(SqlScript, RunsInOrderAndNamesTheFailingLine)
{
    TempDatabase db;
    TSqlScript script(db.Database());
    script.Execute("create table S (ID integer, T varchar(20));\n"
                   "insert into S values (1, 'Первая');\n"
                   "commit;\n"
                   "set term ^ ;\n"
                   "create procedure CNT returns (N integer) as begin select count(*) from S into :N; suspend; end^\n"
                   "set term ; ^\n");
    TIBSQL sql(&db.Database());
    sql.SetSQL("select N from CNT");
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsInteger(), 1);
    sql.Close();

    try {
        script.Execute("insert into S values (2, 'Вторая');\n\ninsert into MISSING values (1);\n", "x.sql");
        FAIL() << "ran";
    } catch (const ESqlScriptError& e) {
        EXPECT_EQ(e.Line, 3);
        EXPECT_TRUE(e.Message.startsWith("x.sql, строка 3: ")) << e.Message.toStdString();
        EXPECT_EQ(e.Statement, "insert into MISSING values (1)");
    }
    sql.SetSQL("select count(*) from S");
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsInteger(), 1);   // the uncommitted insert of the failed script is gone
}

}
