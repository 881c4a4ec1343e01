// The numbered scripts of an update folder on a fresh database: their order, their statement rules,
// the constraint drops a comment describes, a failing script, the folder's signature and the library
// version row.

#include "deploy/patchkit/UpdateFolder.h"
#include "deploy/patchkit/tests/PatchkitTestSupport.h"
#include "deploy/signing/UpdateManifest.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace patchkit {
namespace {

class ScriptRunTest : public ::testing::Test, public testsupport::UpdateFolderFixture
{
protected:
    TDatabaseLogin settings() { return ReadDatabaseLogin(WriteIni(), QString()); }

    QString log() const
    {
        QFile file(Base() + QStringLiteral("update.log"));
        return file.open(QIODevice::ReadOnly) ? FromWin1251(file.readAll()) : QString();
    }

    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Updates() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString values(const QString& select)
    {
        auto connection = Db.Connect();
        connection->Transaction.StartTransaction();
        TIBSQL sql(&connection->Database, &connection->Transaction);
        sql.SetSQL(select);
        QStringList rows;
        for (sql.ExecQuery(); !sql.Eof(); sql.Next())
            rows << sql.Fields(0).AsString().trimmed();
        return rows.join(QLatin1Char(','));
    }
};

TEST_F(ScriptRunTest, RunsPendingScriptsByNumberWithTheirStatementRules)
{
    Write(QStringLiteral("2.sql"), QStringLiteral("create table T_ORDER (N integer)^\ninsert into T_ORDER values (2)"));
    Write(QStringLiteral("10.sql"), QStringLiteral("/* comment */ insert into T_ORDER values (10)^"));
    Write(QStringLiteral("12 .sql"),
          QStringLiteral("SET TERM ; ^\ninsert into T_ORDER values (12);\ninsert into T_ORDER values (13);\n"
                         "SET TERM ^ ;\ncreate procedure P_ONE returns (X integer) as begin X = 1; suspend; end^\n"
                         "COMMIT WORK^\nRECONNECT^\ninsert into T_ORDER select X + 13 from P_ONE^"));
    Write(QStringLiteral("x.sql"), QStringLiteral("insert into T_ORDER values (99)^"));
    {
        TUpdateFolder folder(settings(), QStringLiteral("updates"), Base());
        folder.UpdateKey = Key();
        EXPECT_EQ(folder.PendingNames(), (QStringList{QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("12 ")}));
        EXPECT_TRUE(folder.RunUpdates(QString(), false, {}));
    }
    EXPECT_EQ(values(QStringLiteral("select N from T_ORDER order by N")), QStringLiteral("2,10,12,13,14"));
    EXPECT_EQ(values(QStringLiteral("select NUM from UPDATEDS order by NUM")), QStringLiteral("2,10,12"));
    EXPECT_EQ(values(QStringLiteral("select count(*) from UPDATEDS where UDATE is not null")), QStringLiteral("3"));
    const QString text = log();
    const qsizetype second = text.indexOf(QStringLiteral(" NUM:2 - Загрузка скрипта 2.sql ..."));
    const qsizetype tenth = text.indexOf(QStringLiteral(" NUM:10 - Загрузка скрипта 10.sql ..."));
    EXPECT_GE(second, 0);
    EXPECT_LT(second, tenth);
    EXPECT_LT(tenth, text.indexOf(QStringLiteral(" NUM:12 - Загрузка скрипта 12 .sql ...")));
    EXPECT_TRUE(text.contains(QStringLiteral(" NUM:12 - Загрузка успешно завершена\r\n")));

    TUpdateFolder again(settings(), QStringLiteral("updates"), Base());

    again.UpdateKey = Key();
    EXPECT_TRUE(again.PendingNames().isEmpty());
}

TEST_F(ScriptRunTest, AFailingScriptRollsBackIsLoggedAndRunsAgainNextTime)
{
    Db.Exec(QStringLiteral("create table T_FAIL (N integer)"));
    Db.Transaction().Commit();
    Write(QStringLiteral("20.sql"), QStringLiteral("insert into T_FAIL values (1)^\ninsert into NO_SUCH_TABLE values (1)^"));
    Write(QStringLiteral("21.sql"), QStringLiteral("insert into T_FAIL values (21)^"));
    {
        TUpdateFolder folder(settings(), QStringLiteral("updates"), Base());
        folder.UpdateKey = Key();
        EXPECT_THROW(folder.RunUpdates(QString(), false, {}), EIBError);
    }
    EXPECT_EQ(values(QStringLiteral("select count(*) from T_FAIL")), QStringLiteral("0"));
    EXPECT_EQ(values(QStringLiteral("select count(*) from UPDATEDS")), QStringLiteral("0"));
    EXPECT_TRUE(log().contains(QStringLiteral(" NUM:20 - insert into NO_SUCH_TABLE values (1) Error: "))) << log().toStdString();

    Write(QStringLiteral("20.sql"), QStringLiteral("insert into T_FAIL values (20)^"));
    TUpdateFolder folder(settings(), QStringLiteral("updates"), Base());
    folder.UpdateKey = Key();
    EXPECT_EQ(folder.PendingNames(), (QStringList{QStringLiteral("20"), QStringLiteral("21")}));
    EXPECT_TRUE(folder.RunUpdates(QString(), false, {}));
    EXPECT_EQ(values(QStringLiteral("select N from T_FAIL order by N")), QStringLiteral("20,21"));
}

TEST_F(ScriptRunTest, ACommentDropsTheConstraintUnderItsRealName)
{
    Db.Exec(QStringLiteral("create table T_KEYED (ID integer not null, constraint INTEG_OLD primary key (ID))"));
    Db.Exec(QStringLiteral("create table T_BARE (ID integer not null)"));
    Db.Exec(QStringLiteral("create table T_CHILD (ID integer not null, PID integer, "
                           "constraint INTEG_FK foreign key (PID) references T_KEYED (ID))"));
    Db.Transaction().Commit();
    Write(QStringLiteral("1.sql"), QStringLiteral("/* FOREIGN KEY (PID) REFERENCES T_KEYED(ID) */\n"
                                                  "alter table T_CHILD drop constraint FK_T_CHILD^\n"
                                                  "/* PRIMARY KEY */ alter table T_KEYED drop constraint PK_T_KEYED^\n"
                                                  "alter table T_KEYED add constraint PK_T_KEYED primary key (ID)^\n"
                                                  "/* primary key */ alter table T_BARE drop constraint PK_T_BARE^\n"
                                                  "insert into T_BARE values (1)^"));
    TUpdateFolder folder(settings(), QStringLiteral("updates"), Base());
    folder.UpdateKey = Key();
    EXPECT_TRUE(folder.RunUpdates(QString(), false, {}));
    const QString constraints = QStringLiteral("select RDB$CONSTRAINT_NAME from RDB$RELATION_CONSTRAINTS where RDB$RELATION_NAME = '%1' "
                                               "and RDB$CONSTRAINT_TYPE = '%2'");
    EXPECT_EQ(values(constraints.arg(QStringLiteral("T_KEYED"), QStringLiteral("PRIMARY KEY"))), QStringLiteral("PK_T_KEYED"));
    EXPECT_EQ(values(constraints.arg(QStringLiteral("T_CHILD"), QStringLiteral("FOREIGN KEY"))), QString());
    EXPECT_EQ(values(QStringLiteral("select count(*) from T_BARE")), QStringLiteral("1"));
}

TEST_F(ScriptRunTest, AnUpdatesTableWithoutDatesGetsItsDateColumn)
{
    Db.Exec(QStringLiteral("drop table UPDATEDS"));
    Db.Transaction().Commit();
    Db.Exec(QStringLiteral("create table UPDATEDS (NUM integer not null primary key)"));
    Db.Transaction().Commit();
    Db.Exec(QStringLiteral("insert into UPDATEDS values (1)"));
    Db.Transaction().Commit();
    Write(QStringLiteral("1.sql"), QStringLiteral("create table T_NEVER (N integer)^"));
    Write(QStringLiteral("3.sql"), QStringLiteral("create table T_THREE (N integer)^"));
    TUpdateFolder folder(settings(), QStringLiteral("updates"), Base());
    folder.UpdateKey = Key();
    EXPECT_EQ(folder.PendingNames(), QStringList{QStringLiteral("3")});
    EXPECT_TRUE(folder.RunUpdates(QString(), false, {}));
    EXPECT_EQ(values(QStringLiteral("select count(*) from UPDATEDS where NUM = 3 and UDATE is not null")), QStringLiteral("1"));
}

TEST_F(ScriptRunTest, AFolderThatIsNoSignedSetRunsNothing)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
        QString refusal;
        bool fixtureKey = true;   // else the folder is checked with the library's own key
    };
    const auto file = [this](const QString& name) { return QDir::toNativeSeparators(Updates() + name); };
    const std::vector<Case> cases{
        {"one byte changed", [&] { writeBytes(QStringLiteral("5.sql"), "create table T_FIVF (N integer)^"); },
         QStringLiteral("Файл ") + file(QStringLiteral("5.sql")) + QStringLiteral(" изменён после подписания набора обновления.")},
        {"a script added", [&] { writeBytes(QStringLiteral("4.sql"), "create table T_FOUR (N integer)^"); },
         QStringLiteral("Файл ") + file(QStringLiteral("4.sql")) + QStringLiteral(" не входит в подписанный набор обновления.")},
        {"unsigned", [&] { QFile::remove(Updates() + SignatureFileName); },
         QStringLiteral("Набор обновления в папке ") + QDir::toNativeSeparators(Updates()) + QStringLiteral(" не подписан")},
        {"not signed with the library's own key", [] {}, QStringLiteral("Подпись набора обновления в папке "), false},
    };
    for (const Case& c : cases) {
        QFile::remove(Updates() + QStringLiteral("4.sql"));
        Write(QStringLiteral("5.sql"), QStringLiteral("create table T_FIVE (N integer)^"));
        c.change();
        TUpdateFolder folder(settings(), QStringLiteral("updates"), Base());
        if (c.fixtureKey)
            folder.UpdateKey = Key();
        try {
            folder.RunUpdates(QString(), false, {});
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message.startsWith(c.refusal)) << c.name << ": " << error.Message.toStdString();
        }
        EXPECT_TRUE(log().contains(c.refusal)) << c.name;
        EXPECT_EQ(values(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME starting with 'T_F'")),
                  QStringLiteral("0")) << c.name;
        EXPECT_EQ(values(QStringLiteral("select count(*) from UPDATEDS")), QStringLiteral("0")) << c.name;
    }
}

TEST_F(ScriptRunTest, AFolderWhoseRunScriptsWereDeletedStillRunsTheRest)
{
    Write(QStringLiteral("6.sql"), QStringLiteral("create table T_SIX (N integer)^"));
    Write(QStringLiteral("7.sql"), QStringLiteral("insert into T_LATER values (7)^"));
    {
        TUpdateFolder folder(settings(), QStringLiteral("updates"), Base());
        folder.UpdateKey = Key();
        EXPECT_THROW(folder.RunUpdates(QString(), true, {}), EIBError);
    }
    EXPECT_FALSE(QFile::exists(Updates() + QStringLiteral("6.sql")));
    Db.Exec(QStringLiteral("create table T_LATER (N integer)"));
    Db.Transaction().Commit();
    TUpdateFolder folder(settings(), QStringLiteral("updates"), Base());
    folder.UpdateKey = Key();
    EXPECT_TRUE(folder.RunUpdates(QString(), true, {}));
    EXPECT_EQ(values(QStringLiteral("select N from T_LATER")), QStringLiteral("7"));
}

TEST_F(ScriptRunTest, AnIniReadableByOthersIsWarnedOfAndItsPasswordNeverLogged)
{
    // the embedded engine takes any password; a server the one of the test's login
    const QString password = Db.Database().Password.isEmpty() ? QStringLiteral("Secret17") : Db.Database().Password;
    QFile ini(Base() + QStringLiteral("open.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(ToWin1251(QStringLiteral("[DBPARAMS]\r\nDBNAME=") + Db.Path() + QStringLiteral("\r\nUSER=") + Db.Database().UserName
                        + QStringLiteral("\r\nPASSWORD=") + password + QStringLiteral("\r\n")));
    ini.close();
    ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    Write(QStringLiteral("8.sql"), QStringLiteral("create table T_EIGHT (N integer)^"));
    TUpdateFolder folder(ReadDatabaseLogin(ini.fileName(), QStringLiteral("SYSDBA")), QStringLiteral("updates"), Base());
    folder.UpdateKey = Key();
    EXPECT_TRUE(folder.RunUpdates(QString(), false, {}));
    EXPECT_TRUE(log().contains(QStringLiteral("Файл настроек ") + ini.fileName() + QStringLiteral(" хранит пароль базы данных")));
    EXPECT_FALSE(log().contains(password));
}

TEST_F(ScriptRunTest, TheLibraryVersionIsOneRowTwoOfConst)
{
    for (const QString& version : {QStringLiteral("6.5.0"), QStringLiteral("6.6.0")})
        TUpdateFolder(settings(), QStringLiteral("updates"), Base()).WriteLibraryVersion(version);
    EXPECT_EQ(values(QStringLiteral("select TEXT || ' ' || VAL from CONST where ID = 2")), QStringLiteral("Версия библиотек 6.6.0"));
}

}   // namespace
}
