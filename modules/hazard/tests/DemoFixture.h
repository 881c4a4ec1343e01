#pragma once
// The demo database of a first start (the db/reference and then the db/demo scripts over the schema) with the module's
// connection set to it in the year of the calendar, its data module opened anew and no kind filter
// left by an earlier test.

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QDate>
#include <gtest/gtest.h>

class HazardDemoFixture : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        database = new TempDatabase;
        for (const char* folder : {"db/reference", "db/demo"})
            RunScriptFolder(database->Database(), SourcePath(QLatin1String(folder)));
        DBName = database->Path();
        DBUser = QStringLiteral("SYSDBA");
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = QDate::currentDate().year();
        heldra::Heldra.KindFilter.Clear();
        heldra::FreeDM();
        heldra::CreateDM();
    }
    static void TearDownTestSuite()
    {
        heldra::FreeDM();
        delete database;
        database = nullptr;
    }

    static inline TempDatabase* database = nullptr;
};
