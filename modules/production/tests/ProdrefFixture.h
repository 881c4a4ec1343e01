/*
 * Creates one temporary database per test suite and gives every test a freshly connected data
 * module on it. The suite-wide setup inserts and commits the rows once; the per-test setup then
 * resets the global module state and connects through the database's path. Rows a test changes
 * stay changed for the later tests of its suite, so a test that writes must put the old rows back.
 * A derived fixture that adds rows calls this suite setup first, because it creates the database.
 */
#pragma once
// The production reference's test database: an enterprise with two units, the first with three
// productions, products and output rows, and an emission source of a piece of equipment.

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

class ProdrefFixture : public ::testing::Test
{
public:
    // Static, so the suite-wide functions can reach it. It is null outside a suite's run, and the
    // suite owns the object.
    static inline TempDatabase* Database = nullptr;

    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        // The ids and values are quoted by number in the tests. Product 103 repeats 101 without an
        // OKP code, and 102 repeats it in the second unit.
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, PNAZ) values ('0000001', 'АО \"Завод\"', 'Акционерное общество \"Завод\"')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001001', 'Цех 1', '0000001')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001002', 'Цех 2', '0000001')",
                 "insert into PRODREF (KODP, KP, NAME, GOD, PRIZ) values ('0000001001', '10', 'Аммиак', 1978, 0)",
                 "insert into PRODREF (KODP, KP, NAME, GOD, PRIZ) values ('0000001001', '20', 'Кислота', 1980, 1)",
                 "insert into PRODREF (KODP, KP, NAME, GOD, PRIZ) values ('0000001001', '30', 'Селитра', 1990, 0)",
                 "insert into PRODREF (KODP, KP, NAME) values ('0000001002', '40', 'Пар')",
                 "insert into OKP (KOD, NAME) values ('214110', 'Аммиак синтетический')",
                 "insert into OKP (KOD, NAME) values ('212110', 'Кислота азотная')",
                 "insert into OKP (KOD, NAME) values ('214310', 'Селитра')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME) values (1, '0000001001', NULL, 2, '10', 'Аммиак')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME, OKPP) values (2, '0000001001', 1, 3, '01', 'Синтез', '214110')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME, OKPP) values (3, '0000001001', 1, 3, '02', 'Окисление', '212110')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME, OKPP) values (4, '0000001001', 3, 4, '03', 'Гранулы', '214310')",
                 "insert into SPRPPR (ID, KODP, OKP, GOST, NAMEGOST, PRMOSH, VES) values (101, '0000001001', '214110', 'ГОСТ 1', 'Аммиак', 100, 1)",
                 "insert into SPRPPR (ID, KODP, OKP, GOST, NAMEGOST, PRMOSH, VES) values (102, '0000001002', '214110', 'ГОСТ 1', 'Аммиак', 100, 1)",
                 "insert into SPRPPR (ID, KODP, GOST, NAMEGOST, PRMOSH, VES) values (103, '0000001001', 'ГОСТ 1', 'Аммиак', 100, 1)",
                 "insert into SPRPPRY (ID, ID1, YEAR_, PLAN_, PSUMM, VIP, SUMM) values (201, 101, 2017, 1, 2, 3, 4)",
                 "insert into SPRPPRY (ID, ID1, YEAR_, PLAN_, PSUMM, VIP, SUMM) values (202, 101, 2019, 5, 1234567.5, 7, 8)",
                 "insert into SPRPPRY (ID, ID1, YEAR_, PLAN_, PSUMM, VIP, SUMM) values (203, 101, 2020, 9, 10, 11, 12)",
                 "insert into B0101 (ID, KODP, YEAR_, IN_, CNT) values (301, '0000001001', 2024, 'И-1', 2)",
                 "insert into B0101 (ID, KODP, YEAR_, IN_, CNT) values (302, '0000001001', 2024, 'И-1', 1)",
                 "insert into B03011 (KODP, ID, KV, KDZV, MOG) values ('0000001001', 301, -1, '301', 0.5)",
                 "insert into B03011 (KODP, ID, KV, KDZV, MOG) values ('0000001001', 302, -1, '301', 1.0)",
                 "insert into SPRINV (KODP, IN_, NKOB) values ('0000001001', 'И-1', 'Котел')",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The data module opens its own connection, which sees these rows once they are committed.
        Database->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete Database;
        Database = nullptr;
    }

protected:
    // A connected data module of a fresh module state.
    void SetUp() override
    {
        // The module state is global, so what the previous test set is wiped before connecting.
        prodref::MS = prodref::TModuleState();
        prodref::AcquireDataModule([](prodref::TDM& dm) {
            dm.ConnectAs(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path());
        });
    }
    void TearDown() override
    {
        // Releasing repeats until the pointer is null, so a test that leaves more than one acquire
        // outstanding still hands a clean start to the next one.
        while (prodref::DM)
            prodref::ReleaseDataModule();
    }
};
