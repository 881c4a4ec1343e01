#pragma once
// The demo database as the fee module's connection while it lives (created in a folder of its own),
// the test database again afterwards.

#include "modules/fees/core/DM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"

#include <QTemporaryDir>

class FeeDemoDatabase
{
public:
    FeeDemoDatabase()
    {
        Error = CopyDemoDatabase(folder_.filePath(QStringLiteral("demo.fdb")));
        if (!Error.isEmpty())
            return;
        while (feecalc::DM)
            feecalc::CloseFeeData();
        testDatabase_ = DBName;
        DBName = folder_.filePath(QStringLiteral("demo.fdb"));
        feecalc::OpenFeeData();
    }
    ~FeeDemoDatabase()
    {
        while (feecalc::DM)
            feecalc::CloseFeeData();
        if (!testDatabase_.isEmpty())
            DBName = testDatabase_;
    }

    QString Error;   // empty once the demo database is open

private:
    QTemporaryDir folder_;
    QString testDatabase_;
};
