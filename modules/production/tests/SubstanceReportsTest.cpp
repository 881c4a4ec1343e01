// The rows of the raw-material and hazardous-substance tables on a small enterprise: units of three
// productions holding a raw material, substances with and without properties, a substance only in
// the hazardous objects, and a material without a substance name.

#include "ProdrefFixture.h"

#include "modules/production/core/SubstanceReports.h"

#include "platform/text/Format.h"

using namespace prodref;

namespace {

// The rows are chosen so that the tests can tell a sum from a maximum and a shared row from
// separate ones. Material 701 is held by four units: Е-1 and Е-4 agree in production, place and
// kind, while Е-2 and Е-3 tie for the largest use of 2024. A row added for one test can change the
// totals that the others expect.
class SubstanceReportsTest : public ProdrefFixture
{
public:
    static void SetUpTestSuite()
    {
        // This static function hides the fixture's own, so that one has to be called explicitly;
        // the rows below are added to its database.
        ProdrefFixture::SetUpTestSuite();
        // SPRRSY gives the quantities of a year under the IDs of the SPRINVPS rows. Two values are
        // written unlike their counterparts and must still match: B3009 holds the code 12 with a
        // leading space, and the property text of substance 7 is in capitals where that of 12 is
        // not.
        for (const char* statement : {
                 "insert into KLOBOB (KODP, KOB, NAME) values ('0000001001', 1, 'Котел')",
                 "insert into KLOBJ (KOBJ, KODP, PNAME) values (1, '0000001001', 'Участок 1')",
                 "insert into SPRINV (KODP, IN_, KOB, KOBJ, KPP, NZ) values ('0000001001', 'Е-1', 1, 1, '10', '1')",
                 "insert into SPRINV (KODP, IN_, KOB, KOBJ, KPP, NZ) values ('0000001001', 'Е-2', 1, 1, '20', '1')",
                 "insert into SPRINV (KODP, IN_, KOB, KOBJ, KPP, NZ) values ('0000001001', 'Е-3', 1, 1, '30', '2')",
                 "insert into SPRINV (KODP, IN_, KOB, KOBJ, KPP, NZ) values ('0000001001', 'Е-4', 1, 1, '10', '1')",
                 "insert into SPRPSR (ID, KODP, NAMEGOST, KOD_OV, NAME_OV, PRIZ_OV) values (701, '0000001001', 'Сера', '12', 'Аммиак', 1)",
                 "insert into SPRPSR (ID, KODP, NAMEGOST) values (702, '0000001001', 'Мел')",
                 "insert into SPRPSR (ID, KODP, NAMEGOST, KOD_OV, NAME_OV, PRIZ_OV) values (703, '0000001001', 'Смесь', '7', 'Смесь', 0)",
                 "insert into SPRPSR (ID, KODP, NAMEGOST, KOD_OV) values (704, '0000001001', 'Безымянное', '99')",
                 "insert into SPRPSRS (ID, ID1, KOD_KOM, NAME, PROC, PROC_VV) values (711, 701, '12', 'Аммиак', 5, 1)",
                 "insert into SPRINVPS (ID, KODP, IN_, IDS, AGR, PRESS, KOLT) values (801, '0000001001', 'Е-1', 701, 'ж', 1.5, 10)",
                 "insert into SPRINVPS (ID, KODP, IN_, IDS) values (802, '0000001001', 'Е-2', 701)",
                 "insert into SPRINVPS (ID, KODP, IN_, IDS) values (803, '0000001001', 'Е-3', 701)",
                 "insert into SPRINVPS (ID, KODP, IN_, IDS, KOLT) values (804, '0000001001', 'Е-4', 701, 25)",
                 "insert into SPRINVPS (ID, KODP, IN_, IDS, KOLT) values (805, '0000001001', 'Е-1', 704, 3)",
                 "insert into SPRINVPS (ID, KODP, IN_, IDS) values (806, '0000001001', 'Е-2', 703)",
                 "insert into SPRRSY (ID, YEAR_, KOLT) values (801, 2024, 4)",
                 "insert into SPRRSY (ID, YEAR_, KOLT) values (802, 2024, 6)",
                 "insert into SPRRSY (ID, YEAR_, KOLT) values (803, 2024, 6)",
                 "insert into SPRRSY (ID, YEAR_, KOLT) values (804, 2024, 1)",
                 "insert into SPRRSY (ID, YEAR_, KOLT, KOLS) values (806, 2024, 2, 3)",
                 "insert into B3009 (ID, KODP, KLSV_CODE, FWM, GL_WEIGHT) values ('B1', '0000001001', ' 12', 'Аммиак', 3.5)",
                 "insert into B3009 (ID, KODP, KLSV_CODE, FWM, GL_WEIGHT) values ('B2', '0000001001', ' 55', 'Хлор', 2)",
                 "insert into KLSVPAR (KOD, PARID, EI, TXT) values ('12', 161, 0, 'да')",
                 "insert into KLSVPAR (KOD, PARID, EI, TXT) values ('12', 168, 0, NULL)",
                 "insert into KLSVPARP (KODP, KOD, PARID, EI, TXT) values ('0000001001', '7', 163, 0, 'ДА')",
                 "insert into KLSVPARP (KODP, KOD, PARID, EI, TXT) values ('0000001001', '7', 168, 0, '50')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    // Expected numbers go through QuantityText as well, so the comparisons do not depend on the
    // locale's decimal separator.
    static QString Q(double value) { return QuantityText(value); }
    // The first matching row wins. Without a match the list is empty, so the comparison with the
    // expected row fails instead of the test crashing on an index.
    static QStringList RowOf(const QList<QStringList>& rows, int column, const QString& value)
    {
        for (const QStringList& row : rows)
            if (row.value(column) == value)
                return row;
        return {};
    }
};

TEST_F(SubstanceReportsTest, ARawMaterialGivesARowPerProductionOrSubstance)
{
    const QStringList own = {"4", "ГОСТ", "Сера", "", "1", "2", "3", "4", "168", "т"};
    const QList<QStringList> used = ApplicabilityRows(*DM, QStringLiteral("0000001001"), QStringLiteral("701"), own);
    // Е-1 and Е-4 are both in workshop 1 and production 10, so four units give three rows.
    ASSERT_EQ(used.size(), 3);
    // The material's own data stand at indexes 3 to 12, followed by its component. "Аммиак" occurs
    // twice with different meanings: at index 2 it is the production's name, at 13 the
    // substance's.
    EXPECT_EQ(used[0], (QStringList{"1", "10", "Аммиак", "4", "ГОСТ", "Сера", "", "1", "2", "3", "4", "168", "т",
                                    "Аммиак", "5"}));
    EXPECT_EQ(used[1].mid(0, 3), (QStringList{"1", "20", "Кислота"}));
    EXPECT_EQ(used[2].mid(0, 3), (QStringList{"2", "30", "Селитра"}));
    // The own data and the component are given once, on the first row; the joined text is empty
    // only when all the later fields are.
    for (const QStringList& row : used.mid(1))
        EXPECT_EQ(row.mid(3).join(QString()), QString());

    // Material 702 is in no unit and has no component, yet it keeps one row with its own data.
    const QList<QStringList> alone = ApplicabilityRows(*DM, QStringLiteral("0000001001"), QStringLiteral("702"), own);
    ASSERT_EQ(alone.size(), 1);
    EXPECT_EQ(alone[0].mid(3, 10), own);

    // a group's summary row has no identifier of its own: its own data alone
    const QList<QStringList> summary = ApplicabilityRows(*DM, QStringLiteral("0000001001"), QString(), own);
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(summary[0].mid(0, 3).join(QString()), QString());
    EXPECT_EQ(summary[0].mid(3, 10), own);
}

TEST_F(SubstanceReportsTest, TheDistributionListsTheUnitsOfTheLargestQuantity)
{
    const QList<QStringList> rows = DistributionRows(*DM, QStringLiteral("0000001001"), 2024);
    // The total 17 is 4 + 6 + 6 + 1 over the four units, 3.5 comes from B3009, and the largest
    // single quantity, 6, names both units that reach it.
    EXPECT_EQ(RowOf(rows, 1, QStringLiteral("12")),
              (QStringList{"Аммиак", "12", Q(17), Q(3.5), Q(6) + QStringLiteral(" (Инв.№:Е-2; Е-3)")}));
    // A substance known from one side only leaves the other side blank, not zero: 55 has no unit,
    // and 7 below has no B3009 row.
    EXPECT_EQ(RowOf(rows, 1, QStringLiteral("55")), (QStringList{"Хлор", "55", "", Q(2), ""}));
    EXPECT_EQ(RowOf(rows, 1, QStringLiteral("7")), (QStringList{"Смесь", "7", Q(2), "", Q(2) + QStringLiteral(" (Инв.№:Е-2)")}));
}

TEST_F(SubstanceReportsTest, HandledMaterialsFollowTheSubstancesProperties)
{
    // The row of substance 12 carries no code here, so it has to be found by its quantity in
    // column 2.
    const THandledMaterials enterprise = HandledMaterials(*DM, QStringLiteral("0000001001"), 2024, false);
    // 168 without a value: no P4 to P7; 161 "да" fills P8.
    EXPECT_EQ(RowOf(enterprise.Rows, 2, Q(17)),
              (QStringList{"", "", Q(17), "", "", "", "", Q(17), "", "", "", "", "", "", ""}));
    // The text "50" of property 168 opens the fields for code, name and quantity, and property 163
    // puts the yearly 2 and the KOLS of 3 into the ninth and tenth fields.
    EXPECT_EQ(RowOf(enterprise.Rows, 2, Q(2)),
              (QStringList{"", "", Q(2), "7", "Смесь", Q(2), "50", "", Q(2), Q(3), "", "", "", "", ""}));
    // The first three parameters are the column totals 17, 2 and 3 of the rows above. A total with
    // nothing in it is written as zero, unlike an empty cell.
    EXPECT_EQ(enterprise.Parameters(), QStringList({"x1=" + Q(17), "x2=" + Q(2), "x3=" + Q(3), "x4=" + Q(0),
                                                    "x5=" + Q(0), "x6=" + Q(0), "x7=" + Q(0), "x8=" + Q(0)})
                                           .join(QLatin1Char('~')));
    EXPECT_EQ(Q(0).count(QLatin1Char('0')), 4);   // "0.000" with the locale's separator

    const THandledMaterials productions = HandledMaterials(*DM, QStringLiteral("0000001001"), 2024, true);
    // Production 10 has Е-1 and Е-4, hence 4 + 1 = 5. Two production columns lead the row, yet the
    // quantity under property 161 moves only from index 7 to 8, because this form has one column
    // fewer before it.
    const QStringList first = RowOf(productions.Rows, 0, QStringLiteral("10"));
    EXPECT_EQ(first, (QStringList{"10", "Аммиак", "", "", Q(5), "", "", "", Q(5), "", "", "", "", "", "", ""}));
    EXPECT_EQ(RowOf(productions.Rows, 5, QStringLiteral("7")).mid(0, 8),
              (QStringList{"20", "Кислота", "", "", Q(2), "7", "Смесь", Q(2)}));
}

TEST_F(SubstanceReportsTest, LikeUnitsHoldingASubstanceShareARow)
{
    const QList<QStringList> rows = EquipmentSubstanceRows(*DM, QStringLiteral("0000001001"));
    ASSERT_EQ(rows.size(), 4);   // the material without a substance name is left out
    // The shared row gives the largest quantity of one unit, 25, and then the sum, 10 + 25 = 35.
    // These come from SPRINVPS, not from the yearly rows. State and pressure are entered for Е-1
    // alone and still appear.
    EXPECT_EQ(rows[0], (QStringList{"10", "Аммиак", "Участок 1", "Котел", "1", "Аммиак", "Е-1;Е-4", Q(25), Q(35), "ж",
                                    FloatToStrF(1.5, TFloatFormat::ffFixed, 10, 4), ""}));
    // Е-2 holds the material with no quantity or state entered, and those cells stay blank.
    EXPECT_EQ(rows[1].mid(5, 5), (QStringList{"Аммиак", "Е-2", "", "", ""}));
    EXPECT_EQ(rows[2].mid(5, 2), (QStringList{"Смесь", "Е-2"}));
}

}   // namespace
