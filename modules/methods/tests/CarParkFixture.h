#pragma once
// Car-park rows shared by the calculation and window tests: a combination of the specific-emission
// book (cars, engine 1, year 1, characteristic 1) with carbon oxide and nitrogen oxides, settlements,
// a calculation with one object, and the cleaning of the method's tables after a test.

#include "BooksFixture.h"

#include "modules/methods/core/CarParkData.h"

namespace carpark_fixture {

constexpr std::int64_t Calculation = 7210000001;

// Combination 1 (category 1, engine 1, year 1, characteristic 1) and 2 (bus, diesel, year 1,
// characteristic 2) as the calculation reads them.
inline void InsertEmissionFactors()
{
    MethodsDatabase::Exec(
        {"insert into METAVT_CHAR (IDK, ID, NAME) values (1, 1, 'до 1,2')",
         "insert into METAVT_CHAR (IDK, ID, NAME) values (1, 2, 'от 1,2 до 1,8')",
         "insert into METAVT_CHAR (IDK, ID, NAME) values (3, 2, 'от 7,5 до 10,5')",
         "insert into METAVT_CHAR (IDK, ID, NAME) values (3, 5, 'все')",
         "insert into METAVT_GOD (IDK, IDBC, ID, NAME) values (1, 1, 1, 'Зарубежные')",
         "insert into METAVT_GOD (IDK, IDBC, ID, NAME) values (1, 1, 2, 'Отечественные после 1994')",
         "insert into METAVT_GOD (IDK, IDBC, ID, NAME) values (3, 2, 1, 'Зарубежные')",
         "insert into METAVT_GOD (IDK, IDBC, ID, NAME) values (3, 2, 3, 'Отечественные')",
         "insert into METAVT_UDV3 (ID, IDK, IDBC, IDGOD, IDCHAR) values (1, 1, 1, 1, 1)",
         "insert into METAVT_UDV4 (ID, KDZV, NAMEZV, KL1, KFP, KL3, KL4, KL11, KFP2, KL13, KL21) "
         "values (1, 337, 'Углерода оксид', 2.0, 0.9, 5.0, 4.0, 10, 0.9, 12, 1.0)",
         "insert into METAVT_UDV4 (ID, KDZV, NAMEZV, KL1, KFP, KL3, KL4, KL11, KFP2, KL13, KL21) "
         "values (1, 301, 'Азота диоксид', 0.05, 1, 0.06, 0.05, 0.3, 1, 0.3, 0.03)",
         "insert into METAVT_UDV3 (ID, IDK, IDBC, IDGOD, IDCHAR) values (2, 3, 2, 1, 2)",
         "insert into METAVT_UDV4 (ID, KDZV, NAMEZV, KL1, KL11, KL21) values (2, 337, 'Углерода оксид', 3, 7, 2)"});
}

// Settlement 1 warm all year, 2 with the months at the bounds of the classes.
inline void InsertSettlements()
{
    MethodsDatabase::Exec(
        {"insert into METAVT_GOR (ID, NAME, TE1, TE2, TE3, TE4, TE5, TE6, TE7, TE8, TE9, TE10, TE11, TE12) "
         "values (1, 'Сочи', 6, 7, 9, 12, 16, 20, 23, 23, 19, 15, 11, 8)",
         "insert into METAVT_GOR (ID, NAME, TE1, TE2, TE3, TE4, TE5, TE6, TE7, TE8, TE9, TE10, TE11, TE12) "
         "values (2, 'Север', -25, -20, -15, -10, -5, 5, 15, 12, 4, -4, -12, -21)"});
}

// The calculation row of scheme and storage condition on settlement, its object NOM 1 and a group
// of count vehicles of combination 1 (no control, no neutralizer); the group's IDSS.
inline QString InsertCalculation(int scheme, int storage, int settlement, int count)
{
    MethodsDatabase::db->Exec(QStringLiteral("insert into TABAVT1 (ID, IDS, IDSX, USL, REG, LP1, LP2, TIPST, PAND) values "
                                             "(%1, 9000000100, %2, %3, %4, 0.2, 0.2, 1, 0)")
                                  .arg(Calculation)
                                  .arg(scheme)
                                  .arg(storage)
                                  .arg(settlement));
    MethodsDatabase::db->Exec(QStringLiteral("insert into TABAVT12 (IDS, IDSS, NOM, LPT1, LPT2, LPVN) values (9000000100, 9000000110, 1, 0.2, 0.2, 0.5)"));
    MethodsDatabase::db->Exec(QStringLiteral("insert into TABAVT2 (IDS, IDSS, NOM, MARA, KOL, IDK, IDBC, IDGOD, IDCHAR, IDBE, KONT, KNTR) "
                                             "values (9000000100, 9000000200, 1, 'ВАЗ', %1, 1, 1, 1, 1, 1, 1, 1)")
                                  .arg(count));
    MethodsDatabase::db->Transaction().Commit();
    return QStringLiteral("9000000200");
}

inline void DeleteCarParkRows(TempDatabase& db)
{
    for (const char* table : {"TABAVT1", "TABAVT12", "TABAVT2", "TABAVT3", "TABAVT34", "TABAVT4", "METAVT_UDV1", "METAVT_UDV2",
                              "METAVT_UDV3", "METAVT_UDV4", "METAVT_UD1", "METAVT_UD2", "METAVT_GOR", "METAVT_CHAR",
                              "METAVT_GOD", "METAVT_TBL"})
        db.Exec(QStringLiteral("delete from ") + QLatin1String(table));
    db.Transaction().Commit();
}

}   // namespace carpark_fixture
