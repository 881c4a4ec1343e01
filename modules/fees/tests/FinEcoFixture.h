#pragma once
// The analysis windows' test ledger on the fee fixture: region 46 in 2020 with the plan 1.5 million
// for the first quarter; 7701000001 accrued 1000 and 400 (two KPP) and paid 600, 7701000002
// overpaid 50, 7709999999 is no nature user; payer categories with colours.

#include "FeeFixture.h"

#include "modules/fees/core/FeeState.h"

inline void FillFinEcoLedger()
{
    using feecalc::DM;
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_PLANE"));
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID in (459, 500301)"));
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_PLANE (REG, YEAR_, OKATO, TOTAL0, TOTAL1) values "
                                   "('46', 2020, '46000000000', 6, 1.5)"));
    for (const char* row : {
             "'7701000001', '770101001', 'АО Демохимзавод', '46204000000', '46', '04811201010016000120', '2020-01-20', 1000, 1, 1",
             "'7701000001', '770102001', 'АО Демохимзавод', '46204000000', '46', '04811201040016000120', '2020-02-20', 400, 1, 1",
             "'7701000001', '770101001', 'АО Демохимзавод', '46204000000', '46', '04811201010016000120', '2020-03-01', 600, 2, 1",
             "'7701000002', '770201001', 'ООО Полигон', '46000000000', '46', '04811201030016000120', '2020-03-05', 50, 2, 1",
             "'7709999999', '770901001', 'ООО Неизвестный', '46204000000', '46', '04811201010016000120', '2020-03-10', 70, 1, 1",
         })
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KPP, NAME, OKATO, REG, KBK, PDATE, AMOUNT, "
                                       "DTURNS, PQ, PYEAR, APPTYPE) values (") +
                        QString::fromUtf8(row) + QStringLiteral(", 2020, 1)"));
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_KIND"));
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_KIND (ID, NAME, COLOR, FONTCOLOR) values (3, 'Крупные', "
                                   "'255', '65280')"));
    DM->ExecSqlText(QStringLiteral("update B0002 set PKIND = 3 where KOD = '0000002'"));
    feecalc::FS.Region = QStringLiteral("46");
    feecalc::FS.Year = QStringLiteral("2020");
}
