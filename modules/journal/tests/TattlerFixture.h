#pragma once
// The event journal on a fresh database: the enterprise 0000001, the regions 77 and 50 with a
// district of 50, journal rows 901 to 903 of June 2024 (two of the fee module's task 5002, variants
// 1 and 2) and 904 of May; the module's connection set to it, the data module made.

#include "modules/journal/core/DM.h"
#include "modules/journal/core/TattlerState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tattler {

class TattlerFixture : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        if (!Database)
            makeDatabase();
    }
    static void TearDownTestSuite() { FreeDM(); }

    void SetUp() override { UseTestConnection(); }

    // The module's connection and context on the test database, the data module made anew.
    static void UseTestConnection()
    {
        FreeDM();
        DBName = Database->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("77");
        CurYear = 2024;
        Tattler = TTattlerState{};
        CreateDM();
    }
    static void Exec(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    static int Count(const char* sql) { return DM->GetSqlValue(QString::fromUtf8(sql)).toInt(); }

    static inline TempDatabase* Database = nullptr;

private:
    static void makeDatabase()
    {
        Database = new TempDatabase;
        Exec({
            "insert into B0002 (KOD, SNAZ, INN) values ('0000001', 'АО \"Демохимзавод\"', '7701000001')",
            "insert into KLREG (KOD, NAME, TIP, LEV) values ('77', 'г. Москва', 2, 0)",
            "insert into KLREG (KOD, NAME, TIP, LEV) values ('50', 'Московская область', 2, 0)",
            "insert into KLREG (KOD, NAME, TIP, LEV) values ('5001', 'Балашихинский район', 4, 1)",
            "insert into RIZOZUR_UVURE (ID, PDATE, PTIME, PUSER, PCOMPUTER, NOTE, TASK, TABLE_NAME, APPTYPE, "
            "ACTION_TYPE, KODP, SNAZ) values (901, '2024-06-03', '09:00:00', 'ivanov', 'PC1', 'Изменен расчет', '5002', "
            "'FEE_CALC', 1, 0, '0000001', 'АО')",
            "insert into RIZOZUR_UVURE (ID, PDATE, PTIME, PUSER, PCOMPUTER, NOTE, TASK, TABLE_NAME, APPTYPE, "
            "ACTION_TYPE, KODP, SNAZ) values (902, '2024-06-10', '15:30:00', 'petrov', 'PC2', 'Удален платеж', '5002', "
            "'FEE_PAY', 2, 1, '0000002', 'ООО')",
            "insert into RIZOZUR_UVURE (ID, PDATE, PTIME, PUSER, PCOMPUTER, NOTE, TASK, TABLE_NAME, APPTYPE, "
            "ACTION_TYPE, KODP, SNAZ) values (903, '2024-06-20', '11:00:00', 'petrov', 'PC2', 'Выгрузка', '2001', "
            "'DOCS_MAIN', 2, 5, '0000001', 'АО')",
            "insert into RIZOZUR_UVURE (ID, PDATE, PTIME, PUSER, PCOMPUTER, NOTE, TASK, TABLE_NAME, APPTYPE, "
            "ACTION_TYPE, KODP, SNAZ) values (904, '2024-05-15', '10:00:00', 'ivanov', 'PC1', 'Май', '5002', "
            "'FEE_CALC', 1, 0, '0000001', 'АО')",
            "insert into ZARODAD_TASKS (ID, NAME) values ('5002', 'Плата')",
        });
    }
};

}   // namespace tattler
