#pragma once
// A database (one per suite, its rows written again for each test) with one enterprise's object
// structure: site 9001, production 101 with
// workshop 3 (units 12 and 13) and process 55 (Синтез), the free units 14 (no workshop) and 15
// (workshop 4), raw materials and products of units 12 and 13, a second material and a kind of
// equipment; another enterprise has a unit 12 of its own.

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"

#include "platform/db/testing/TempDatabase.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class StructureFixture : public ::testing::Test
{
public:
    static inline const QString K = QStringLiteral("0000009");

    static inline TempDatabase* Database = nullptr;

    static void SetUpTestSuite() { Database = new TempDatabase; }
    static void TearDownTestSuite()
    {
        delete Database;
        Database = nullptr;
    }

protected:
    void SetUp() override
    {
        for (const char* table : {"B0002", "LIM_PROM", "PRODREF", "B0100", "KLOBJ", "KLTO", "SPRTPRIO", "SPRINV",
                                  "SPRSTRUC", "SPRPSR", "SPRINVPS", "SPRRSY", "SPRPPR", "SPRPPRS", "KLOBOB",
                                  "RIZOZUR_UVURE"})
            Database->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, PNAZ) values ('0000009', 'Комбинат', 'АО \"Комбинат\"')",
                 "insert into B0002 (KOD, SNAZ) values ('0000008', 'Соседи')",
                 "insert into LIM_PROM (ID, KODP, NAME) values (9001, '0000009', 'Площадка 1')",
                 "insert into PRODREF (KODP, KP, NAME) values ('0000009', '101', 'Производство аммиака')",
                 "insert into B0100 (KODP, NZ, NAME) values ('0000009', '3', 'Цех синтеза')",
                 "insert into B0100 (KODP, NZ, NAME) values ('0000009', '4', 'Цех грануляции')",
                 "insert into KLOBJ (KODP, KOBJ, PNAME) values ('0000009', 1, 'Участок 1')",
                 "insert into KLOBJ (KODP, KOBJ, PNAME) values ('0000009', 2, 'Участок 2')",
                 "insert into KLTO (KTP, NAME) values ('55', 'Синтез')",
                 "insert into SPRTPRIO (ID, KODP, KTP) values (9101, '0000009', '55')",
                 "insert into SPRINV (KODP, IN_, NKOB, MAR, IDPP, KPP, NZ, KOBJ) values ('0000009', '12', 'Колонна', 'К-1', 9001, '101', '3', 1)",
                 "insert into SPRINV (KODP, IN_, NKOB, MAR, IDPP, KPP, NZ, KOBJ) values ('0000009', '13', 'Насос', 'Н-2', 9001, '101', '3', 2)",
                 "insert into SPRINV (KODP, IN_, NKOB) values ('0000009', '14', 'Котел')",
                 "insert into SPRINV (KODP, IN_, NKOB, NZ) values ('0000009', '15', 'Сушилка', '4')",
                 "insert into SPRINV (KODP, IN_, NKOB, KPP, NZ, KOBJ) values ('0000008', '12', 'Чужой', '101', '3', 1)",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9201, '0000009', NULL, 0, '9001', 0)",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9202, '0000009', 9201, 1, '101', 0)",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9203, '0000009', 9202, 3, '3', 0)",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9204, '0000009', 9203, 6, '12', 0)",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9205, '0000009', 9203, 6, '13', 1)",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9206, '0000009', 9202, 5, '9101', 1)",
                 "insert into SPRPSR (ID, KODP, OKP, GOST, NAMEGOST, VES) values (9301, '0000009', '027110', 'ГОСТ 5542', 'Газ природный', 0.5)",
                 "insert into SPRPSR (ID, KODP, GOST, NAMEGOST) values (9302, '0000009', 'ГОСТ 9293', 'Азот')",
                 "insert into KLOBOB (KODP, KOB, NAME, MAR) values ('0000009', 5, 'Реактор', 'Р-5')",
                 "insert into SPRINVPS (ID, ID1, KODP, IN_, IDS, AGR, PRESS, TEMPL, KOLT, KOLS) values (9311, 9204, '0000009', '12', 9301, 'газ', 3, 10, 1, 4)",
                 "insert into SPRINVPS (ID, ID1, KODP, IN_, IDS, AGR, PRESS, TEMPL, KOLT, KOLS) values (9312, 9205, '0000009', '13', 9301, 'газ', 5, 20, 2, 6)",
                 "insert into SPRRSY (ID, YEAR_, KOLT, KOLS) values (9311, 2019, 30, 40)",
                 "insert into SPRRSY (ID, YEAR_, KOLT, KOLS) values (9312, 0, 7, 8)",
                 "insert into SPRPPR (ID, KODP, OKP, GOST, NAMEGOST, VES) values (9401, '0000009', '214110', 'ГОСТ 6221', 'Аммиак', 1)",
                 "insert into SPRPPRS (ID, ID1, ID2, IN_) values (9411, 9204, 9401, '12')",
                 "insert into SPRRSY (ID, YEAR_, KOLT) values (9411, 2019, 100)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
        prodref::MS = prodref::TModuleState();
        prodref::MS.Factory = K;
        prodref::AcquireDataModule([](prodref::TDM& dm) {
            dm.ConnectAs(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path());
        });
    }
    void TearDown() override
    {
        while (prodref::DM)
            prodref::ReleaseDataModule();
    }

    // The first value of the statement, through the module's own connection.
    QString Value(const QString& sql, const QVariantList& params = {}) { return prodref::DM->GetSQL(sql, params); }
};
