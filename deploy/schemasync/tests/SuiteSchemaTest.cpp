// The program over the suite's own schema: on the embedded engine, and once more on the test server.
#include "SchemaTestSupport.h"

#include "deploy/schemasync/SchemaUpdate.h"
#include "deploy/schemasync/StructureTransfer.h"
#include "deploy/schemasync/UpdateRun.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

using namespace schemasync;
using namespace schemasync::testing;

namespace {

void login(TSchemaSession& session, TempDatabase& database, const QString& logFolder)
{
    session.Database.DatabaseName = database.Path();
    session.Database.UserName = database.Database().UserName;
    session.Database.Password = database.Database().Password;
    session.LogFolder = logFolder;
    session.CreateLogs();
}

TEST(SuiteSchemaTest, TheSchemaUpdatedWithItsOwnStructureFileStaysAsItWas)
{
    QTemporaryDir folder;
    TempDatabase source;
    TempDatabase target;
    TSchemaSession reference;
    TSchemaSession installed;
    login(reference, source, folder.path());
    login(installed, target, folder.path());
    const QStringList before = Catalogue(installed);
    const QString file = folder.filePath(QStringLiteral("GDBData.dat"));
    ASSERT_TRUE(UnloadStructure(reference, file));
    LoadReference(installed, file);
    const int loadRemarks = installed.Remarks;
    TSchemaUpdate(installed).Run();
    EXPECT_EQ(loadRemarks, 0);
    EXPECT_FALSE(installed.Failed);
    EXPECT_EQ(installed.Remarks, 0) << ReadLog(installed.ReportPath()).toStdString();
    EXPECT_EQ(installed.DeletedRows, 0);
    // The structure file carries no views: the update takes them down and leaves them so.
    const auto withoutViews = [](QStringList lines) {
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("view|")); });
        return lines;
    };
    // Compared line by line, so that a difference names the catalogue lines it is in.
    const QStringList after = withoutViews(Catalogue(installed));
    const QStringList expected = withoutViews(before);
    QStringList lost, gained;
    for (const QString& line : expected)
        if (!after.contains(line))
            lost << line;
    for (const QString& line : after)
        if (!expected.contains(line))
            gained << line;
    EXPECT_TRUE(lost.isEmpty() && gained.isEmpty())
        << "lost:\n" << lost.join(QLatin1Char('\n')).toStdString() << "\ngained:\n" << gained.join(QLatin1Char('\n')).toStdString();
}

TEST(SuiteSchemaTest, RepackReplacesTheFileThroughTheServersServices)
{
    QTemporaryDir folder;
    TempDatabase database;
    database.Exec(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (9001, 'проверка', 'до упаковки')"));
    database.Transaction().Commit();
    TRunSettings settings;
    settings.DbName = database.Path();
    settings.UserName = database.Database().UserName;
    settings.Password = database.Database().Password;
    settings.RepackOnly = true;
    settings.Auto = true;
    database.Database().Close();
    TSchemaSession session;
    session.LogFolder = folder.path();
    QStringList messages;
    TUpdateRun run(session, settings, {[&](const QString& text) { messages << text; }, [](const QString&) { return true; },
                                       [](const QString&) { return false; }});
    run.Run();
    const QString log = ReadLog(session.LogPath());
    EXPECT_EQ(run.ExitCode(), 0) << messages.join(QLatin1Char('\n')).toStdString() << ReadLog(session.ReportPath()).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Файл базы успешно заменен обновленным"))) << log.toStdString();
    session.Connect();
    EXPECT_EQ(session.QueryValue(QStringLiteral("select VAL from CONST where ID=9001")), QStringLiteral("до упаковки"));
    EXPECT_EQ(session.QueryValue(QStringLiteral("select MON$PAGE_SIZE from MON$DATABASE")), QStringLiteral("4096"));
    session.Disconnect();
}

}
