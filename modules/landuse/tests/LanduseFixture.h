#pragma once
// The land-use module's test database: an enterprise owning two shops, one map row of the first
// shop, and a territorial body and an official for the export dialog.

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

class LanduseFixture : public ::testing::Test
{
public:
    static inline TempDatabase* Database = nullptr;

    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ) values ('0000001', 'АО \"Завод\"')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001001', 'Цех 1', '0000001')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001002', 'Цех 2', '0000001')",
                 "insert into ZEMKART (ID, KODP, TYP, LSHIRG, LSHIRM, LSHIRS, LDOLGG, LDOLGM, LDOLGS, HSHIRG, HSHIRM, "
                 "HSHIRS, HDOLGG, HDOLGM, HDOLGS) values (1, '0000001001', 2, 12, 30, 36, 37, 0, 0, 0, 0, 0, 0, 0, 0)",
                 "insert into KLRPN (ID, RPN_CODE, FNAME) values (5, '077', 'Департамент по ЦФО')",
                 "insert into SPRDOLJ (ID, KODP, NDOLJ, FIO) values (7, '0000001001', 'Эколог', 'Иванова А. А.')",
             })
            Database->Exec(QString::fromUtf8(statement));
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
        landuse::LS = landuse::TLanduseState();
        CurKODP = QStringLiteral("0000001001");
        CurRegion = QStringLiteral("50");
        CurYear = 2024;
        landuse::AcquireDataModule([](landuse::TDM& dm) {
            dm.ConnectAs(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path());
        });
    }
    void TearDown() override
    {
        while (landuse::DM)
            landuse::ReleaseDataModule();
    }
};
