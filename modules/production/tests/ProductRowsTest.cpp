// The product keys of a group, the products report's years and rows, and table 6.1.

#include "ProdrefFixture.h"

#include "modules/production/core/ProductRows.h"

using namespace prodref;

// Adds nothing, but gives these tests a suite of their own and with it a newly filled database.
class ProductRowsTest : public ProdrefFixture
{
};

TEST_F(ProductRowsTest, GroupKeysFindEveryProductWithTheSameAttributes)
{
    // okp;nkob;kod34;name34;gost;namegost;nkei;prmosh;ves
    EXPECT_EQ(ResolveProductKeys(*DM, {QStringLiteral("214110;Аммиак синтетический;;;ГОСТ 1;Аммиак;;100;1,0")}),
              (QStringList{"101", "102"}));
    // An empty field asks for a product without that attribute and is no wildcard: 101 and 102
    // have an OKP code and are left out. In the key above, "1,0" still matches the stored weight
    // 1.
    EXPECT_EQ(ResolveProductKeys(*DM, {QStringLiteral(";;;;ГОСТ 1;Аммиак;;100;1")}), QStringList{"103"});
}

TEST_F(ProductRowsTest, ReportYearsUpToTheWorkingYear)
{
    // Product 101 has rows for 2017, 2019 and 2020; the working year 2019 cuts off the last.
    const QList<int> years = ProductReportYears(*DM, QStringLiteral("0000001001"), 2019);
    EXPECT_EQ(years, (QList<int>{2017, 2019}));
    EXPECT_EQ(ProductReportParameters(years), QStringLiteral("G1=2017~G2=2019"));
    EXPECT_EQ(ProductReportParameters({}), QString());
    const QList<QStringList> rows = ProductReportRows(*DM, QStringLiteral("0000001001"), years);
    ASSERT_EQ(rows.size(), 2);
    // Products 101 and 103 both start with the same name, so the one with yearly figures is picked
    // without relying on the order.
    const QStringList& ammonia = rows[0][0].startsWith(QStringLiteral("Аммиак")) && !rows[0][5].isEmpty() ? rows[0] : rows[1];
    EXPECT_EQ(ammonia.mid(0, 5), (QStringList{"Аммиак ГОСТ 1", "", "руб.", "100", "-"}));
    // the planned and actual sums are money: grouped by thousands, two decimals, the locale's separator
    EXPECT_EQ(ammonia.mid(5, 8), (QStringList{"1", "2,00", "3", "4,00", "5", "1 234 567,50", "7", "8,00"}));
    // Five leading columns and two years of four make 13, so index 13 would open a third year. The
    // 2020 figures must not appear there.
    EXPECT_TRUE(ammonia[13].isEmpty());
}

// Production 10 has three structure nodes with a product code, one of them nested under another,
// and repeats its own columns in none but the first row. Production 20 has no nodes and still gets
// one row, so 3 + 1 = 4.
TEST_F(ProductRowsTest, Table61GivesARowPerProductOfAProduction)
{
    const QList<QStringList> rows = Table61Rows(*DM, QStringLiteral("0000001001"),
                                                {{QStringLiteral("10"), QStringLiteral("Аммиак"), QStringLiteral("1978")},
                                                 {QStringLiteral("20"), QStringLiteral("Кислота"), QStringLiteral("1980")}});
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].mid(0, 3), (QStringList{"10", "Аммиак", "1978"}));
    EXPECT_FALSE(rows[0][4].isEmpty());
    EXPECT_TRUE(rows[1][0].isEmpty());
    EXPECT_FALSE(rows[2][4].isEmpty());
    EXPECT_EQ(rows[3], (QStringList{"20", "Кислота", "1980", "", ""}));
}
