#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/KindFilter.h"
#include "modules/hazard/core/TaskString.h"

#include "platform/text/Exception.h"

#include <gtest/gtest.h>

using namespace heldra;

TEST(HeldraRoutines, NumbersAndDistances)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(InterpolateLinear(5, 4, 4, 9, 7)), 7);
    EXPECT_DOUBLE_EQ(static_cast<double>(InterpolateLinear(5, 6, 4, 3, 1)), 2);
    EXPECT_FALSE(IsNumberInWorkingRange(0));
    EXPECT_FALSE(IsNumberInWorkingRange(1e11));
    EXPECT_TRUE(IsNumberInWorkingRange(-3));
    EXPECT_EQ(NanToZero(std::nan("")), 0);
    EXPECT_DOUBLE_EQ(PointDistance(0, 0, 3, 4), 5);
}

TEST(HeldraTaskString, ItemsOfTheTask)
{
    const THeldraTask task = ParseTaskString(QStringLiteral("p5;1;1;'7,8';123;x"));
    EXPECT_EQ(task.TaskNumber, 5);
    EXPECT_TRUE(task.ProjectMode);
    EXPECT_TRUE(task.TaskFlag);
    EXPECT_EQ(task.ObjectText, QStringLiteral("7,8"));
    EXPECT_EQ(task.ListText, QStringLiteral("123"));   // the last item counts without a closing ";"
    EXPECT_EQ(task.Number, -1);
    EXPECT_EQ(task.RiskMode, 0);
    EXPECT_THROW(ParseTaskString(QStringLiteral("x;1")), EConvertError);
    EXPECT_EQ(SiblingTaskString(2000, 1, true, QStringLiteral("5"), QStringLiteral("0"), 2900), QStringLiteral("2000;1;1;5;0;2900"));
}

TEST(HeldraState, ParametersByNameInAnyCase)
{
    SetParamValue(QStringLiteral("a"), QStringLiteral("1"));
    SetParamValue(QStringLiteral("A"), QStringLiteral("2"));
    EXPECT_EQ(*Heldra.Params, QStringList{QStringLiteral("A=2")});
    EXPECT_EQ(GetParamValue(QStringLiteral("a")), QStringLiteral("2"));
    EXPECT_TRUE(GetParamValue(QStringLiteral("b")).isEmpty());
    Heldra.Params.reset();
}

TEST(HeldraKindFilter, ShownAsTextBoundAsValues)
{
    TKindFilter filter;
    TKindCondition condition;
    EXPECT_FALSE(KindConditionOf(QStringLiteral("0"), condition));
    ASSERT_TRUE(KindConditionOf(QStringLiteral("1,5"), condition));
    filter.Add(condition);
    EXPECT_EQ(filter.DisplayTexts(), QStringList{QStringLiteral("(KIND=1) or  (KIND=5)")});
    QVariantList params;
    EXPECT_EQ(filter.SqlCondition(params), QStringLiteral("(KIND in (?,?))"));
    EXPECT_EQ(params, (QVariantList{1, 5}));
}
