/*
 * Checks the formulas for an opening in a pipe wall: area by shape, equivalent diameter, outflow
 * velocity, Reynolds number and discharge coefficient, with the field rules and captions for each
 * shape. These are plain functions of their arguments, so the tests need no set-up.
 */
#include "modules/pipes/core/HoleKernels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pipes;

TEST(HoleKernels, AreasByShape)
{
    // Unused sizes must not matter: the circle ignores both nines, as 0.785 * 0.1 * 0.1 = 0.00785.
    // Shape 4 gives (1 + 3) / 2 * 2 = 4. The kinds 8 and -1 are no shapes and give 0.
    const struct
    {
        int kind;
        double a, b, c, area;
    } cases[] = {
        {0, 0.1, 9, 9, 0.00785}, {0, 1, 0, 0, 0.785},     {1, 2, 1, 0, 1.57},  {2, 2, 3, 0, 3},
        {3, 2, 3, 0, 6},         {4, 1, 3, 2, 4},         {5, 2, 3, 0, 6},     {6, 2, 3, 0, 3},
        {7, 2, 1, 4, 3.5},       {8, 1, 1, 1, 0},         {-1, 1, 1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(HoleArea(c.kind, c.a, c.b, c.c), c.area, 1e-12) << c.kind;
    EXPECT_THROW(HoleArea(OvalShape, 2, 0, 4), EHoleAreaError);
    // A circle returns its own diameter; other shapes go through the area, sqrt(4 * (pi / 4) / pi)
    // = 1.
    EXPECT_DOUBLE_EQ(EquivalentDiameter(0, 0.1, 0.00785), 0.1);
    EXPECT_NEAR(EquivalentDiameter(3, 0, M_PI / 4), 1, 1e-12);
}

TEST(HoleKernels, DischargeCoefficientByReynoldsRange)
{
    // The pairs 24.9 and 25, 300000 and 300001 fix which side a limit belongs to: 24.9 / 48 is
    // about 0.52, but 25 / 36.5 about 0.68.
    const struct
    {
        double re, mu;
    } cases[] = {
        {0, 0},
        {24.9, 24.9 / 48},
        {25, 25 / 36.5},
        {400, 0.592 + 0.27 / std::pow(400.0, 1.0 / 6)},
        {10000, 0.592 + 5.5 / 100},
        {300000, 0.592 + 5.5 / std::sqrt(300000.0)},
        {300001, 0.595},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DischargeCoefficient(c.re), c.mu) << c.re;
    // water at 0.2 MPa leaves at 20 m/s
    EXPECT_DOUBLE_EQ(OutflowVelocity(0.2, 1), 20);
    // A zero density, like a zero viscosity below, gives 0 instead of a division by zero.
    EXPECT_EQ(OutflowVelocity(0.2, 0), 0);
    EXPECT_DOUBLE_EQ(ReynoldsNumber(20, 0.1, 1e-6), 2e6);
    EXPECT_EQ(ReynoldsNumber(20, 0.1, 0), 0);
}

TEST(HoleKernels, ShapeRulesAndCaptions)
{
    EXPECT_FALSE(HoleShapeOf(0).ShowsB);
    EXPECT_TRUE(HoleShapeOf(4).ShowsC);
    EXPECT_TRUE(HoleShapeOf(7).ShowsC);
    EXPECT_FALSE(HoleShapeOf(3).ShowsC);
    EXPECT_EQ(HoleShapeOf(7).LabelC, QStringLiteral("L, м:"));
    EXPECT_EQ(HoleShapeOf(9).LabelA, QStringLiteral("a, м:"));
    // The symbol on the left depends on the window, and trailing spaces are part of the expected
    // text.
    EXPECT_EQ(HoleAreaFormula(0, EHoleFormula::SpillWindow), QStringLiteral("\\omega =0,785 \\bullet D^2"));
    EXPECT_EQ(HoleAreaFormula(0, EHoleFormula::AccidentWindow), QStringLiteral("S_o =0,785 \\bullet D^2 "));
    EXPECT_EQ(HoleAreaFormula(1, EHoleFormula::AccidentWindow), QStringLiteral("S_o =0,785 \\bullet D \\bullet d"));
    EXPECT_EQ(HoleAreaFormula(6, EHoleFormula::AreaWindow), QStringLiteral("S _эф =0,5 \\bullet c \\bullet d "));
    EXPECT_EQ(HoleAreaFormula(8, EHoleFormula::AreaWindow), QStringLiteral("Форма \\ разрыва \\ не \\ определена "));
    EXPECT_EQ(HoleAreaFormula(-1, EHoleFormula::SpillWindow), QStringLiteral("Форма разрыва не определена"));
}
