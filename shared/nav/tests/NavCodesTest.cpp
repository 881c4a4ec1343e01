#include "shared/nav/NavCodes.h"
#include "shared/nav/NavQueries.h"

#include "NavTestSupport.h"

#include "shared/data/kvIBDataSet.h"

namespace {

using CodeListTest = DemoDatabase;

// The enterprises listed (SPISOKKR) in the regions the list names.
QStringList ListedEnterprises(TempDatabase& db, const QString& list)
{
    const TBoundCondition condition = CodeListCondition(QStringLiteral("NGDU"), list, QStringLiteral("C"));
    if (condition.IsEmpty())
        return {};
    TkvIBDataSet rows(&db.Database(), &db.Transaction());
    rows.SelectSQL().SetText(QStringLiteral("select distinct KODP from SPISOKKR where ") + condition.Text
                             + QStringLiteral(" order by KODP"));
    for (const auto& [name, value] : condition.Values)
        rows.Params().ParamByName(name).SetAsString(value.toString());
    db.Transaction().EnsureStarted();
    QStringList codes;
    for (rows.Open(); !rows.Eof(); rows.Next())
        codes << rows.FieldByName(QStringLiteral("KODP"))->AsString();
    return codes;
}

}   // namespace

TEST_F(CodeListTest, CodeListsWithWildcardsSelectTheEnterprisesOfTheirRegions)
{
    // Demo listing: 0000001 in 50, its workshops 0000001001/002 in 5020101, 0000002 in 50202,
    // 0000003 in 50204.
    const struct
    {
        const char* list;
        QStringList expected;
    } cases[] = {
        {"50;", {"0000001"}},
        {"50202;", {"0000002"}},
        {"50202", {}},                                   // no ";": nothing is read
        {"50204;50202;", {"0000002", "0000003"}},
        {"502*;", {"0000001001", "0000001002", "0000002", "0000003"}},
        {"5020101;50204*;", {"0000001001", "0000001002", "0000003"}},
        {"50*;5020", {"0000001", "0000001001", "0000001002", "0000002", "0000003"}},   // after the last ";" ignored
        {";;50202;", {"0000002"}},                       // empty items skipped
        {"*;", {"0000001", "0000001001", "0000001002", "0000002", "0000003"}},
        {"'or''='*;", {}},                               // a value, never statement text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(ListedEnterprises(db, QString::fromUtf8(c.list)), c.expected);
    }
}

TEST(CodeList, ConditionTextNamesOnlyParameters)
{
    const TBoundCondition condition = CodeListCondition(QStringLiteral("KOD"), QStringLiteral("02;05*;"), QStringLiteral("R"));
    EXPECT_EQ(condition.Text, QStringLiteral("(KOD = :R0) or (KOD starting with :R1)"));
    ASSERT_EQ(condition.Values.size(), 2u);
    EXPECT_EQ(condition.Values[1].second.toString(), QStringLiteral("05"));
    EXPECT_TRUE(CodeListCondition(QStringLiteral("KOD"), QStringLiteral("02"), QStringLiteral("R")).IsEmpty());
}

TEST(RegionCodes, TerritoryCodesAndTrailingZeros)
{
    EXPECT_TRUE(IsTerritoryCode(QStringLiteral("46409000000")));
    EXPECT_FALSE(IsTerritoryCode(QStringLiteral("5020101")));
    EXPECT_EQ(CutRightZeros(QStringLiteral("46409000000")), QStringLiteral("46409"));
    EXPECT_EQ(CutRightZeros(QStringLiteral("0")), QString());
    EXPECT_TRUE(IsWholeCountry(QStringLiteral("0")));
    EXPECT_TRUE(IsWholeCountry(QString()));
}
