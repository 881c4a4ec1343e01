/*
 * Creates one temporary database for the whole test program and points the expertise module's
 * global settings at it before each suite. Exec writes through the database's own connection and
 * commits, while Value reads through the module's DM, so only committed rows are common to both.
 * The database outlives the suites: rows a test leaves behind are met by the tests after it.
 */
#pragma once
// The expertise module's test database: the enterprise 0000001 (OKATO and OKVED in B0002) in region
// 50, three persons and the register's classifiers; the module's connection set to it.

#include "modules/expert/core/CaseRegister.h"
#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

#include <initializer_list>

class ExpertFixture : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        if (!Database)
            makeDatabase();
        UseTestConnection();
    }
    static void UseTestConnection()
    {
        // DM goes before the settings change, so that the next CreateDM works with the new ones.
        expert::FreeDM();
        DBName = Database->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = 2024;
        expert::Expert = expert::TExpertState{};
        expert::ClearFilter();
    }
    static void TearDownTestSuite() { expert::FreeDM(); }
    static void Exec(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    static QString Value(const char* sql)
    {
        expert::CreateDM();
        return expert::DM->GetSqlValue(QString::fromUtf8(sql));
    }

    static inline TempDatabase* Database = nullptr;

private:
    static void makeDatabase()
    {
        Database = new TempDatabase;
        // Region 50 and enterprise 0000001 have different OKATO codes, so a test can tell which
        // one was taken. Person 3 has FKIND 1, which leaves two persons in a list of kind 0.
        Exec({
            "insert into B0002 (KOD, SNAZ, OKCM, OKOH1) values ('0000001', 'АО \"Демохимзавод\"', '46401000000', '20.15')",
            "insert into B0002 (KOD, SNAZ, OKCM, OKOH1) values ('0000002', 'ООО \"Проект\"', '45000000000', '71.12')",
            "insert into SPISOK (KODP, NAIP) values ('0000001', 'АО \"Демохимзавод\"')",
            "insert into KLREG (KOD, NAME, TIP, OKATO) values ('50', 'Московская область', 1, '46000000000')",
            "insert into EXPERT_PERSON (ID, FKIND, NAME) values (1, 0, 'Соколова И. П.')",
            "insert into EXPERT_PERSON (ID, FKIND, NAME) values (2, 0, 'Макаров О. В.')",
            "insert into EXPERT_PERSON (ID, FKIND, NAME) values (3, 1, 'Иной вид')",
            "insert into EXPERT_WORDING (ID, NAME) values (1, 'Соответствует')",
        });
    }
};
