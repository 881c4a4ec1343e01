#pragma once
// The fee fixture with the nature users of the accrual tests in region 46, each with a water fee
// of 50 in quarter 2 of 2020: A01 without an INN, A02 without a KPP, A03 on two territories (its
// card's and a waste placement on another), A04 and A05 for rows accrued before; and the shipped
// calculation-sheet formats and accrual loader layout.

#include "FeeFixture.h"

#include "platform/db/SqlScript.h"

class AccrualFixture : public FeeFixture
{
public:
    static void SetUpTestSuite()
    {
        FeeFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, INN, KPP) values ('A01', 'Без ИНН', '', '770201001')",
                 "insert into B0002 (KOD, SNAZ, INN, KPP) values ('A02', 'Без КПП', '7702000002', '')",
                 "insert into B0002 (KOD, SNAZ, INN, KPP, OKCM) values ('A03', 'Две территории', '7702000003', "
                 "'770201001', '46204000000')",
                 "insert into B0002 (KOD, SNAZ, INN, KPP) values ('A04', 'Начислено', '7702000004', '770201001')",
                 "insert into B0002 (KOD, SNAZ, INN, KPP) values ('A05', 'Иная сумма', '7702000005', '770201001')",
                 "insert into SPISOKKR (KODP, NGDU) select KOD, '46' from B0002 where KOD starting 'A0'",
                 "insert into PLATA_WATER_SUM (ID, KODP, REG, YEAR_, QUART, PDC) select 900 + cast(substring(KOD from 3) as "
                 "integer), KOD, '46', 2020, 2, 50 from B0002 where KOD starting 'A0'",
                 "insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_, OKATO) values (951, 'A03', '46', 2020, '46204501000')",
                 "insert into WASTE_FACT (ID, IDM, PQ, ALLPLATA, LIMPLATA) values (951, 951, 2, 7, 7)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
        // the shipped formats and the accrual loader's layout
        TSqlScript(Database->Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/015-fee-xls-formats.sql")));
    }
};
