#pragma once
// The impact register's test database: an enterprise with two shops in the Moscow region, one
// shop a registered object with a source of its own, and the payer registered by its INN.

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

class ImpactFixture : public ::testing::Test
{
public:
    static inline TempDatabase* Database = nullptr;

    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, INN) values ('0000001', 'АО \"Демохимзавод\"', '7701000001')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001001', 'Цех аммиака', '0000001')",
                 "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001002', 'Цех кислоты', '0000001')",
                 "insert into B0002 (KOD, SNAZ) values ('0000009', 'ООО \"Без ИНН\"')",
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('46', 'Московская область', 1, '46000000000')",
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('46203', 'Балашихинский район', 3, '46204000000')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001001', '46203')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001002', '46203')",
                 "insert into EREN (ID, KODP, REG, REGN, DATER, TYP, PIPEC) values ('E1', '0000001001', '46', 12, "
                 "'2023-03-15', 1, '7110')",
                 "insert into EREINN (ID, INN, REG, REGN, DATER, PIPECS, PIPECP) values ('I1', '7701000001', '46', 5, "
                 "'2023-03-15', '0001', NULL)",
                 "insert into DRIST (ID, KODP, REG, KOD, NAME, TIP) values ('501', '0000001001', '46203', 2, "
                 "'Площадка', 'неорганизованный')",
                 "insert into DRIST (ID, KODP, REG, KOD, NAME, TIP, XY) values ('502', '0000001001', '46203', 1, "
                 "'Труба', 'организованный', '55.6 37.9')",
                 "insert into IMPACTREG (ID, TIP, KOD, KODP, REG, REGN, DATER) values ('511', 5, '502', "
                 "'0000001001', '46203', 1, '2023-03-15')",
                 "insert into ADDRESSES (NUCODE, ID, HOUSE) values ('0000009', 0, '5')",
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
        impactreg::IR = impactreg::TImpactState();
        impactreg::AcquireDataModule([](impactreg::TDM& dm) {
            dm.ConnectDatabase(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path());
        });
    }
    // Removes what a test registered for the enterprise (its objects, sources, numbers and journal
    // rows, and the payers' rows of the journal) and commits.
    static void ForgetRegistrations(const QString& kodp)
    {
        for (const char* table : {"eren", "impactreg", "drist", "rizozur_uvure"})
            impactreg::DM->ExecQuerySQL(
                QStringLiteral("delete from %1 where kodp=:kodp").arg(QString::fromLatin1(table)), {kodp});
        impactreg::DM->ExecQuerySQL(QStringLiteral("delete from rizozur_uvure where table_name='EREINN'"));
        impactreg::DM->MainTR.Commit();
    }

    void TearDown() override
    {
        while (impactreg::DM)
            impactreg::ReleaseDataModule();
    }
};
