/*
 * Calls the calculators' formulas directly, without a database or a window, so a failure points at
 * the arithmetic. One table covers the formulas that return a plain number. The tests after it
 * cover those that can refuse their input, which they report through an empty optional, a TooLarge
 * flag or an error code.
 */
#include "modules/hazard/core/calculators/PropertyFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace heldra;

// Each formula against a value worked out by hand, at the rounding the windows show.
TEST(CalculatorFormulas, GiveTheHandWorkedValues)
{
    // Methane shows how the first rows chain two formulas: beta is 1 + 4/4 = 2, and 100 / (1 +
    // 4.84 × 2) = 9.363 percent.
    const struct
    {
        const char* Name;
        // A callable, so that the formula runs inside the loop, where its failure is reported with
        // the row's name.
        std::function<double()> Value;
        double Expected;
        // Zero demands the exact number. It suits the whole-number heats and the Antoine case
        // whose 10^8.96 lies above the limit and comes back as 0.
        double Tolerance;
    } cases[] = {
        {"Cst methane", [] { return StoichiometricPercent(OxygenCoefficient({1, 4}, false)); }, 9.363, 5e-4},
        {"Cst propane", [] { return StoichiometricPercent(OxygenCoefficient({3, 8}, false)); }, 3.968, 5e-4},
        {"Cst one sulphur atom",
         [] {
             // A lone sulphur atom counts as one: 100 / (1 + 4.84) = 17.123.
             TStoichiometricAtoms sulphur;
             sulphur.S = 1;
             return StoichiometricPercent(OxygenCoefficient(sulphur, true));
         },
         17.123, 5e-4},
        {"halogens and oxygen lower beta", [] { return OxygenCoefficient({2, 5, 1, 1}, false); }, 2.5, 1e-12},
        {"phosphorus counts 10/4", [] { TStoichiometricAtoms p; p.P = 2; return OxygenCoefficient(p, true); }, 5, 1e-12},
        {"no atoms", [] { return StoichiometricPercent(OxygenCoefficient({}, true)); }, 100, 1e-12},
        {"Vm", [] { return MolarVolumeAt(101.33, 293, 101.33); }, 24.055, 5e-4},
        {"gas density", [] { return GasDensity(44, 20); }, 1.8289, 5e-5},
        {"gas density takes a whole temperature", [] { return GasDensity(44, 20.4); }, 1.8289, 5e-5},
        {"air density at 20", [] { return AirDensity(20); }, 1.2046, 5e-5},
        {"air density keeps the fraction", [] { return AirDensity(0); }, 1.293, 1e-12},
        {"Antoine", [] { return AntoinePressure(7, 1500, 230, 20); }, 10, 1e-9},
        {"Antoine above 200000", [] { return AntoinePressure(9, 10, 230, 20); }, 0, 0},
        {"Suchkov at zero", [] { return SuchkovPressure(0, 0); }, std::exp(6.908 + 0.0443 * 2.055) / 1047, 1e-12},
        {"heat of evaporation", [] { return HeatOfEvaporation(1000, 300, 0, 100); }, 24205277.1, 0.05},
        {"liquid mixture", [] { return LiquidMixtureCombustionHeat(800); }, 43623.2, 1e-6},
        {"Pmax", [] { return MaxExplosionPressure(101, 2400, 10, 300); }, 808, 1e-9},
        {"beta in J/kg", [] { return GasCombustionHeat(1, 0); }, 44000000, 0},
        {"beta in kJ/kg", [] { return GasCombustionHeat(1, 1); }, 44000, 0},
        {"beta in MJ/kg", [] { return GasCombustionHeat(1, 2); }, 44, 0},
        {"Clausius-Clapeyron at the boiling point", [] { return ClausiusClapeyronPressure(101.325, 400000, 78, 350, 350); }, 101.325, 1e-9},
        {"critical temperature, aliphatic", [] { return CriticalTemperatureC(1, 100); }, 265, 1e-9},
        {"critical temperature, aromatic", [] { return CriticalTemperatureC(2, 100); }, 308, 1e-9},
    };
    // The check is not fatal, so one wrong formula doesn't hide the rest of the table.
    for (const auto& c : cases)
        EXPECT_NEAR(c.Value(), c.Expected, c.Tolerance) << c.Name;
}

TEST(CalculatorFormulas, IndividualSubstanceNeedsAnElementBesidesOxygen)
{
    // The flags go by position: index 0 is carbon and index 9 oxygen.
    std::vector<bool> onlyCarbon(10, false);
    onlyCarbon[0] = true;
    EXPECT_NEAR(*IndividualCombustionHeat(12.01115, onlyCarbon), 19381.3, 0.05);   // oxygen always subtracted
    // A zero molar mass gives a result of 0, not a refusal.
    EXPECT_EQ(IndividualCombustionHeat(0, onlyCarbon), 0.0);
    std::vector<bool> onlyOxygen(10, false);
    onlyOxygen[9] = true;
    EXPECT_FALSE(IndividualCombustionHeat(12, onlyOxygen));
}

TEST(CalculatorFormulas, GasMixtureSharesMustAddUpToAHundred)
{
    // Weighted by share: 50000 × 0.5 + 46000 × 0.5 = 48000. A sum of 99.9 is already refused, and
    // so is an empty list.
    EXPECT_EQ(GasMixtureCombustionHeat({{50000, 50}, {46000, 50}}), 48000.0);
    EXPECT_FALSE(GasMixtureCombustionHeat({{50000, 50}, {46000, 49.9}}));
    EXPECT_FALSE(GasMixtureCombustionHeat({}));
    // Decimal shares whose sum is not exactly 100 in binary are still a whole mixture.
    EXPECT_TRUE(GasMixtureCombustionHeat({{1000, 33.3}, {1000, 33.3}, {1000, 33.4}}));
    EXPECT_TRUE(GasMixtureCombustionHeat({{1000, 0.1}, {1000, 0.2}, {1000, 99.7}}));
}

TEST(CalculatorFormulas, MillerUsesAGivenCoefficientAndRefusesWildResults)
{
    // A first argument of 0 asks for the coefficient to be computed; another value is used as
    // given.
    const TMillerPressure computed = MillerPressure(0, 7000, 400, 600, 350);
    EXPECT_NEAR(computed.K, MillerCoefficient(7000, 600, 350), 1e-12);
    const TMillerPressure given = MillerPressure(3, 7000, 400, 600, 350);
    EXPECT_EQ(given.K, 3);
    // LgP is the logarithm of the pressure in millimetres of mercury, and 0.133 converts it to
    // kPa.
    EXPECT_NEAR(given.P, std::pow(10.0, given.LgP) * 0.133, 1e-9);
    EXPECT_EQ(MillerPressure(0, 7000, 400, 0, 350).P, 0);   // no critical temperature
    // The huge coefficient would overflow the power of ten, so the result is flagged and P stays
    // 0.
    const TMillerPressure wild = MillerPressure(1e6, 0, 400, 600, 1e5);
    EXPECT_TRUE(wild.TooLarge);
    EXPECT_EQ(wild.P, 0);
    // With both inputs zero the temperature is reported first. The moles come up only once the
    // temperature is set.
    EXPECT_EQ(CheckMaxPressureInputs(0, 0), TPressureInputError::ZeroInitialTemperature);
    EXPECT_EQ(CheckMaxPressureInputs(300, 0), TPressureInputError::ZeroMoles);
}
