// The map layers of the pool and spill fires without their windows: the probability scale, the rings
// of the reference levels, the reach of a leaning flame, the flame shape's print templates and the
// result lines of the pool fire.
#include "modules/hazard/core/fire/PoolFireMethod.h"
#include "modules/hazard/core/fire/SpillFireMethods.h"

#include <gtest/gtest.h>

using namespace heldra;

TEST(PoolFireLayers, ProbabilityPanelsTakeTheirUpperBound)
{
    for (const auto& [percent, panel] : {std::pair{0.0, 0}, {0.01, 1}, {10.0, 1}, {10.01, 2}, {50.0, 5}, {90.0, 9}, {95.0, 10},
                                         {100.0, 10}})
        EXPECT_EQ(PoolProbabilityPanel(percent), panel) << percent;
}

TEST(PoolFireLayers, LevelsWithoutAColourKeepThePreviousRing)
{
    const TPoolLegendColours legend;
    const std::vector<double> levels{1.4, 4.2, 6.5, 7.0, 9.0, 10.5, 12.5, 12.9};
    EXPECT_EQ(PoolLevelRingColours(levels, 9),
              (std::vector<int>{legend.DP[1], 65535, 65535, legend.DP[9], legend.DP[9], 255, 255, 255}));
    // The legend cell of a level without a colour of its own is black.
    EXPECT_FALSE(PoolLevelRingColour(6.5, 9).has_value());
    EXPECT_FALSE(PoolLevelRingColour(9.0, 1072).has_value());
    EXPECT_FALSE(PoolLevelRingColour(12.9, 220).has_value());
    // The standard's code colours its six levels from the legend.
    EXPECT_EQ(PoolLevelRingColours({1.4, 4.2, 7.0, 10.5, 12.9, 17.0}, 28),
              (std::vector<int>{legend.DP[1], legend.DP[3], legend.DP[5], legend.DP[7], legend.DP[9], legend.DP[10]}));
    // A level before any coloured one draws black.
    EXPECT_EQ(PoolLevelRingColours({0.5, 1.4}, 1009), (std::vector<int>{0, legend.DP[1]}));
}

TEST(PoolFireLayers, LeaningFlamesReachAlongTheBearing)
{
    // The stored tilt is from the vertical; the drawing leans from the ground.
    EXPECT_EQ(FlameAngleToGround(0), 90);
    EXPECT_EQ(FlameAngleToGround(30), 60);
    EXPECT_EQ(TiltedZoneReach(10, 50, 90), 10);
    EXPECT_EQ(TiltedZoneReach(10, 50, 60), 25);
    EXPECT_EQ(TiltedZoneReach(10, 50, 0), 50);
    // Shorter than the width: twice the width.
    EXPECT_EQ(TiltedZoneReach(10, 15, 60), 20);
}

TEST(PoolFireLayers, FlameShapeTemplatesFollowTheEmitter)
{
    const std::tuple<int, int, int, int, const char*> cases[] = {
        {1, 0, 0, 0, "heldra_calcsto06.jdbr"}, {2, 0, 0, 0, "heldra_calcsto07.jdbr"}, {3, 1, 0, 0, "heldra_calcsto08.jdbr"},
        {3, 2, 0, 0, "heldra_calcsto09.jdbr"}, {3, 0, 0, 0, ""},                      {4, 0, 1, 0, "heldra_calcsto10.jdbr"},
        {4, 0, 3, 0, "heldra_calcsto12.jdbr"}, {5, 0, 0, 1, "heldra_calcsto13.jdbr"}, {5, 0, 0, 2, "heldra_calcsto14.jdbr"},
        {0, 1, 1, 1, ""}};
    for (const auto& [shape, rays, orientation, cone, name] : cases)
        EXPECT_EQ(FlameShapeTemplate(shape, rays, orientation, cone), QLatin1String(name)) << shape << rays << orientation << cone;
}

TEST(PoolFireLayers, ResultLinesByCode)
{
    const TPoolFireMethod method;
    TMethodRow row;
    row.Values = {{QStringLiteral("QE1"), 12.5}, {QStringLiteral("S2"), 20.0}, {QStringLiteral("G1"), 30.0}, {QStringLiteral("G2"), 1e-5}};
    row.MethodCode = 1023;
    const QList<TDescriptorLine> order = method.Descriptors(row);
    ASSERT_EQ(order.size(), 4);
    EXPECT_EQ(order[1].Name, QStringLiteral("Высота пламени"));
    EXPECT_EQ(order[3].Name, QStringLiteral("Пожарный риск"));
    EXPECT_EQ(order[3].Value, 1e-5);
    row.MethodCode = 72;
    const QList<TDescriptorLine> wind = method.Descriptors(row);
    ASSERT_EQ(wind.size(), 2);
    EXPECT_EQ(wind[1].Name, QStringLiteral("Длина пламени"));
    EXPECT_EQ(wind[1].Value, 20);
}
