#pragma once
// The window tests' demo database, a copy for each suite of the one made in the run, and the module's
// state on the demo
// enterprise of region 50 with its data module connected.

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impactreg;

class ImpactDemoTest : public ::testing::Test
{
public:
    static inline QTemporaryDir* Folder = nullptr;

    // The demo database is made once a run and copied for each suite.
    static void SetUpTestSuite()
    {
        static QTemporaryDir made;
        const QString original = made.filePath(QStringLiteral("demo.fdb"));
        ASSERT_EQ(CopyDemoDatabase(original), QString());
        Folder = new QTemporaryDir;
        ASSERT_TRUE(QFile::copy(original, path()));
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    }
    static void TearDownTestSuite()
    {
        delete Folder;
        Folder = nullptr;
    }

protected:
    static QString path() { return Folder->filePath(QStringLiteral("demo.fdb")); }

    void SetUp() override
    {
        IR = TImpactState();
        IR.Factory = QStringLiteral("0000001");
        IR.Region = QStringLiteral("50");
        IR.RegionPrefix = QStringLiteral("50");
        IR.Year = QDate::currentDate().year();
        IR.AppType = 2;
        AcquireDataModule([](TDM& dm) { dm.ConnectDatabase(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), path()); });
    }
    void TearDown() override
    {
        while (DM)
            ReleaseDataModule();
    }
};
