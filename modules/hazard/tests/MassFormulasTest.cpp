/*
 * Checks the mass and evaporation formulas, which take plain numbers or a filled input struct and
 * share no state, so each test builds its own inputs. Simple formulas go through one table of
 * cases, while those with branches or input rules get a test each. The Check functions return a
 * list of fault lines, separately from the formula that computes the result. An empty list means
 * nothing to report, not that a result exists: GasMass and LiquidMass say that through Computed.
 */
#include "modules/hazard/core/calculators/MassFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace heldra;

namespace {

// A complete section for Configuration 1, returned by value so that a test can spoil one field of
// its own copy. The middle point is at 60 of 120, which makes its temperature 288 - 10 * 60 / 120
// = 283.
TGasMassInputs TrunkSection()
{
    TGasMassInputs in;
    in.Configuration = 1;
    in.StartPressure = 7.45;
    in.EndPressure = 5.1;
    in.Length = 120;
    in.MiddleDistance = 60;
    in.Diameter = 1390;
    in.SectionLength = 30;
    in.EndTemperature = 278;
    in.StartTemperature = 288;
    return in;
}

}   // namespace

// Each formula against a value worked out by hand, at the rounding the windows show.
TEST(MassFormulas, GiveTheHandWorkedValues)
{
    // The lambdas are run by the loop below, not while the table is built. A tolerance of 0
    // demands the exact double. The three rupture cases build on each other: the outflow of
    // 88.0095 over 120 plus the pipe's content, 1000 * π * 0.1² / 4 * 50 = 392.7, gives 10953.8.
    const struct
    {
        const char* Name;
        std::function<double()> Value;
        double Expected;
        double Tolerance;
    } cases[] = {
        {"trunk section T", [] { return GasMass(TrunkSection()).Temperature; }, 283, 1e-9},
        {"trunk section M", [] { return GasMass(TrunkSection()).Mass; }, 1974.4, 0.05},
        {"vessel M",
         [] {
             // Configurations 3 and 4 take Temperature directly, while the trunk section derives
             // it from its two ends.
             TGasMassInputs in;
             in.Configuration = 4;
             in.StartPressure = 1.6;
             in.Length = 50;
             in.Temperature = 273;
             return GasMass(in).Mass;
         },
         0.566, 5e-4},
        {"process pipeline M",
         [] {
             TGasMassInputs in;
             in.Configuration = 3;
             in.StartPressure = 1;
             in.Diameter = 100;
             in.Length = 100;
             in.Temperature = 151;
             return GasMass(in).Mass;
         },
         10, 1e-9},
        {"liquid in a pipeline", [] { return LiquidMass(1, 0.85, 10, 500).Mass; }, 1669.0, 0.05},
        {"liquid in a vessel", [] { return LiquidMass(2, 1.2, 50, 0.8).Mass; }, 48, 1e-9},
        {"emptying sections", [] { return PipelineGasVolume(0, 0, 500, 0.05 * 0.05 * 100 + 0.05 * 0.05 * 50); }, 5.890, 5e-4},
        {"apparatus gas", [] { return ApparatusGasVolume(200, 3); }, 6, 1e-12},
        {"tank spill", [] { return TankSpillMass(800, 10); }, 8000, 0},
        {"pipeline rupture head", [] { return PipelineRuptureMass(1000, 10, 0.8, 0.1, 120, 50).Head; }, 98100, 1e-6},
        {"pipeline rupture outflow", [] { return PipelineRuptureMass(1000, 10, 0.8, 0.1, 120, 50).Outflow; }, 88.01, 5e-3},
        {"pipeline rupture mass", [] { return PipelineRuptureMass(1000, 10, 0.8, 0.1, 120, 50).Mass; }, 10953.8, 0.05},
        {"unheated liquid W", [] { return UnheatedLiquidEvaporation(2, 58.08, 10); }, 1.5242e-4, 5e-9},
        {"sources", [] { return SourceVapourMass(2, 1e-4, 3600) + SourceVapourMass(0.5, 2e-4, 1800); }, 0.9, 1e-12},
        {"overheated liquid", [] { return OverheatedLiquidVapour(100, 5, 2000, 10, 4e5); }, 0.05, 1e-12},
        {"overheated liquid without L", [] { return OverheatedLiquidVapour(100, 5, 2000, 10, 0); }, 0, 0},
        {"spill diameter", [] { return SpillDiameter(100); }, 11.284, 5e-4},
        {"Reynolds", [] { return ReynoldsNumber(2, SpillDiameter(100), 1.5e-5); }, 1.5045e6, 50},
        {"molar heat", [] { return MolarHeatOfEvaporation(3.7e5, 44.1); }, 16317, 1e-6},
        {"breathing valve", [] { return BreathingValveVapour(3.2, 12, 500, 101); }, 190.10, 5e-3},
        {"tank surface", [] { return TankVapourFlow(20, 2e-4, 0) * 3600; }, 14.4, 1e-9},
        {"tank surface keeps a typed flow", [] { return TankVapourFlow(0, 2e-4, 0.01); }, 0.01, 0},
    };
    // EXPECT_NEAR lets the loop go on after a failure, so the case name is needed to tell which
    // formula is off.
    for (const auto& c : cases)
        EXPECT_NEAR(c.Value(), c.Expected, c.Tolerance) << c.Name;
}

TEST(MassFormulas, RoomMassDividesByTheVentilationFactorOnlyWhenAsked)
{
    // With the flag off, 0.1 and 10 are ignored: the mass stays 2 * 3 + 1.5 = 7.5, where K = 1 +
    // 0.1 * 10 = 2 would have halved it.
    EXPECT_DOUBLE_EQ(RoomSubstanceMass(2, 3, 1.5, false, 0.1, 10).Mass, 7.5);
    const TRoomMass still = RoomSubstanceMass(2, 3, 1.5, true, 0, 100);   // A = 0: K = 1
    EXPECT_DOUBLE_EQ(still.VentilationFactor, 1);
    EXPECT_DOUBLE_EQ(still.Mass, 7.5);
    // K = 1 + 0.02 * 100 = 3, and 7.5 / 3 = 2.5.
    EXPECT_DOUBLE_EQ(RoomSubstanceMass(2, 3, 1.5, true, 0.02, 100).Mass, 2.5);
    EXPECT_DOUBLE_EQ(RoomSubstanceMass(2, 3, 1.5, true, -0.01, 100).Mass, 7.5);   // K = 0 divides nothing
}

TEST(MassFormulas, GasMassChecksNameEachFaultAndRefuseWhatCannotBeComputed)
{
    EXPECT_TRUE(CheckGasMassInputs(TrunkSection()).isEmpty());
    TGasMassInputs empty;
    EXPECT_EQ(CheckGasMassInputs(empty).size(), 3);
    // With only the configuration set, a vessel is refused for its temperature alone.
    empty.Configuration = 4;
    EXPECT_EQ(CheckGasMassInputs(empty),
              QStringList{QStringLiteral("- температура (зимняя) газа в сосуде в К не может быть меньше или равна 0")});

    TGasMassInputs beyond = TrunkSection();
    beyond.MiddleDistance = 4000;   // the pressure square and T both turn negative
    const QStringList lines = CheckGasMassInputs(beyond);
    // ASSERT stops the test here, because indexing a shorter list below would be out of range.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("не может превышать длину")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("средняя температура газа в секции")));

    // An unknown configuration has no rules to break, so callers must look at Computed before
    // using the mass.
    TGasMassInputs unknown;
    unknown.Configuration = 7;
    EXPECT_TRUE(CheckGasMassInputs(unknown).isEmpty());
    EXPECT_FALSE(GasMass(unknown).Computed);
    EXPECT_FALSE(LiquidMass(3, 1, 1, 1).Computed);
}

TEST(MassFormulas, EvaporationChecksListTheMissingInputsInOrder)
{
    TFreeSurfaceInputs surface;
    surface.Time = 5;
    QStringList lines = CheckFreeSurfaceInputs(surface);
    EXPECT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[4], QStringLiteral("- текущее время с момента начала испарения, по методике, не может быть меньше 10 с"));
    surface.Time = 0;
    lines = CheckFreeSurfaceInputs(surface);
    EXPECT_EQ(lines[4], QStringLiteral("- текущее время с момента начала испарения"));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("10 с")));

    TLpgSpillInputs lpg{44, 16317, 280, 231, 1.5, 900, 2000, 60, 2, 1.5e-5, 0.025, 100};
    EXPECT_TRUE(CheckLpgSpillInputs(lpg).isEmpty());
    EXPECT_GT(LpgSpillEvaporation(lpg).Mass, 0);
    lpg.GasK = 280;   // equal temperatures pass and evaporate nothing
    EXPECT_TRUE(CheckLpgSpillInputs(lpg).isEmpty());
    EXPECT_EQ(LpgSpillEvaporation(lpg).Mass, 0);
    // The check refuses GasK only above the other temperature, 280; at 280 itself the difference
    // is zero and so is the mass.
    lpg.GasK = 290;
    EXPECT_TRUE(CheckLpgSpillInputs(lpg).last().endsWith(QStringLiteral("больше начальной температуры СУГ")));

    EXPECT_EQ(CheckOverheatedLiquidInputs(0, 5, 0, 10).size(), 2);
}

TEST(MassFormulas, FreeSurfaceEvaporationAddsTheConvectiveAndConductiveFlows)
{
    TFreeSurfaceInputs in{1.5, 900, 2000, 293, 231, 60, 0.026, 1, 10, 1.5e-5, 4.3e5};
    // The factor 62 in both flows is the temperature difference 293 - 231. The convective flow
    // comes to about 0.0006 and the conductive one to about 0.0173, so losing either would far
    // exceed the tolerance of 1e-15.
    const double convective = 0.035 * std::pow(1.0, 0.8) * 0.026 * 62 / (std::pow(1.5e-5, 0.8) * std::pow(10.0, 0.2) * 4.3e5);
    const double conductive = std::sqrt(1.5 * 900 * 2000) * 62 / (4.3e5 * std::sqrt(std::numbers::pi * 60));
    EXPECT_NEAR(FreeSurfaceEvaporation(in), convective + conductive, 1e-15);
    EXPECT_TRUE(CheckFreeSurfaceInputs(in).isEmpty());
}
