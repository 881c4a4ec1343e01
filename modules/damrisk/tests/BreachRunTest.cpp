// The dam-breach run: the input checks, and the three stages in turn with the message of the stage
// that stops them.

#include "modules/damrisk/core/BreachRun.h"

#include "SmallDam.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace damrisk;

namespace {

// All fifteen optional values set to 1, so a test can spoil single fields and get messages for
// those alone.
TBreachRow CompleteRow()
{
    TBreachRow row;
    // The list holds pointers, so the loop writes into the row itself and not into copies.
    for (std::optional<double>* value : {&row.HMAX, &row.L0, &row.MOTK, &row.NOTK, &row.LD0, &row.RO_S, &row.RO_D, &row.RO_J,
                                         &row.NU, &row.D, &row.GT, &row.CH, &row.MAXF, &row.MINF, &row.MAXV})
        *value = 1;
    return row;
}

// The small dam 5 m high, stopped by the user after 200 steps.
TBreachInput Dam()
{
    TBreachInput in = SmallDam();
    in.HMAX = 5;
    return in;
}

// Answers yes at the 200th step only.
const TAskStop StopAt200 = [](int count) { return count == 200; };

// The first reach drops 1 over 500, a slope of 0.002, and is flat; the second drops 9 over 500, a
// slope of 0.018, and is steep. One run thus passes through both kinds of valley reach.
const std::vector<TSectionRow> Valley = {{0, 0, 110, 110, 100, 30, 30}, {1, 500, 110, 110, 99, 30, 30},
                                          {2, 1000, 110, 110, 90, 25, 35}};

}   // namespace

TEST(BreachRun, InputChecksNameEveryEmptyOrNegativeValue)
{
    EXPECT_TRUE(BreachInputProblems(CompleteRow(), true, true).isEmpty());

    // Fifteen empty values give fifteen messages, and each of the two false flags adds one at the
    // end: the area distribution, then the valley sections.
    const QStringList empty = BreachInputProblems(TBreachRow(), false, false);
    ASSERT_EQ(empty.size(), 17);
    EXPECT_EQ(empty.front(), "Не задан максимальный уровень вытеакния отходов");
    EXPECT_EQ(empty.at(14), "Не задан объем хранилища при максимальном заполнении");
    EXPECT_EQ(empty.at(15), "Не задано распределение площади от глубины");
    EXPECT_EQ(empty.back(), "Не заданы створы растекания по трассе");

    // A missing value and a wrong one get different wording; a negative number and a not-a-number
    // both count as wrong. The messages follow the order of the checks, so L0 comes first although
    // MAXF was spoiled first.
    TBreachRow row = CompleteRow();
    row.MAXF.reset();
    row.L0 = -1;
    row.NU = std::nan("");
    row.GT = 0;   // zero is sound
    EXPECT_EQ(BreachInputProblems(row, true, true),
              (QStringList{"Некорректно задана ширина гребня дамбы",
                           "Некорректно задан кинематический коэффициент вязкости жидких отходов",
                           "Не задана площадь хранилища при максимальном заполнении"}));
}

TEST(BreachRun, TheThreeStagesInTurn)
{
    TBreachRun run;
    RunBreachStages(Dam(), 12, Valley, StopAt200, run);
    // Stops the test here with the run's own message, since the checks below mean nothing after a
    // stopped run.
    ASSERT_FALSE(run.Stop) << qPrintable(run.Stop->Text);
    EXPECT_EQ(run.Steps.size(), 200u);
    EXPECT_TRUE(run.Stage2.Done);
    ASSERT_TRUE(run.Stage3.Done);
    ASSERT_EQ(run.Stage3.Sections.size(), 3u);
    // The valley starts with the larger toe values of stage 2 and the final breach width.
    EXPECT_DOUBLE_EQ(run.Stage3.Sections[0].h, run.Stage2.hMax);
    EXPECT_DOUBLE_EQ(run.Stage3.Sections[0].u, run.Stage2.uMax);
    EXPECT_DOUBLE_EQ(run.Stage3.Sections[0].b, run.Steps.back().b);
    // The valley takes the full discharge of variant 1, not the specific one of variant 2.
    EXPECT_DOUBLE_EQ(run.Stage3.QP, run.Stage2.Calc[0].Q);
    EXPECT_DOUBLE_EQ(run.Stage3.rho, 1.0);   // F7 0: the liquid's density
}

TEST(BreachRun, EachStageStopsTheRunWithItsMessage)
{
    TBreachRun run;
    TBreachInput noPond = Dam();
    // The pond area divides the outflow volume, so zero fails in the first computed step. That
    // step is already stored beside step 0, which makes two.
    noPond.MAXF = 0;
    RunBreachStages(noPond, 12, Valley, StopAt200, run);
    ASSERT_TRUE(run.Stop);
    EXPECT_EQ(run.Stop->Text, "Неизвестная ошибка в расчетах на первом этапе\nПроверьте исходные данные");
    EXPECT_EQ(run.Stop->Caption, "Сообщение");
    EXPECT_EQ(run.Steps.size(), 2u);   // the steps made so far stay
    EXPECT_FALSE(run.Stage2.Done);

    // The same run object is used again, so this also shows that the earlier message and steps do
    // not linger. With no valley sections the second stage still completes and only the third is
    // refused.
    RunBreachStages(Dam(), 12, {}, StopAt200, run);
    ASSERT_TRUE(run.Stop);
    EXPECT_EQ(run.Stop->Text, "Нет описания участков лога расстекания");
    EXPECT_EQ(run.Stop->Caption, "");
    EXPECT_TRUE(run.Stage2.Done);
    EXPECT_FALSE(run.Stage3.Done);
}
