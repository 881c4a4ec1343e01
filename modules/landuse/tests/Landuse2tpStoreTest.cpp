// The stored records of reclamation and contamination: the cells of typed 2-TP totals, their
// carry-over, the enterprises a mode switch converts, the plots the form is computed from, a new
// planned year of contamination plots and what deleting a plot takes with it.

#include "LanduseFixture.h"

#include "modules/landuse/core/ContaminationPlots.h"
#include "modules/landuse/core/Landuse2tpStore.h"

using namespace landuse;

namespace {

// One of the two shops below the parent 0000001; the other is 0000001001.
const QString Shop = QStringLiteral("0000001002");

// The functions are called directly, without a window, and checked through the tables they write.
// The tests share the shop and the year 2024, so they depend on the rollback between them: the
// carry-over test expects to find no cells of the shop at all.
class Landuse2tpStoreTest : public LanduseFixture
{
public:
    static void SetUpTestSuite()
    {
        LanduseFixture::SetUpTestSuite();
        // Generated keys start far above the IDs the tests write by hand, such as 10 to 22.
        Database->Exec(QStringLiteral("alter sequence GEN_GENID restart with 200000"));
        Database->Transaction().Commit();
    }

protected:
    void TearDown() override
    {
        // Comes before the base teardown, while DM can still be used.
        DM->MainTR.Rollback();
        LanduseFixture::TearDown();
    }
    void exec(const char* sql, const QVariantList& params = {}) { DM->ExecQuerySQL(QString::fromUtf8(sql), params); }
    QString value(const char* sql, const QVariantList& params = {}) { return DM->GetSQL(QString::fromUtf8(sql), params); }
    // The column and row are the stored numbers. A cell that is missing and one that is null both
    // come back as empty text. ROW is quoted because it is a reserved word of the database.
    QString cell(int year, int column, int row)
    {
        return value("select VAL from LANDUSE2TP where KODP = ? and YEAR_ = ? and COL = ? and \"ROW\" = ?",
                     {Shop, year, column, row});
    }
    // Gives every cell a value that tells its place: starting from 0, column 8 of row 10 holds
    // 810, so a cell stored in the wrong place shows at once.
    static TCellTexts Section1Of(double first)
    {
        TCellTexts s(Section1Columns, Section1Rows);
        for (int column = 0; column < Section1Columns; ++column)
            for (int row = 0; row < Section1Rows; ++row)
                s(column, row) = QString::number(first + column * 100 + row);
        return s;
    }
};

}   // namespace

TEST_F(Landuse2tpStoreTest, EveryCellIsStoredWhetherNewOrThereAndSummedOverTheSubtree)
{
    // only cell (0, 0) stored before: every other cell of both sections is still inserted
    exec("insert into LANDUSE2TP (KODP, YEAR_, COL, \"ROW\", VAL) values (?, 2024, 0, 0, 99)", {Shop});
    TCellTexts s1 = Section1Of(0);
    // Typed text need not be a number; such a cell is stored as 0 and does not stop the others.
    s1(2, 3) = QStringLiteral("нет числа");
    StoreSection1(*DM, Shop, 2024, s1);
    TCellTexts s2(5, Section2Rows);
    for (int row = 0; row < Section2Rows; ++row)
        s2(4, row) = QString::number(row) + QStringLiteral(",5");
    // The 4 picks the column of s2 to store; the rest of the table stays empty.
    StoreSection2(*DM, Shop, 2024, s2, 4);
    // Section 1 has 9 columns of 11 rows, 99 cells, and section 2 adds 9 more, which makes 108.
    // The cell stored beforehand is updated, not doubled.
    EXPECT_EQ(value("select count(*) from LANDUSE2TP where KODP = ? and YEAR_ = 2024", {Shop}), QStringLiteral("108"));
    EXPECT_EQ(cell(2024, 0, 0), QStringLiteral("0"));
    EXPECT_EQ(cell(2024, 8, 10), QStringLiteral("810"));
    EXPECT_EQ(cell(2024, 2, 3), QStringLiteral("0")) << "a text that is no number";
    // The second section goes to column 9 with its rows counted from 1, so its last row, index 8,
    // is stored as row 9.
    EXPECT_EQ(cell(2024, 9, 9), QStringLiteral("8,5"));

    // the parent sums its shops' cells
    exec("insert into LANDUSE2TP (KODP, YEAR_, COL, \"ROW\", VAL) values ('0000001001', 2024, 8, 10, 1)");
    TCellTexts sums1(Section1Columns, Section1Rows), sums2(5, Section2Rows);
    ReadStoredSums(*DM, {QStringLiteral("0000001"), QStringLiteral("50"), 2024, false, std::nullopt}, sums1, sums2, 4);
    // 810 of one shop and 1 of the other.
    EXPECT_EQ(sums1(8, 10), QStringLiteral("811"));
    EXPECT_EQ(sums2(4, 0), QStringLiteral("0,5"));
}

// The closing lines of the latest earlier year become the opening lines of the new one: rows 9 and
// 10 go to rows 0 and 1, and in column 9 row 9 goes to row 1.
TEST_F(Landuse2tpStoreTest, CarryOverTakesTheLatestEarlierYearsClosingLines)
{
    // Without an earlier year the answer is false and nothing is written.
    EXPECT_FALSE(CarryOverClosingBalances(*DM, Shop, 2024));
    EXPECT_EQ(value("select count(*) from LANDUSE2TP where KODP = ?", {Shop}), QStringLiteral("0"));

    // The values of 2021 start at 5000, so taking the wrong year would give 5309 where 309 is
    // expected.
    StoreSection1(*DM, Shop, 2021, Section1Of(5000));
    StoreSection1(*DM, Shop, 2022, Section1Of(0));
    exec("insert into LANDUSE2TP (KODP, YEAR_, COL, \"ROW\", VAL) values (?, 2022, 9, 9, 42)", {Shop});
    // Removes the source of cell (4, 1), which 2024 already holds with the value 7.
    exec("delete from LANDUSE2TP where KODP = ? and YEAR_ = 2022 and COL = 4 and \"ROW\" = 10", {Shop});
    // 2024 holds line 02 of column 4 already; the rest is new
    exec("insert into LANDUSE2TP (KODP, YEAR_, COL, \"ROW\", VAL) values (?, 2024, 4, 1, 7)", {Shop});
    ASSERT_TRUE(CarryOverClosingBalances(*DM, Shop, 2024));
    EXPECT_EQ(cell(2024, 3, 0), QStringLiteral("309"));
    EXPECT_EQ(cell(2024, 3, 1), QStringLiteral("310"));
    EXPECT_EQ(cell(2024, 9, 1), QStringLiteral("42"));
    EXPECT_TRUE(cell(2024, 4, 1).isEmpty()) << "an existing cell whose source is missing is emptied";
    // Two opening lines of 9 columns and the one cell of column 9.
    EXPECT_EQ(value("select count(*) from LANDUSE2TP where KODP = ? and YEAR_ = 2024", {Shop}), QStringLiteral("19"));
}

TEST_F(Landuse2tpStoreTest, ConversionGoesToTheLeavesAndPlotsComeFromTheSubtreeAndRegion)
{
    const T2tpScope parent{QStringLiteral("0000001"), QStringLiteral("50"), 2024, false, std::nullopt};
    EXPECT_EQ(LeafEnterprises(*DM, parent), (QStringList{QStringLiteral("0000001001"), Shop}));
    // A shop has nothing below it and so stands for itself.
    EXPECT_EQ(LeafEnterprises(*DM, {Shop, QStringLiteral("50"), 2024, true, std::nullopt}), QStringList{Shop});

    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARNAR, PLOSH, PRICHNAR, CELI) values (1, ?, '50', 2023, 4, ?, 0)",
         {Shop, DisturbanceCauses().at(0)});
    exec("insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH) values (2, 1, 2024, 1)");
    // With the wrong region let in, the figure of 4 below would become 104.
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARNAR, PLOSH) values (3, '0000001001', '77', 2023, 100)");
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARSKLAD, SKLAD) values (4, ?, '50', 2020, 12)", {Shop});
    const T2tpFigures f = Compute2tpOfScope(*DM, parent);
    EXPECT_EQ(double(f.Section1[0][0]), 4) << "the plot of region 77 stays out";
    // The 1 reclaimed in 2024 counts in both of these cells.
    EXPECT_EQ(double(f.Section1[1][4]), 1);
    EXPECT_EQ(double(f.Section1[1][5]), 1);
    // The 12 put in store in 2020 is the opening stock of 2024.
    EXPECT_EQ(double(f.Section2[0]), 12);
}

TEST_F(Landuse2tpStoreTest, ProjectYearCopiesThePlotsAndDeletedPlotsTakeTheirRecords)
{
    exec("insert into LANDUSERO (ID, KODP, REG, NUMPRO) values (10, ?, '50', 'П1')", {Shop});
    // With no latest year the proposed 2025 is used, and one plot is made to start with.
    EXPECT_EQ(AddContaminationProjectYear(*DM, 10, Shop, QStringLiteral("50"), 2025, std::nullopt), 2025);
    EXPECT_EQ(value("select count(*) from ZEMUCHZAG where ID1 = 10 and YEAR_ = 2025"), QStringLiteral("1"));
    exec("insert into ZEMUCHZAG (ID, ID1, KODP, REG, YEAR_, NAME, PLOSH, CHXLAM2) values (11, 10, ?, '50', 2025, 'Пятно', 2.5, 0.75)",
         {Shop});
    exec("insert into LANDUSEOKP (ID, ID1, YEAR_, KODZW, SKZW, FONS) values (12, 11, 2025, 1, 3.5, 1)");
    exec("insert into LANDUSEOKP (ID, ID1, YEAR_, KODZW, SKZW, FONS) values (13, 11, 2025, 2, 4, 2)");
    // The latest year, 2025, takes precedence over the proposed 2020, so the new year is 2026.
    EXPECT_EQ(AddContaminationProjectYear(*DM, 10, Shop, QStringLiteral("50"), 2020, 2025), 2026);
    // The plot made by the first call and the one inserted since are both copied.
    EXPECT_EQ(value("select count(*) from ZEMUCHZAG where ID1 = 10 and YEAR_ = 2026"), QStringLiteral("2"));
    EXPECT_EQ(value("select CHXLAM2 from ZEMUCHZAG where ID1 = 10 and YEAR_ = 2026 and NAME = 'Пятно'"), QStringLiteral("0,75"));
    // The cast fixes two decimals for the comparison. The join shows that the indicators hang on
    // the new plots and carry the new year.
    EXPECT_EQ(value("select list(o.KODZW || ':' || cast(o.SKZW as numeric(9, 2)) || ':' || o.YEAR_, ' ') from LANDUSEOKP o "
                    "join ZEMUCHZAG z on z.ID = o.ID1 where z.YEAR_ = 2026"),
              QStringLiteral("1:3.50:2026 2:4.00:2026"));

    // deleting the year's plots removes their indicators, degradation values and point links
    exec("insert into ZEMSDEG (NUM, NAME) values (1, 'Мощность')");
    exec("insert into ZEMSDEGPOK (ID, ID1, NUM, ZNACH) values (14, 11, 1, 5)");
    exec("insert into ZEMMONT (ID, ID1, NT) values (15, 11, '3')");
    // A plain delete of the plots alone, so it is the database that must remove the rows below
    // them.
    exec("delete from ZEMUCHZAG where ID1 = 10 and YEAR_ = 2025");
    for (const char* table : {"LANDUSEOKP", "ZEMSDEGPOK", "ZEMMONT"})
        EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from ") + QLatin1String(table) + QStringLiteral(" where ID1 = 11")),
                  QStringLiteral("0"))
            << table;
}

TEST_F(Landuse2tpStoreTest, IndicatorsOfAPointOrAveragedOverThePlot)
{
    exec("insert into ZEMUCHZAG (ID, KODP, REG, YEAR_) values (20, ?, '50', 2024)", {Shop});
    exec("insert into ZEMMONT (ID, ID1, NT) values (21, 20, '1')");
    exec("insert into ZEMMONT (ID, ID1, NT) values (22, 20, '2')");
    for (const auto& [nt, value] : {std::pair{"1", 2.0}, std::pair{"2", 4.0}, std::pair{"3", 100.0}})
        exec("insert into MONTREZ (KODP, REG, SREDA, IDPOL, NT, YEAR_, NPER, KODZW, NAME_ZW, PDK, RFK, SKZW, MKZW) "
             "values (?, '50', 9, '-', ?, 2024, 5, '1', 'Свинец', 32, 1, ?, ?)",
             {Shop, QLatin1String(nt), value, value * 2});
    // Without a point the plot's own points are averaged: 2 and 4 give 3. Letting in point 3 with
    // its 100 would give over 35.
    const QList<TIndicatorRow> plot = ReadIndicatorRows(*DM, IndicatorSelect(Shop, QStringLiteral("50"), 2024, 20, std::nullopt));
    ASSERT_EQ(plot.size(), 1);
    EXPECT_DOUBLE_EQ(plot[0].Skzw, 3) << "point 3 is not the plot's";
    EXPECT_DOUBLE_EQ(plot[0].Pdk, 32);
    // Naming point 2 returns its own value, 4, without averaging.
    const QList<TIndicatorRow> point = ReadIndicatorRows(*DM, IndicatorSelect(Shop, QStringLiteral("50"), 2024, 20, QStringLiteral("2")));
    ASSERT_EQ(point.size(), 1);
    EXPECT_DOUBLE_EQ(point[0].Skzw, 4);
}
