#pragma once
// The hazard module's test setting: a fresh database with methods of two sections, tasks, accidents
// and their calculation rows, air parameters and substances, and the module's connection set to it.

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

#include <initializer_list>

class HazardFixture : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        ExecAndCommit({
                 "insert into B0002 (KOD, SNAZ) values ('0000001', 'АО \"Демохимзавод\"')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001001', 'Цех аммиака', '0000001')",
                 "insert into KLREG (KOD, NAME) values ('50', 'Московская область')",
                 "insert into HELDRA_METODICS (ID, NAME, SECTION) values (1, 'Химическое заражение', 3)",
                 "insert into HELDRA_METODICS (ID, NAME, SECTION) values (4, 'Взрыв ТВС', 3)",
                 "insert into HELDRA_METODICS (ID, NAME, SECTION) values (139, 'Выбросы при аварии', 7)",
                 "insert into HELDRA_TASKS (ID, IS_PROJECT, METODICS_ID, SECTION, ENABLED) values (5, 1, '12,0,15', 4, 1)",
                 "insert into HELDRA_TASKS (ID, IS_PROJECT, METODICS_ID, SECTION, ENABLED) values (6, 0, '1,4,x,9', 3, 0)",
                 "insert into HELDRA_QGROUP (ID, MET_ID, GROUPN) values (2, '1;4;z', 5)",
                 "insert into HELDRA_FAILURE (ID, KODP, REG, FDATE, KIND, KOD, ZV_SIGN, ADD_ID) values "
                 "('101', '0000001', '50', '2010-05-03', 138, '0303', '*', '900')",
                 "insert into HELDRA_FAILURE (ID, KODP, REG, FDATE, KIND, KOD, ZV_SIGN) values "
                 "('102', '0000001', '50', '2011-02-01', 1138, '0349', ' ')",
                 "insert into HELDRA_FAILURE (ID, KODP, REG, FDATE) values ('103', '0000001', '50', '2011-03-01')",
                 "insert into HELDRA_INFO (ID, IDM, PKIND) values ('201', '101', 138)",
                 "insert into HELDRA_INFO (ID, IDM, PKIND) values ('202', '201', 1138)",
                 "insert into KLAIRPAR (TK) values (20)",
                 "insert into KLSV (KOD, FORM) values ('0001', 'C2H5Cl')",
                 "insert into OBJSTR (ID, TYP, MX, NX, KX) values (900, 0, null, 0, 0)",
                 "insert into OBJSTR (ID, ID1, TYP, MAP, MAPTYPE, MX, NX, KX) values (901, 900, 0, x'FFD8FF', 1, 5000, 0, 200)",
                 "insert into OBJSTR (ID, ID1, TYP) values (902, 900, 5)",
                 "insert into OBJKOOR (ID, NUM, X, Y) values (902, 1, 0, 0)",
                 "insert into OBJKOOR (ID, NUM, X, Y) values (902, 2, 1000, 0)",
                 "insert into OBJKOOR (ID, NUM, X, Y) values (902, 3, 1000, 1000)",
                 "insert into OBJKOOR (ID, NUM, X, Y) values (902, 4, 0, 1000)",
                 "insert into OBJKOOR (ID, NUM, X, Y) values (902, 5, 0, 0)",
        });
        DBName = Database->Path();
        DBUser = QStringLiteral("SYSDBA");
        CurKODP = QStringLiteral("0000001");
    }
    // Runs the statements on the test database and commits them.
    static void ExecAndCommit(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    // A fresh start for a risk-field run: the module's data module, no grid orders or node rows of
    // earlier runs, the stop flag down.
    static void StartRiskRun()
    {
        heldra::CreateDM();
        heldra::DM->ExecSql(QStringLiteral("delete from HELDRA_QPOINT"));
        heldra::DM->ExecSql(QStringLiteral("delete from HELDRA_CHANGE"));
        heldra::Heldra.Risk.RiskCalcStopped = false;
    }
    static void TearDownTestSuite()
    {
        heldra::FreeDM();
        delete Database;
        Database = nullptr;
    }

    static TempDatabase* Database;
};

inline TempDatabase* HazardFixture::Database = nullptr;
