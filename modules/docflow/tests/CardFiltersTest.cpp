// The card's filter lists: one condition per column, codes bound.

#include "modules/docflow/core/CardFilters.h"

#include <gtest/gtest.h>

namespace paperflow {
namespace {

TEST(CardFiltersTest, ASecondChoiceOnTheSameColumnReplacesTheFirst)
{
    TFilterList cases;
    cases.Set(TCardFilter::Person, QStringLiteral("1"));
    cases.Set(TCardFilter::CaseAction, QStringLiteral("7"));
    cases.Set(TCardFilter::Person, QStringLiteral("2' or 1=1"));
    TCardStatement statement;
    cases.AddTo(statement);
    EXPECT_EQ(statement.Sql, QStringLiteral("\n and PERSON_CODE = :F_PERSON_CODE\n and JOB_CODE = :F_JOB_CODE"));
    EXPECT_EQ(statement.Params, (QVariantList{QStringLiteral("2' or 1=1"), QStringLiteral("7")}));
    cases.Clear();
    EXPECT_TRUE(cases.IsEmpty());
}

TEST(CardFiltersTest, FiltersKnowTheirListAndColumn)
{
    EXPECT_TRUE(FiltersCases(TCardFilter::Person));
    EXPECT_TRUE(FiltersCases(TCardFilter::CaseAction));
    EXPECT_FALSE(FiltersCases(TCardFilter::Status));
    EXPECT_EQ(FilterColumn(TCardFilter::Status), QStringLiteral("WORK_MARK"));
    EXPECT_EQ(FilterColumn(TCardFilter::MaterialAction), QStringLiteral("WORK_CODE"));
}

}   // namespace
}   // namespace paperflow
