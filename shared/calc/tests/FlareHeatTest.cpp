#include "shared/calc/FlareHeat.h"

#include <gtest/gtest.h>

TEST(FlareHeat, MethaneHasOneCarbonAndFourHydrogenAtoms)
{
    // CH4: 74.87 % carbon, 25.13 % hydrogen by mass, 16.043 kg/kmol
    const TFlareElements atoms = FlareAtomCounts({74.87, 25.13, 0, 0, 0}, 16.043);
    EXPECT_NEAR(atoms.C, 1, 0.001);
    EXPECT_NEAR(atoms.H, 4, 0.001);
    EXPECT_EQ(atoms.S, 0);
}

TEST(FlareHeat, TemperatureLiesBetweenTheRowsAroundTheHeat)
{
    // one kilogram of CO2 alone: heat = capacity × (t - 293)
    const TFlareHeatTable table = FlareHeatContents({1, 0, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(table[0][FlareCO2], 0.263 * (1100 - 293));
    EXPECT_DOUBLE_EQ(table[3][FlareProductCount], 0.297 * (2300 - 293));
    const double between = (table[1][FlareProductCount] + table[2][FlareProductCount]) / 2;
    EXPECT_DOUBLE_EQ(*FlareProductTemperature(table, between), 1700);
    EXPECT_LT(*FlareProductTemperature(table, 0), 1100);      // below the table: the first two rows
    EXPECT_GT(*FlareProductTemperature(table, 1e6), 2300);    // above it: the last two
    EXPECT_FALSE(FlareProductTemperature(FlareHeatContents({}), 10).has_value());
}
