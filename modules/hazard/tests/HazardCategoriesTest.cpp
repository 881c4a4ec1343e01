// The category rules of premises, outdoor installations and buildings over plain rows, the fire
// load, and "Расчет" of a premises or installation on the test database.
#include "HazardFixture.h"

#include "modules/hazard/core/categories/CategoryStore.h"
#include "modules/hazard/core/categories/FireLoad.h"
#include "modules/hazard/core/categories/HazardCategories.h"

using namespace heldra;

namespace {

// Pressure is in Pa, so the rules' limit of 5 kPa is 5000 here. A flash point left at 0 stands for
// "not given", and the fire load is not set, so these rows exercise the pressure rules.
TCategorySubstance Substance(int condition, double pressure, double flashPoint = 0, const char* name = "Вещество")
{
    TCategorySubstance row;
    row.Name = QString::fromUtf8(name);
    row.Condition = condition;
    row.Pressure = pressure;
    row.FlashPoint = flashPoint;
    return row;
}

// The load is the row's total in MJ, not a value per m2; ClassifyPremises divides the sum of the
// rows by the area. Condition 4 is a solid, and no pressure is set, so only the load can decide.
TCategorySubstance Load(double fireLoad)
{
    TCategorySubstance row;
    row.Condition = 4;
    row.FireLoad = fireLoad;
    return row;
}

// The risk of a row is hit times frequency. The last three arguments are flags for interaction
// with water, air and other substances, and the rules react to how many of them are set.
TCategorySubstance Scenario(double flashPoint, double hit, double frequency, int water = 0, int air = 0, int others = 0)
{
    TCategorySubstance row;
    row.FlashPoint = flashPoint;
    row.HitProbability = hit;
    row.Frequency = frequency;
    row.Water = water;
    row.Air = air;
    row.Others = others;
    return row;
}

}   // namespace

TEST(HazardCategories, PremisesTakeTheFirstTestThatHolds)
{
    // Condition 4 with 5001 Pa reaches category 1 here through the water flag set below; the case
    // expects note 2 instead of a gas or liquid note.
    TCategorySubstance reactive = Substance(4, 5001);
    reactive.Water = 1;
    const struct
    {
        const char* Case;
        std::vector<TCategorySubstance> Rows;
        // Specific load q is the total divided by this area: 22001 / 10 = 2200.1 gives category 3,
        // while 22000 / 10 = 2200 still gives 4. At q 180.9 the area itself decides: 11 m2 gives 5
        // with note 12, 10 m2 gives 6. With area 0 there is no q, and the load does not count.
        double Area;
        // Codes of premises: 1 is А, 2 is Б, 3 to 6 are В1 to В4, 8 is Д. 0 means that no category
        // could be given, as for the negative load.
        int Category;
        // The number that CategoryNoteText turns into a sentence; -1 goes with category 0 and
        // means there is no note.
        int Note;
    } cases[] = {
        {"a gas at exactly 5 kPa", {Substance(1, 5000)}, 0, 8, 8},
        {"a gas above 5 kPa", {Substance(1, 5001)}, 0, 1, 0},
        {"a flammable liquid without a flash point", {Substance(2, 5001)}, 0, 1, 1},
        {"a flammable liquid flashing above 28 °C", {Substance(2, 5001, 28.5)}, 0, 2, 3},
        {"a dust", {Substance(5, 5001)}, 0, 2, 4},
        {"a solid that burns with water", {reactive}, 0, 1, 2},
        {"a gas below the pressure with a fire load", {Substance(1, 4999), Load(22001)}, 10, 3, 5},
        {"q 2200", {Load(22000)}, 10, 4, 6},
        {"q 1401", {Load(14010)}, 10, 4, 6},
        {"q 181", {Load(1810)}, 10, 5, 7},
        {"q 180.9 over more than 10 m2", {Load(1809 * 1.1)}, 11, 5, 12},
        {"q 180.9 over 10 m2", {Load(1809)}, 10, 6, 8},
        {"a fire load without an area", {Load(500)}, 0, 8, 8},
        {"a negative fire load", {Load(-5)}, 10, 0, -1},
    };
    for (const auto& c : cases) {
        // The values sit on both sides of each limit, because the pressure limit is exclusive:
        // 5000 Pa falls through to the later tests, 5001 Pa stops at the first. Moving a limit or
        // changing the order of the tests shows up as another category or note.
        const TPremisesOutcome outcome = ClassifyPremises(c.Rows, c.Area);
        EXPECT_EQ(outcome.Category, c.Category) << c.Case;
        EXPECT_EQ(outcome.Note, c.Note) << c.Case;
    }
}

TEST(HazardCategories, PremisesTotalsAndThePressureNoteNameTheSubstances)
{
    // Two gases are above 5000 Pa and one, at 100 Pa, is below, so the note must name the first
    // and the third in row order and leave out the second.
    const TPremisesOutcome outcome =
        ClassifyPremises({Substance(1, 6000, 0, "Метан"), Substance(1, 100, 0, "Водород"), Substance(1, 7000, 0, "Пропан"), Load(300)}, 4);
    // The gas rows add nothing to the load: the total is the 300 of the last row, and 300 / 4 m2
    // gives 75.
    EXPECT_EQ(outcome.FireLoad, 300);
    EXPECT_EQ(outcome.SpecificLoad, 75);
    EXPECT_EQ(CategoryNoteText(outcome.Note, outcome.Names),
              QStringLiteral("Наличие горючих газов: Метан, Пропан, при воспламенении которых развивается расчетное "
                             "избыточное давление взрыва в помещении, превышающее 5 кПа"));
    // This note has no place for names, so an empty list is enough.
    EXPECT_EQ(CategoryNoteText(12, {}),
              QStringLiteral("Удельная пожарная нагрузка не превышает 180 МДж/м2 но площадь пожарной нагрузки превышает 10 м2"));
    // Without an area the specific load stays empty instead of being the result of a division by
    // zero.
    EXPECT_FALSE(ClassifyPremises({Load(300)}, 0).SpecificLoad.has_value());
}

// The risk is summed over the rows and must be strictly above 1e-6: 1 * 1e-6 is not enough, 0.5 *
// 4e-6 = 2e-6 is. Only then do the flash point and the interactions choose the category.
TEST(HazardCategories, InstallationsNeedARiskAboveOneInAMillion)
{
    const struct
    {
        const char* Case;
        // With the same risk of 2e-6, one interaction flag moves a row from category 2 to 3, but
        // two flags on one row (1 + 0 + 1) leave the installation without a category.
        std::vector<TCategorySubstance> Rows;
        int Category;
        int Note;
    } cases[] = {
        {"a risk of exactly 1e-6", {Scenario(0, 1, 1e-6)}, 0, -1},
        {"no flash point", {Scenario(0, 0.5, 4e-6)}, 1, 9},
        {"flashing above 28 °C without interaction", {Scenario(40, 0.5, 4e-6)}, 2, 10},
        {"one interaction", {Scenario(40, 0.5, 4e-6, 0, 1)}, 3, 11},
        {"two interactions on one row", {Scenario(40, 0.5, 4e-6, 1, 0, 1)}, 0, -1},
    };
    for (const auto& c : cases) {
        const TInstallationOutcome outcome = ClassifyInstallation(c.Rows);
        EXPECT_EQ(outcome.Category, c.Category) << c.Case;
        EXPECT_EQ(outcome.Note, c.Note) << c.Case;
    }
    // The rows add up: 0.5 * 4e-6 + 0.25 * 4e-6 = 3e-6. The comparison allows for rounding of the
    // floating-point sum.
    EXPECT_DOUBLE_EQ(ClassifyInstallation({Scenario(0, 0.5, 4e-6), Scenario(0, 0.25, 4e-6)}).Risk, 3e-6);
}

TEST(HazardCategories, TheSummaryFlagsACategoryOnlyWhenEveryPremisesIsFlagged)
{
    // Each entry is category, area, extinguishing flag. Category 1 sums to 100 + 50 + 30 = 180 and
    // loses its flag through the one unflagged 50 m2. The entry of category 0 is dropped, and the
    // result is ordered by category although 8 comes first in the input.
    const std::vector<TCategoryArea> summary =
        SummarizeByCategory({{8, 20, 0}, {1, 100, 1}, {1, 50, 0}, {0, 40, 1}, {1, 30, 1}, {3, 10, 1}});
    // The checks below index the vector, so a wrong size has to end the test here.
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[0].Category, 1);
    EXPECT_EQ(summary[0].Area, 180);
    EXPECT_EQ(summary[0].Extinguishing, 0);
    EXPECT_EQ(summary[1].Category, 3);
    EXPECT_EQ(summary[1].Extinguishing, 1);
    EXPECT_EQ(summary[2].Category, 8);
}

// The first rule that holds decides, so one summary can satisfy several rules and still give one
// category. Buildings have their own codes: Д is 5 here but 8 for premises, and В is a single 3.
TEST(HazardCategories, BuildingRulesDecideInOrder)
{
    const struct
    {
        const char* Case;
        // Shares are taken of Total, not of the listed areas. 150 / 4000 = 3.75 % passes the А
        // rule, 200 / 4000 = 5 % already triggers it. With extinguishing the limit is 25 %: 500 /
        // 2000 is not above it and falls to the Б rule, 500.2 / 2000 = 25.01 % is above it. The В1
        // to В4 areas sum to 360 / 4000 = 9 %, under the 10 % at which В applies.
        std::vector<TBuildingPremises> Premises;
        int Category;
        // Only a fragment of the expected note, searched for with contains.
        const char* Note;
        double Total = 4000;
    } cases[] = {
        {"А 150 m2 of 4000 without extinguishing", {{1, 150, 0}, {8, 3850, 0}}, 5, "Здание относится к категории Д"},
        {"А 150 and Б 100", {{1, 150, 0}, {2, 100, 0}}, 2, "Суммарная площадь помещений категории А и Б превышает 200м2"},
        {"А at exactly 5 %", {{1, 200, 0}}, 1, "Суммарная площадь помещений категории А превышает 5% от общей"},
        {"А extinguished at 25 %", {{1, 500, 1}}, 2, "Суммарная площадь помещений категории А и Б превышает 200м2", 2000},
        {"А extinguished at 25.01 %", {{1, 500.2, 1}}, 1, "оснащенных установками автоматического пожаротушения,\r\n превышает 25%", 2000},
        {"one А premises without the flag", {{1, 600, 1}, {1, 1, 0}}, 1, "Суммарная площадь помещений категории А превышает 200м2"},
        {"В1..В4 at 9 % without А or Б", {{3, 100, 0}, {4, 100, 0}, {5, 100, 0}, {6, 60, 0}}, 4,
         "Суммарная площадь помещений категории А,Б,В1,В2,В3,В4 и Г превышает 5%"},
        {"В at 10 % without А or Б", {{3, 400, 0}}, 3, "Помещения категорий А и Б отсутствуют."},
        {"only Д", {{8, 4000, 0}}, 5, "Здание относится к категории Д, т.к. оно не относится к категории А, Б, В или Г"},
    };
    for (const auto& c : cases) {
        // The areas pass through the summary first, so one unflagged А premises of 1 m2 takes the
        // extinguishing relief from the 600 m2 beside it, and 601 m2 is judged by the 200 m2
        // limit.
        const auto outcome = ClassifyBuilding(SummarizeByCategory(c.Premises), c.Total);
        ASSERT_TRUE(outcome.has_value()) << c.Case;
        EXPECT_EQ(outcome->Category, c.Category) << c.Case;
        EXPECT_TRUE(outcome->Note.contains(QString::fromUtf8(c.Note))) << c.Case << ": " << outcome->Note.toStdString();
    }
    // With a total of 0 no share can be formed, so there is no outcome at all, not a category of
    // 0.
    EXPECT_FALSE(ClassifyBuilding({{1, 100, 0}}, 0).has_value());
}

TEST(HazardCategories, FireLoadRefusesAHeatAboveTheLimit)
{
    // The limit itself is still accepted: 2 * 10000 gives 20000, while a heat of 10000.01 gives no
    // value.
    EXPECT_EQ(FireLoadOf(2, 10000), 20000);
    EXPECT_FALSE(FireLoadOf(2, 10000.01).has_value());
}

// "Расчет" on the database: the totals, the category and the note of a premises and an installation.
class HazardCategoryRuns : public HazardFixture
{
protected:
    // This static method hides the one of the base class, so the base has to be called by name.
    // Object 7002 is a premises (TYP 3) two levels under the top object 7000; 7010 is an
    // installation (TYP 10) directly under it.
    static void SetUpTestSuite()
    {
        HazardFixture::SetUpTestSuite();
        ExecAndCommit({
            "insert into KLSV (KOD, NAME) values ('2', 'Пропан')",
            "insert into SPRGORMAT (KOD, NAME, QN) values ('7', 'Бумага', 13.4)",
            "insert into OBJSTR (ID, TYP, NAME) values (7000, 0, 'Площадка')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (7001, 7000, 1, 'Цех')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (7002, 7001, 3, 'Склад')",
            "insert into OBJSTR (ID, ID1, TYP, NAME) values (7010, 7000, 10, 'Эстакада')",
        });
        CreateDM();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
};

TEST_F(HazardCategoryRuns, APremisesStoresItsCategoryNoteAndTotals)
{
    // DecodeLevel climbs the ID1 links from 7002 to the object without a parent. That top id
    // becomes MainId, and the names are joined from the top down, each followed by a full stop and
    // a space.
    const TObjectPath path = DecodeLevel(QStringLiteral("7002"));
    EXPECT_EQ(path.MainId, QStringLiteral("7000"));
    EXPECT_EQ(path.Caption, QStringLiteral("Площадка. Цех. Склад. "));

    // The gas: VAL02 is the pressure in Pa, just above the limit.
    DM->ExecSql(QStringLiteral("insert into FAILURE_CLCPARAMS (ID, KODP, IDM, MAINID, KOD, ZV_SIGN, CONDITION, VAL02) "
                               "values ('c1', '0000001', '7002', '7000', '2', ' ', 1, 5001)"));
    // The '-' in ZV_SIGN marks a combustible material, so KOD 7 is looked up in SPRGORMAT and not
    // in KLSV. The insert gives no ZV_NAME; the check below shows that the database fills it in.
    DM->ExecSql(QStringLiteral("insert into FAILURE_CLCPARAMS (ID, KODP, IDM, MAINID, KOD, ZV_SIGN, VAL03) "
                               "values ('c2', '0000001', '7002', '7000', '7', '-', 1200)"));
    EXPECT_EQ(value(QStringLiteral("select ZV_NAME from FAILURE_CLCPARAMS where ID='c2'")), QStringLiteral("Бумага"));
    // VAR8 holds the area in m2; the run writes the total load to VAR9 and the specific load to
    // VAR10, here 1200 / 4 = 300.
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR8) values ('ad1', '7002', 4)"));

    const TCategoryObject premises{QStringLiteral("7002"), path.MainId, -1, PremisesObject};
    TCategoryRun run = RunObjectCategory(premises);
    // The load alone would give category 5, but the pressure test comes first.
    EXPECT_EQ(run.Category, 1);
    // In the object parameters NUM 15 is the category and NUM 16 its note; TYP 36 is the set used
    // for premises.
    EXPECT_EQ(ReadObjectInt(QStringLiteral("7002"), 15, 36), 1);
    EXPECT_TRUE(ReadObjectPar(TObjectParTable::Text, QStringLiteral("7002"), 16, 36).startsWith(QStringLiteral("Наличие горючих газов: Пропан,")));
    EXPECT_EQ(value(QStringLiteral("select VAR9 from HELDRA_ADDONS where ID='ad1'")).toDouble(), 1200);
    EXPECT_EQ(value(QStringLiteral("select VAR10 from HELDRA_ADDONS where ID='ad1'")).toDouble(), 300);

    // Without the gas the load decides; a negative total then deletes the category and keeps the note.
    DM->ExecSql(QStringLiteral("update FAILURE_CLCPARAMS set VAL02=5000 where ID='c1'"));
    RunObjectCategory(premises);
    // At exactly 5000 Pa the gas no longer counts, and q = 300 lies within 181 to 1400, which is
    // В3.
    EXPECT_EQ(ReadObjectInt(QStringLiteral("7002"), 15, 36), 5);
    DM->ExecSql(QStringLiteral("update FAILURE_CLCPARAMS set VAL03=-1 where ID='c2'"));
    run = RunObjectCategory(premises);
    EXPECT_EQ(run.Category, 0);
    EXPECT_FALSE(run.Note.has_value());
    EXPECT_EQ(value(QStringLiteral("select count(*) from OBJPARI where ID=7002 and NUM=15")), QStringLiteral("0"));
    // The text of the run with q 300 is still stored, since the last run had no note to replace
    // it.
    EXPECT_EQ(ReadObjectPar(TObjectParTable::Text, QStringLiteral("7002"), 16, 36),
              QStringLiteral("Удельная пожарная нагрузка в пределах 181-1400 МДж/м2"));
}

TEST_F(HazardCategoryRuns, AnInstallationStoresBothCategoryRowsAndKeepsThemWithoutARisk)
{
    // For an installation VAL01 is the flash point, VAL06 the hit probability and VAL07 the
    // frequency, so the risk is 0.5 * 4e-6 = 2e-6. A flash point of 40 °C without interactions
    // gives category 2.
    DM->ExecSql(QStringLiteral("insert into FAILURE_CLCPARAMS (ID, KODP, IDM, MAINID, KOD, ZV_SIGN, VAL01, VAL06, VAL07) "
                               "values ('i1', '0000001', '7010', '7000', '2', ' ', 40, 0.5, 4e-6)"));
    const TCategoryObject installation{QStringLiteral("7010"), QStringLiteral("7000"), -1, InstallationObject};
    EXPECT_EQ(RunObjectCategory(installation).Category, 2);
    // An installation's category is stored twice, under TYP 106 and under TYP 36, and the two have
    // to agree.
    EXPECT_EQ(ReadObjectInt(QStringLiteral("7010"), 15, 106), 2);
    EXPECT_EQ(ReadObjectInt(QStringLiteral("7010"), 15, 36), 2);
    // The test adds no HELDRA_ADDONS row, so the run has to create it. VAR9 holds the risk here,
    // not a fire load.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("select VAR9 from HELDRA_ADDONS where IDM='7010'")).toDouble(), 2e-6);

    // The rows of the object only: another top ancestor's row does not count.
    DM->ExecSql(QStringLiteral("update FAILURE_CLCPARAMS set VAL07=1e-6, VAL06=1 where ID='i1'"));
    // This row has a risk of 1 and would lift the sum far above the limit if the run selected by
    // IDM alone; its MAINID of 9999 keeps it out. The remaining row gives 1 * 1e-6, which is not
    // above the limit.
    DM->ExecSql(QStringLiteral("insert into FAILURE_CLCPARAMS (ID, KODP, IDM, MAINID, VAL06, VAL07) "
                               "values ('i2', '0000001', '7010', '9999', 1, 1)"));
    EXPECT_FALSE(RunObjectCategory(installation).Changed);
    // Unlike a premises with a negative load, an installation without a sufficient risk keeps its
    // earlier category.
    EXPECT_EQ(ReadObjectInt(QStringLiteral("7010"), 15, 106), 2);
    EXPECT_FALSE(ReadObjectPar(TObjectParTable::Text, QStringLiteral("7010"), 16, 36).isEmpty());
}
