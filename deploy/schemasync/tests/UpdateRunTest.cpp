#include "SchemaTestSupport.h"

#include "deploy/schemasync/StructureTransfer.h"
#include "deploy/schemasync/UpdateRun.h"

#include "platform/db/IBDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace schemasync;
using namespace schemasync::testing;

namespace {

const QString Script = QStringLiteral(R"(
CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));
CREATE TABLE T (ID INTEGER NOT NULL, NAME VARCHAR(20), CONSTRAINT PK_T PRIMARY KEY (ID));
INSERT INTO T VALUES (1, 'один');
)");

// What the prompts were asked, with the answers the test gives.
struct Prompts
{
    QStringList messages;
    QStringList questions;
    bool answer = true;

    TRunPrompts make()
    {
        return {[this](const QString& text) { messages << text; },
                [this](const QString& text) { questions << text; return answer; },
                [this](const QString& text) { questions << text; return answer; }};
    }
};

class UpdateRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        database = CreateScriptDatabase(folder, QStringLiteral("base.gdb"), Script);
        settings.DbName = database;
        settings.StructureFile = folder.filePath(QStringLiteral("GDBData.dat"));
        session.LogFolder = folder.path();
    }

    int run()
    {
        TUpdateRun run(session, settings, prompts.make());
        run.Run();
        return run.ExitCode();
    }

    QTemporaryDir folder;
    QString database;
    TRunSettings settings;
    TSchemaSession session;
    Prompts prompts;
};

TEST(DatabaseNameTest, SplitsServerAndFileAndNamesTheCopies)
{
    struct Case { const char* dbName; const char* server; const char* file; };
    const Case cases[] = {
        {"C:\\Base\\vestra.gdb", "localhost", "C:\\Base\\vestra.gdb"},
        {"/srv/vestra.fdb", "localhost", "/srv/vestra.fdb"},
        {"dbhost/3051:/srv/vestra.fdb", "dbhost/3051", "/srv/vestra.fdb"},
        {"dbhost:C:\\Base\\vestra.gdb", "dbhost", "C:\\Base\\vestra.gdb"},
    };
    for (const Case& c : cases) {
        const TDatabaseLocation location = SplitDatabaseName(QString::fromUtf8(c.dbName));
        EXPECT_EQ(location.Server, QString::fromUtf8(c.server)) << c.dbName;
        EXPECT_EQ(location.File, QString::fromUtf8(c.file)) << c.dbName;
    }
    const QDate day(2026, 12, 18);
    EXPECT_EQ(BackupCopyName(QStringLiteral("C:\\Base\\vestra.gdb"), day), QStringLiteral("C:\\Base\\vestra_18-12-2026.gdb"));
    EXPECT_EQ(BackupCopyName(QStringLiteral("/srv/vestra.fdb"), day), QStringLiteral("/srv/vestra_18-12-2026.fdb"));
    EXPECT_EQ(RepackFileName(QStringLiteral("/srv/vestra.fdb"), day), QStringLiteral("/srv/vestra18-12-2026.gbk"));
    EXPECT_TRUE(IsLocalServer(QStringLiteral("localhost/3050")));
    EXPECT_FALSE(IsLocalServer(QStringLiteral("dbhost.invalid")));
}

TEST_F(UpdateRunTest, ADatabaseOnAnotherComputerIsRefused)
{
    settings.DbName = QStringLiteral("dbhost.invalid:/srv/vestra.fdb");
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("Обновление должно производится на локальном компьютере")));
}

TEST_F(UpdateRunTest, AMissingStructureFileIsCriticalAndPutsTheCopyBack)
{
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(ReadLog(session.LogPath()).contains(QStringLiteral("Нет файла со структурой. Обновление невозможно")));
    EXPECT_TRUE(ReadLog(session.LogPath()).contains(QStringLiteral("При обновлении были критические ошибки. Дальнейшая работа невозможна.")));
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.messages.last().contains(QStringLiteral("Файл базы восстановлен из резервной копии.")));
    EXPECT_TRUE(QFile::exists(BackupCopyName(database, QDate::currentDate())));

    // A second run on the same day finds the copy there and asks before going on.
    prompts.answer = false;
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].startsWith(QStringLiteral("Нет возможности автоматически сделать резервную копию исходной базы")));
}

TEST_F(UpdateRunTest, AnIniReadableByOthersIsWarnedOfAndItsPasswordNeverLogged)
{
    QFile ini(folder.filePath(QStringLiteral("vestra.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[DBPARAMS]\r\nDBNAME=" + database.toLocal8Bit() + "\r\nUSER=SYSDBA\r\nPASSWORD=Secret17\r\n");
    ini.close();
    ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_TRUE(ReadRunSettings(folder.path(), settings));
    EXPECT_EQ(settings.Password, QStringLiteral("Secret17"));
    QStringList steps;
    session.OnStepLine = [&](const QString& text) { steps << text; };
    run();
    const QString warning = QStringLiteral("Файл настроек ") + ini.fileName() + QStringLiteral(" хранит пароль базы данных");
    EXPECT_TRUE(ReadLog(session.LogPath()).contains(warning));
    EXPECT_TRUE(steps.join(QLatin1Char('\n')).contains(warning));
    for (const QString& file : {session.LogPath(), session.ReportPath()})
        EXPECT_FALSE(ReadLog(file).contains(QStringLiteral("Secret17"))) << file.toStdString();
}

TEST_F(UpdateRunTest, AnotherAttachmentRefusesTheUpdateUnlessToldToWait)
{
    TIBDatabase other;
    other.DatabaseName = database;
    other.UserName = QStringLiteral("SYSDBA");
    other.Open();
    EXPECT_EQ(run(), 1);
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("Обновление базы возможно только в монопольном режиме")));
    EXPECT_TRUE(ReadLog(session.ReportPath()).contains(QStringLiteral("Попытка обновления базы к которой подключены несколько пользователей")));

    QFile::remove(BackupCopyName(database, QDate::currentDate()));
    settings.NoCheck = true;
    prompts.answer = false;
    prompts.messages.clear();
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(prompts.questions.value(0), QStringLiteral("Есть подключения к базе данных. Закройте все программы и продолжите обновление"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(UpdateRunTest, AnAutomaticUpdateWithRemarksEndsWithoutABoxAndRepacks)
{
    // The reference adds a column and a procedure the installation lacks, and changes a domain whose
    // "_o" name is taken there: a remark.
    TSchemaSession installed;
    OpenSession(installed, database, folder.path());
    ASSERT_TRUE(installed.ExecSql(QStringLiteral("CREATE DOMAIN DN AS VARCHAR(10)")));
    ASSERT_TRUE(installed.ExecSql(QStringLiteral("CREATE DOMAIN \"DN_o\" AS INTEGER")));
    installed.Disconnect();
    TSchemaSession reference;
    OpenSession(reference, CreateScriptDatabase(folder, QStringLiteral("reference.fdb"), QStringLiteral(R"(
CREATE DOMAIN DN AS VARCHAR(30);
CREATE TABLE CONST (ID INTEGER NOT NULL, OUT INTEGER, TEXT VARCHAR(250), VAL VARCHAR(8000));
CREATE TABLE T (ID INTEGER NOT NULL, NAME VARCHAR(20), NOTE VARCHAR(10) DEFAULT 'нет', CONSTRAINT PK_T PRIMARY KEY (ID));
SET TERM ^ ;
CREATE PROCEDURE P_BROKEN RETURNS (X INTEGER) AS BEGIN X = 1; SUSPEND; END^
SET TERM ; ^
)")), folder.path());
    ASSERT_TRUE(UnloadStructure(reference, settings.StructureFile));
    settings.Auto = true;
    settings.Arguments = QStringList{QStringLiteral("/AUTO")};
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('\n')).toStdString();
    const QString log = ReadLog(session.LogPath());
    EXPECT_TRUE(log.contains(QStringLiteral(" Запущен процесс обновления структуры базы данных на компьютере ")));
    EXPECT_TRUE(log.contains(QStringLiteral(" с ключами /AUTO")));
    EXPECT_TRUE(log.contains(QStringLiteral("Файл базы успешно заменен обновленным")));
    EXPECT_TRUE(log.contains(QStringLiteral("Обновление завершено, при выполнении были замечания: 1")));
    EXPECT_TRUE(ReadLog(session.ReportPath()).contains(QStringLiteral(" Except ExecSQL: ")));

    TSchemaSession after;
    OpenSession(after, database, folder.path());
    EXPECT_EQ(after.QueryValue(QStringLiteral("select NOTE from T")), QStringLiteral("нет"));
    EXPECT_EQ(after.QueryValue(QStringLiteral("select MON$PAGE_SIZE from MON$DATABASE")), QStringLiteral("4096"));
    after.Disconnect();
}

TEST_F(UpdateRunTest, ManyRecordFormatsAreRepackedBeforeTheUpdate)
{
    TSchemaSession formats;
    OpenSession(formats, database, folder.path());
    for (int i = 0; i < 101; ++i)
        ASSERT_TRUE(formats.ExecSql(QStringLiteral("ALTER TABLE T ALTER NAME TYPE VARCHAR(%1)").arg(21 + i)));
    formats.Disconnect();
    settings.Auto = true;
    EXPECT_EQ(run(), 1);   // the structure file is missing
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("Внимание! В Вашей базе было произведено много незафиксированных измененией структуры.")));
    const QString log = ReadLog(session.LogPath());
    EXPECT_LT(log.indexOf(QStringLiteral("Упаковка базы в файл ")), log.indexOf(QStringLiteral("Нет файла со структурой.")));
}

TEST_F(UpdateRunTest, RepackOnlyLeavesTheStructureAlone)
{
    settings.RepackOnly = true;
    EXPECT_EQ(run(), 0);
    const QString log = ReadLog(session.LogPath());
    EXPECT_FALSE(log.contains(QStringLiteral("Загрузка таблиц структуры базы")));
    EXPECT_TRUE(log.contains(QStringLiteral("Упаковка базы в файл ")));
    EXPECT_TRUE(log.contains(QStringLiteral("Файл базы успешно распакован")));
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Обновление успешно завершено")});
}

}
