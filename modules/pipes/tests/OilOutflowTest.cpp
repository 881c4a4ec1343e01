// The stages of the oil outflow from a damaged pipeline, headless.

#include "modules/pipes/core/HoleKernels.h"
#include "modules/pipes/core/OilOutflow.h"
#include "modules/pipes/core/OutflowExplanations.h"
#include "modules/pipes/core/OutflowPrintTexts.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/SpillQuantities.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pipes;

TEST(OilOutflow, HeadInSiUnitsAndTheTooLowDensity)
{
    // 5 MPa over 850 kg/m3 · 9.81 less 1 m of depth
    EXPECT_NEAR(OutflowHead(5, 0.85, 1).Value, 599.700, 5e-4);
    const THead shallow = OutflowHead(5, 0.0001, 2);
    EXPECT_TRUE(shallow.TooLowDensity);
    EXPECT_EQ(shallow.Value, 0);
    EXPECT_EQ(LowDensityText(0.0001), QStringLiteral("Расчет перепада давления для жидкостей столь малой плотности (0,00) не выполним."));
}

TEST(OilOutflow, HolesAndTheWholeDamage)
{
    std::vector<TOutflowHole> holes(2);
    holes[0].A = 0.1;
    holes[1].Kind = 3;
    holes[1].A = 0.2;
    holes[1].B = 0.05;
    const double head = 100;
    const TDamage damage = CalcHoles(holes, head, 0.0002);
    EXPECT_NEAR(holes[0].S, 0.00785, 1e-15);
    EXPECT_DOUBLE_EQ(holes[0].Dekv, 0.1);
    EXPECT_DOUBLE_EQ(holes[0].Re, std::sqrt(19.62 * head) * 0.1 / 0.0002);
    EXPECT_DOUBLE_EQ(holes[1].Mu, DischargeCoefficient(holes[1].Re));
    EXPECT_DOUBLE_EQ(damage.Area, holes[0].S + holes[1].S);
    EXPECT_DOUBLE_EQ(damage.Re, std::sqrt(19.62 * head) * (holes[0].Dekv + holes[1].Dekv) / 0.0002);
    std::vector<TOutflowHole> oval(1);
    oval[0].Kind = OvalShape;
    EXPECT_THROW(CalcHoles(oval, head, 0.0002), EHoleAreaError);

    // the damaged flow below the intact one: the damage's own outflow
    TPumpFlow pipe;
    pipe.DamagedFlow = 100;
    pipe.IntactFlow = 200;
    EXPECT_DOUBLE_EQ(PumpFlow(pipe, damage, head), damage.Mu * 3600 * damage.Area * std::sqrt(19.62 * head));
    pipe.DamagedFlow = 300;
    EXPECT_DOUBLE_EQ(PumpFlow(pipe, damage, head), 300);   // no end pressure
}

// The pumps working: Q' = 1200 and Qo = 1000 m³/h, io = 0.005, L = 100 km, damage at X* = 40 km,
// Z1 = 150, Z2 = Zм = 100 m, P' = 5 and P'' = 0.5 MPa, ρ = 0.85 t/m³. ρg = 8338.5 N/m³; the loss
// before the damage 0.005·40000·1.2^1.75 = 275.168 m; the head left for the rest
// 50 + 4.5e6/8338.5 − 275.168 = 314.498 m; Q'' = 1000·(314.498/300)^(1/1.75) = 1027.335 m³/h;
// Q1 = 1200 − 1027.335 = 172.665 m³/h.
TEST(OilOutflow, WorkingPumpsFlowFromTheHeadBalanceOfBothParts)
{
    TPumpFlow pipe;
    pipe.DamagedFlow = 1200;
    pipe.IntactFlow = 1000;
    pipe.Slope = 0.005;
    pipe.Length = 100000;
    pipe.DamagePoint = 40000;
    pipe.StartMark = 150;
    pipe.EndMark = 100;
    pipe.DamageMark = 100;
    pipe.StartPressure = 5;
    pipe.EndPressure = 0.5;
    pipe.Density = 0.85;
    ASSERT_EQ(PumpFlowRegime(pipe), 3);
    EXPECT_NEAR(PumpFlow(pipe, TDamage(), 0), 172.665, 5e-3);
    // the end 600 m higher: the head left at the damage reaches no further, the whole flow leaves
    pipe.EndMark = 700;
    pipe.DamageMark = 700;
    EXPECT_DOUBLE_EQ(PumpFlow(pipe, TDamage(), 0), 1200);
}

// The note beside Q1: Q1 = Q' ≥ Qo by the damaged flow itself says so; a flow through the damage
// above Qo asks to check the holes and the head; Q1 below Qo, and the working pumps' Q1, say nothing.
TEST(OilOutflow, TheNoteSaysWhyQ1IsNotBelowTheIntactFlow)
{
    const struct { double Damaged, EndPressure, Flow; const char* Starts; } cases[] = {
        {500, 0, 500, "Q' не меньше Qo"},            // regime 2: no end pressure
        {300, 0.5, 520, "Q1 через место повреждения"},   // regime 1 above Qo = 450
        {300, 0.5, 120, ""},                            // regime 1 below Qo
        {500, 0.5, 60, ""},                             // regime 3, below Qo
    };
    for (const auto& c : cases) {
        TPumpFlow pipe;
        pipe.DamagedFlow = c.Damaged;
        pipe.IntactFlow = 450;
        pipe.EndPressure = c.EndPressure;
        const QString note = PumpFlowNote(pipe, c.Flow);
        EXPECT_TRUE(QLatin1String(c.Starts).isEmpty() ? note.isEmpty() : note.startsWith(QString::fromUtf8(c.Starts)))
            << c.Damaged << ' ' << c.Flow << ' ' << qPrintable(note);
    }
}

TEST(OilOutflow, MomentsIntervalsAndDrain)
{
    const QDate day(2005, 1, 10);
    EXPECT_DOUBLE_EQ(HoursBetween(8, 30, 10, day, day, 0), 1.5);
    EXPECT_DOUBLE_EQ(HoursBetween(10, 0, 8, day, day, 30), 1.5);

    EXPECT_EQ(SegmentFlow(std::nullopt, 100, 1, 10, 0.6, 0.01, 0.5, 0.5).Volume, 0);
    EXPECT_EQ(SegmentFlow(105, 100, 1, 10, 0.6, 0.01, 0.5, 0.5).Flow, 0);   // below the damage
    const TSegmentFlow above = SegmentFlow(131, 100, 1, 10, 0.6, 0.01, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(above.Head, 20);
    EXPECT_DOUBLE_EQ(above.Flow, std::sqrt(19.62 * 20) * 0.6 * 0.01 * 3600);
    EXPECT_DOUBLE_EQ(above.Length, 4 * above.Volume / (M_PI * 0.25));

    EXPECT_NEAR(MainDrainVolume(0.5, 1000), 196.35, 5e-3);
    TProfileMarks marks;
    EXPECT_EQ(AdditionalDrain(1, 0.513, 0, 0, 0.5, marks), 0);
    marks.XI = 100;
    marks.ZI = 5;
    marks.XJ = 50;
    marks.ZJ = 10;
    EXPECT_DOUBLE_EQ(AdditionalDrain(3, 0, 0.2, 0, 0.5, marks), 0.2 * 0.125 * (0.05 + 0.2));
    const auto first = HolePositionFactors(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->A, 0.513);
    EXPECT_EQ(first->B, 0);
    EXPECT_EQ(first->C, 0);
    EXPECT_FALSE(HolePositionFactors(10));

    const TOutflowTotals totals = OutflowTotals(10, 20, 30, 0.9, 20, 0.85);
    EXPECT_DOUBLE_EQ(totals.Volume, 60);
    EXPECT_DOUBLE_EQ(totals.OilVolume, 48);
    EXPECT_DOUBLE_EQ(totals.OilMass, 48 * 0.85);
}

TEST(SpillQuantities, ConversionsAndTheirSources)
{
    TSpillQuantities q;
    q.OilDensity = 0.85;
    EXPECT_EQ(MissingDensitiesText(q), QStringLiteral("Для расчета необходимо указать:\r\n- плотность эмульсии, т/м3"));
    q.EmulsionDensity = 0.95;
    EXPECT_TRUE(MissingDensitiesText(q).isEmpty());
    q.OilVolume = 100;
    MassesFromVolumes(q);
    EXPECT_DOUBLE_EQ(q.OilMass, 85);

    q.WaterCut = 20;
    q.EmulsionVolume = 50;
    q.EmulsionMass = 47.5;
    ASSERT_TRUE(OilFromEmulsion(q));
    EXPECT_DOUBLE_EQ(q.OilVolume, 40);
    ASSERT_TRUE(EmulsionFromOil(q));
    EXPECT_DOUBLE_EQ(q.EmulsionVolume, 50);
    q.WaterCut = 100;
    EXPECT_FALSE(OilFromEmulsion(q));
    EXPECT_FALSE(EmulsionFromOil(q));

    EXPECT_EQ(SpillSourceColumns(1062)->Volume, QStringLiteral("TVO"));
    EXPECT_EQ(SpillSourceColumns(60)->Mass, QStringLiteral("D"));
    EXPECT_FALSE(SpillSourceColumns(63));
}

TEST(OutflowTexts, LengthBreakdownAndExplanationLines)
{
    TOutflowValues v;
    v.Segments = {{0.5, 0, 0, 0, 0, 400}, {1, 0, 0, 0, 0, 600.004}};
    v.Row[QStringLiteral("G1")] = 1000;
    // the sum within 0.005 m of L' is broken down, further off only L' shows
    EXPECT_TRUE(OutflowSheet06(v).filter(QStringLiteral("_Стр55=")).value(0).contains(QStringLiteral("400,000 + 600,004 = 1000,000")));
    v.Row[QStringLiteral("G1")] = 1000.01;
    EXPECT_TRUE(OutflowSheet06(v).filter(QStringLiteral("_Стр53=")).isEmpty());

    const TOutflowExplanation circle = OutflowExplanation(0, v, {0, 0.00785, 0.1, 0, 0}, {});
    EXPECT_EQ(circle.Page, -1);
    EXPECT_EQ(circle.Lines.size(), 1);
    EXPECT_EQ(OutflowExplanation(0, v, {3, 0.002, 0.05, 0, 0}, {}).Lines.size(), 2);
    const TOutflowExplanation none = OutflowExplanation(12, TOutflowValues(), {}, {});
    EXPECT_EQ(none.Lines.mid(0, 2), (QStringList{QString(), QStringLiteral("0")}));
}

namespace {

// The parameter row's marks (150 and 90) differ from the section's (140 and 95), so the lines show
// which one a page reads.
TOutflowValues ExplainedValues()
{
    TOutflowValues v;
    const std::pair<const char*, double> row[] = {
        {"Q0", 1200},     {"K1", 5},      {"K2", 0},       {"K3", 40000},  {"K4", 0.8},    {"K5", 0.0002},
        {"K6", 1.5},      {"K7", 2.5},    {"K8", 0.6},     {"ZM", 95.3},   {"Z1", 150},    {"Z2", 90},
        {"HISP", 599.7},  {"M", 0.62},    {"P", 0.85},     {"SF", 0.00785}, {"T", 2.25},   {"QE1", 172.665},
        {"S1", 388.49625}, {"S2", 12.5},  {"G1", 1000},    {"QE2", 3.5},   {"CP", 2.1},    {"TVE", 403.5},
        {"GMIN", 0.9},    {"TME", 300.25}, {"CL01", 20},   {"TVO", 322.8}, {"TMO", 274.38}};
    for (const auto& [column, value] : row)
        v.Row[QString::fromLatin1(column)] = value;
    const std::pair<const char*, double> section[] = {{"FLENGTH", 100000}, {"HT", 1.2},           {"Z1", 140},
                                                      {"Z2", 95},          {"GL_FDIAMETER", 514}, {"GL_FOPRESSURE", 5.4},
                                                      {"VPR", 1000},       {"FGY", 0.005}};
    for (const auto& [column, value] : section)
        v.Section[QString::fromLatin1(column)] = value;
    v.Damage = {QStringLiteral("10.01.2005"), 8, 30};
    v.Stop = {QStringLiteral("10.01.2005"), 10, 45};
    v.Close = {QStringLiteral("10.01.2005"), 11, 5};
    v.Segments = {{0, 0, 0, 0, 4.5, 0}, {0, 0, 0, 0, 2.25, 0}};
    v.MaxMu = 0.61;
    v.MaxArea = 0.0025;
    return v;
}

const TOutflowHoleValues ExplainedHole{3, 0.002, 0.05, 5000, 0.6};
const TOutflowSegment ExplainedSegment{0, 120.5, 20.2, 36, 4.5, 21.7};

}   // namespace

TEST(OutflowTexts, EveryExplanationPageCarriesItsValues)
{
    const QString damage = QStringLiteral("10.01.2005, \\ 8 \\ ч.30 \\ м."), stop = QStringLiteral("10.01.2005, \\ 10 \\ ч.45 \\ м."),
                  close = QStringLiteral("10.01.2005, \\ 11 \\ ч.5 \\ м.");
    const struct
    {
        int Page;
        QStringList Lines;
    } pages[] = {
        {0, {"0,002000", "0,050000"}},
        // 5,4 MPa = 5 400 000 Pa; ρ 0,85 t/m³ = 850 kg/m³
        {1, {"5,400;5400000,000;", "0,85;850,00;", "1,20", "599,700"}},
        {2, {"0,050;2;", "5,400;0,850;", "0,000200", "5000,000000"}},
        {7, {"0,600000", "5000,000000", "\\mu = 0,592 + 0,27 /(^6 \\sqrt Re)", "\\mu = 0,592 + 0,27 /(^6 \\sqrt 5000)=0,600000"}},
        {8, {damage, stop, "2,25", ""}},
        {9, {"172,665000", "2,25", "388,496250", ""}},
        {10, {stop, close, "1,50", ""}},
        // Q' 1200 ≥ Qo 1000 and P'' 0: Q1 = Q'
        {11, {"172,665000", "1200,000000", "", "2"}},
        {12, {"4,500000;2,250000;", "2", "12,500000", ""}},
        {13, {"120,500000", "95,300000", "1,200000;0,800000;", "20,200000"}},
        // Qi 36 m³/h = 0,01 m³/s
        {14, {"0,610000", "0,002500", "20,200000", "36,000000;0,010000;"}},
        {15, {"36,000000", "2,500000", "4,500000", ""}},
        // D 514 mm = 0,514 m
        {16, {"4,500000", "514,000000;0,514000;", "21,700000", ""}},
        {17, {"0,514", "1000,000000", "3,500000", ""}},
        {18, {"3,500000", "0,600000", "2,100000", ""}},
        {19, {"403,500000", "388,496250", "12,500000", "2,100000"}},
        {20, {"403,500000", "0,900", "300,250000", ""}},
        {21, {"403,500000", "20,000", "322,800000", ""}},
        {22, {"322,800000", "0,850", "274,380000", ""}},
    };
    const TOutflowValues v = ExplainedValues();
    for (const auto& expected : pages) {
        SCOPED_TRACE(expected.Page);
        const TOutflowExplanation shown = OutflowExplanation(expected.Page, v, ExplainedHole, ExplainedSegment);
        EXPECT_EQ(shown.Page, expected.Page);
        EXPECT_EQ(shown.Lines, expected.Lines);
    }
    EXPECT_EQ(OutflowExplanation(3, v, ExplainedHole, ExplainedSegment).Page, -2);   // no page of its own
    const TOutflowExplanation circle = OutflowExplanation(0, v, {0, 0.00785, 0.1, 0, 0}, {});
    EXPECT_EQ(circle.Lines, QStringList{QStringLiteral("0,100000")});
}

TEST(OutflowTexts, TheFlowPageFollowsTheRegimeOfQ1)
{
    TOutflowValues v = ExplainedValues();
    // Q' 900 below Qo 1000: Q1 through the damage, 36 m³/h = 0,01 m³/s
    v.Row[QStringLiteral("Q0")] = 900;
    v.Row[QStringLiteral("QE1")] = 36;
    EXPECT_EQ(OutflowExplanation(11, v, ExplainedHole, ExplainedSegment).Lines,
              (QStringList{"0,010000;36,000000;", "0,620000;0,007850;", "599,700000", "1"}));
    // Q' 1200, P'' 0,5 and Zм 95,3 − Z2 95 = 0,3 not above it: the working pumps, with the marks of
    // the parameter row (150 and 90), not the section's (140 and 95)
    v.Row[QStringLiteral("Q0")] = 1200;
    v.Row[QStringLiteral("K2")] = 0.5;
    EXPECT_EQ(OutflowExplanation(11, v, ExplainedHole, ExplainedSegment).Lines,
              (QStringList{"5,000000;0,500000;0,850000;0,005000;", "40000,000000;1200,000000;1000,000000;150,000000;",
                           "90,000000;100000,000;36,000000;", "3"}));
}

TEST(OutflowTexts, TheDischargePageNamesTheRangeOfRe)
{
    const struct
    {
        double Re;
        QString Formula, Values;
    } cases[] = {
        {10, "\\mu =Re/48", "\\mu = 10/48=0,400000"},
        {100, "\\mu =Re/(1,5+1,4 \\cdot Re)", "\\mu = 100/(1,5+1,4 \\cdot 100)=0,400000"},
        {399.5, "\\mu =Re/(1,5+1,4 \\cdot Re)", "\\mu = 399,5/(1,5+1,4 \\cdot 399,5)=0,400000"},
        {400, "\\mu = 0,592 + 0,27 /(^6 \\sqrt Re)", "\\mu = 0,592 + 0,27 /(^6 \\sqrt 400)=0,400000"},
        {10000, "\\mu =0,592 + 5,5 / \\sqrt Re", "\\mu = 0,592 + 5,5 / \\sqrt 10000)=0,400000"},
        {300000, "\\mu =0,592 + 5,5 / \\sqrt Re", "\\mu = 0,592 + 5,5 / \\sqrt 300000)=0,400000"},
        {300001, "", "\\mu = 0,595"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Re);
        const QStringList lines = OutflowExplanation(7, TOutflowValues(), {3, 0, 0, c.Re, 0.4}, {}).Lines;
        EXPECT_EQ(lines.mid(2), (QStringList{c.Formula, c.Values}));
    }
}
