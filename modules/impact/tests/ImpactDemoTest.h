#pragma once
// The window tests' demo database, made once a suite, and the module's state on the demo
// enterprise of region 50 with its data module connected.

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/testing/TestPaths.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace impactreg;

class ImpactDemoTest : public ::testing::Test
{
public:
    static inline QTemporaryDir* Folder = nullptr;

    static void SetUpTestSuite()
    {
        Folder = new QTemporaryDir;
        ASSERT_EQ(EnsureDemoDatabase(path(), QStringLiteral("SYSDBA"), QStringLiteral("masterkey"),
                                     SourcePath(QStringLiteral("db"))),
                  QString());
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
