// The spill through the accident openings by the 1996 method, the accident type with the largest
// spill, the explanations' value lines and the printed calculations' texts.

#include "modules/pipes/core/SpillExplanations.h"
#include "modules/pipes/core/SpillMethods.h"
#include "modules/pipes/core/SpillPrintTexts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pipes;

namespace {

// D 500 mm, 4 MPa, 450 m3/h; ρ 0.85, y 10 %, ν 0.0002, 3 h.
const TSpillPipe Pipe{500, 4, 450};
const TSpillLiquid Liquid{0.85, 10, 0.0002, 3};

}   // namespace

TEST(SpillMethod1996, EachOpeningAndTheSums)
{
    const TPipeFlow flow = PipelineFlow(Pipe, Liquid);
    const double velocity = std::sqrt(2000 * 4 / 0.85);
    EXPECT_DOUBLE_EQ(flow.Re, 0.5 * velocity / 0.0002);
    EXPECT_DOUBLE_EQ(flow.Mu, 0.592 + 5.5 / std::sqrt(flow.Re));

    TSpillHole circle;
    circle.A = 0.1;
    ASSERT_TRUE(SpillHoleCheck(circle, Liquid).isEmpty());
    CalcSpillHole(circle, Pipe, Liquid, flow);
    EXPECT_NEAR(circle.S, 0.00785, 1e-15);
    EXPECT_DOUBLE_EQ(circle.Dekv, 0.1);
    EXPECT_DOUBLE_EQ(circle.Re, velocity * 0.1 / 0.0002);
    const double qj = 450.0 / 3600 * circle.Mu * 0.00785 / (flow.Mu * 0.785 * 0.25) * 3600;
    EXPECT_NEAR(circle.Qj, qj, 1e-12);
    EXPECT_NEAR(circle.Qo, qj * 0.9, 1e-12);
    EXPECT_NEAR(circle.V, qj * 0.9 * 3, 1e-12);
    EXPECT_NEAR(circle.M, qj * 0.9 * 3 * 0.85, 1e-12);

    // the emulsion is the oil over 1 - y/100; no water leaves it as it is
    const TSpillTotals wet = SpillTotals(8, 6.8, 20);
    EXPECT_DOUBLE_EQ(wet.EmulsionVolume, 10);
    EXPECT_DOUBLE_EQ(wet.EmulsionMass, 8.5);
    const TSpillTotals dry = SpillTotals(8, 6.8, 0);
    EXPECT_EQ(dry.EmulsionVolume, 8);
    EXPECT_EQ(dry.EmulsionMass, 6.8);
    EXPECT_EQ(SpillTotals(0, 0, 100).EmulsionVolume, 0);
}

TEST(SpillMethod1996, MissingInputsAreReportedPerOpening)
{
    TSpillHole oval;
    oval.Kind = OvalShape;
    oval.A = 0.2;
    oval.C = 0.5;
    TSpillLiquid noViscosity = Liquid;
    noViscosity.Viscosity = 0;
    EXPECT_EQ(PipelineFlow(Pipe, noViscosity).Re, 0);
    EXPECT_EQ(PipelineFlow(Pipe, noViscosity).Mu, 0);
    // the pipe's Reynolds number without a density is 0 and the check names the density
    TSpillLiquid noDensity = Liquid;
    noDensity.Density = 0;
    EXPECT_EQ(PipelineFlow(Pipe, noDensity).Re, 0);
    EXPECT_EQ(SpillHoleCheck(TSpillHole(), noDensity),
              QStringLiteral("Для расчета перепада напора h* необходимо указать плотность нефти\r\n"));
    EXPECT_EQ(SpillHoleCheck(oval, noViscosity),
              OvalGapMissingText + QStringLiteral("Для расчета числа Рейнольдса Re необходимо указать коэфф. кинематич. вязкости v\r\n"));
}

TEST(AccidentTypeMethod, RuptureOrPunctureAndTheLargestSpill)
{
    const double pipeArea = PipeSectionArea(1000);
    EXPECT_DOUBLE_EQ(pipeArea, 0.785);
    EXPECT_EQ(AccidentTypeOf(0.785 * 0.5 * 0.5, pipeArea), RuptureName);
    EXPECT_EQ(AccidentTypeOf(0.785 * 0.4 * 0.4, pipeArea), PunctureName);
    EXPECT_DOUBLE_EQ(MaxSpillVolume(RuptureName, 100), 150);
    EXPECT_DOUBLE_EQ(MaxSpillVolume(RuptureName, 100) * 0.85, 127.5);
    EXPECT_DOUBLE_EQ(MaxSpillVolume(PunctureName, 100), 672);
    EXPECT_DOUBLE_EQ(MaxSpillVolume(QStringLiteral("прокол"), 100) * 0.85, 571.2);
}

TEST(SpillExplanations, ModesAndValueLines)
{
    TSpillHole circle;
    circle.A = 0.1;
    const TPipeFlow flow = PipelineFlow(Pipe, Liquid);
    CalcSpillHole(circle, Pipe, Liquid, flow);
    const TSpillExplanation pipeRe = SpillExplanation(1, Pipe, Liquid, flow, circle);
    EXPECT_EQ(pipeRe.Mode, 2);
    EXPECT_EQ(pipeRe.Lines.value(0), QStringLiteral("0,500;1;"));
    EXPECT_EQ(pipeRe.Lines.value(1), QStringLiteral("4,000;0,850;"));
    EXPECT_EQ(SpillExplanation(9, Pipe, Liquid, flow, circle).Mode, -1);
    EXPECT_EQ(SpillExplanation(6, Pipe, Liquid, flow, circle).Lines.value(2), QStringLiteral("10"));
    EXPECT_EQ(SpillExplanation(10, Pipe, Liquid, flow, circle).Mode, -2);

    const struct
    {
        double re;
        bool pipe;
        const char* formula;
    } ranges[] = {
        {10, false, "\\mu =Re/48"},
        {25, true, "\\mu_т =Re_т /(1,5+1,4 \\cdot Re_т )"},
        {400, false, "\\mu = 0,592 + 0,27 /(^6 \\sqrt Re)"},
        {300000, true, "\\mu_т =0,592 + 5,5 / \\sqrt Re_т "},
        {300001, false, ""},
    };
    for (const auto& r : ranges)
        EXPECT_EQ(DischargeFormulaTexts(r.re, DischargeCoefficient(r.re), r.pipe).Formula, QString::fromUtf8(r.formula)) << r.re;
    EXPECT_EQ(DischargeFormulaTexts(300001, 0.595, true).Calculation, QStringLiteral("\\mu_т = 0,595"));
    EXPECT_EQ(DischargeFormulaTexts(10, 10.0 / 48, false).Calculation, QStringLiteral("\\mu = 10/48=0,208333"));
}

TEST(SpillPrintTexts, SumsAndTheAccidentType)
{
    TSpillHole first, second;
    first.V = 1.5;
    first.M = 1.275;
    second.V = 2;
    second.M = 1.7;
    const QStringList sums = SpillSumVariables({first, second}, 3.5, 2.975);
    EXPECT_EQ(sums.value(4), QStringLiteral("_Стр23=V=1,500000+2,000000=3,500000 м3"));
    EXPECT_EQ(sums.value(5), QStringLiteral("_Стр24=M=1,275000+1,700000=2,975000 т"));

    // the type in lower case still prints the puncture's formula
    const QStringList head = AccidentTypeHeadVariables(QStringLiteral("прокол"), 100, 0.85, 672, 571.2);
    EXPECT_EQ(head.value(3), QStringLiteral("_Стр02=<html><head></head><body>Vmax=0,02*Vпр*14*24, м<sup>3</sup></body></html>"));
    EXPECT_EQ(head.value(10), QStringLiteral("_Стр09=<html><head></head><body>Vmax=0,02*100,000*14*24=672,000 м<sup>3</sup></body></html>"));
    const QStringList area = AccidentTypeAreaVariables(RuptureName, 0.19625, 1000);
    EXPECT_EQ(area.value(7), QStringLiteral("_Стр19=Sэфф/Sо=0,196250/0,785000=0,250000"));
    EXPECT_EQ(area.value(8), QStringLiteral("_Стр20=Вид аварии - Порыв"));
    EXPECT_EQ(AccidentTypeAreaVariables(QString(), 0, 1000).last(),
              QStringLiteral("_Стр20=Не все параметры заданы, определить наименование аварии невозможно"));

    TSpillHole circle;
    circle.A = 0.1;
    circle.S = 0.00785;
    EXPECT_EQ(AccidentTypeHoleScratch(circle).Name,
              QStringLiteral("<html><head></head><body><p>D=0,100000 м. </p><p>&#969; = 0,785 * 0,100000<sup>2</sup> = 0,007850 "
                             "м<sup>2</sup></p></body></html>"));
    circle.Kind = 9;
    EXPECT_TRUE(AccidentTypeHoleScratch(circle).Val.isEmpty());
}

// The opening's flows and volume: Qж = 40, Qн = 40·(100 − 10)/100 = 32, Vн = 32·2,25 = 72 and
// Мн = 72·0,85 = 61,2; the Qн and Мн parts only where the row holds them, and the sizes, τ and µт
// plain where their columns have no display format.
TEST(SpillPrintTexts, TheOpeningsFlowsShowWhatTheRowHolds)
{
    TSpillHole rectangle;
    rectangle.Kind = 3;
    rectangle.A = 0.2;
    rectangle.B = 0.05;
    rectangle.S = 0.01;
    rectangle.Mu = 0.61;
    rectangle.Qj = 40;
    rectangle.Qo = 32;
    rectangle.V = 72;
    rectangle.M = 61.2;
    const TSpillPipe pipe{500, 4, 450};
    const TSpillLiquid liquid{0.85, 10, 0.0001, 2.25};
    const TPipeFlow flow{0, 0.00785};
    const QString head = QStringLiteral("<html><head></head><body><p><b>Q<sub>ж</sub> = (Q<sub>т</sub> * µ<sub>o</sub> * &#969;) / (µ<sub>т</sub> * "
                                        "0.785 * D<sup>2</sup>)</b></p><p>Q<sub>ж</sub> = (450,000 * 0,610000 * 0,010000)/(");
    const QString qo = QStringLiteral("<p><b>Q<sub>н</sub>=Q<sub>ж</sub>*(100-y)/100</b></p><p>Qн=40,000000*(100-10)/100=32,000000 "
                                      "м<sup>3</sup>/ч</p>");
    const QString v = QStringLiteral("<p><b>V<sub>н</sub> = Q<sub>н</sub> * &#964;</b></p><p>V<sub>н</sub>=32,000000*");
    const QString m = QStringLiteral("<p><b>M<sub>н</sub>=V<sub>н</sub>*&#961;</b></p><p>M<sub>н</sub>=72,000000*0,85=61,200000 т</p>");
    const QString tail = QStringLiteral("</body></html>");
    const struct
    {
        THoleShown Shown;
        QString Val02, Sizes;
    } cases[] = {
        {{true, true, false},
         head + "0,007850 * 0.785 * 500,000<sup>2</sup> ) = 40,000000  м<sup>3</sup>/ч<p>" + qo + v + "2,250000=72,000000 м<sup>3</sup></p>" + m + tail,
         "<p>a=0,200000 м. </p><p>h=0,050000 м. </p>"},
        {{false, false, false},
         head + "0,007850 * 0.785 * 500,000<sup>2</sup> ) = 40,000000  м<sup>3</sup>/ч<p>" + v + "2,250000=72,000000 м<sup>3</sup></p>" + tail,
         "<p>a=0,200000 м. </p><p>h=0,050000 м. </p>"},
        {{true, false, true},
         head + "0,00785 * 0.785 * 500,000<sup>2</sup> ) = 40,000000  м<sup>3</sup>/ч<p>" + qo + v + "2,25=72,000000 м<sup>3</sup></p>" + tail,
         "<p>a=0,2 м. </p><p>h=0,05 м. </p>"},
    };
    for (const auto& c : cases) {
        const THoleScratch texts = SpillHoleScratch(rectangle, pipe, liquid, flow, c.Shown);
        EXPECT_EQ(texts.Val02, c.Val02);
        EXPECT_TRUE(texts.Name.contains(c.Sizes)) << qPrintable(texts.Name);
    }
}
