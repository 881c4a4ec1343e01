// Table 4.2: the places of the object structure with their equipment's kind, model, source, water
// use and waste, numbered within workshop, production and process in the GOST form.

#include "StructureFixture.h"

#include "modules/production/core/Table42.h"

using namespace prodref;

class Table42Test : public StructureFixture
{
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        for (const char* table : {"B0101", "WP_POTR", "WASTE_EQUIPMENT", "WASTE_TECHNO", "LIMIT_PHSV"})
            Database->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        for (const char* statement : {
                 // two operations of unit 12; a kind of equipment with both codes for unit 12
                 "insert into KLTO (KTP, NAME) values ('56', 'Нагрев')",
                 "insert into KLTO (KTP, NAME) values ('57', 'Охлаждение')",
                 "insert into SPRTPRIO (ID, KODP, KTP) values (9102, '0000009', '56')",
                 "insert into SPRTPRIO (ID, KODP, KTP) values (9103, '0000009', '57')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9208, '0000009', 9204, 7, '9102', 0)",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (9209, '0000009', 9204, 7, '9103', 1)",
                 "update KLOBOB set OKP = '3614', KOD34 = '28.29' where KOB = 5",
                 "update SPRINV set KOB = 5, VRS = 24, VRG = 350 where IN_ = '12' and KODP = '0000009'",
                 // unit 12 is source 7 of year 0 and generates waste; unit 13 uses water in year 0
                 "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_) values (9501, '0000009', 0, 7, '12')",
                 "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_) values (9502, '0000009', 2024, 8, '13')",
                 "insert into WP_POTR (ID, KODP, YEAR_, IDI) values ('9511', '0000009', 0, '9205')",
                 "insert into LIMIT_PHSV (ID, KODP) values (9521, '0000009')",
                 "insert into WASTE_TECHNO (ID, IDM) values (9522, 9521)",
                 "insert into WASTE_EQUIPMENT (ID, IDM, IN_) values (9523, 9522, '12')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    // The fields of each row that the test looks at, joined by "|".
    static QStringList Columns(const QList<QStringList>& rows, std::initializer_list<int> fields)
    {
        QStringList texts;
        for (const QStringList& row : rows) {
            QStringList values;
            for (int field : fields)
                values << row.value(field - 1);
            texts << values.join(QLatin1Char('|'));
        }
        return texts;
    }
};

TEST_F(Table42Test, TheGostFormNumbersThePlacesOfEachWorkshopProductionAndProcess)
{
    const QList<QStringList> rows = Table42Rows(*DM, K, true, 0, 2024);
    // P1 workshop, P3 production, P5 process, P11 unit, P19 operation, P18 the running number (empty
    // codes sort first)
    EXPECT_EQ(Columns(rows, {1, 3, 5, 11, 19, 18}),
              (QStringList{"|||||1", "|101||||1", "|101|55|||1", "3|101||||1", "3|101||12||2", "3|101||13||3",
                           "3|101||12|56|4", "3|101||12|57|5"}));
    const QStringList unit12 = rows[4];
    EXPECT_EQ(unit12[1], QStringLiteral("Цех синтеза"));
    EXPECT_EQ(unit12[3], QStringLiteral("Производство аммиака"));
    EXPECT_EQ(unit12[6], QStringLiteral("28.29"));   // OKPD2 by the clock while the year is 0
    EXPECT_EQ(unit12[8], QStringLiteral("Р-5"));
    EXPECT_EQ(unit12[9], QStringLiteral("Реактор"));
    EXPECT_EQ(Columns({unit12}, {12, 13, 14, 15, 16, 17}), QStringList{"да|7|нет|да|24|350"});
    EXPECT_EQ(rows[6][19], QStringLiteral("Нагрев"));
    // the source of 2024 is not the year's: unit 13 has none, but uses water in year 0
    EXPECT_EQ(Columns({rows[5]}, {12, 13, 14, 15}), QStringList{"нет||да|нет"});
    // a place without equipment leaves the lookups empty
    EXPECT_EQ(Columns({rows[3]}, {12, 13, 14, 15}), QStringList{"|||"});
}

TEST_F(Table42Test, TheModifiedFormListsAUnitOncePerPlaceWithoutOperations)
{
    const QList<QStringList> rows = Table42Rows(*DM, K, false, 2014, 2024);
    EXPECT_EQ(Columns(rows, {1, 3, 5, 11, 18, 19}),
              (QStringList{"|||||", "|101||||", "|101|55|||", "3|101||||", "3|101||12||", "3|101||13||"}));
    EXPECT_EQ(rows[4][6], QStringLiteral("3614"));   // OKP in 2014
    EXPECT_EQ(rows[4][11], QStringLiteral("нет"));    // the source is of year 0
}
