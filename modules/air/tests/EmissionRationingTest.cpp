// The rationing of a city's emissions, the running totals of the monthly statement and the small
// figures of the statements, headless.

#include "modules/air/core/DynamicRationing.h"
#include "modules/air/core/MonthlyStatement.h"
#include "modules/air/core/StatementFigures.h"

#include <gtest/gtest.h>

namespace {

TRationPoint Point(double ci, std::vector<TRationContribution> contributions)
{
    return {QVariant(), ci, std::move(contributions)};
}

TEST(DynamicRationingTest, LargestContributionIsCutToTheLevelOfTheSecondSplit)
{
    TDynamicRationing rationing(2);
    const std::vector<TRationContribution> contributions{{"A", 1, 1.5, {}}, {"B", 2, 0.8, {}}, {"C", 3, 0.3, {}}};
    const auto first = rationing.Split(contributions, 2.0 / 3);
    EXPECT_EQ(first.count, 2);
    EXPECT_DOUBLE_EQ(first.small, 0.3);
    EXPECT_DOUBLE_EQ(first.level, 0.85);
    const auto second = rationing.Split(contributions, first.level);
    EXPECT_EQ(second.count, 1);
    EXPECT_DOUBLE_EQ(second.level, 0.9);

    TRationPoint point = Point(2.6, contributions);
    point.contributions[1].qp = 0.5;   // a cut of an earlier rationing goes
    EXPECT_DOUBLE_EQ(rationing.RationPoint(point), 0.9);
    ASSERT_TRUE(point.contributions[0].qp);
    EXPECT_DOUBLE_EQ(*point.contributions[0].qp, 0.9);
    EXPECT_FALSE(point.contributions[1].qp);
    EXPECT_FALSE(point.contributions[2].qp);
    EXPECT_DOUBLE_EQ(rationing.Coefficient("A", 1).value_or(0), 0.6);
    EXPECT_FALSE(rationing.Coefficient("B", 2));
}

TEST(DynamicRationingTest, PointWithinTheConditionIsLeftAlone)
{
    TDynamicRationing rationing(2);
    TRationPoint point = Point(1.9, {{"A", 1, 1.2, 0.7}, {"B", 1, 0.7, {}}});
    EXPECT_DOUBLE_EQ(rationing.RationPoint(point), 0);
    EXPECT_DOUBLE_EQ(point.contributions[0].qp.value_or(0), 0.7);
    EXPECT_FALSE(rationing.Coefficient("A", 1));
    TRationPoint empty = Point(3, {{"A", 1, 0, {}}});
    EXPECT_DOUBLE_EQ(rationing.RationPoint(empty), 0);
}

TEST(DynamicRationingTest, CutSourceEntersTheNextPointWithItsCoefficient)
{
    std::vector<TRationPoint> points{Point(2.6, {{"A", 1, 1.5, {}}, {"B", 2, 0.8, {}}, {"C", 3, 0.3, {}}}),
                                     Point(2.2, {{"A", 1, 1.0, {}}, {"D", 1, 1.2, {}}})};
    TDynamicRationing rationing(2);
    rationing.RationPoint(points[0]);
    EXPECT_DOUBLE_EQ(rationing.Effective(points[1].contributions[0]), 0.6);
    rationing.Run(points);
    // The second pass gives every cut source QI x its coefficient at every point.
    EXPECT_DOUBLE_EQ(points[0].contributions[0].qp.value_or(0), 0.9);
    EXPECT_DOUBLE_EQ(points[1].contributions[0].qp.value_or(0), 1.0 * rationing.Coefficient("A", 1).value_or(0));
}

TEST(DynamicRationingTest, ConditionText)
{
    const std::pair<const char*, double> cases[] = {{"1", 1}, {"1.5", 1.5}, {"1,5", 1.5}, {"", 0}, {"abc", 0}, {" 2 ", 2}};
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(ParseRationCondition(QString::fromUtf8(text)), value) << text;
}

TEST(DynamicRationingTest, ResultsKeepTheSmallestPermittedEmission)
{
    EXPECT_DOUBLE_EQ(PermittedEmission(1.5, 0.9, 2).value_or(0), 1.2);
    EXPECT_DOUBLE_EQ(ReductionPercent(1.5, 0.9).value_or(0), 40);
    EXPECT_FALSE(PermittedEmission(1.5, std::nullopt, 2));
    EXPECT_FALSE(ReductionPercent(0, 0.5));

    std::vector<TRationResultRow> rows;
    KeepSmallestPermitted(rows, {"A", "Завод", 1, "Труба", "0303", 2, 20, 1.2, 0});
    KeepSmallestPermitted(rows, {"A", "Завод", 1, "Труба", "0303", 2, 20, 1.6, 0});
    KeepSmallestPermitted(rows, {"A", "Завод", 1, "Труба", "0303", 2, 20, 0.8, 0});
    KeepSmallestPermitted(rows, {"A", "Завод", 1, "Труба", "0304", 1, 5, 0.5, 0});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].mosp.value_or(0), 0.8);
    EXPECT_DOUBLE_EQ(rows[0].mogp, 20.0 / 2 * 0.8);
    EXPECT_DOUBLE_EQ(rows[1].mogp, 2.5);
}

TEST(MonthlyStatementTest, RunningTotalsFromTheStartOfTheYear)
{
    std::map<int, TMonthFigures> stored{{1, {10, 4}}, {3, {5, std::nullopt}}};
    std::vector<TMonthRow> table = BuildMonthTable(stored);
    ASSERT_EQ(table.size(), 12u);
    const double plans[] = {10, 10, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    for (int m = 0; m < 12; ++m)
        EXPECT_DOUBLE_EQ(table[m].sumPlan, plans[m]) << m + 1;
    EXPECT_DOUBLE_EQ(table[11].sumFact, 4);
    EXPECT_FALSE(table[1].plan);

    table[4].plan = 2;
    stored[5] = {2, std::nullopt};
    RecomputeRunningTotals(table, 5, stored);
    EXPECT_DOUBLE_EQ(table[3].sumPlan, 15);
    EXPECT_DOUBLE_EQ(table[4].sumPlan, 17);
    EXPECT_DOUBLE_EQ(table[11].sumPlan, 17);
    EXPECT_EQ(StatementMonthName(3).toStdString(), "Март");
    EXPECT_TRUE(StatementMonthName(13).isEmpty());
}

TEST(MonthlyStatementTest, SubdivisionTotalsForTheChosenMonth)
{
    const std::map<int, TMonthFigures> untilFebruary{{1, {3, 1}}, {2, {4, 2}}};
    const TSubdivisionTotals april = SubdivisionTotals(untilFebruary, 4);
    EXPECT_TRUE(april.printed);
    EXPECT_DOUBLE_EQ(april.sumPlan, 7);
    EXPECT_DOUBLE_EQ(april.sumFact, 3);
    EXPECT_FALSE(april.plan);
    EXPECT_FALSE(april.fact);
    const TSubdivisionTotals february = SubdivisionTotals(untilFebruary, 2);
    EXPECT_DOUBLE_EQ(february.plan.value_or(0), 4);
    EXPECT_FALSE(SubdivisionTotals({{1, {0, 0}}}, 3).printed);
    EXPECT_FALSE(SubdivisionTotals({}, 3).printed);
}

TEST(StatementFiguresTest, YearsTitlesAndMeasureFigures)
{
    const QStringList years = ReportingYears(2012);
    ASSERT_EQ(years.size(), 9);
    EXPECT_EQ(years.first().toStdString(), "2008");
    EXPECT_EQ(years.last().toStdString(), "2016");
    EXPECT_EQ(YearColumnTitle(2009, QStringLiteral("г/с")).toStdString(), "за 2009 г/с");
    EXPECT_EQ(SummaryYearItems().size(), 11);
    EXPECT_EQ(SummaryDataYear(QString(), 2014), 2014);
    EXPECT_EQ(SummaryDataYear(QStringLiteral("2008"), 2014), 2008);

    EXPECT_DOUBLE_EQ(MeasureReduction(12.5, 10.25), 2.25);
    EXPECT_DOUBLE_EQ(MeasureReduction(12.5, std::nullopt), 12.5);
    EXPECT_FALSE(MeasureNorm(false, 1, 2));
    EXPECT_DOUBLE_EQ(MeasureNorm(true, std::nullopt, 2).value_or(0), 2);
    // The first addend is held in single precision, the second is not.
    EXPECT_NEAR(MeasureNorm(true, 1234.567891, 0).value_or(0), 1234.56787109, 1e-9);
    EXPECT_NEAR(MeasureNorm(true, 0, 1234.567891).value_or(0), 1234.567891, 1e-9);
}

}   // namespace
