#pragma once
// A fresh database for each window test, seeded by the test's statements, on the module's data module
// with the windows' hooks installed; the use is closed and the database dropped after the test.

#include "modules/energy/ui/PowerShow.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class PowerdocDatabaseTest : public ::testing::Test
{
protected:
    // The rows the test starts from.
    virtual QStringList seed() const = 0;

    void SetUp() override
    {
        db = std::make_unique<TempDatabase>();
        for (const QString& statement : seed())
            db->Exec(statement);
        db->Transaction().Commit();
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        powerdoc::InstallModuleHooks();
        mdm::OpenModuleData();
    }
    void TearDown() override
    {
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
        db.reset();
    }

    std::unique_ptr<TempDatabase> db;
};
