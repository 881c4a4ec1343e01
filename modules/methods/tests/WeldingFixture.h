/*
 * Fills the welding reference tables with a small fixed set of rows and later empties them
 * together with the calculation tables TABSV2 to TABSV6. The rows go in once the test database is
 * set up and come out before it is torn down, so the next test can insert the same keys again. The
 * expected values in the tests are worked out from the figures here, so changing a KOL changes
 * what those tests must expect.
 */
#pragma once
// Welding reference rows shared by the calculation and window tests, and the cleaning of the
// welding tables after a test.

#include "MethodsFixture.h"

namespace welding_fixture {

// Technologies 1 (processes 1 and 2), 10 (25 and 26), 11, 15 and 20 with their materials and
// specific emissions.
inline void InsertReferenceRows()
{
    // Pollutant 123 has KOL 10 under process 1 and 20 under process 2, which lets a test tell the
    // two materials apart. Code 9999 under process 26 is a placeholder that the calculation
    // replaces by the code held in NAPL.
    MethodsDatabase::Exec({"insert into METSVAR_TEX (ID, NAME) values (1, 'Ручная дуговая сварка')",
                           "insert into METSVAR_TEX (ID, NAME) values (10, 'Наплавка')",
                           "insert into METSVAR_TEX (ID, NAME) values (11, 'Сварка в среде газов')",
                           "insert into METSVAR_TEX (ID, NAME) values (15, 'Газовая сварка')",
                           "insert into METSVAR_TEX (ID, NAME) values (20, 'Резка металлов')",
                           "insert into METSVAR_TP (IDT, ID, NAME) values (1, 1, 'Сварка сталей')",
                           "insert into METSVAR_TP (IDT, ID, NAME) values (1, 2, 'Сварка чугуна')",
                           "insert into METSVAR_TP (IDT, ID, NAME) values (10, 25, 'Наплавка без вещества')",
                           "insert into METSVAR_TP (IDT, ID, NAME) values (10, 26, 'Наплавка электродами')",
                           "insert into METSVAR_TP (IDT, ID, NAME) values (15, 55, 'Газовая сварка пропан-бутаном')",
                           "insert into METSVAR_TP (IDT, ID, NAME) values (20, 70, 'Газовая резка')",
                           "insert into METSVAR_TP (IDT, ID, NAME) values (20, 72, 'Плазменная резка')",
                           "insert into METSVAR_MA (IDTP, ID, NAME) values (1, 1, 'УОНИ-13/45')",
                           "insert into METSVAR_MA (IDTP, ID, NAME) values (2, 1, 'МНЧ-2')",
                           "insert into METSVAR_MA (IDTP, ID, NAME) values (26, 1, 'ОЗН-300')",
                           "insert into METSVAR_MA (IDTP, ID, NAME) values (72, 1, 'Сталь углеродистая')",
                           "insert into METSVAR_TOL (IDTP, IDMA, ID, NAME) values (72, 1, 1, '10')",
                           "insert into METSVAR_ZV52 (IDT, IDTP, IDMA, SOST, KDZV, NAME, KOL, KOLG) values (20, 72, 1, 1, 123, 'Железо оксид', 1.2, 40)",
                           "insert into METSVAR_ZV (IDT, IDTP, IDMA, KDZV, KOL) values (1, 1, 1, 123, 10)",
                           "insert into METSVAR_ZV (IDT, IDTP, IDMA, KDZV, KOL) values (1, 1, 1, 143, 0.5)",
                           "insert into METSVAR_ZV (IDT, IDTP, IDMA, KDZV, KOL) values (1, 2, 1, 123, 20)",
                           "insert into METSVAR_ZV (IDT, IDTP, IDMA, KDZV, NAME, KOL) values (10, 26, 1, 9999, '', 4)",
                           "insert into METSVAR_ZV53 (IDT, IDTP, ID, KDZV, NAMEZV, KOL, KOLM) values (15, 55, 0, 301, 'Азота диоксид', 15, 0)"});
}

// Empties whole tables, so rows that a test added itself go as well.
inline void DeleteWeldingRows(TempDatabase& db)
{
    for (const char* table : {"TABSV2", "TABSV3", "TABSV4", "TABSV5", "TABSV6", "METSVAR_TEX", "METSVAR_TP",
                              "METSVAR_MA", "METSVAR_ZV", "METSVAR_ZV52", "METSVAR_ZV53", "METSVAR_TOL"})
        db.Exec(QStringLiteral("delete from ") + QLatin1String(table));
    // One commit after the loop makes the deletions visible to other transactions together.
    db.Transaction().Commit();
}

}   // namespace welding_fixture
