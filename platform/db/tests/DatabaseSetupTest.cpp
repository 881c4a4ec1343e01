#include "platform/db/DatabaseSetup.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString SourceDbFolder()
{
    return SourcePath(QStringLiteral("db"));
}

TEST(DatabaseSetup, DemoDatabaseIsCreatedOnceAndNeverOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data/demo.fdb");
    std::vector<int> done;
    int total = 0;
    const TScriptProgress progress = [&](int scripts, int of, const QString&) {
        done.push_back(scripts);
        total = of;
    };
    EXPECT_EQ(EnsureDemoDatabase(path, "SYSDBA", "", SourceDbFolder(), progress), QString());
    // told of every script of the three folders in turn, and once more when finished
    const qsizetype scripts = QDir(SourceDbFolder() + "/schema").entryList({"*.sql"}).size()
                              + QDir(SourceDbFolder() + "/reference").entryList({"*.sql"}).size()
                              + QDir(SourceDbFolder() + "/demo").entryList({"*.sql"}).size();
    EXPECT_EQ(total, scripts);
    ASSERT_EQ(done.size(), std::size_t(scripts + 1));
    for (std::size_t i = 0; i < done.size(); ++i)
        EXPECT_EQ(done[i], int(i));
    {
        TIBDatabase db;
        db.DatabaseName = path;
        db.UserName = "SYSDBA";
        db.Open();
        TIBTransaction tr(&db);
        TIBSQL sql(&db, &tr);
        // filled without waiting on the disk, but the user's file is durable
        sql.SetSQL("select MON$FORCED_WRITES from MON$DATABASE");
        sql.ExecQuery();
        EXPECT_EQ(sql.Fields(0).AsInteger(), 1);
        sql.SetSQL("select SNAZ from B0002");
        sql.ExecQuery();
        EXPECT_EQ(sql.Fields(0).AsString(), QStringLiteral("АО \"Демохимзавод\""));
        // The classifiers come with it: the demo region and the substances' properties.
        sql.SetSQL("select NAME from FULLNAMEREG('5020101')");
        sql.ExecQuery();
        EXPECT_EQ(sql.Fields(0).AsString(), QStringLiteral("Московская область, Люберецкий район, г. Дзержинский"));
        sql.SetSQL("select VAL from KLSVPAR where KOD = '4' and PARID = 908 and EI = 107");
        sql.ExecQuery();
        EXPECT_DOUBLE_EQ(sql.Fields(0).AsDouble(), 681.9);
    }

    const QString other = dir.filePath("other.fdb");
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    EXPECT_EQ(EnsureDemoDatabase(other, "SYSDBA", "", SourceDbFolder()), QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a database"));
}

void WriteScript(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path());
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(DatabaseSetup, WhatAStoppedStartLeftIsBuiltOverNeverTaken)
{
    QTemporaryDir dir;
    WriteScript(dir, "db/schema/000-ok.sql", "create table OK_ (ID integer);\n");
    WriteScript(dir, "db/demo/001-row.sql", "insert into OK_ (ID) values (1);\n");
    const QString path = dir.filePath("demo.fdb");
    QFile leftover(path + ".unfinished");
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("half a database");
    leftover.close();
    EXPECT_EQ(EnsureDemoDatabase(path, "SYSDBA", "", dir.filePath("db")), QString());
    EXPECT_FALSE(QFile::exists(path + ".unfinished"));
    TIBDatabase db;
    db.DatabaseName = path;
    db.UserName = "SYSDBA";
    db.Open();
    TIBTransaction tr(&db);
    TIBSQL sql(&db, &tr);
    sql.SetSQL("select ID from OK_");
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsInteger(), 1);
}

TEST(DatabaseSetup, FailedCreationLeavesNoFileAndSaysWhy)
{
    QTemporaryDir dir;
    WriteScript(dir, "db/schema/000-bad.sql", "create table OK_ (ID integer);\ncreate tablet BAD;\n");
    WriteScript(dir, "db/demo/001-row.sql", "insert into OK_ (ID) values (1);\n");
    const QString path = dir.filePath("demo.fdb");
    const QString error = EnsureDemoDatabase(path, "SYSDBA", "", dir.filePath("db"));
    EXPECT_TRUE(error.contains("000-bad.sql, строка 2")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + ".unfinished"));
    // A folder without scripts is an error too, not an empty database.
    EXPECT_FALSE(EnsureDemoDatabase(path, "SYSDBA", "", dir.filePath("nothing")).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(DatabaseSetup, ScriptsAreCopiedBesideTheProgram)
{
    EXPECT_TRUE(QFile::exists(ProgramDatabaseFolder() + "/schema/000-domains.sql"));
}

TEST(DatabaseSetup, FixturePreparesTextsAndReportsTheFailingOnes)
{
    TempDatabase db;
    const QStringList errors = db.PrepareErrors({
        "select ID from GENID",
        "select ID, OUT, TEXT, VAL from CONST where ID = :ID",
        "insert into RIZOZUR_UVURE (PDATE,PTIME,PUSER,PCOMPUTER,NOTE,TASK,TABLE_NAME,WID,APPTYPE,"
        "ACTION_TYPE,KODP,SNAZ) values (:pDATE,:pTIME,:pUSER,:pCOMPUTER,:pNOTE,:pTASK,:pTABEL_NAME,"
        ":pWID,:pAPPTYPE,:pACTION_TYPE,:pKODP,:pSNAZ)",
        "select KOD, PNAZ, SNAZ, OWNERID from B0002",
        "select NO_SUCH_COLUMN from B0002",
    });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("select NO_SUCH_COLUMN")) << errors[0].toStdString();
}


TEST(DatabaseSetup, TestDatabasesAreCopiesOfOneTemplateWithoutForcedWrites)
{
    TempDatabase first;
    const QString schema = SchemaTemplateDatabase();
    const QDateTime made = QFileInfo(schema).lastModified();
    TempDatabase second;
    EXPECT_EQ(SchemaTemplateDatabase(), schema);
    EXPECT_EQ(QFileInfo(schema).lastModified(), made);
    EXPECT_EQ(second.FirstValue("select MON$FORCED_WRITES from MON$DATABASE"), "0");

    QTemporaryDir dir;
    const QString demo = dir.filePath("demo.fdb");
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    TIBDatabase db;
    db.DatabaseName = demo;
    db.UserName = "SYSDBA";
    db.Open();
    TIBTransaction tr(&db);
    TIBSQL sql(&db, &tr);
    sql.SetSQL("select MON$FORCED_WRITES, (select SNAZ from B0002 where KOD = '0000001') from MON$DATABASE");
    sql.ExecQuery();
    EXPECT_EQ(sql.Fields(0).AsInteger(), 0);
    EXPECT_EQ(sql.Fields(1).AsString(), QStringLiteral("АО \"Демохимзавод\""));
}
}
