#pragma once
// The passport module's test database: an enterprise with a subdivision and their development
// years, a second enterprise without any, and the module's work context connected to it.

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/EcoState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

using namespace naturecard;

class PassportFixture : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, GRAZR) values ('0000001', 'АО \"Демохимзавод\"', 2007)",
                 "insert into B0002 (KOD, SNAZ, GRAZR) values ('0000001001', 'Цех аммиака', 2005)",
                 "insert into B0002 (KOD, SNAZ) values ('0000001002', 'Цех кислоты')",
                 "insert into B0002 (KOD, SNAZ, GRAZR) values ('0000002', 'ООО \"Полигон\"', 1999)",
                 "insert into B0002 (KOD, SNAZ) values ('0000003', 'ООО \"Стеклозавод\"')",
                 "insert into SPISOK (KODP, NAIP) values ('0000001', 'Акционерное общество \"Демохимзавод\"')",
                 "insert into SPISOK (KODP, NGDU) values ('0000001001', '0000001')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001', '50')",
                 "insert into KLREG (KOD, NAME, TIP) values ('50', 'Московская область', 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        FreeDataModule();
        delete Database;
        Database = nullptr;
    }

    // A fresh start of the module for the enterprise, connected to the test database.
    static void StartModule(const QString& kodp = QStringLiteral("0000001"))
    {
        ES = TEcoState{};
        CurKODP = kodp;
        CurRegion = QStringLiteral("50");
        CurYear = 2024;
        DBName = Database->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword = QStringLiteral("masterkey");
        EnsureDataModule().ConnectDatabase();
    }

    static inline TempDatabase* Database = nullptr;
};
