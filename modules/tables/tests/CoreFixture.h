#pragma once
// The data module of the table-driven modules on a fresh database for a suite of headless tests.

#include "modules/tables/core/TablesDM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class TablesCoreFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        folder = new QTemporaryDir;
        qputenv("VESTRA_MODULE_FOLDER", folder->path().toUtf8());
        SetModuleFolder();
        tables::OpenTablesData(QStringLiteral("SYSDBA"), QString(), db->Path(), false);
    }
    static void TearDownTestSuite()
    {
        tables::CloseTablesData();
        delete folder;
        delete db;
    }
    static inline TempDatabase* db = nullptr;
    static inline QTemporaryDir* folder = nullptr;
};
