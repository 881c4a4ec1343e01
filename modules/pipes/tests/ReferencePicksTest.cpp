// The damage assessment's reference pickers' rules: moisture blocks, recovery coefficients and map
// zones, emission classes.

#include "modules/pipes/core/ReferencePicks.h"

#include <gtest/gtest.h>

using namespace pipes;

TEST(ReferencePicks, MoistureBlocks)
{
    EXPECT_EQ(MoistureBlockCondition(MoistureEntry(12.5)), QStringLiteral("where (ID>=100) and (ID<150)"));
    EXPECT_EQ(MoistureBlockCondition(MoistureEntry(80)), QStringLiteral("where (ID>=800)"));
    EXPECT_EQ(MoistureBlockCondition(MoistureEntry(0)), QStringLiteral("where ID<50"));
    EXPECT_EQ(MoistureBlockCondition(MoistureEntry(4.9)), QStringLiteral("where ID<50"));
    EXPECT_EQ(MoistureEntry(79.9), 15);
    EXPECT_EQ(LandCostZoneNames().value(4), QStringLiteral("V зона"));
    EXPECT_TRUE(LandCostZoneRegions(5).startsWith(QStringLiteral("Республика Калмыкия")));
}

TEST(ReferencePicks, RecoveryCoefficientsAndMapZones)
{
    const struct
    {
        double years, coefficient;
    } periods[] = {{0.5, 0.9}, {1, 1.7}, {2.5, 2.5}, {7.5, 5.6}, {10, 5.6}, {11, 7.0}, {12, 7.0},
                   {20, 8.2},  {25, 8.9}, {30, 9.3}, {31, 10.0}, {37, 10.0}};
    for (const auto& p : periods)
        EXPECT_DOUBLE_EQ(RecoveryCoefficient(p.years), p.coefficient) << p.years;
    // 4Б: zone 4 of the soil periods ("20,0"), column Б of the water ones ("10")
    EXPECT_EQ(RecoveryPeriods(0).Periods.value(RecoveryColumnOfTag(42, 6)), QStringLiteral("20,0"));
    EXPECT_EQ(RecoveryPeriods(1).Periods.value(RecoveryColumnOfTag(42, 4)), QStringLiteral("10"));
    EXPECT_TRUE(RecoveryPeriods(2).Periods.isEmpty());
}

TEST(ReferencePicks, EmissionClasses)
{
    EXPECT_EQ(EmissionDensityEntry(0.86), 1);
    EXPECT_EQ(EmissionDensityEntry(0), 0);
    EXPECT_EQ(EmissionDensityEntry(0.8505), -1);
    EXPECT_EQ(EmissionDensityEntry(0.9), 2);
    const struct
    {
        double t;
        int entry;
    } temperatures[] = {{-3, 0}, {10, 0}, {12, 1}, {15, 1}, {20.5, 3}, {30, 4}, {30.5, 5}};
    for (const auto& t : temperatures)
        EXPECT_EQ(EmissionTemperatureEntry(t.t), t.entry) << t.t;
}

TEST(ReferencePicks, LaboratoryClassifiersByEnvironment)
{
    TClassifierPick pick;
    ASSERT_TRUE(LaboratoryUnitPick(1, QStringLiteral("7"), pick));
    EXPECT_EQ(pick.Classifier + QLatin1Char('/') + pick.Start, QStringLiteral("kleiw/201"));
    ASSERT_TRUE(LaboratoryUnitPick(2, QStringLiteral("7"), pick));
    EXPECT_EQ(pick.Classifier + QLatin1Char('/') + pick.Start, QStringLiteral("kleiot/7"));
    ASSERT_TRUE(LaboratoryPollutantPick(0, pick));
    EXPECT_EQ(pick.Classifier, QStringLiteral("klzf"));
    EXPECT_EQ(pick.Flag1, 1);
    ASSERT_TRUE(LaboratoryPollutantPick(2, pick));
    EXPECT_EQ(pick.Classifier, QStringLiteral("klzav"));
    EXPECT_FALSE(LaboratoryPollutantPick(3, pick));
}

TEST(ReferencePicks, WaterNormKeyIsTheTextBeforeTheFirstSemicolon)
{
    EXPECT_EQ(WaterNormKey(QStringLiteral("48;Нефть;2026")), QStringLiteral("48"));
    EXPECT_TRUE(WaterNormKey(QStringLiteral("48")).isEmpty());
    EXPECT_TRUE(WaterNormKey(QString()).isEmpty());
}
