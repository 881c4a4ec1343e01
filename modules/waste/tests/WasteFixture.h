#pragma once
// The waste module's test database: a two-level enterprise group and a single enterprise in the
// Moscow region with its districts, waste records and report heads of several years.

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

using namespace waste;

class WasteFixture : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, INN) values ('0000001', 'АО \"Демохимзавод\"', '7701000001')",
                 "insert into B0002 (KOD, SNAZ, INN, OWNERID) values ('0000001001', 'Цех аммиака', '7701000001', "
                 "'0000001')",
                 "insert into B0002 (KOD, SNAZ, INN) values ('0000002', 'ООО \"Полигон\"', '7701000002')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001', '45')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001', '46')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001001', '46203')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000002', '46')",
                 "insert into SPISOK (KODP, NGDU) values ('0000001001', '0000001')",
                 "insert into SPISOK (KODP, NGDU) values ('A', 'B')",
                 "insert into SPISOK (KODP, NGDU) values ('B', 'A')",
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('45', 'Москва', 1, '45000000000')",
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('46', 'Московская область', 1, '46000000000')",
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('46203', 'Балашихинский район', 3, '46204000000')",
                 "insert into LIMIT_PHSV (ID, REG, DATEN) values (1, '46', '2019-03-01')",
                 "insert into LIMIT_PHSV (ID, REG, DATEN) values (2, '46203', '2021-01-01')",
                 "insert into LIMIT_PHSV (ID, REG, DATEN) values (3, '45', '2022-01-01')",
                 "insert into O2TPR1 (ID, REG, YEAR_) values (1, '46', 2020)",
                 "insert into CONST (ID, VAL) values (5514, '0')",
                 "insert into KLOTX (ID, KODP, KOD, NAME) values (71, '0000002', '73310001724', 'Мусор от офисных помещений')",
                 "insert into KLOTX (ID, KODP, KOD, NAME) values (72, '0000001', '40211001624', 'Спецодежда')",
                 "insert into POLIGONS (ID, REG, KODP, NAME) values (81, '46', '0000002', 'Полигон ТКО')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete Database;
        Database = nullptr;
    }

    // The module state of a fresh start, connected to the test database.
    static void ResetState()
    {
        WS = TWasteState{};
        WS.DbPath = Database->Path();
        WS.DbUser = QStringLiteral("SYSDBA");
        WS.DbPassword = QStringLiteral("masterkey");
    }

    // ResetState with the group's head enterprise in region 46 and the year 2024, and the data module.
    static void UseHeadEnterprise()
    {
        ResetState();
        WS.Kodp = QStringLiteral("0000001");
        WS.Region = QStringLiteral("46");
        WS.Year = 2024;
        EnsureDataModule();
    }

    static TempDatabase* Database;
};

inline TempDatabase* WasteFixture::Database = nullptr;
