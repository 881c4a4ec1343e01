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
