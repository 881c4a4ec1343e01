// The formulas of the air-emission methods and their calculators, by the figures of worked examples.
#include "modules/hazard/core/airemission/EmissionFormulas.h"
#include "modules/hazard/core/airemission/LeakSpillMethod.h"

#include "RowFixture.h"

#include <gtest/gtest.h>

using namespace heldra;

// One method serves both places, and the unit of Emission changes with the row: kg/s in the first
// case, kg/h in the second. GramsPerSecond and TonnesPerYear keep their units, so they are the
// ones to compare between cases.
TEST(AirEmissionFormulas, LeaksAndSpillsIndoorsAndOutdoors)
{
    const TLeakSpillMethod method;
    const auto pollutant = Row({{"P", 100}, {"M", 78}, {"K1", 1}});

    // Here Z1 and Z2 multiply to the working hours of a year: 8 · 250 = 2000. At 0.822 g/s that is
    // 0.822 · 3600 · 2000 / 1e6, about 5.92 t.
    const TPollutantEmission indoors =
        method.Compute(Row({{"CL01", 1}, {"CL04", 1}, {"SF", 2}, {"V", 3.5}, {"Z1", 8}, {"Z2", 250}}), pollutant);
    EXPECT_NEAR(double(indoors.Emission), 8.22e-4, 0.005e-4);   // kg/s
    EXPECT_NEAR(double(indoors.GramsPerSecond), 0.822, 0.0005);
    EXPECT_NEAR(double(indoors.TonnesPerYear), 5.92, 0.005);

    // Now Z1 alone holds the hours of the year and Z2 is absent. 34.85 kg/h divided by 3.6 gives
    // the 9.68 g/s expected below.
    const TPollutantEmission outdoors =
        method.Compute(Row({{"CL01", 2}, {"CL04", 2}, {"SF", 2}, {"V", 3.5}, {"Z1", 8760}}), pollutant);
    EXPECT_NEAR(double(outdoors.Emission), 34.85, 0.005);   // kg/h
    EXPECT_NEAR(double(outdoors.GramsPerSecond), 9.68, 0.005);
    // Over hours a year the yearly emission is K5 · H / 1000.
    EXPECT_NEAR(double(outdoors.TonnesPerYear), double(outdoors.Emission * 8760 / 1000), 1e-9);

    // A pollutant row without M gives zeros in all three results.
    const TPollutantEmission noMass = method.Compute(Row({{"CL01", 1}, {"SF", 2}, {"V", 3.5}, {"Z1", 8}, {"Z2", 250}}),
                                                     Row({{"P", 100}, {"K1", 1}}));
    EXPECT_EQ(noMass.Emission, 0);
    EXPECT_EQ(noMass.GramsPerSecond, 0);
    EXPECT_EQ(noMass.TonnesPerYear, 0);

    EXPECT_EQ(method.TemplateName(1), QStringLiteral("aircalck_02.jdbr"));
    EXPECT_EQ(method.TemplateName(2), QStringLiteral("aircalck_03.jdbr"));
}

TEST(AirEmissionFormulas, TankVapourSpaceCalculators)
{
    EXPECT_NEAR(double(TankGasSpaceTemperature(10, 4)), 7.0, 1e-12);
    EXPECT_NEAR(double(EquilibriumConstant(380)), 0.5, 1e-12);
    EXPECT_NEAR(double(TankVapourVolume(1000, 0.95)), 525.0, 1e-9);
    EXPECT_NEAR(double(TankGroupVapourVolume(1000, 0.95, 1100, 1000).Value), 475.0, 1e-9);
    EXPECT_NEAR(double(BoilerFillFactor(54, 60).Value), 0.9, 1e-12);

    // The factor is a quotient, 54 / 60 = 0.9 above, so a zero full volume has no answer and the
    // outcome carries a warning text and its caption.
    const TCalcOutcome noBoiler = BoilerFillFactor(54, 0);
    EXPECT_EQ(noBoiler.Warning, QStringLiteral("Укажите полный объем котла цистерны"));
    EXPECT_EQ(noBoiler.WarningCaption, QStringLiteral("Предупреждение..."));
    EXPECT_EQ(TankGroupVapourVolume(0, 0.95, 1100, 1000).Warning,
              QStringLiteral("Необходимо указать суммарный объем группы резервуаров"));
}

TEST(AirEmissionFormulas, ApparatusCalculators)
{
    EXPECT_NEAR(double(LeakCoefficient(0.06, 0.04)), 0.05, 1e-12);
    EXPECT_NEAR(double(TubularCondenserVapourVolume(1, 1, 2, 0.1, 10)), 1.413, 1e-12);
    // The first argument selects the formula. With 2, the product adds 0.02² · 0.785 · 2 · 10 =
    // 0.00628 to a volume of 1.
    EXPECT_NEAR(double(TubularCondenserVapourVolume(2, 0.02, 2, 0.5, 10)), 1 + 0.785 * 0.0004 * 2 * 10, 1e-12);

    // With a pressure of 4 the result is 0.5 · 2 / 4 = 0.25 and the coefficient 9 plays no part. A
    // zero pressure cannot be a divisor, so the coefficient takes over: 0.3 · 0.5 = 0.15.
    EXPECT_NEAR(double(VapourPhaseMoleFraction(0.5, 2, 4, 9).Value), 0.25, 1e-12);
    EXPECT_NEAR(double(VapourPhaseMoleFraction(0.5, 2, 0, 0.3).Value), 0.15, 1e-12);   // ki · xi at P = 0
    EXPECT_EQ(VapourPhaseMoleFraction(0, 2, 4, 9).Warning, QStringLiteral("Необходимо указать мольную долю"));

    EXPECT_NEAR(double(VesselVapourVolume(10, 4).Value), 6, 1e-12);
    EXPECT_EQ(VesselVapourVolume(0, 4).Warning, QStringLiteral("Необходимо указать объем аппарата"));

    // The expected volumes are spelled out with the rounded constants 3.14 and 0.785. Exact π
    // would break the 1e-9 tolerance: the liquid-phase reactor gives 7.85, against 7.85398 with π.
    const struct
    {
        const char* name;
        long double value, expected;
    } volumes[] = {
        {"gas-phase reactor", GasPhaseReactorVapourVolume(2, 5, 1, 2, 0.4), 0.785L * 4 * (5 - 1 * 2 * 0.6L)},
        {"liquid-phase reactor", LiquidPhaseReactorVapourVolume(2, 5, 1, 2, 0.5), 0.785L * 4 * 2.5L},
        {"overflow trays", OverflowTrayColumnVapourVolume(2, 0.5, 1, 1.5, 10, 0.14), 3.0L * 0.5L * 10 + 3.14L * 2.5L},
        {"dual-flow trays", DualFlowTrayColumnVapourVolume(2, 0.5, 1, 1.5, 10, 0.1), 3.14L * (0.4L * 10 + 2.5L)},
        {"pipeline", PipelineVapourVolume(0.2, 100), 0.785L * 0.04L * 100},
        {"compressor", CompressorVapourVolume(1, 2, 3), 6},
    };
    for (const auto& volume : volumes)
        EXPECT_NEAR(double(volume.value), double(volume.expected), 1e-9) << volume.name;
}
