// What the dam-breach window computes without widgets: the evenly laid area rows, the formula
// groups of the refinement dialog, the charts, the report variables and tables, and the pit-fire
// window's picker texts.
#include "modules/damrisk/core/AreaPartition.h"
#include "modules/damrisk/core/BreachCharts.h"
#include "modules/damrisk/core/BreachReports.h"
#include "modules/damrisk/core/MethodRefinement.h"
#include "modules/damrisk/core/PitFire.h"

#include "SmallDam.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace damrisk;

namespace {

// The small dam 5 m high run through its three stages over a short valley.
const TBreachRun& SmallRun()
{
    // The static is filled on the first call and handed to the tests as a const reference, so the
    // three stages run once per process. A test that needs damaged data has to copy the run first,
    // as the chart test does.
    static const TBreachRun run = [] {
        TBreachInput in = SmallDam();
        in.HMAX = 5;
        TBreachRun result;
        RunBreachStages(in, 20, {{0, 0, 110, 110, 100, 30, 30}, {1, 500, 110, 110, 99, 30, 30}, {2, 1000, 110, 110, 90, 25, 35}},
                        [](int count) { return count == 200; }, result);
        return result;
    }();
    return run;
}

}   // namespace

TEST(BreachWindowCore, AreaRowsFallEvenlyToTheLastDepth)
{
    // The arguments are the greatest depth, the step, the area at that depth and the area at depth
    // 0. The area falls by 1000 per metre, so depth 0.3 gives 1100 - 300 = 800. Since 0.3 does not
    // divide 1, the last interval is only 0.1 long and the last row sits on 1, not on 1.2.
    const std::vector<TAreaRow> rows = PartitionAreaRows(1, 0.3, 100, 1100);
    ASSERT_EQ(rows.size(), 5u);
    const double depths[] = {0, 0.3, 0.6, 0.9, 1};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i].H, depths[i], 1e-12) << i;
    EXPECT_DOUBLE_EQ(rows[0].Val, 1100);
    EXPECT_NEAR(rows[1].Val, 800, 1e-9);
    EXPECT_DOUBLE_EQ(rows[4].Val, 100);
    // Ten steps of 0.1 reach 1 within rounding: no second row near the bottom.
    EXPECT_EQ(PartitionAreaRows(1, 0.1, 0, 10).size(), 11u);
    // A step or a depth of zero gives no rows at all, not even the one at depth 0.
    EXPECT_TRUE(PartitionAreaRows(1, 0, 0, 10).empty());
    EXPECT_TRUE(PartitionAreaRows(0, 0.1, 0, 10).empty());
}

TEST(BreachWindowCore, RefinementGroupsFollowTheParticleSize)
{
    struct TCase
    {
        double d;
        int fineness, scour;            // stored before
        int groupF, groupS;             // shown
        int finenessAfter, scourAfter;  // returned
    };
    // In the group columns -1 means that no group is shown. For d = 0.3 neither page has one, so
    // the stored 2 and 3 come back as 0 and 6. For d = 2.0 both pages show group 2: the stored
    // fineness formula 4 belongs there and stays, while the empty scour choice becomes 3.
    const TCase cases[] = {
        {0.6, 0, 0, 1, 1, 2, 2},    // near 0.6: (18) or (19); the scour page borrows the position
        {0.1, 0, 4, 0, 0, 1, 1},    // 0.1 lies outside 0.05 < d <= 0.1: the scour formula is reset to (16)
        {0.07, 0, 2, -1, 0, 0, 2},  // inside the first scour range: the stored formula stays
        {0.05, 0, 0, -1, 0, 0, 1},  // 0.05 as entered lies inside
        {2.0, 4, 0, 2, 2, 4, 3},
        {0.3, 2, 3, -1, -1, 0, 6},
        {1.5, 3, 0, -1, 2, 0, 3},
    };
    for (const TCase& c : cases) {
        TMethodRefinement choice;
        choice.ParticleSize = c.d;
        choice.FinenessFormula = c.fineness;
        choice.ScourFormula = c.scour;
        // The call has two results: it returns the groups to show and rewrites both formula
        // numbers inside choice. That is why choice is built anew for each case and checked after
        // the call.
        const TRefinementGroups groups = ApplyRefinementGroups(choice);
        EXPECT_EQ(groups.Fineness, c.groupF) << c.d;
        EXPECT_EQ(groups.Scour, c.groupS) << c.d;
        EXPECT_EQ(choice.FinenessFormula, c.finenessAfter) << c.d;
        EXPECT_EQ(choice.ScourFormula, c.scourAfter) << c.d;
    }
}

TEST(BreachWindowCore, ChartsCarryTheirTitlesAndUnits)
{
    const TBreachRun& run = SmallRun();
    // These assertions guard the indexing below: Steps[1] is overwritten and Points[2] of a
    // section chart is read.
    ASSERT_GT(run.Steps.size(), 2u);
    ASSERT_EQ(run.Stage3.Sections.size(), 3u);
    const QStringList names = BreachChartNames();
    ASSERT_EQ(names.size(), 12);

    // The chart index counts from 0 while the titles count from 1, so index 3 is chart 1.4. The
    // last argument picks hours (true) or seconds (false).
    const TBreachChart discharge = BreachChart(3, run, false);
    EXPECT_EQ(discharge.Title, "1.4 Величина расхода через проран");
    EXPECT_EQ(discharge.LeftTitle, "Расход воды, м3/с");
    EXPECT_EQ(discharge.BottomTitle, "Время размыва, сек");
    ASSERT_EQ(discharge.Points.size(), run.Steps.size());
    EXPECT_DOUBLE_EQ(discharge.Points.back().x(), run.Steps.back().T);
    EXPECT_EQ(BreachChart(0, run, true).BottomTitle, "Время размыва, час");

    // This chart runs over the section numbers and offers no unit choice, so asking for hours
    // leaves its titles free of any time unit.
    const TBreachChart pressure = BreachChart(10, run, true);
    EXPECT_FALSE(pressure.UnitChoice);
    EXPECT_EQ(pressure.BottomTitle, "Номер створа");
    EXPECT_EQ(pressure.LeftTitle, "Гидродинамическое давление, Па");
    const TBreachChart seconds = BreachChart(11, run, false);
    const TBreachChart hours = BreachChart(11, run, true);
    EXPECT_TRUE(hours.UnitChoice);
    EXPECT_EQ(seconds.LeftTitle, "Время добегания, с");
    EXPECT_EQ(hours.LeftTitle, "Время добегания, ч");
    ASSERT_EQ(hours.Points.size(), 3u);
    // The unit choice of this chart acts on the values, not on the bottom axis: y is divided by
    // 3600, while x stays the section number, 2 for the third section.
    EXPECT_DOUBLE_EQ(hours.Points[2].y() * 3600, seconds.Points[2].y());
    EXPECT_DOUBLE_EQ(hours.Points[2].x(), 2);

    // A value that is not a number empties a stage-1 chart; one section gives no stage-3 chart.
    TBreachRun broken = run;
    // Only the chart that plots Q is emptied; its neighbour at index 2 does not use Q and keeps
    // its points.
    broken.Steps[1].Q = std::nan("");
    EXPECT_TRUE(BreachChart(3, broken, false).Points.empty());
    EXPECT_FALSE(BreachChart(2, broken, false).Points.empty());
    broken.Stage3.Sections.resize(1);
    EXPECT_TRUE(BreachChart(7, broken, false).Points.empty());
}

TEST(BreachWindowCore, ReportVariablesFollowTheDecimalSeparator)
{
    const TBreachRun& run = SmallRun();
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    const QStringList brief = BriefReportVariables(QStringLiteral("77"), run);
    ASSERT_EQ(brief.size(), 6);
    EXPECT_EQ(brief[0], "CrashID=77");
    EXPECT_TRUE(brief[1].startsWith("МаксПолнРасх=")) << qPrintable(brief[1]);
    EXPECT_TRUE(brief[1].contains(QLatin1Char(','))) << qPrintable(brief[1]);

    FormatSettings().DecimalSeparator = QLatin1Char('.');
    const QStringList extended = ExtendedReportVariables(QStringLiteral("77"), run, 2);
    // Six general entries come first, then four at indices 6 to 9, then 23 for each of the two
    // stage-2 calculations. The first calculation therefore starts at index 10, the second at 33,
    // and the last entry is index 55.
    ASSERT_EQ(extended.size(), 6 + 4 + 2 * 23);
    EXPECT_EQ(extended[6], "Step2_notk=2.000");
    EXPECT_EQ(extended[10], "Step2_qmax1=" + FloatToStrF(run.Stage2.Calc[0].Q, TFloatFormat::ffFixed, 15, 3));
    EXPECT_EQ(extended[13], "Step2_hmax1=0.000");   // the reserved value
    EXPECT_EQ(extended.last(), QStringLiteral("Step2_ind2=%1").arg(run.Stage2.Calc[1].StepIndex));
}

TEST(BreachWindowCore, ReportTablesLeaveTheFirstStepAndSectionOut)
{
    const TBreachRun& run = SmallRun();
    TkvMemoryData steps, search, sections;
    FillStepTable(steps, run.Steps);
    EXPECT_EQ(steps.RecordCount(), int(run.Steps.size()) - 1);
    EXPECT_EQ(steps.FieldByName("ind")->AsInteger(), 1);
    // The table stores 2.7 times u0 rounded to three decimals: a u0 of 0.1234 gives 0.33318 and is
    // stored as 0.333.
    EXPECT_DOUBLE_EQ(steps.FieldByName("u027")->AsFloat(), std::round(2.7 * run.Steps[1].u0 * 1000) / 1000);
    FillSearchTable(search, run.Stage2.Calc[0]);
    EXPECT_EQ(search.RecordCount(), int(run.Stage2.Calc[0].Rows.size()));
    EXPECT_TRUE(search.FieldByName("ind")->IsNull());
    FillSectionTable(sections, run.Stage3);
    // Three sections give two records. The first record is section 1, and its li is the 500 m
    // between positions 0 and 500.
    EXPECT_EQ(sections.RecordCount(), 2);
    EXPECT_EQ(sections.FieldByName("nn")->AsInteger(), 1);
    EXPECT_DOUBLE_EQ(sections.FieldByName("li")->AsFloat(), 500);
    // Filled again, a table holds the new rows only.
    FillSectionTable(sections, run.Stage3);
    EXPECT_EQ(sections.RecordCount(), 2);
}

TEST(BreachWindowCore, PitFirePickerTexts)
{
    // The identifier is found among pairs split by semicolons, whatever the case of its name, and
    // quotes around the value are dropped. Without such a pair the result is empty.
    EXPECT_EQ(PitFireCalcId(QStringLiteral("IDCalc=15")), "15");
    EXPECT_EQ(PitFireCalcId(QStringLiteral("A=1;idcalc='15';B=2")), "15");
    EXPECT_EQ(PitFireCalcId(QStringLiteral("A=1")), "");
    // A filter accepts two kinds that lie 1000 apart. Whether pgNone yields a filter depends on
    // the first argument: 2 gives none, 0 gives the pair 104 and 1104.
    EXPECT_EQ(PitFireKindFilter(2, pgJets), "(Kind=102)or(kind=1102)");
    EXPECT_EQ(PitFireKindFilter(2, pgNone), "");
    EXPECT_EQ(PitFirePickerText(QStringLiteral("0000001"), QStringLiteral("50"), PitFireKindFilter(0, pgNone)),
              "0000001;50;0;;(KIND=104)or(KIND=1104);");
}
