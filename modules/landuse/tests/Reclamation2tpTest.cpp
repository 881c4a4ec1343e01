// The figures of the form 2-TP (reclamation) over the test database and the report its print is
// built into: a plot disturbed before the report year with rows before and in it, topsoil stored
// years before, a cause outside the list, a year of disturbance after the report year, the region
// "0", the figures of typed cells, and the card and lines of the print.

#include "LanduseFixture.h"

#include "modules/landuse/core/Landuse2tpStore.h"
#include "modules/landuse/core/Reclamation2tpReport.h"

using namespace landuse;

namespace {

const QString CardShop = QStringLiteral("0000001002");

class Reclamation2tpTest : public LanduseFixture
{
protected:
    void TearDown() override
    {
        DM->MainTR.Rollback();
        LanduseFixture::TearDown();
    }
    void exec(const char* sql, const QVariantList& params = {}) { DM->ExecQuerySQL(QString::fromUtf8(sql), params); }
    static T2tpScope ShopScope(const char* reg, int year) { return {CardShop, QString::fromLatin1(reg), year, true, std::nullopt}; }
};

}   // namespace

TEST_F(Reclamation2tpTest, DisturbedLandAndTopsoilOfTheReportYear)
{
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARNAR, PLOSH, PLOSHOT, PRICHNAR, CELI) values (1, ?, '50', 2008, 10, 4, ?, 2)",
         {CardShop, DisturbanceCauses().at(4)});
    exec("insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH, PLOSHNAR, PLOSHOT) values (2, 1, 2008, 1, 2, 3)");
    exec("insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH, PLOSHNAR, PLOSHOT) values (3, 1, 2010, 2, 0, 1)");
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARSKLAD, SKLAD) values (4, ?, '50', 2008, 100)", {CardShop});
    exec("insert into ZEMUCHRECT (ID, ID1, YEAR_, SNATV, RECV) values (5, 4, 2009, 10, 5)");
    exec("insert into ZEMUCHRECT (ID, ID1, YEAR_, SNATV, RECV, PLODV, DRV) values (6, 4, 2010, 3, 2, 1, 0)");
    const T2tpFigures f = Compute2tpOfScope(*DM, ShopScope("50", 2010));
    const double lines[Section1Rows] = {11, 6, 0, 1, 2, 0, 0, 2, 0, 9, 5};
    for (int row = 0; row < Section1Rows; ++row) {
        EXPECT_DOUBLE_EQ(double(f.Section1[0][row]), lines[row]) << "line " << row + 1;
        EXPECT_DOUBLE_EQ(double(f.Section1[5][row]), lines[row]) << "the cause's column, line " << row + 1;
        EXPECT_DOUBLE_EQ(double(f.Section1[1][row]), 0) << "another cause, line " << row + 1;
    }
    EXPECT_DOUBLE_EQ(double(f.Section2[0]), 105);
    EXPECT_DOUBLE_EQ(double(f.Section2[2]), 3);
    EXPECT_DOUBLE_EQ(double(f.Section2[3]), 3);
    EXPECT_DOUBLE_EQ(double(f.Section2[8]), 105);

    // an unknown cause counts in the total only; a year of disturbance after the report year still
    // brings its area into lines 01 and 02
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARNAR, PLOSH, PLOSHOT, PRICHNAR) values (7, ?, '50', 2012, 3, 1, 'оползень')",
         {CardShop});
    const T2tpFigures g = Compute2tpOfScope(*DM, ShopScope("50", 2010));
    EXPECT_DOUBLE_EQ(double(g.Section1[0][0]), 14);
    EXPECT_DOUBLE_EQ(double(g.Section1[0][1]), 7);
    for (int column = 1; column < Section1Columns; ++column)
        EXPECT_DOUBLE_EQ(double(g.Section1[column][0]), column == 5 ? 11 : 0) << column;
}

TEST_F(Reclamation2tpTest, RegionZeroWithoutMarksAsksForAnEmptyRegion)
{
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARNAR, PLOSH) values (1, ?, '', 2005, 7)", {CardShop});
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARNAR, PLOSH) values (2, ?, '50', 2005, 100)", {CardShop});
    EXPECT_DOUBLE_EQ(double(Compute2tpOfScope(*DM, ShopScope("0", 2010)).Section1[0][0]), 7);
    EXPECT_DOUBLE_EQ(double(Compute2tpOfScope(*DM, ShopScope("50", 2010)).Section1[0][0]), 100);
}

TEST(Reclamation2tp, TypedCellsGiveTheFiguresAsTheyRead)
{
    TCellTexts s1(Section1Columns, Section1Rows), s2(5, Section2Rows);
    s1(3, 4) = QStringLiteral("1,5");
    s1(8, 10) = QStringLiteral("2.25");
    s1(0, 0) = QStringLiteral("нет");
    s2(4, 8) = QStringLiteral("7,125");
    s2(3, 8) = QStringLiteral("99");
    const T2tpFigures f = FiguresOfCells(s1, s2, 4);
    EXPECT_DOUBLE_EQ(double(f.Section1[3][4]), 1.5);
    EXPECT_DOUBLE_EQ(double(f.Section1[8][10]), 2.25);
    EXPECT_DOUBLE_EQ(double(f.Section1[0][0]), 0);
    EXPECT_DOUBLE_EQ(double(f.Section2[8]), 7.125);
}

TEST_F(Reclamation2tpTest, PrintHasTheLinesWithTheirCodesAndTheEnterpriseCard)
{
    exec("update B0002 set PNAZ = 'Цех № 2 АО \"Завод\"', OKPO = '1234567', FIOR = 'Петров П. П.' where KOD = ?", {CardShop});
    T2tpFigures f;
    f.Section1[0][0] = 11;
    f.Section1[8][9] = 0.5;
    f.Section2[8] = 105;
    const TLandReport report = Reclamation2tpReport(*DM, CardShop, 2010, f);
    EXPECT_TRUE(report.Variables.contains(QStringLiteral("_ГОД=2010")));
    EXPECT_TRUE(report.Variables.contains(QStringLiteral("_NAMP=Цех № 2 АО \"Завод\"")));
    EXPECT_TRUE(report.Variables.contains(QStringLiteral("_OKPO=1234567")));
    EXPECT_TRUE(report.Variables.contains(QStringLiteral("_FIOR=Петров П. П.")));
    EXPECT_TRUE(report.Variables.contains(QStringLiteral("_OKATO=")));
    EXPECT_EQ(report.Sizes.size(), 11);
    EXPECT_EQ(report.Sizes[0], 100);
    ASSERT_EQ(report.Rows.size(), Section1Rows);
    EXPECT_EQ(report.Column(2).first(), QStringLiteral("01"));
    EXPECT_EQ(report.Column(2).last(), QStringLiteral("11"));
    EXPECT_EQ(report.Rows[0][2], QStringLiteral("11,000"));
    EXPECT_EQ(report.Rows[9][10], QStringLiteral("0,500"));
    EXPECT_EQ(report.Rows[2][0], QStringLiteral("За отчетный 2010 г.\r\nНарушено земель - всего"));
    EXPECT_EQ(report.Rows[9][0], QStringLiteral("Наличие нарушенных земель на 01.01.2011 г. всего (строки 01+03-05)"));
    ASSERT_EQ(report.Linked.size(), 1u);
    const TLandReport& section2 = report.Linked.front();
    ASSERT_EQ(section2.Rows.size(), Section2Rows);
    EXPECT_EQ(section2.Column(2), (QStringList{QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                                               QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
                                               QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20")}));
    EXPECT_EQ(section2.Rows[8][2], QStringLiteral("105,000"));
    EXPECT_EQ(section2.Rows[1][3], QStringLiteral("га"));
    EXPECT_EQ(section2.Rows[8][3], QStringLiteral("тыс м3"));
    EXPECT_EQ(section2.Rows[4][0], QStringLiteral("     в том числе на\r\n- рекультивацию"));
}
