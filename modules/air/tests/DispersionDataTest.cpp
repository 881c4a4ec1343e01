// The rules of the dispersion data: the permissible concentration of a pollutant and the two forms
// of its background.

#include "modules/air/core/DispersionRules.h"

#include <gtest/gtest.h>

namespace {

TEST(DispersionRulesTest, PermissibleConcentrationFallsBackByLevel)
{
    EXPECT_DOUBLE_EQ(PermissibleConcentration(0.5, 0.05, 0.01), 0.5);
    EXPECT_DOUBLE_EQ(PermissibleConcentration(0.0, 0.05, 0.01), 0.05);
    EXPECT_DOUBLE_EQ(PermissibleConcentration(QVariant(), 0.0, 0.01), 0.01);
    EXPECT_DOUBLE_EQ(PermissibleConcentration(QVariant(), QVariant(), QVariant()), 0.0);
}

TEST(DispersionRulesTest, BackgroundFormsFollowEachOtherOnlyWithAPermissibleConcentration)
{
    EXPECT_DOUBLE_EQ(*ShareOfPermissible(0.25, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(*ConcentrationOfShare(2, 0.5), 1);
    EXPECT_FALSE(ShareOfPermissible(0.25, 0).has_value());
    EXPECT_FALSE(ConcentrationOfShare(2, 0).has_value());
}

}   // namespace
