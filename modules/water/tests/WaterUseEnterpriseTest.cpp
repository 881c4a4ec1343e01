// The water-use records of an enterprise on an embedded database: the enterprise-level shop made
// once, the regions that allow input, taken shop numbers, the carry-over from an earlier year and
// the summary's texts and discharge kinds.

#include "modules/water/core/WaterUseEnterprise.h"
#include "modules/water/core/WaterUseSummary.h"
#include "modules/water/tests/SystemsFixture.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <gtest/gtest.h>

using namespace hydrouse;

namespace {

// Exercises the water-use functions of the core directly, without opening a window. A test first
// calls fill(), which empties the tables named in its first list and then runs the statements of
// the second, so the rows of a case are known exactly. It then calls the function and compares the
// tables through value() or count(). The class derives from SystemsWindow for the database, the
// enterprise code kodp and these helpers. The layout test at the end needs no database and stands
// outside the class.
class WaterUseEnterprise : public SystemsWindow
{
protected:
    // value() gives text; toInt() turns text that is no number into 0.
    int count(const QString& select) { return value(select).toInt(); }
};

TEST_F(WaterUseEnterprise, TheEnterpriseShopIsMadeOnce)
{
    // B0100 starts empty, so the first call has to add the enterprise's subdivision along with the
    // shop row.
    fill({"B0100"}, {});
    EXPECT_TRUE(EnsureEnterpriseShop(kodp, QStringLiteral("50"), 2024));
    // The result tells whether a shop row was made: the same enterprise and year again give false
    // and leave one row.
    EXPECT_FALSE(EnsureEnterpriseShop(kodp, QStringLiteral("50"), 2024));
    EXPECT_EQ(value(QStringLiteral("select list(NZ || ' ' || REG || ' ' || YEAR_) from WP_POTR where TIP = 0")),
              QStringLiteral("0 50 2024"));
    // The subdivision is numbered "0.00" in B0100, while the shop row in WP_POTR carries "0".
    EXPECT_EQ(value(QStringLiteral("select list(NZ || ' ' || NAMEK || ' ' || NAME) from B0100")),
              QStringLiteral("0.00 Предприятие по предприятию в целом"));
    // another year gets its own shop row, but no second subdivision
    EXPECT_TRUE(EnsureEnterpriseShop(kodp, QStringLiteral("50"), 2025));
    EXPECT_EQ(count(QStringLiteral("select count(*) from B0100")), 1);
    // a subdivision "0" of its own keeps "0.00" out
    fill({"B0100", "WP_POTR"}, {"insert into B0100 (KODP, NZ, NAME) values ('0000077', '0', 'Завод')"});
    EnsureEnterpriseShop(kodp, QStringLiteral("50"), 2024);
    EXPECT_EQ(value(QStringLiteral("select list(NZ) from B0100")), QStringLiteral("0"));
}

TEST_F(WaterUseEnterprise, FullRegionCodesAllowInput)
{
    // Codes longer than two characters pass, as do 77, 78 and 99; the other two-character codes
    // and the empty one do not. So "50" is refused while "501" and "5001" are allowed.
    for (const auto& [region, allowed] : {std::pair{"77", true}, {"78", true}, {"99", true}, {"5001", true},
                                          {"501", true}, {"45", false}, {"50", false}, {"", false}})
        EXPECT_EQ(RegionAllowsInput(QString::fromLatin1(region)), allowed) << region;
}

TEST_F(WaterUseEnterprise, ShopNumbersTaken)
{
    fill({"WP_POTR"}, {"insert into WP_POTR (ID, KODP, YEAR_, TIP, NZ) values ('1', '0000077', 2023, 0, '3')",
                       "insert into WP_POTR (ID, KODP, YEAR_, TIP, NZ) values ('2', '0000077', 2024, 0, '4')"});
    EXPECT_TRUE(ShopNumberTaken(kodp, 2024, QStringLiteral("4")));
    // Number 3 is held by a row of 2023, so it is free in 2024.
    EXPECT_FALSE(ShopNumberTaken(kodp, 2024, QStringLiteral("3")));
    // This check takes no year and leaves out the row whose ID is given: 3 is found in row 1 of
    // 2023, while 4 belongs to row 2 itself and does not count.
    EXPECT_TRUE(ShopNumberUsedElsewhere(kodp, QStringLiteral("2"), QStringLiteral("3")));
    EXPECT_FALSE(ShopNumberUsedElsewhere(kodp, QStringLiteral("2"), QStringLiteral("4")));
}

TEST_F(WaterUseEnterprise, TheCarryOverCopiesTheTreeOfTheLatestEarlierYear)
{
    // The tree of 2022 is shop s with group g and bath b under it, consumer c under g and
    // indicator v under b; site r has no parent. Row old already lies in the target year, and row
    // other belongs to another enterprise.
    fill({"WP_VANN", "WP_POTR"},
         {"insert into WP_POTR (ID, KODP, REG, YEAR_, TIP, NZ) values ('s', '0000077', '50', 2022, 0, '0')",
          "insert into WP_POTR (ID, IDM, KODP, YEAR_, TIP, NAME, NORM) values ('g', 's', '0000077', 2022, 1, 'Группа', 5)",
          "insert into WP_POTR (ID, IDM, KODP, YEAR_, TIP, NAME) values ('c', 'g', '0000077', 2022, 2, 'Душевые')",
          "insert into WP_POTR (ID, IDM, KODP, YEAR_, TIP, NAME) values ('b', 's', '0000077', 2022, 4, 'Ванна')",
          "insert into WP_VANN (ID, ID1, KZW, POK) values ('v', 'b', '1', 2.5)",
          "insert into WP_POTR (ID, KODP, YEAR_, TIP, VRG1) values ('r', '0000077', 2022, 7, 1)",
          "insert into WP_POTR (ID, KODP, YEAR_, TIP, NZ) values ('old', '0000077', 2024, 0, '9')",
          "insert into WP_POTR (ID, KODP, YEAR_, TIP, NZ) values ('other', '0000078', 2023, 0, '0')"});
    // Only years before the given one count, and 2022 is the first this enterprise has, so the
    // optional is empty.
    EXPECT_FALSE(LatestEarlierYear(kodp, 2022));
    const std::optional<int> from = LatestEarlierYear(kodp, 2024);
    // The year 2023 is skipped because its only row is another enterprise's. The assertion also
    // guards the dereference of the optional below.
    ASSERT_EQ(from, 2022);
    CarryOverYear(kodp, QStringLiteral("5001"), *from, 2024);
    // The carry-over replaces the target year, so the row that was there has to be gone.
    EXPECT_EQ(count(QStringLiteral("select count(*) from WP_POTR where ID = 'old'")), 0);
    // The five copies are those of s, g, c, b and r. They take the region passed in, although s
    // had '50' and the others none.
    EXPECT_EQ(count(QStringLiteral("select count(*) from WP_POTR where YEAR_ = 2024 and REG = '5001'")), 5);
    // each copy hangs under the copy of its parent
    EXPECT_EQ(value(QStringLiteral("select c.NAME || ' ' || g.NAME || ' ' || s.NZ || ' ' || cast(g.NORM as integer) from WP_POTR c join "
                                   "WP_POTR g on g.ID = c.IDM join WP_POTR s on s.ID = g.IDM where c.YEAR_ = 2024 "
                                   "and c.TIP = 2 and g.YEAR_ = 2024 and s.YEAR_ = 2024")),
              QStringLiteral("Душевые Группа 0 5"));
    // The indicator is copied as well, and its ID1 has to lead to the new bath for this join to
    // find 2.5.
    EXPECT_DOUBLE_EQ(mdm::DM->GetFSQL(QStringLiteral("select v.POK from WP_VANN v join WP_POTR b on b.ID = v.ID1 where "
                                                     "b.YEAR_ = 2024")),
                     2.5);
    EXPECT_EQ(count(QStringLiteral("select count(*) from WP_POTR where YEAR_ = 2022")), 5);
}

TEST_F(WaterUseEnterprise, SummaryTextsAndTheKindsOfSystem)
{
    EXPECT_EQ(SummaryLossText(0, 5.0), QStringLiteral("0"));
    // The loss is a share of the consumption: (8 - 6) / 8 is 25 percent. Zero consumption gives
    // "0" instead of a division. The replace makes the check independent of the decimal sign.
    EXPECT_EQ(SummaryLossText(8, 6.0).replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("25.00"));
    // The code decides, not the name: without a code the name passed in is ignored.
    EXPECT_EQ(SummaryUseName(QString(), QStringLiteral("Питьевые")), QStringLiteral("Не указан"));
    EXPECT_EQ(SummaryUseName(QStringLiteral("1"), QStringLiteral("Питьевые")), QStringLiteral("Питьевые"));
    // Rows b and d are there to be left out. If they were counted, the outlets would show 2 + 5 =
    // 7 and the main systems 4 + 9 = 13, instead of 2 and 4.
    fill({"WP_POTR"},
         {"insert into WP_SYS (ID, KODP, TIP, NUM) values ('out', '0000077', 4, '1')",
          "insert into WP_POTR (ID, KODP, YEAR_, TIP, KWI, OID, OFACT) values ('a', '0000077', 2024, 3, '1', 'out', 2)",
          "insert into WP_POTR (ID, KODP, YEAR_, TIP, KWI, OID, OFACT) values ('b', '0000077', 2024, 6, '1', 'out', 5)",
          "insert into WP_SYS (ID, KODP, TIP, NUM) values ('main', '0000077', 0, '2')",
          "insert into WP_POTR (ID, KODP, YEAR_, TIP, KWI, PID, PFACT) values ('c', '0000077', 2024, 3, '1', 'main', 4)",
          "insert into WP_POTR (ID, KODP, YEAR_, TIP, KWI, PID, PFACT) values ('d', '0000077', 2024, 7, '1', 'main', 9)"});
    // the rows of a kind of use by kinds of system, as the summary's breakdown reads them
    const auto kinds = [&](bool discharge) {
        TkvIBDataSet rows(&mdm::DM->MainDB, &mdm::DM->MainTR);
        rows.SelectSQL().SetText(KindsOfSystemSelect(discharge));
        // The same three parameters serve both forms of the select, and they have to be set before
        // Open().
        rows.Params().ParamByName(QStringLiteral("kodp")).SetAsString(kodp);
        rows.Params().ParamByName(QStringLiteral("year_")).SetAsInteger(2024);
        rows.Params().ParamByName(QStringLiteral("kwi")).SetAsString(QStringLiteral("1"));
        rows.Open();
        QStringList lines;
        const QString figure = discharge ? QStringLiteral("OFACT") : QStringLiteral("PFACT");
        // Kinds without any row are still listed, with an empty figure, which is why most of the
        // expected lines end in a blank.
        for (; !rows.Eof(); rows.Next())
            lines << rows.FieldByName(QStringLiteral("N"))->AsString() + QLatin1Char(' ') +
                         rows.FieldByName(QStringLiteral("NAME"))->AsString() + QLatin1Char(' ') +
                         rows.FieldByName(figure)->AsString();
        return lines;
    };
    // the product row is left out of the discharge, the runoff row of the consumption
    EXPECT_EQ(kinds(true), (QStringList{"0 Неорганизованный сток ", "1 Выпуски 2", "2 Локальные очистные установки ",
                                        "3 Утилизация на других предприятиях ", "4 Оборотные системы ",
                                        "5 Повторные системы ", "6 Безвозвратные потери "}));
    EXPECT_EQ(kinds(false), (QStringList{"1 Основные системы 4", "2 Оборотные системы ", "3 Повторные системы "}));
}

TEST(WaterUseLayout, SideLabelsSpellWhatTheHeightAllows)
{
    // As the height shrinks the label goes from a letter per line to syllables and then to a
    // shortened word. A leading line break pushes the text down; at 30 the actual label has one
    // and the permitted label does not.
    for (const auto& [height, permitted, actual] :
         {std::tuple{130, "Р\nа\nз\nр\nе\nш\nе\nн\nн\nы\nе", "Ф\nа\nк\nт\nи\nч\nе\nс\nк\nи\nе"},
          {120, "\nРаз\nре\nшен\nные", "\nФак\nти\nчес\nкие"}, {50, "Раз\nре\nшен\nные", "Фак\nти\nчес\nкие"},
          {30, "Раз\nреш", "\nФак\nтич"}}) {
        EXPECT_EQ(SideGridLabel(true, 10, height), QString::fromUtf8(permitted)) << height;
        EXPECT_EQ(SideGridLabel(false, 10, height), QString::fromUtf8(actual)) << height;
    }
}

}   // namespace
