#include "outside/host/HostDatabase.h"
#include "outside/host/HostDocumentStore.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/files/IniFile.h"
#include "platform/testing/TestPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(HostDatabase, EnterpriseNameFromTheDemoDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/vestra-demo.fdb"));
    const QString user = QStringLiteral("SYSDBA");
    ASSERT_EQ(CopyDemoDatabase(path), QString());
    EXPECT_EQ(ReadEnterpriseName(path, user, QString(), QStringLiteral("0000001")), QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_EQ(ReadEnterpriseName(path, user, QString(), QStringLiteral("9999999")), QString());
    EXPECT_EQ(ReadEnterpriseName(dir.filePath(QStringLiteral("missing.fdb")), user, QString(), QStringLiteral("0000001")),
              QString());
}

TEST(HostDatabase, DocumentStoreBesideTheDemoDatabaseIsNamedInPaperflowIni)
{
    QTemporaryDir dir;
    const QString demo = dir.filePath(QStringLiteral("vestra-demo.fdb"));
    const QString modules = dir.filePath(QStringLiteral("modules"));
    QDir().mkpath(modules);
    const QString user = QStringLiteral("SYSDBA");
    ASSERT_EQ(EnsureDemoDocumentStore(demo, user, QString(), SourcePath(QStringLiteral("db")), modules), QString());
    const QString store = dir.filePath(QStringLiteral("vestra-docs.fdb"));
    const QString ini = QDir(modules).filePath(QStringLiteral("paperflow.ini"));
    EXPECT_TRUE(QFileInfo::exists(store));
    EXPECT_EQ(TIniFile(ini).ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), QString()), store);
    // a store the user named stays
    TIniFile(ini).WriteString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), QStringLiteral("/data/docs.fdb"));
    ASSERT_EQ(EnsureDemoDocumentStore(demo, user, QString(), SourcePath(QStringLiteral("db")), modules), QString());
    EXPECT_EQ(TIniFile(ini).ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), QString()),
              QStringLiteral("/data/docs.fdb"));
}
