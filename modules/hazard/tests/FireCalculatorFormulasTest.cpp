// The formulas of the fire calculators: emissive power, exposure time, emissivity and the burning
// rates, with the zero denominators that refuse a result.
#include "modules/hazard/core/fire/BurningRateKinds.h"
#include "modules/hazard/core/fire/FireCalculatorFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace heldra;

// Checks the free functions behind the fire calculators against figures worked by hand or by the
// same formula written out. Functions that can meet a zero denominator return an optional: the
// tests dereference it for good input and expect it empty for refused input, which keeps a refusal
// apart from a true result of 0. The standard's calculation is followed in its order, from
// viscosity, Galileo number and regime to the dimensionless rate and then the burning rate. The
// last test covers the choice of report template and help topic by method code.
TEST(HeldraFireCalculatorFormulas, EmissivePowerExposureAndEmissivity)
{
    EXPECT_NEAR(*OilProductEmissivePower(10), 56.14, 0.005);
    EXPECT_FALSE(OilProductEmissivePower(0));
    // The document's base 2.7182818 shows against e in the 8th digit.
    EXPECT_NE(*OilProductEmissivePower(10), 140 * std::exp(-1.2) + 20 * (1 - std::exp(-1.2)));

    // 0.4 · 0.06 · 43000 / (1 + 4 · 20 / 10) = 1032 / 9 = 114.67.
    EXPECT_NEAR(*OneComponentEmissivePower(0.06, 43000, 20, 10), 114.67, 0.005);
    EXPECT_FALSE(OneComponentEmissivePower(0.06, 43000, 20, 0));
    EXPECT_FALSE(OneComponentEmissivePower(0.06, 43000, -2.5, 10));   // 1 + 4·L/d = 0

    EXPECT_NEAR(FireballExposureTime(1000), 7.46, 0.005);
    // 5 + 30 / 5 = 11; the middle argument is the divisor, hence the refusal when it is 0.
    EXPECT_DOUBLE_EQ(*PoolFireExposureTime(30, 5, 5), 11);
    EXPECT_FALSE(PoolFireExposureTime(30, 0, 5));

    EXPECT_NEAR(EmissivityCoefficient(100), 0.3133, 5e-5);
    EXPECT_DOUBLE_EQ(EmissivityCoefficient(0), 0.32);
    // The text form accepts a decimal comma, and text that is not a number counts as 0, which
    // gives 0.32.
    EXPECT_NEAR(EmissivityCoefficientOfText(QStringLiteral("100,000")), 0.3133, 5e-5);
    for (const char* text : {"", "abc", "12a"})
        EXPECT_DOUBLE_EQ(EmissivityCoefficientOfText(QString::fromLatin1(text)), 0.32) << text;
}

TEST(HeldraFireCalculatorFormulas, BurningRatesAndTheirZeroDenominators)
{
    // 0.001·H / (Cp·(Tb − Ta) + L); Tb = Ta leaves H / L.
    EXPECT_NEAR(*OneComponentBurningRate(43000, 300, 2, 400, 300), 0.086, 1e-12);
    EXPECT_DOUBLE_EQ(*OneComponentBurningRate(0, 300, 2, 400, 300), 0);
    EXPECT_NEAR(*OneComponentBurningRate(43000, 300, 2, 300, 300), 43000.0 / 300 / 1000, 1e-12);
    // 2 · (200 − 300) + 200 = 0, so a boiling point below the ambient temperature can cancel the
    // heat of vaporisation.
    EXPECT_FALSE(OneComponentBurningRate(43000, 200, 2, 200, 300));

    EXPECT_NEAR(*EmpiricalBurningRate(750, 44e6, 0.3e6), 1.25e-6 * 750 * 44e6 / 0.3e6, 1e-12);
    EXPECT_NEAR(*EmpiricalBurningRate(-750, 44e6, 0.3e6), -1.25e-6 * 750 * 44e6 / 0.3e6, 1e-12);   // not refused
    EXPECT_FALSE(EmpiricalBurningRate(750, 44e6, 0));

    EXPECT_NEAR(*HydrocarbonBurningRate(750, 44, 0.002, 300, 300, 0.3), 1.25e-6 * 750 * 44 / 0.3, 1e-12);
    // The temperatures come ambient first, then boiling, the reverse of OneComponentBurningRate;
    // swapping them would change the sign of the heating term.
    EXPECT_NEAR(*HydrocarbonBurningRate(750, 44, 0.002, 293, 373, 0.3), 1.25e-6 * 750 * 44 / (80 * 0.002 + 0.3), 1e-12);
    // 0.01 · (300 − 330) + 0.3 = 0.
    EXPECT_FALSE(HydrocarbonBurningRate(750, 44, 0.01, 330, 300, 0.3));

    // The same inputs gave 114.67 in the one-component formula; this one is 1000 times larger.
    EXPECT_NEAR(*SpillFireEmissivePower(0.4, 43000, 0.06, 20, 10), 1000 * 0.4 * 43000 * 0.06 / 9, 1e-9);
    // A zero burning rate is a valid input with the result 0, unlike a zero diameter.
    EXPECT_DOUBLE_EQ(*SpillFireEmissivePower(0.4, 43000, 0, 20, 10), 0);
    EXPECT_FALSE(SpillFireEmissivePower(0.4, 43000, 0.06, -2.5, 10));
    EXPECT_FALSE(SpillFireEmissivePower(0.4, 43000, 0.06, 20, 0));
    EXPECT_DOUBLE_EQ(RadiatedShares[1].Value, 0.40);
}

TEST(HeldraFireCalculatorFormulas, GostStepsRegimesAndVariants)
{
    EXPECT_NEAR(VapourKinematicViscosity(400, 0.1), 0.0847, 5e-5);
    EXPECT_DOUBLE_EQ(GalileoNumber(10, 1e-3), 9.81 * 1000 / 1e-6);
    // The diameter of a circle of that area: √(4 · 78.54 / π) = 10.
    EXPECT_NEAR(*CharacteristicSize(78.54), 10, 1e-4);
    EXPECT_FALSE(CharacteristicSize(-1));
    EXPECT_DOUBLE_EQ(OxygenRatio(0.016, 12.5, 0.114, 1), 0.016 * 12.5 / 0.114);

    // The limits belong to the upper regime, so 3e6 is already transitional while 2.999e6 is
    // laminar. Exactly 0 means not calculated, but a negative number counts as laminar.
    const struct { double Ga; TBurningRegime Regime; } regimes[] = {
        {0, TBurningRegime::NotCalculated},   {-5, TBurningRegime::Laminar},
        {2.999e6, TBurningRegime::Laminar},   {3e6, TBurningRegime::Transitional},
        {4.8e8, TBurningRegime::UpperTransitional}, {3e12, TBurningRegime::Turbulent},
    };
    for (const auto& c : regimes)
        EXPECT_EQ(BurningRegimeOf(c.Ga), c.Regime) << c.Ga;

    TGostInputs in;
    in.OxygenMass = 0.032;
    in.OxygenCoefficient = 12.5;
    in.MolecularMass = 0.114;
    in.LiquidCoefficient = 1;
    in.HeatOfCombustion = 44000;
    in.OxygenRatio = OxygenRatio(0.032, 12.5, 0.114, 1);
    in.ProductHeatCapacity = 1;
    in.BoilingK = 399;
    in.AmbientK = 293;
    in.HeatOfVaporisation = 300;
    in.LiquidHeatCapacity = 2.2;
    const double s = 0.032 * 0.032 * 12.5 / (0.114 * 0.114);
    const double a = 0.57 + 0.773 * s;
    // Here 106 is 399 − 293. With a ratio of 3.509 this gives (2909.3 − 106) / 533.2, about 5.26.
    const double b = (0.232 * 44000 / in.OxygenRatio - 106) / (2.2 * 106 + 300);
    const struct { double Ga, M; } rates[] = {
        {0, 0}, {1e6, 10.87 * a * b}, {3e6, a * b * std::pow(3e6, 0.16)},
        {4.8e8, 1.67e-3 * a * b * std::pow(4.8e8, 0.48)}, {3e12, 0.114 * a * b * std::cbrt(3e12)},
    };
    for (const auto& c : rates) {
        in.Galileo = c.Ga;
        const auto rate = GostDimensionlessRate(in);
        ASSERT_TRUE(rate);
        EXPECT_NEAR(rate->S, s, 1e-12);
        EXPECT_NEAR(rate->A, a, 1e-12);
        EXPECT_NEAR(rate->B, b, 1e-12);
        // The tolerance grows with the expected value, as the rates span several orders of
        // magnitude.
        EXPECT_NEAR(rate->M, c.M, 1e-9 * std::max(1.0, c.M)) << c.Ga;
    }
    TGostInputs noEvaporation = in;
    noEvaporation.HeatOfVaporisation = -2.2 * 106;   // ce·(Tк − To) + H = 0
    EXPECT_FALSE(GostDimensionlessRate(noEvaporation));
    TGostInputs noLiquid = in;
    // The oxygen ratio stays at its earlier non-zero value, so the refusal comes from the liquid
    // coefficient itself.
    noLiquid.LiquidCoefficient = 0;
    EXPECT_FALSE(GostDimensionlessRate(noLiquid));

    // The first argument picks the variant, and inputs a variant does not use may be 0: 1 takes
    // the dynamic viscosity, 2 the density and kinematic viscosity, 3 the molecular mass and
    // boiling temperature.
    EXPECT_DOUBLE_EQ(*GostBurningRate(1, 2, 1e-5, 0, 0, 10, 0, 0), 2 * 1e-5 / 10);
    EXPECT_DOUBLE_EQ(*GostBurningRate(2, 2, 0, 3.5, 0.0847, 10, 0, 0), 2 * 3.5 * 0.0847 / 10);
    EXPECT_DOUBLE_EQ(*GostBurningRate(3, 2, 0, 0, 0, 10, 0.1, 400), 11.795 * 2 * 0.1 / (10 * 400));
    EXPECT_FALSE(GostBurningRate(3, 2, 0, 0, 0, 10, 0.1, 0));
    EXPECT_FALSE(GostBurningRate(1, 2, 1e-5, 0, 0, 0, 0, 0));
    // There is no variant 4, so the result is empty even with usable inputs.
    EXPECT_FALSE(GostBurningRate(4, 2, 1e-5, 0, 0, 10, 0, 0));
}

TEST(HeldraFireCalculatorFormulas, TemplatesAndHelpTopicsFollowTheMethodCode)
{
    EXPECT_EQ(BurningRateTemplate(TBurningRateKind::OneComponent, 75, 0), QStringLiteral("heldra_m01.jdbr"));
    EXPECT_EQ(BurningRateTemplate(TBurningRateKind::OneComponent, 1195, 0), QStringLiteral("heldra_m06.jdbr"));
    EXPECT_EQ(BurningRateTemplate(TBurningRateKind::Gost, 1170, 1), QStringLiteral("heldra_m01.jdbr"));
    EXPECT_EQ(BurningRateTemplate(TBurningRateKind::Hydrocarbon, 1174, 0), QStringLiteral("heldra_m04.jdbr"));
    // For code 1174 the last argument switches between two templates; for code 1170 above, the
    // argument 1 still gives the first template.
    EXPECT_EQ(BurningRateTemplate(TBurningRateKind::Hydrocarbon, 1174, 1), QStringLiteral("heldra_m05.jdbr"));
    EXPECT_EQ(BurningRateTemplate(TBurningRateKind::StableHydrocarbon, 1215, 0), QStringLiteral("heldra_m07.jdbr"));
    // A kind and code that do not belong together give an empty name.
    EXPECT_TRUE(BurningRateTemplate(TBurningRateKind::StableHydrocarbon, 75, 0).isEmpty());
    EXPECT_EQ(BurningRateHelpTopic(TBurningRateKind::OneComponent, 195), QStringLiteral("pr139.htm#p10"));
    EXPECT_EQ(BurningRateHelpTopic(TBurningRateKind::OneComponent, 1075), QStringLiteral("p649.htm#b006"));
}
