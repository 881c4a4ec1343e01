#pragma once
// The climate module's test database: the enterprise 0000001 in region 50 with two observation
// points, observations of 2023 and 2024 (one processed, one temporary result) and the sections of
// the block; the module's connection set to it.

#include "modules/climate/core/ClimateState.h"
#include "modules/climate/core/DM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>

class ClimateFixture : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        if (!Database)
            makeDatabase();
        UseTestConnection();
    }
    // The module's connection and context on the test database, the data module freed.
    static void UseTestConnection()
    {
        climate::FreeDM();
        DBName = Database->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = 2024;
        climate::Climate = climate::TClimateState{};
        climate::SetYearPeriod(2024);
    }
    static void TearDownTestSuite() { climate::FreeDM(); }
    // The module's connection on a new demo database in Folder, on the current year; false when it
    // could not be made.
    static bool UseDemoDatabase(const QTemporaryDir& folder)
    {
        const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
        climate::FreeDM();
        if (!CopyDemoDatabase(demo).isEmpty())
            return false;
        DBName = demo;
        CurYear = QDate::currentDate().year();
        climate::CreateDM();
        return true;
    }
    static void Exec(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    static inline TempDatabase* Database = nullptr;

private:
    static void makeDatabase()
    {
        Database = new TempDatabase;
        Exec({
            "insert into B0002 (KOD, SNAZ) values ('0000001', 'АО \"Демохимзавод\"')",
            "insert into SPISOK (KODP, NAIP) values ('0000001', 'АО \"Демохимзавод\"')",
            "insert into KLREG (KOD, NAME, TIP) values ('50', 'Московская область', 1)",
            "insert into CLIMATE_POINTS (ID, KODP, NAME) values ('P1', '0000001', 'Метеопост 1')",
            "insert into CLIMATE_POINTS (ID, KODP, NAME) values ('P2', '0000001', 'Метеопост 2')",
            "insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, POINT_ID, TEMPERATURE, MOISTURE, WSPEED, P) "
            "values ('M1', '0000001', '50', '2023-06-01', '08:00:00', 'P1', 17.5, 60, 3, 750)",
            "insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, POINT_ID, TEMPERATURE, MOISTURE, WSPEED, P) "
            "values ('M2', '0000001', '50', '2024-06-01', '08:00:00', 'P1', 21.5, 55, 2, 755)",
            "insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, POINT_ID, TEMPERATURE, KIND) "
            "values ('M3', '0000001', '50', '2024-06-01', '14:00:00', 'P2', 24.5, 1)",
            "insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, POINT_ID, TEMPERATURE, KIND) "
            "values ('M4', '0000001', '50', '2024-06-01', '20:00:00', 'P2', -99, 2)",
            "insert into CLIMATE_SOD (ID, NAME, HC, CMD, KIND) values (1, 'Метеорологический мониторинг', 0, 100, 1)",
            "insert into CLIMATE_SOD (ID, NAME, HC, CMD, KIND) values "
            "(2, 'Мониторинг температуры, влажности воздуха и атмосферных осадков', 1, 110, 1)",
            "insert into CLIMATE_SOD (ID, NAME, HC, CMD, KIND) values (3, 'Ветровой режим', 1, 300, 1)",
            "insert into CLIMATE_SOD (ID, NAME, HC, CMD, KIND) values (4, 'Прочее', 0, 900, 2)",
        });
    }
};
