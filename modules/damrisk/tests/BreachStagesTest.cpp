// The three stages of the dam-breach calculation on small dams whose first steps are worked by hand.

#include "modules/damrisk/core/BreachFormation.h"
#include "modules/damrisk/core/CheckedMath.h"
#include "modules/damrisk/core/DepthFunction.h"
#include "modules/damrisk/core/ToeFlow.h"
#include "modules/damrisk/core/ValleyFlow.h"

#include "SmallDam.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace damrisk;

namespace {

// The steps until the first one with the end flag, or until the count when nothing ends sooner.
std::vector<TStep1> RunStage(const TBreachInput& in, int stopAt = 0, std::vector<int>* asked = nullptr)
{
    std::vector<TStep1> steps;
    // With the default stopAt of 0 the answer is always No, because the question comes at 200, 400
    // and so on. Passing asked records the counts at which it was put.
    CalcBreachFormation(in, steps, [&](int count) {
        if (asked)
            asked->push_back(count);
        return count == stopAt;
    });
    return steps;
}

}   // namespace

TEST(BreachFormation, FirstStepByTheWeirFormula)
{
    const std::vector<TStep1> steps = RunStage(SmallDam(), 200);
    ASSERT_GE(steps.size(), 2u);
    const TStep1& s = steps[1];
    // The values hang together: h is 2/3 of H, q = 1.7164 / 1.25 = 1.3731, u = q / h = 2.0597, and
    // R = 1.25·h / (1.25 + 2·h) = 0.3226. They are rounded to four decimals, hence the tolerance
    // of half a unit in the last one.
    const std::vector<std::pair<double, double>> expected = {
        {s.y, 1.0},     {s.l, 9.0},      {s.db, 0.25},   {s.b, 1.25},   {s.H, 1.0},     {s.h, 0.6667},
        {s.Q, 1.7164},  {s.q, 1.3731},   {s.u, 2.0597},  {s.R, 0.3226}, {s.ukr, 2.1474}, {s.dW, 4.375}};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i].first, expected[i].second, 5e-5) << "value " << i;
    EXPECT_DOUBLE_EQ(s.T, s.dt);
    EXPECT_DOUBLE_EQ(s.dV, s.Q * s.dt);
    EXPECT_DOUBLE_EQ(s.dH, s.dV / 1e9);   // mode 1: the pond area is MAXF
}

TEST(BreachFormation, FormulasChosenByParticleSize)
{
    struct Case { int f; double d; int w0; int u0; };
    // The diameters lie on and beside the limits. The W0 formula changes between 0.6 and 1.49 and
    // again just above 2.0, the U0 formula between 0.25 and 0.6 and again at 1.5. In the last case
    // the flag 3 picks formula 3 although the diameter of 0.05 alone would not.
    for (const Case& c : {Case{0, 0.1, 1, 1}, Case{0, 0.25, 2, 2}, Case{0, 0.6, 2, 3}, Case{0, 1.49, 3, 3},
                          Case{0, 1.5, 3, 4}, Case{0, 2.0, 3, 4}, Case{0, 2.01, 4, 4}, Case{3, 0.05, 3, 3}}) {
        EXPECT_EQ(W0Formula(c.f, c.d), c.w0) << c.d;
        EXPECT_EQ(U0Formula(c.f, c.d), c.u0) << c.d;
    }
    // (17) for 0.1 mm: 9.81·(10^-4)²·1 / (18·10^-6).
    TBreachInput in = SmallDam();
    in.D = 0.1;
    EXPECT_NEAR(RunStage(in, 200).front().W0, 9.81e-8 / 18e-6, 1e-12);
    // (16) for 0.1 mm: the homogeneity coefficient 0.5 and n from the loam's 4 mm aggregates.
    const TStep1 fine = RunStage(in, 200).at(1);
    EXPECT_DOUBLE_EQ(fine.k, 0.5);
    // The quotient is 0.004 / 0.00125 = 3.2, so n is 4.2.
    EXPECT_NEAR(fine.n, 1 + 0.004 / (0.00005 + 0.3 * 0.004), 1e-12);
    EXPECT_DOUBLE_EQ(fine.Cgr, 350);
    // A soil type outside 0 to 2 has no aggregates: n = 1.
    in.GT = 5;
    EXPECT_DOUBLE_EQ(RunStage(in, 200).at(1).n, 1);
}

TEST(BreachFormation, ABreachAtTheMaximumOutflowElevation)
{
    TBreachInput in = SmallDam();
    // An ordinary first step ends at y = 1.0, only 0.00005 short of this maximum. The step is
    // expected to take the maximum itself as its elevation and to switch to the formulas used
    // there, which is why db is 0.625 here and not the 0.25 of the first test.
    in.HMAX = 1.00005;
    const TStep1 s = RunStage(in, 200).at(1);
    EXPECT_DOUBLE_EQ(s.y, 1.00005);
    EXPECT_DOUBLE_EQ(s.db, 2.5 * 0.5 * 0.5 / 1.0);   // (7)
    EXPECT_DOUBLE_EQ(s.H, 0.5);                       // no longer grows by the increment
    EXPECT_DOUBLE_EQ(s.ukr, 3.77 * std::pow(s.h, 0.2));   // (25)
}

TEST(BreachFormation, PondAreaFromTheAreaDepthRows)
{
    const std::vector<TAreaRow> rows = {{0, 1000}, {2, 600}, {4, 200}};
    // Between rows the area is linear: z = 1 lies midway between 1000 and 600 and gives 800.
    // Beyond the last row the last slope goes on: 200 lost per unit of depth, so 4.5 gives 200 -
    // 100 = 100.
    for (const auto& [z, area] : std::vector<std::pair<double, double>>{{0, 1000}, {1, 800}, {2, 600}, {3, 400},
                                                                         {4.5, 100}})
        EXPECT_DOUBLE_EQ(PondArea(rows, z), area) << z;
    TBreachInput in = SmallDam();
    // Mode 0 takes the area from the rows, where mode 1 takes MAXF.
    in.Mode = 0;
    in.Area = {{0, 1e9}, {2, 6e8}, {4, 2e8}};
    const std::vector<TStep1> steps = RunStage(in, 200);
    EXPECT_DOUBLE_EQ(steps.at(1).F, 1e9);   // z = y - H = 0
    // By the second step z has risen above 0, so the area must be below that of the first row.
    EXPECT_DOUBLE_EQ(steps.at(2).F, PondArea(in.Area, steps[2].y - steps[2].H));
    EXPECT_LT(steps.at(2).F, 1e9);
}

TEST(BreachFormation, TheQuestionEvery200StepsDecides)
{
    TBreachInput in = SmallDam();
    // A small increment keeps the breach growing long enough for the question to come up twice.
    in.DY0 = 0.01;
    std::vector<int> asked;
    const std::vector<TStep1> run = RunStage(in, 400, &asked);
    ASSERT_EQ(run.size(), 400u);
    EXPECT_EQ(asked, (std::vector<int>{200, 400}));
    EXPECT_TRUE(run.back().End);

    // The volume run out reaches MAXV at the 200th step; answering No goes on to the next one.
    in.MAXV = run[199].V;
    // The 199th step must still be below the limit; otherwise the stage would end before the
    // question and the two sizes below would prove nothing.
    ASSERT_LT(run[198].V, in.MAXV);
    // At the 200th step the question decides, not the volume: No lets one more step through, which
    // then ends on the volume, and Yes stops at once.
    EXPECT_EQ(RunStage(in, 0).size(), 201u);
    EXPECT_EQ(RunStage(in, 200).size(), 200u);
}

TEST(BreachFormation, ADivisionByZeroEndsTheStageKeepingTheSteps)
{
    TBreachInput in = SmallDam();
    in.MAXF = 0;
    std::vector<TStep1> steps;
    // Called directly because RunStage would lose its local steps to the exception. The empty
    // callback is enough, as the failure comes long before step 200.
    EXPECT_THROW(CalcBreachFormation(in, steps, {}), EMathError);
    EXPECT_EQ(steps.size(), 2u);
    // The breach width was computed before the failing division, and the stored step keeps it.
    EXPECT_DOUBLE_EQ(steps[1].b, 1.25);
}

TEST(BreachFormation, DefaultParametersByMode)
{
    const TBreachParams zero = DefaultBreachParams(0);
    const TBreachParams one = DefaultBreachParams(1);
    // In order F1 to F7. F7 is 1 in mode 0, which selects the relative density for the valley
    // pressure, and 0 in mode 1, which selects the liquid's. F6 is 1 in mode 1 only and selects
    // the plus form of the depth on flat reaches.
    EXPECT_EQ((std::vector<int>{zero.F1, zero.F2, zero.F3, zero.F4, zero.F5, zero.F6, zero.F7}),
              (std::vector<int>{0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ((std::vector<int>{one.F1, one.F2, one.F3, one.F4, one.F5, one.F6, one.F7}),
              (std::vector<int>{1, 1, 0, 0, 0, 1, 0}));
}

TEST(DepthFunction, PrintedRowsAndLookupBounds)
{
    EXPECT_EQ(DepthFunctionDepths().size(), 144u);
    EXPECT_EQ(DepthFunctionExponents().size(), 10u);
    struct Case { double eta, x, value; };
    // For X = 2 the integral is ½·ln|(1 + η) / (1 - η)|, so η = 0.5 and η = 2 both give ½·ln 3 =
    // 0.549, and η = 0.9 gives ½·ln 19 = 1.472. An argument between two columns takes the next
    // higher one, and one beyond the table takes the nearest end.
    for (const Case& c : {Case{0.5, 2.0, 0.549}, Case{0.995, 2.0, 3.000}, Case{1.0, 2.0, 2.997},   // η 1: row 1.005
                          Case{1.005, 5.5, 0.730}, Case{11, 2.0, 0.100}, Case{0.5, 6.0, 0.501},     // beyond the ends
                          Case{0.5, 1.0, 0.549}, Case{0.5, 3.1, 0.513},                            // X 3.1: column 3.25
                          Case{0.1, 2.0, 0.100}, Case{0.0, 3.0, 0.0}, Case{2.0, 2.0, 0.549},       // from the integral
                          Case{0.9, 2.0, 1.472}}) {
        EXPECT_DOUBLE_EQ(LookupDepthFunction(c.eta, c.x), c.value) << c.eta << " " << c.x;
    }
}

namespace {

// Stage-1 steps whose discharges are given: Q and q with the depth and width of each step.
std::vector<TStep1> Discharges(const std::vector<std::array<double, 4>>& rows)
{
    std::vector<TStep1> steps;
    for (const auto& [Q, q, h, b] : rows) {
        TStep1 step;
        step.Q = Q;
        step.q = q;
        step.h = h;
        step.b = b;
        steps.push_back(step);
    }
    return steps;
}

}   // namespace

TEST(ToeFlow, MaximumStepsKeepTheEarliest)
{
    TStep2 stage;
    // Step 0 has the largest discharges, to show that it is passed over. Steps 2 and 3 tie in both
    // Q and q, and the depth 0.8 instead of 0.9 proves that the earlier one was kept. The final
    // width 6 comes from the last step, which holds neither maximum.
    ASSERT_TRUE(SelectMaximumSteps(Discharges({{99, 99, 0, 0}, {5, 2, 0.5, 2}, {8, 3, 0.8, 3}, {8, 3, 0.9, 4},
                                               {6, 1, 0.4, 6}}),
                                   stage));
    EXPECT_EQ(stage.Calc[0].StepIndex, 2);   // step 0 is left out
    EXPECT_DOUBLE_EQ(stage.Calc[0].Q, 8);
    EXPECT_DOUBLE_EQ(stage.Calc[0].h1, 0.8);
    EXPECT_DOUBLE_EQ(stage.Calc[1].b1, 3);
    EXPECT_DOUBLE_EQ(stage.bEnd, 6);
    EXPECT_DOUBLE_EQ(stage.Calc[1].bEnd, 6);

    // Three refusals: a single step, a negative depth in the only step that can be picked, and a
    // discharge that is not a number.
    EXPECT_FALSE(SelectMaximumSteps(Discharges({{0, 0, 0, 0}}), stage));
    EXPECT_FALSE(SelectMaximumSteps(Discharges({{0, 0, 0, 0}, {5, 2, -0.5, 2}}), stage));
    EXPECT_FALSE(SelectMaximumSteps(Discharges({{0, 0, 0, 0}, {std::nan(""), 2, 0.5, 2}}), stage));
}

TEST(ToeFlow, CriticalDepthAndTheToeDepth)
{
    EXPECT_NEAR(CriticalDepth(1, 10, 2), 1.4100, 5e-5);
    EXPECT_NEAR(CriticalDepth(2, 5, 2), std::cbrt(1.1 * 25 / 9.81), 1e-12);

    TStep2 stage;
    ASSERT_TRUE(SelectMaximumSteps(Discharges({{0, 0, 0, 0}, {10, 5, 2, 2}}), stage));
    // The slope length of 1e6 is far beyond L, so both variants keep h_1 = 2 as the toe depth.
    // Both velocities are then 2.5: 10 / (2·2) and 5 / 2.
    CalcToeFlow(stage, 2, 1e6);
    ASSERT_TRUE(stage.Done);
    for (const TStep2Calc& calc : stage.Calc) {
        EXPECT_TRUE(calc.Rows.back().Found);
        EXPECT_EQ(calc.LastRow, int(calc.Rows.size()) - 1);
        EXPECT_LT(std::abs(calc.Rows.back().dk), 0.01);
        EXPECT_DOUBLE_EQ(calc.h0f, calc.h1);   // L < L_0
        EXPECT_DOUBLE_EQ(calc.phi1, LookupDepthFunction(calc.eta1, calc.X));
    }
    EXPECT_DOUBLE_EQ(stage.Calc[0].u, 10 / (2 * stage.Calc[0].h0f));
    EXPECT_DOUBLE_EQ(stage.Calc[1].u, 5 / stage.Calc[1].h0f);
    EXPECT_DOUBLE_EQ(stage.uMax, std::max(stage.Calc[0].u, stage.Calc[1].u));

    // A slope exactly as long as L: the depth establishes itself, h_0f = L_0 / (n·D) = h_0.
    const double L = stage.Calc[0].L;
    // The copy keeps the selected steps, so the stage can be computed again without a new
    // selection. L belongs to variant 1, hence only that variant is checked.
    TStep2 equal = stage;
    CalcToeFlow(equal, 2, L);
    EXPECT_NEAR(equal.Calc[0].h0f, equal.Calc[0].h0, 1e-12);
    // The normal depth differs from h_1, so this shows that equality does not fall into the L <
    // L_0 branch.
    EXPECT_NE(equal.Calc[0].h0f, equal.Calc[0].h1);
}

TEST(ToeFlow, ASearchThatFindsNoDepthFails)
{
    TStep2 stage;
    // The required modulus is 5000·√2, about 7071, while the trial depths cannot exceed 0.1 in a
    // channel 0.2 wide. The modulus stays too small, each step goes deeper, and all 200 rows are
    // used in variant 1.
    ASSERT_TRUE(SelectMaximumSteps(Discharges({{0, 0, 0, 0}, {5000, 5000, 0.1, 0.2}}), stage));
    EXPECT_THROW(CalcToeFlow(stage, 2, 10), EMathError);
    EXPECT_EQ(stage.Calc[0].LastRow, NormalDepthRowLimit - 1);
    EXPECT_FALSE(stage.Done);
}

TEST(ValleyFlow, SectionsByTheSlopeOfTheirReach)
{
    TStep3 stage;
    stage.rho = ValleyDensity(0, 2.65, 1.2);
    stage.h0 = 0.8;
    stage.u0 = 3;
    stage.b0 = 4;
    stage.QP = 10;
    // Reaches of 100 m: a 1 m drop (I exactly 0.01), then a bottom 0.5 m higher (I negative).
    LoadValleySections(stage, {{1, 0, 110, 110, 100, 30, 30}, {2, 100, 110, 110, 99, 30, 40}, {3, 200, 110, 110, 99.5, 30, 30}});
    CalcValleyFlow(stage, 0, 0);
    ASSERT_TRUE(stage.Done);
    ASSERT_EQ(stage.LastSection, 2);

    const TValleySection& first = stage.Sections[0];
    EXPECT_EQ((std::vector<double>{first.u, first.h, first.b, first.T, first.li}), (std::vector<double>{3, 0.8, 4, 0, 0}));
    EXPECT_DOUBLE_EQ(first.P, 2.7 * 1.2 * 9 / 2);
    EXPECT_DOUBLE_EQ(first.Sk, 10.0 / 3);

    const TValleySection& steep = stage.Sections[1];
    // The quotient 1/100 rounds to the same double as the literal 0.01, so the reach lies exactly
    // on the limit and must be treated as steep.
    EXPECT_DOUBLE_EQ(steep.I, 0.01);
    EXPECT_GT(steep.hH, 0);
    // X belongs to the flat formulas, so its zero shows that they were not used here; the zero hH
    // of the next section shows the same for the steep ones.
    EXPECT_DOUBLE_EQ(steep.X, 0);
    // One more step from the depth found must hardly move it, which checks the fixed point without
    // knowing its value.
    EXPECT_NEAR(NormalDepthStep(steep.hH, steep.zsr, steep.m, 10), steep.hH, 0.001);
    EXPECT_DOUBLE_EQ(steep.hkr, std::pow(2 * 1.1 * 100 / (9.81 * steep.m * steep.m), 0.2));
    EXPECT_DOUBLE_EQ(steep.b, 2 * 35 * steep.hH);
    EXPECT_DOUBLE_EQ(steep.u, 20 / (steep.hH * steep.hH * 35));
    EXPECT_DOUBLE_EQ(steep.T, 100 / steep.u);
    EXPECT_DOUBLE_EQ(steep.S, (first.h * first.m + steep.h * steep.m) * 100 / 2);
    const double expectedDepth = steep.l < 100 ? 0.8 + (steep.hPrime - 0.8) * steep.l / 100 : steep.hPrime;
    EXPECT_DOUBLE_EQ(steep.h, expectedDepth);

    const TValleySection& flat = stage.Sections[2];
    EXPECT_DOUBLE_EQ(flat.I, -0.005);
    EXPECT_DOUBLE_EQ(flat.hH, 0);
    // The upstream values are those of the steep section, not of the toe, so this also checks that
    // results pass from section to section.
    const double X = 100 * std::sqrt(9.81 * steep.h) / (steep.b * steep.u);
    EXPECT_DOUBLE_EQ(flat.X, X);
    EXPECT_DOUBLE_EQ(flat.u, 10 / (steep.b * steep.h) * (1 - X / (3.32 - X)));
    EXPECT_DOUBLE_EQ(flat.h, steep.h * (1 - X / (2.85 - X)));
    EXPECT_DOUBLE_EQ(flat.b, steep.b * (1 + 4.69 * std::pow(X, 0.6)));

    // The plus forms.
    CalcValleyFlow(stage, 1, 1);
    EXPECT_DOUBLE_EQ(stage.Sections[2].u, 10 / (steep.b * steep.h) * (1 - X / (3.32 + X)));
    EXPECT_DOUBLE_EQ(stage.Sections[2].h, steep.h * (1 - X / (2.85 + X)));
    EXPECT_DOUBLE_EQ(ValleyDensity(1, 2.65, 1.25), 1.12);
}
