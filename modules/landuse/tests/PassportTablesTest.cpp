// The land tables 7.1 to 7.3 of the ecological passport over the test database: the latest five
// years with land, an enterprise without land in a year, rights, plan groups, protected and affected
// land; the passport groups of table 7.2 with their fraction; the reclamation and topsoil of 7.3.

#include "LanduseFixture.h"

#include "modules/landuse/core/PassportTables.h"

using namespace landuse;

namespace {

const QString Parent = QStringLiteral("0000001");
const QString FirstShop = QStringLiteral("0000001001");
const QString SecondShop = QStringLiteral("0000001002");

class PassportTablesTest : public LanduseFixture
{
protected:
    void TearDown() override
    {
        DM->MainTR.Rollback();
        LanduseFixture::TearDown();
    }
    void exec(const char* sql, const QVariantList& params = {}) { DM->ExecQuerySQL(QString::fromUtf8(sql), params); }
    static TLandReportScope Scope(const QString& kodp, const char* reg, int year) { return {kodp, QString::fromLatin1(reg), year}; }
    // Field P<Row><Year> of table 7.1's one record.
    static QString Cell71(const TLandReport& report, int row, int year) { return report.Rows[0][(row - 1) * 5 + year - 1]; }
    // A plan sheet of the kind and year with one item of the passport group.
    void planItem(int id, int sheetKind, int year, double t72, double m2)
    {
        exec("insert into KLZEM (KOD, NAME, T72) values (?, 'Вид', ?)", {90000 + id, t72});
        exec("insert into ZEMKART (ID, KODP, REG, YEAR_, TYP) values (?, ?, '50', ?, ?)", {id, FirstShop, year, sheetKind});
        exec("insert into ZEMEXP (ID, ID1, NAME, VIDISP, PLOSH) values (?, ?, 'Объект', ?, ?)", {id + 1, id, 90000 + id, m2});
    }
};

}   // namespace

TEST_F(PassportTablesTest, Table71TakesTheLatestFiveYearsAndEveryEnterprise)
{
    for (int year = 2005; year <= 2012; ++year)
        exec("insert into ZEMUCH (ID, KODP, REG, YEAR_, VIDSOB, PLOSH) values (?, ?, '50', ?, 1, 20000)", {year, FirstShop, year});
    exec("insert into ZEMUCH (ID, KODP, REG, YEAR_, VIDSOB, PLOSH) values (3001, ?, '77', 2011, 5, 5000)", {SecondShop});
    exec("insert into ZEMUCH (ID, KODP, REG, YEAR_, VIDSOB, KATZEM, PLOSH) values (3002, ?, '50', 2012, 5, 4, 5000)", {SecondShop});
    exec("insert into ZEMUCH (ID, KODP, REG, YEAR_, VIDSOB, PLOSH) values (3003, ?, '50', 2013, 1, 90000)", {FirstShop});
    planItem(3010, 0, 2012, 9, 10000);
    planItem(3020, 0, 2012, 10, 20000);
    planItem(3030, 0, 2012, 8, 40000);
    // affected land: a plot without results but of degradation 1, and one graded nothing
    exec("insert into ZEMSDEG (NUM, NAME, PRIZ, ZNACH, ZNACH1, ZNACH2, ZNACH3) values (1, 'Гумус', 0, 1, 10, 20, 30)");
    exec("insert into ZEMUCHZAG (ID, KODP, REG, YEAR_, NAME, PLOSH) values (3040, ?, '50', 2012, 'Деградация', 30000)", {FirstShop});
    exec("insert into ZEMSDEGPOK (ID, ID1, NUM, ZNACH) values (3041, 3040, 1, 5)");
    exec("insert into ZEMUCHZAG (ID, KODP, REG, YEAR_, NAME, PLOSH, STEPXLAM, STEPXLAM1, STEPXLAM2) values "
         "(3042, ?, '50', 2012, 'Чисто', 70000, 0, 0, 0)", {FirstShop});

    const std::optional<TLandReport> all = PassportTable71(*DM, Scope(Parent, "0", 2012));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Variables, (QStringList{QStringLiteral("y1=2008"), QStringLiteral("y2=2009"), QStringLiteral("y3=2010"),
                                           QStringLiteral("y4=2011"), QStringLiteral("y5=2012")}));
    ASSERT_EQ(all->Rows.size(), 1);
    EXPECT_EQ(all->Sizes.size(), 40);
    EXPECT_EQ(Cell71(*all, 1, 1), QStringLiteral("2,0"));
    EXPECT_EQ(Cell71(*all, 1, 4), QStringLiteral("2,5")) << "region 0: every region";
    EXPECT_EQ(Cell71(*all, 1, 5), QStringLiteral("2,5"));
    EXPECT_EQ(Cell71(*all, 2, 5), QStringLiteral("2,0"));
    EXPECT_EQ(Cell71(*all, 3, 5), QStringLiteral("0,5"));
    EXPECT_EQ(Cell71(*all, 4, 5), QStringLiteral("0,0"));
    EXPECT_EQ(Cell71(*all, 5, 5), QStringLiteral("3,0"));
    EXPECT_EQ(Cell71(*all, 6, 5), QStringLiteral("2,0"));
    EXPECT_EQ(Cell71(*all, 7, 5), QStringLiteral("0,5"));
    EXPECT_EQ(Cell71(*all, 8, 5), QStringLiteral("3,0"));
    EXPECT_EQ(Cell71(*all, 8, 4), QStringLiteral("0,0"));
    ASSERT_EQ(all->Linked.size(), 1u);
    const TLandReport& enterprises = all->Linked.front();
    ASSERT_EQ(enterprises.Rows.size(), 3);
    EXPECT_EQ(enterprises.Rows[0][5], QStringLiteral(" 1.2 АО \"Завод\""));
    EXPECT_EQ(enterprises.Rows[0][0], QStringLiteral("0,0")) << "the parent has no plot of its own";
    EXPECT_EQ(enterprises.Rows[1][5], QStringLiteral("     Цех 1"));
    EXPECT_EQ(enterprises.Rows[1][4], QStringLiteral("2,0"));
    EXPECT_EQ(enterprises.Rows[2][0], QStringLiteral("0,0"));
    EXPECT_EQ(enterprises.Rows[2][3], QStringLiteral("0,5"));

    const std::optional<TLandReport> two = PassportTable71(*DM, Scope(SecondShop, "0", 2012));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->Variables, (QStringList{QStringLiteral("y1=2011"), QStringLiteral("y2=2012")}));
    EXPECT_TRUE(Cell71(*two, 1, 3).isEmpty());
    EXPECT_FALSE(PassportTable71(*DM, Scope(SecondShop, "0", 2010))) << "no land up to the year";
}

TEST_F(PassportTablesTest, Table72PutsEachGroupIntoItsRow)
{
    planItem(3010, 0, 2012, 5.15, 10000);
    planItem(3020, 0, 2012, 13, 20000);
    planItem(3030, 1, 2012, 5.15, 30000);
    planItem(3040, 1, 2012, 7.0, 40000);
    planItem(3050, 1, 2011, 7.0, 90000);
    const TLandReport report = PassportTable72(*DM, Scope(Parent, "50", 2012));
    ASSERT_EQ(report.Rows.size(), 1);
    const QStringList& a = report.Rows[0];
    EXPECT_EQ(a[0], QStringLiteral("3,000"));
    EXPECT_EQ(a[4], QStringLiteral("1,000"));
    EXPECT_EQ(a[10], QStringLiteral("2,000"));
    EXPECT_EQ(a[12], QStringLiteral("7,000"));
    EXPECT_EQ(a[14], QStringLiteral("3,000"));
    EXPECT_EQ(a[15], QStringLiteral("4,000"));
    EXPECT_EQ(a[6], QStringLiteral("0,000"));
}

TEST_F(PassportTablesTest, Table73SumsTheYearsReclamationAndClosesTheTopsoilStock)
{
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARNAR, PLOSH, PLOSHOT, SPOSOB, OBORUD) values "
         "(1, ?, '50', 2012, 0, 0, 'Засыпка', 'Бульдозер')", {FirstShop});
    exec("insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSHNAR, PLOSHOT, PLOSH) values (2, 1, 2012, 5, 1, 2)");
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARNAR, PLOSH, PLOSHOT, OBORUD) values (3, ?, '50', 2010, 4, 1, 'Каток')",
         {SecondShop});
    exec("insert into ZEMUCHREC (ID, KODP, REG, YEARSKLAD, SKLAD) values (4, ?, '50', 2011, 10)", {FirstShop});
    exec("insert into ZEMUCHRECT (ID, ID1, YEAR_, SNATS, SNATV, RECV) values (5, 4, 2012, 2, 3, 4)");
    const TLandReport report = PassportTable73(*DM, Scope(Parent, "50", 2012));
    EXPECT_EQ(report.Variables, QStringList{QStringLiteral("Y=2012")});
    ASSERT_EQ(report.Rows.size(), 1);
    const QStringList& b = report.Rows[0];
    EXPECT_EQ(b[0], QStringLiteral("4,000")) << "the plot disturbed in the year adds nothing to line 1";
    EXPECT_EQ(b[2], QStringLiteral("5,000")) << "the plot without a row of the year adds nothing to line 3";
    EXPECT_EQ(b[4], QStringLiteral("2,000"));
    EXPECT_EQ(b[9], QStringLiteral("Засыпка; "));
    EXPECT_EQ(b[10], QStringLiteral("Бульдозер; Каток"));
    EXPECT_EQ(b[11], QStringLiteral("7,000"));
    EXPECT_EQ(b[13], QStringLiteral("10,000"));
    EXPECT_EQ(b[14], QStringLiteral("2,000"));
    EXPECT_EQ(b[15], QStringLiteral("3,000"));
    EXPECT_EQ(b[16], QStringLiteral("4,000"));
    EXPECT_EQ(b[17], QStringLiteral("4,000"));
    EXPECT_EQ(b[20], QStringLiteral("9,000"));
}
