#include "outside/host/HostDatabase.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/testing/TestPaths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(HostDatabase, EnterpriseNameFromTheDemoDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/vestra-demo.fdb"));
    const QString user = QStringLiteral("SYSDBA");
    ASSERT_EQ(EnsureDemoDatabase(path, user, QString(), SourcePath(QStringLiteral("db"))), QString());
    EXPECT_EQ(ReadEnterpriseName(path, user, QString(), QStringLiteral("0000001")), QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_EQ(ReadEnterpriseName(path, user, QString(), QStringLiteral("9999999")), QString());
    EXPECT_EQ(ReadEnterpriseName(dir.filePath(QStringLiteral("missing.fdb")), user, QString(), QStringLiteral("0000001")),
              QString());
}
