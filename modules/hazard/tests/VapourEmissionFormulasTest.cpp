// The vapour-emission methods by the figures of worked examples.
#include "modules/hazard/core/airemission/LeakPrintTexts.h"
#include "modules/hazard/core/airemission/VapourEmissionFormulas.h"
#include "modules/hazard/core/airemission/VapourEmissionMethods.h"

#include "RowFixture.h"

#include <gtest/gtest.h>


using namespace heldra;

namespace {


// The tolerance is 0.005 % of the expected figure, enough for values quoted to five digits. An
// expected 0 would leave no tolerance at all, so zero results are compared with EXPECT_EQ instead.
void ExpectRelative(long double value, double expected, const char* what)
{
    EXPECT_NEAR(double(value), expected, std::abs(expected) * 5e-5) << what;
}

}   // namespace

TEST(VapourEmissionMethods, TanksInBothModes)
{
    const TStorageTankMethod storage;
    const TTankFillingMethod filling;
    const TTankDrainingMethod draining;
    const TPressureLeakMethod leak;

    const TPollutantEmission stored = storage.Compute(Row({{"CL01", 1}, {"SF", 1000}, {"T", 20}, {"P", 1.14}, {"V", 1}}),
                                                      Row({{"K2", 0.2}, {"K1", 1}, {"M", 86}}));
    EXPECT_NEAR(double(stored.Emission), 896.75, 0.005);
    EXPECT_NEAR(double(stored.TonnesPerYear), 0.897, 0.0005);
    // The yearly mass is spread over 365 full days: 896750 g / 31536000 s.
    EXPECT_NEAR(double(stored.GramsPerSecond), 0.02844, 5e-6);

    ExpectRelative(filling.Compute(Row({{"CL01", 1}, {"SF", 500}, {"T", 15}, {"P", 1.8}, {"V", 1}}),
                                   Row({{"K2", 0.3}, {"K1", 1}, {"M", 72}}))
                       .Emission,
                   823.5, "filling kg/yr");

    // Draining in this mode is computed without P and V, which the two methods above are given.
    const TPollutantEmission drained =
        draining.Compute(Row({{"CL01", 1}, {"SF", 1000}, {"T", 10}}), Row({{"K2", 0.5}, {"K1", 1}, {"M", 78}}));
    ExpectRelative(drained.Emission, 165.37, "draining kg/yr");
    ExpectRelative(drained.TonnesPerYear, 0.16537, "draining t/yr");
    ExpectRelative(drained.GramsPerSecond, 0.0052439, "draining g/s");

    // Sealed tanks: T is the process pressure and P the process temperature, in kg/yr.
    const auto sealedMain = Row({{"CL01", 2}, {"SF", 0.05}, {"T", 5}, {"P", 20}, {"V", 2}});
    const auto methane = Row({{"K1", 1}, {"M", 16}, {"K4", 1}});
    // The list type is spelled out because the three addresses have different types and only share
    // the base TTankMethod. In the sealed mode the three methods must agree on one figure.
    for (const TTankMethod* method : std::initializer_list<const TTankMethod*>{&storage, &filling, &draining}) {
        ExpectRelative(method->Compute(sealedMain, methane).Emission, 0.0043231, "sealed kg/yr");
        EXPECT_EQ(method->Compute(sealedMain, Row({{"K1", 1}, {"M", 16}})).Emission, 0);   // Zi 0
        // A mode other than 1 or 2 gives no emission.
        EXPECT_EQ(method->Compute(Row({{"CL01", 3}, {"SF", 1000}, {"T", 10}}), methane).Emission, 0);
    }

    // Equipment under pressure: kg/h, and tonnes over the working time.
    const auto pressureMain = [](int basis, double hours, double days) {
        // Basis 1 takes Z1 as hours per day and Z2 as days per year; basis 2 takes Z1 as hours per
        // year.
        return Row({{"ZM", 0.05}, {"P", 10}, {"V", 2}, {"T", 20}, {"CL04", basis}, {"Z1", hours}, {"Z2", days}});
    };
    const TPollutantEmission daily = leak.Compute(pressureMain(1, 24, 365), methane);
    // Here P is the pressure and T the temperature, the reverse of the sealed tanks. At the same
    // volume and temperature, pressure 10 instead of 5 doubles 0.0043231.
    ExpectRelative(daily.Emission, 0.0086463, "leak kg/h");
    ExpectRelative(daily.GramsPerSecond, 0.0024017, "leak g/s");
    // 0.0086463 kg/h · 24 · 365 / 1000 gives the tonnes.
    ExpectRelative(daily.TonnesPerYear, 0.075741, "leak t/yr");
    const TPollutantEmission yearly = leak.Compute(pressureMain(2, 8760, 365), methane);
    // The 365 days are present in the row but must not multiply the yearly hours.
    EXPECT_NEAR(double(yearly.TonnesPerYear), double(yearly.Emission * 8760 / 1000), 1e-15);
    // Temperature is the one input the check insists on; the missing pressure brings no message.
    EXPECT_EQ(leak.CheckInputs(Row({{"ZM", 0.05}})),
              QStringList{QStringLiteral("- Необходимо указать технологическую температуру в системе")});
    EXPECT_TRUE(leak.CheckInputs(pressureMain(1, 24, 365)).isEmpty());

    EXPECT_EQ(storage.TemplateName(2), QStringLiteral("aircalck_05.jdbr"));
    EXPECT_EQ(filling.TemplateName(1), QStringLiteral("aircalck_06.jdbr"));
    EXPECT_EQ(draining.TemplateName(2), QStringLiteral("aircalck_09.jdbr"));
}

TEST(VapourEmissionMethods, BreatherDiffusionEmissionAndMixture)
{
    ExpectRelative(DiffusionCoefficient(78, 20), 0.00081386, "Dt");
    const TDiffusionVolume volume = BreatherDiffusionVolume(1, 1, 0.5, 78, 20, 0.1, 1);
    // Value is meaningful only with Ok set, so the test stops here otherwise.
    ASSERT_TRUE(volume.Ok);
    ExpectRelative(volume.Value, 0.00017130, "Vi");
    // Vapours lighter than air count 1.82 times.
    ExpectRelative(BreatherDiffusionVolume(1, 1, 0.5, 16, 20, 0.1, 1).Value / DiffusionCoefficient(16, 20),
                   double(1.82L * volume.Value / DiffusionCoefficient(78, 20)), "C");
    // A sixth argument of 1, in place of the 0.1 above, is refused through Ok.
    EXPECT_FALSE(BreatherDiffusionVolume(1, 1, 0.5, 78, 20, 1, 1).Ok);
    EXPECT_EQ(BreatherDiffusionVolume(1, 1, 0.5, 78, 20, 2, 0.6).Value, 0);

    const TBreatherMethod breather;
    // The diffusion volume is handed on in K7. The tonnes follow from 0.55636 g/s over 8 hours on
    // 250 days, 7.2 million seconds.
    const TPollutantEmission emission =
        breather.Compute(Row({{"T", 20}, {"CL04", 1}, {"Z1", 8}, {"Z2", 250}}), Row({{"M", 78}, {"K7", double(volume.Value)}}));
    ExpectRelative(emission.Emission, 0.00055636, "kg/s");
    ExpectRelative(emission.GramsPerSecond, 0.55636, "g/s");
    ExpectRelative(emission.TonnesPerYear, 4.0058, "t/yr");
    // The flow is the diffusion volume divided by the second argument: 0.00017130 / 0.1.
    const long double flow = BreatherMixtureFlow(volume.Value, 0.1);
    ExpectRelative(flow, 0.0017130, "Vпв");
    // The cross-section uses 0.785 and not π/4: 0.0017130 / (0.785 · 0.05²) is 0.8729, while π/4
    // would give 0.8724 and miss the tolerance.
    ExpectRelative(BreatherMixtureVelocity(flow, 0.05), 0.87289, "Wпв");
    // Zero divisors give 0 in both the flow and the velocity.
    EXPECT_EQ(BreatherMixtureFlow(1, 0), 0);
    EXPECT_EQ(BreatherMixtureVelocity(1, 0), 0);
    EXPECT_EQ(breather.CheckInputs(Row({})),
              QStringList{QStringLiteral("- Необходимо указать температуру жидкости в сосуде")});

    const TVesselSurface horizontal = VesselSurface(1, 2, 1.2, 0.8);
    EXPECT_NEAR(double(horizontal.Depth), 0.288, 1e-12);
    // The surface is the length 2 times the chord at depth 0.288 in a circle of diameter 1.2: 2 ·
    // √(0.288 · 0.912) is about 1.025.
    EXPECT_NEAR(double(horizontal.Surface), 2.05, 0.005);
    const TVesselSurface vertical = VesselSurface(2, 2, 1.2, 0.8);
    EXPECT_EQ(vertical.Depth, 0);
    // An upright vessel has the full circle, 0.785 · 1.2², whatever its length.
    EXPECT_NEAR(double(vertical.Surface), 1.1304, 1e-12);

    // The ratio of length to diameter picks a step of a table: 1.5 reads the same as 2, and just
    // above 21 the figure falls from 0.11 to 0.07. A zero diameter gives 0 instead of a division.
    const struct
    {
        double Length, Diameter, Coefficient;
    } ratios[] = {{0.5, 1, 1.0}, {1, 1, 1.0}, {1.5, 1, 0.97}, {2, 1, 0.97}, {2.5, 1, 0.86}, {21, 1, 0.11},
                  {21.5, 1, 0.07}, {1, 0, 0}};
    for (const auto& ratio : ratios)
        EXPECT_NEAR(double(BreatherReductionCoefficient(ratio.Length, ratio.Diameter)), ratio.Coefficient, 1e-12)
            << ratio.Length << "/" << ratio.Diameter;
}

TEST(VapourEmissionMethods, LeakPrintTexts)
{
    // No coefficient, no apparatus kind: only the working time, a yearly one in full.
    EXPECT_EQ(LeakPrintVariables(Row({{"CL04", 2}, {"Z1", 8760}})),
              QStringList{QStringLiteral("_ВремяРаботы=8760 часов в год")});

    // G1 and G2 bring in the coefficient text and CL03 the volume text, placed before and after
    // the working time.
    const QStringList variables =
        LeakPrintVariables(Row({{"CL04", 1}, {"Z1", 8}, {"Z2", 250}, {"G1", 0.06}, {"G2", 0.04}, {"CL03", 7},
                                {"D", 0.2}, {"H", 100}}));
    // The size is asserted first because the checks below index the list.
    ASSERT_EQ(variables.size(), 3);
    EXPECT_TRUE(variables[0].startsWith(QStringLiteral("_РасчетМ=<html>Коэффициент негерметичности")));
    EXPECT_TRUE(variables[0].contains(QStringLiteral("где m<sub>др</sub>=0,060, m<sub>пр</sub>=0,040 - коэффициенты")));
    // Hours and days print as whole numbers, while the coefficients and dimensions take three
    // decimals and a comma.
    EXPECT_EQ(variables[1], QStringLiteral("_ВремяРаботы=8 часов в сутки, 250 суток в год"));
    EXPECT_EQ(variables[2], QStringLiteral("_РасчетV=<html>Объем парогазовой фазы паровых и газовых трубопроводов "
                                           "рассчитывается следующим образом:<b>V<sub>пгтр</sub> = 0,785Д<sub>тр</sub>"
                                           "<sup>2</sup>L<sub>тр</sub></b><br>где Д<sub>к</sub>=0,200 - внутренний диаметр "
                                           "трубопровода, м;<br>&nbsp;&nbsp;&nbsp;&nbsp;L<sub>тр</sub>=100,000 - длина "
                                           "трубопровода, м;</html>"));

    // The counts are whole; the overflow-tray text joins its two last sentences.
    const QString trays = VapourVolumeText(Row({{"CL03", 4}, {"CL01", 12}, {"D", 1.5}}));
    EXPECT_TRUE(trays.contains(QStringLiteral("N<sub>т</sub>=12 - число тарелок")));
    EXPECT_TRUE(trays.contains(QStringLiteral("30 - 50 %.Чтобы")));
    // A condenser or compressor without its mode keeps only the first text.
    EXPECT_EQ(VapourVolumeText(Row({{"CL03", 6}})),
              QStringLiteral("<html>Объем парогазовой фазы для трубчатых конденсаторов рассчитывается следующим "
                             "образом:<br></html>"));
    EXPECT_FALSE(VapourVolumeText(Row({{"CL03", 8}})).contains(QStringLiteral("сальника")));
    // With a mode given, the volume term appears even though its inputs are missing, and they
    // print as 0,000.
    EXPECT_TRUE(VapourVolumeText(Row({{"CL03", 8}, {"CL02", 2}})).contains(QStringLiteral("V<sub>конд</sub>=0,000")));
    // Kind 9 has no text, and the result is empty rather than a bare html frame.
    EXPECT_TRUE(VapourVolumeText(Row({{"CL03", 9}})).isEmpty());
}
