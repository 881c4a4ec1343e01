// The release methods' formulas headless: outflow of compressed and liquefied gas, spilled oil, the
// leak and gas intensities with their regime, the spreading of a liquid and the outflow of a liquid
// with their tables, and the inputs that must be refused rather than computed into a root of a
// negative number or a division by zero.
#include "modules/hazard/core/releases/GasOutflowFormulas.h"
#include "modules/hazard/core/releases/Gost31610Formulas.h"
#include "modules/hazard/core/releases/LiquidOutflowFormulas.h"
#include "modules/hazard/core/releases/SpilledOilFormulas.h"
#include "modules/hazard/core/releases/SpreadingFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

using namespace heldra;

namespace {

// Writes straight into Values instead of calling Set, so the inputs are not noted in Changed. The
// test with the unknown method relies on this when it expects Changed to be empty.
TMethodRow RowOf(std::initializer_list<std::pair<const char*, double>> values)
{
    TMethodRow row;
    // Columns are reused between methods: METEO_PPA is the atmosphere's pressure for gases, the
    // pressure drop for the leak and the step of the tables for spreading and outflow. A row
    // therefore makes sense only together with the formula it is built for.
    for (const auto& [column, value] : values)
        row.Values.insert(QLatin1String(column), value);
    return row;
}

// Finds the text as part of a line, so a test can name the telling words of a refusal without
// repeating its full wording or its position in the list.
bool Mentions(const QStringList& lines, const char* text)
{
    return lines.join(QLatin1Char('\n')).contains(QString::fromUtf8(text));
}

}   // namespace

TEST(HeldraReleaseFormulas, CompressedGasChoosesItsRegimeByThePressureRatio)
{
    // The pressure ratio is 202650 / 101325 = 2. For an index of 1.4 the limit is 1.2^3.5, about
    // 1.893, so the flow is supercritical. The expected 0.3820 is 0.8 · 0.001 · √(1.4 · 202650 ·
    // 2.4 · (2/2.4)^6).
    TMethodRow row = RowOf({{"K1", 0.8}, {"K3", 0.001}, {"K2", 1.4}, {"METEO_PPA", 101325}, {"K6", 202650}, {"D", 2.4}});
    EXPECT_EQ(CompressedGasOutflowType(row), TGasOutflowType::Supercritical);
    EXPECT_NEAR(CompressedGasFlow(row), 0.3820, 5e-5);

    // Now the ratio is 1.5, below 1.893, and the subcritical formula with its two powers of the
    // inverse ratio applies.
    row.Set(QStringLiteral("K6"), 151987.5);
    row.Set(QStringLiteral("D"), 1.8);
    EXPECT_EQ(CompressedGasOutflowType(row), TGasOutflowType::Subcritical);
    EXPECT_NEAR(CompressedGasFlow(row), 0.2741, 5e-5);

    // A vessel at the pressure of the atmosphere is a valid input, not a refusal: the regime is
    // still subcritical and the flow is exactly 0, because both powers of a ratio of 1 are equal.
    row.Set(QStringLiteral("K6"), 101325);
    EXPECT_EQ(CompressedGasOutflowType(row), TGasOutflowType::Subcritical);
    EXPECT_EQ(CompressedGasFlow(row), 0);

    // γ of 1 and below, a vessel below the atmosphere: no regime, no flow, a line each.
    for (const auto& [gamma, pressure, line] : {std::tuple{1.0, 202650.0, "не может быть равен 1"},
                                                {0.5, 202650.0, "должен быть больше 1"},
                                                {1.4, 50000.0, "должно быть не меньше атмосферного"}}) {
        // Both columns are set for each case, so the bad value of one case does not carry over
        // into the next. The check, the regime and the flow must agree on the refusal.
        row.Set(QStringLiteral("K2"), gamma);
        row.Set(QStringLiteral("K6"), pressure);
        EXPECT_TRUE(Mentions(CheckCompressedGas(row), line)) << line;
        EXPECT_EQ(CompressedGasOutflowType(row), TGasOutflowType::Invalid);
        EXPECT_EQ(CompressedGasFlow(row), 0);
    }
}

TEST(HeldraReleaseFormulas, LiquefiedGasPhasesByReducedPressureAndTemperature)
{
    // K6 equals K2 and T equals N, so the reduced pressure and the reduced temperature are both 1
    // and the expected phases can be written in closed form.
    TMethodRow row = RowOf({{"K3", 0.002}, {"K1", 0.6}, {"K6", 4.25e6}, {"K2", 4.25e6}, {"K4", 0.044}, {"T", 369.8}, {"N", 369.8},
                            {"D", 60}, {"H", 500}});
    EXPECT_TRUE(CheckLiquefiedGas(row).isEmpty());
    ComputeLiquefiedGas(row);
    // The inner bracket is the gas density from the equation of state, about 60.85, which makes
    // the vapour flow about 16.16. The other phase multiplies it by √(500/60) / 1.22, about 2.37,
    // and comes to about 38.2.
    const double vapour = 0.6 * 0.002 * std::sqrt(0.701 * (4.25e6 * 0.044 / (8.31 * 369.8)) * 4.25e6);
    EXPECT_NEAR(row.Value(QStringLiteral("K5")), 1, 1e-12);
    EXPECT_NEAR(row.Value(QStringLiteral("QE1")), vapour, 1e-9);
    EXPECT_NEAR(row.Value(QStringLiteral("QE2")), vapour * std::sqrt(500.0 / 60) / 1.22, 1e-9);

    // Without a molar mass both phases are 0; a temperature of 0 would divide by zero.
    row.Set(QStringLiteral("K4"), 0);
    // The row still holds the results of the first run, so this also shows that they are
    // overwritten with 0 and not left standing.
    ComputeLiquefiedGas(row);
    EXPECT_EQ(row.Value(QStringLiteral("QE1")), 0);
    EXPECT_EQ(row.Value(QStringLiteral("QE2")), 0);
    // Only the check is called with this value; the computation expects rows that passed it.
    row.Set(QStringLiteral("N"), 0);
    EXPECT_TRUE(Mentions(CheckLiquefiedGas(row), "температура сжиженного газа в резервуаре должна быть больше 0"));
}

TEST(HeldraReleaseFormulas, SpilledOilOfTheTankAndOfARupturedPipeline)
{
    // CL01 chooses the method. For the tank, 1, the mass is simply K1 times K2: 12.5 · 850 =
    // 10625, and the length passed as the second argument has no part in it.
    TMethodRow tank = RowOf({{"CL01", 1}, {"K1", 12.5}, {"K2", 850}});
    ComputeSpilledOil(tank, 0);
    EXPECT_NEAR(tank.Value(QStringLiteral("K3")), 10625, 1e-9);

    // For the pipeline, P is 850 · 9.81 · 10 = 83385, and G is 0.62 times the bore's area times
    // √(2 · 83385 · 850). The mass adds 120 s of that flow, about 6957.15, to the contents of 50 m
    // of pipe, about 333.79.
    TMethodRow pipeline = RowOf({{"CL01", 2}, {"H", 10}, {"K2", 850}, {"K4", 0.62}, {"D", 0.1}, {"T", 120}});
    ComputeSpilledOil(pipeline, 50);
    EXPECT_NEAR(pipeline.Value(QStringLiteral("P")), 83385, 1e-6);
    EXPECT_NEAR(pipeline.Value(QStringLiteral("G")), 57.976, 5e-4);
    EXPECT_NEAR(pipeline.Value(QStringLiteral("K3")), 7290.942, 5e-3);
    // With no length there are no contents to run out, and the flow over the time T remains.
    ComputeSpilledOil(pipeline, 0);
    EXPECT_NEAR(pipeline.Value(QStringLiteral("K3")), 120 * pipeline.Value(QStringLiteral("G")), 1e-9);

    // An unknown method leaves the row untouched, so nothing is marked for writing, instead of
    // storing zeros as if they were results.
    TMethodRow other = RowOf({{"CL01", 3}, {"K1", 1}, {"K2", 1}});
    ComputeSpilledOil(other, 0);
    EXPECT_TRUE(other.Changed.isEmpty());
}

TEST(HeldraReleaseFormulas, LeakIntensityAndItsRefusals)
{
    // The pressure drop is 1000 · 9.81 · 2 + 1000 = 20620, and the intensity is 0.62 · 0.001 · √(2
    // · 1000 · 20620), about 3.98.
    TMethodRow row = RowOf({{"K1", 0.62}, {"K2", 1000}, {"K3", 0.001}, {"H", 2}, {"P", 1000}});
    EXPECT_TRUE(CheckLiquidLeak(row).isEmpty());
    ComputeLiquidLeak(row);
    EXPECT_NEAR(row.Value(QStringLiteral("METEO_PPA")), 20620, 1e-9);
    EXPECT_NEAR(row.Value(QStringLiteral("QE1")), 3.9815, 5e-5);

    // In the last case the excess pressure of -1e6 outweighs the 19620 of the liquid column, which
    // would put a negative number under the root.
    for (const auto& [column, value, line] : {std::tuple{"H", 0.0, "- разность высоты не может быть равна 0"},
                                              {"P", 0.0, "- установленное избыточное давление не может быть равно 0"},
                                              {"P", -1e6, "перепад давления у проема должен быть больше 0"}}) {
        // Built anew for each case, so that the one bad column is the only possible cause of the
        // line.
        TMethodRow refused = RowOf({{"K1", 0.62}, {"K2", 1000}, {"K3", 0.001}, {"H", 2}, {"P", 1000}});
        refused.Set(QLatin1String(column), value);
        EXPECT_TRUE(Mentions(CheckLiquidLeak(refused), line)) << line;
    }
}

TEST(HeldraReleaseFormulas, GasReleaseIsChokedFromTheCriticalPressureOn)
{
    TMethodRow row = RowOf({{"METEO_PPA", 101325}, {"K2", 1.4}, {"K3", 0.62}, {"K6", 300000}, {"K1", 0.001}, {"D", 29},
                            {"K5", 1}, {"T", 293}, {"V", 293}});
    EXPECT_TRUE(CheckGasRelease(row).isEmpty());
    ComputeGasRelease(row);
    // The critical pressure is read back from the row and used as the next input, which hits the
    // boundary exactly and does not depend on rounding in the test.
    const double critical = row.Value(QStringLiteral("K4"));
    EXPECT_NEAR(critical, 101325 * std::pow(1.2, 3.5), 1e-6);
    // A tank at exactly the critical pressure flows choked.
    row.Set(QStringLiteral("K6"), critical);
    ComputeGasRelease(row);
    // CL01 stores the regime as a number, 0 for critical and 1 for subcritical. Equality counts as
    // critical, so the comparison must not be made strict.
    EXPECT_EQ(row.Value(QStringLiteral("CL01")), 0);
    EXPECT_EQ(GasRegimeName(TGasRegime::Critical), QStringLiteral("Критическое истечение"));
    EXPECT_EQ(GasRegimeReportText(TGasRegime::Critical), QStringLiteral("P>Pc, критическое истечение"));
    const double choked = 0.62 * 0.001 * critical * std::sqrt(1.4 * 29 / (8314.5 * 293) * std::pow(2 / 2.4, 2.4 / 0.4));
    EXPECT_NEAR(row.Value(QStringLiteral("QE1")), choked, 1e-12);
    // GN is the density at the pressure of the atmosphere, about 1.206, and QE2 is the mass flow
    // divided by it, so it is a volume at outside conditions and not at those of the tank.
    const double density = 101325 * 29 / (8314.5 * 293);
    EXPECT_NEAR(row.Value(QStringLiteral("GN")), density, 1e-12);
    EXPECT_NEAR(row.Value(QStringLiteral("QE2")), choked / density, 1e-12);

    // 150000 lies between the atmosphere's 101325 and the critical pressure of about 191800, so
    // the same row switches to the subcritical branch.
    row.Set(QStringLiteral("K6"), 150000);
    ComputeGasRelease(row);
    EXPECT_EQ(row.Value(QStringLiteral("CL01")), 1);
    EXPECT_EQ(GasRegimeName(TGasRegime::Subcritical), QStringLiteral("Докритическое истечение"));
    EXPECT_GT(row.Value(QStringLiteral("QE1")), 0);

    for (const auto& [column, value, line] : {std::tuple{"K2", 1.0, "- показатель адиабаты газа не может быть равен 1"},
                                              {"K2", 0.7, "- показатель адиабаты газа должен быть больше 1"},
                                              {"K6", 90000.0, "должно быть не меньше атмосферного"},
                                              {"T", -10.0, "должны быть больше 0"}}) {
        // A copy of a row that passes the check, with a single value spoiled; the source row stays
        // valid for the next case.
        TMethodRow refused = row;
        refused.Set(QLatin1String(column), value);
        EXPECT_TRUE(Mentions(CheckGasRelease(refused), line)) << line;
    }
}

TEST(HeldraReleaseFormulas, SpreadingOverTheBundAndItsTables)
{
    // Q 100 t in a tank of radius 10 m, the bund 10 m from its wall.
    TMethodRow row = RowOf({{"CL01", 1}, {"CL02", 1}, {"M", 100000}, {"K3", 1000}, {"N", 10}, {"D", 10}, {"H", 0.3183},
                            {"K2", 0.01}, {"METEO_PPA", 2}});
    // The object is built from the row's inputs, while Compute writes its results into the row
    // handed to it. After a change of inputs a new TSpreading is made, as the steps below do.
    TSpreading spreading(row);
    EXPECT_TRUE(spreading.CheckParam().isEmpty());
    spreading.Compute(row);
    // The layer covers the circle out to the bund, of radius 10 + 10 = 20 m, hence the 400. The
    // depth is about 0.0796 m, above the bund's 0.01, so liquid goes over.
    const double depth = 100000 / (400 * M_PI * 1000);
    EXPECT_NEAR(row.Value(QStringLiteral("V")), depth, 1e-12);
    EXPECT_TRUE(TSpreading::OverflowHolds(row));
    EXPECT_GT(row.Value(QStringLiteral("QE1")), 0);
    // The ring between the tank and the bund: π · (20² - 10²).
    EXPECT_NEAR(row.Value(QStringLiteral("G1_1")), M_PI * 300, 1e-9);

    // The distance table ends at the bund and is built afresh each time.
    const std::vector<TSpreadingPoint> table = TSpreading(row).DistanceTable();
    // A step of 2 over the 10 m gives 2, 4, 6, 8 and 10: the wall itself has no row, and the bund
    // has one.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_NEAR(table.back().Distance, 10, 1e-9);
    EXPECT_NEAR(table.back().Time, row.Value(QStringLiteral("T")), 1e-9);

    // A bund at least as high as the flow: nothing over it.
    row.Set(QStringLiteral("K2"), depth);
    TSpreading(row).Compute(row);
    EXPECT_EQ(row.Value(QStringLiteral("QE1")), 0);
    EXPECT_EQ(row.Value(QStringLiteral("GN")), 0);
    EXPECT_FALSE(TSpreading::OverflowHolds(row));
    // No bund: all of it.
    row.Set(QStringLiteral("K2"), 0);
    TSpreading(row).Compute(row);
    EXPECT_EQ(row.Value(QStringLiteral("QE1")), 100);

    // The free spill stops where the layer gets thinner than h_min.
    TMethodRow spill = RowOf({{"CL01", 2}, {"M", 100000}, {"K3", 1000}, {"N", 10}, {"K1", 0.05}, {"METEO_PPA", 5}});
    TSpreading(spill).Compute(spill);
    // The radius at which 100 m³ are 0.05 m thick, about 25.23 m from the centre of the tank.
    const double radius = std::sqrt(100000 / (M_PI * 1000 * 0.05));
    EXPECT_NEAR(spill.Value(QStringLiteral("D")), radius, 1e-9);
    EXPECT_NEAR(spill.Value(QStringLiteral("SF")), M_PI * radius * radius, 1e-6);
    const std::vector<TSpreadingPoint> spread = TSpreading(spill).DistanceTable();
    ASSERT_FALSE(spread.empty());
    // Distances count from the tank's wall, hence the 10 added. With a step of 5 the last row is
    // 15, or 25 m from the centre, where the layer is about 0.0509 m; the next step would be too
    // thin.
    EXPECT_LE(spread.back().Distance + 10, radius);
    EXPECT_GE(spread.back().Depth, 0.05);

    // The overflow table takes 1.15 of the volume share once a velocity was computed.
    TMethodRow table2 = RowOf({{"CL01", 1}, {"CL02", 1}, {"M", 100000}, {"K3", 1000}, {"N", 10}, {"D", 0.5}, {"H", 0.3183},
                               {"Z1", 0.01}, {"Z2", 0.03}, {"ZM", 0.01}, {"GN", 1}});
    const std::vector<TOverflowPoint> overflow = TSpreading(table2).OverflowTable();
    ASSERT_EQ(overflow.size(), 3u);
    const double lm = 10.5;
    // The 100 m³ spilled less what the circle of radius 10.5 m holds at a height of 0.01 m, in
    // percent: about 96.54 before the factor.
    const double share = 100 * (100.0 - M_PI * lm * lm * 0.01) / 100.0;
    EXPECT_NEAR(overflow.front().Share, 1.15 * share, 1e-9);
}

TEST(HeldraReleaseFormulas, SpreadingRefusesStepsAndDivisorsItCannotUse)
{
    TMethodRow row = RowOf({{"CL01", 1}, {"M", 100}, {"K3", 1000}, {"N", 1}, {"D", 1}, {"METEO_PPA", -1}});
    // A negative step would move away from the end of the table, so it is refused in the check,
    // and the table comes back empty even if the caller did not ask the check first.
    EXPECT_TRUE(Mentions(TSpreading(row).CheckParam(), "- шаг расчета должен быть больше 0"));
    EXPECT_TRUE(TSpreading(row).DistanceTable().empty());
    // Zero means the step was not entered and gets a wording of its own, apart from that for a
    // negative step.
    row.Set(QStringLiteral("METEO_PPA"), 0);
    EXPECT_TRUE(Mentions(TSpreading(row).CheckParam(), "- не указан шаг расчета"));

    TMethodRow local = RowOf({{"CL02", 1}, {"H", 1}, {"Z1", 1}, {"Z2", 2}, {"ZM", -0.5}});
    // The lines are collected, not cut off at the first: this one row yields three.
    const QStringList lines = TSpreading(local).CheckLocalParam();
    EXPECT_TRUE(Mentions(lines, "- шаг изменения должен быть больше 0"));
    EXPECT_TRUE(Mentions(lines, "- не указана плотность жидкости"));
    EXPECT_TRUE(Mentions(lines, "- не указаны радиус резервуара и расстояние до обвалования"));
}

TEST(HeldraReleaseFormulas, LiquidOutflowTimeTableAndTheJetOverTheBund)
{
    TMethodRow row = RowOf({{"CL01", 1}, {"K1", 0.62}, {"D", 1000}, {"K3", 0.01}, {"TG", 3}, {"N", 10}, {"K4", 1}, {"K5", 0.5},
                            {"S2", 100}, {"WIND_TEMP", 0}, {"T", 100000}, {"METEO_PPA", 600}});
    TLiquidOutflow outflow(row);
    EXPECT_TRUE(outflow.CheckParams().isEmpty());
    outflow.Compute(row);
    // The head is the liquid above the hole, 10 - 3 = 7 m, and 19.62 is twice the acceleration of
    // gravity. The flow is about 72.66 kg/s, the same figure the printed report is searched for in
    // the window test.
    const double flow = 0.62 * 1000 * 0.01 * std::sqrt(19.62 * 7);
    EXPECT_NEAR(row.Value(QStringLiteral("QE1")), flow, 1e-9);
    EXPECT_EQ(row.Value(QStringLiteral("CL02")), 1);
    // Over the bund for as long as the liquid flows: all of it above the hole.
    EXPECT_NEAR(row.Value(QStringLiteral("K6")), row.Value(QStringLiteral("K2")) / 2, 1e-6);
    // Density times section times head: 700000 kg, which is the liquid above the hole and not the
    // full 10 m.
    EXPECT_NEAR(row.Value(QStringLiteral("K7")), 1000 * 100 * 7, 1e-3);

    // The table ends before the flow would turn negative, at half of K2.
    const std::vector<TOutflowPoint> table = outflow.TimeTable();
    // T asks for 100000 s, far beyond the moment the level reaches the hole, so it is the liquid
    // and not T that ends this table.
    ASSERT_GE(table.size(), 2u);
    const double dry = row.Value(QStringLiteral("K2")) / 2;
    EXPECT_LE(table.back().Time, dry);
    // The two bounds together say that the last row is the final full step before the flow stops:
    // one more step of 600 s would pass that moment.
    EXPECT_GT(table.back().Time + 600, dry);
    EXPECT_GE(table.back().Flow, 0);
    EXPECT_NEAR(table.back().Level, 3, 0.01);

    // A jet that stays inside the bund clears the overflow results.
    row.Set(QStringLiteral("K5"), 5);
    TLiquidOutflow(row).Compute(row);
    EXPECT_EQ(row.Value(QStringLiteral("CL02")), 2);
    // Null and not 0: the earlier run left values in these columns, and without the reset they
    // would still be shown for a jet that does not cross the bund.
    EXPECT_TRUE(row.IsNull(QStringLiteral("K6")));
    EXPECT_TRUE(row.IsNull(QStringLiteral("K7")));

    // A start after the last time gives an empty table; a negative step is refused.
    row.Set(QStringLiteral("WIND_TEMP"), 200000);
    EXPECT_TRUE(TLiquidOutflow(row).TimeTable().empty());
    row.Set(QStringLiteral("METEO_PPA"), -10);
    EXPECT_TRUE(Mentions(TLiquidOutflow(row).CheckParams(), "- шаг расчета должен быть больше 0"));
    EXPECT_TRUE(TLiquidOutflow(row).TimeTable().empty());

    // The raised pressure adds to the head; none of it gives the atmospheric flow.
    TMethodRow pressure = RowOf({{"CL01", 2}, {"K1", 0.62}, {"D", 1000}, {"K3", 0.01}, {"TG", 3}, {"N", 10}});
    EXPECT_NEAR(TLiquidOutflow(pressure).InitialFlow(), flow, 1e-9);
    // The 7 m of liquid give about 68670 Pa, so -1e6 leaves a negative head, which has to be
    // refused before the root.
    pressure.Set(QStringLiteral("X"), -1e6);
    EXPECT_TRUE(Mentions(TLiquidOutflow(pressure).CheckParams(), "слишком мало"));
}
