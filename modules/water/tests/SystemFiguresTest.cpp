// The figures of the water systems pages and the kind lists of the pickers.

#include "modules/water/core/SystemFigures.h"
#include "modules/water/core/SystemKinds.h"

#include <gtest/gtest.h>

using namespace hydrouse;

namespace {

TEST(SystemFigures, LeaksFollowTheWorkingDays)
{
    TLeaks leaks;
    EnterWorkingDays(leaks, 300);
    EnterDailyLeaks(leaks, 10);
    EXPECT_DOUBLE_EQ(leaks.Ufg, 3);
    EnterYearlyLeaks(leaks, 6);
    EXPECT_DOUBLE_EQ(leaks.Ufs, 20);
    TLeaks idle;   // no working days: the daily leaks stay
    idle.Ufs = 4;
    EnterYearlyLeaks(idle, 6);
    EXPECT_DOUBLE_EQ(idle.Ufs, 4);
    EXPECT_DOUBLE_EQ(idle.Ufg, 6);
}

TEST(SystemFigures, PercentagesAndVolumes)
{
    EXPECT_DOUBLE_EQ(PercentOf(0, 12), 0);
    EXPECT_DOUBLE_EQ(PercentOf(200, 50), 25);
    EXPECT_DOUBLE_EQ(YearlyFromDaily(10, 365), 3.65);
    EXPECT_DOUBLE_EQ(*DailyFromYearly(3.65, 365), 10);
    EXPECT_FALSE(DailyFromYearly(3.65, 0).has_value());

    const TRepeatedUseLosses none = RepeatedUseLosses({100, 36.5, 90, 32, 100, 36.5, 90, 32});
    EXPECT_DOUBLE_EQ(none.P1, 0);
    EXPECT_DOUBLE_EQ(none.P5, 0);
    const TRepeatedUseLosses some = RepeatedUseLosses({200, 73, 0, 0, 150, 50, 0, 0});
    EXPECT_DOUBLE_EQ(some.P1, 50);
    EXPECT_DOUBLE_EQ(some.P3, 23);
    EXPECT_DOUBLE_EQ(some.P5, 25);
    EXPECT_DOUBLE_EQ(some.P6, 0);
}

TEST(SystemFigures, LossSumsByTheIndicatorRule)
{
    QList<TLossRow> rows{{1, 99, 99}, {10, 1, 1}, {11, 5, 1.5}, {21, 7, 2}, {22, 3, 1}, {2, 50, 50}};
    TLossSums sums = SumLosses(rows);
    EXPECT_DOUBLE_EQ(sums.ActualDaily, 12);
    EXPECT_DOUBLE_EQ(sums.ActualYearly, 3.5);
    EXPECT_DOUBLE_EQ(sums.PermittedDaily, 3);
    rows[3].Vals.reset();
    EXPECT_DOUBLE_EQ(SumLosses(rows).ActualDaily, 5);
    EXPECT_EQ(LossRowKind(30), 0);
    EXPECT_EQ(LossRowKind(2), 0);
}

TEST(SystemKinds, ListsAndSelectorTexts)
{
    EXPECT_EQ(KindListCodes(QStringLiteral("3, 1,x,2,9,-1,4,5")), (QList<int>{3, 1, 2, 4, 5}));
    EXPECT_EQ(KindListText({0, 1, 2}), QStringLiteral("0,1,2"));
    EXPECT_EQ(KindOfSelectorText(QStringLiteral("Все")), -1);
    EXPECT_EQ(KindOfSelectorText(SystemKindName(1).Long), 1);
    EXPECT_EQ(KindOfSelectorText(QStringLiteral("ЛОУ")), 3);
    EXPECT_EQ(KindOfSelectorText(SystemKindName(5).Long), 5);
    EXPECT_EQ(KindOfSelectorText(SystemKindName(7).Long), 5);
    const QStringList shortNames{SystemKindName(0).Short, SystemKindName(1).Short};
    EXPECT_EQ(KindOfSystemName(QStringLiteral("ВС 1"), shortNames), 1);
    EXPECT_EQ(KindOfSystemName(QStringLiteral("Сист 1"), shortNames), -1);   // a Cyrillic С
}

}   // namespace
