// The grading of contamination plots: the Zc index and grade of the monitoring indicators, one
// component's grade by its kind and class, and the degradation grade.

#include "modules/landuse/core/ContaminationGrade.h"

#include <gtest/gtest.h>

using namespace landuse;

namespace {

TIndicatorRow Indicator(const char* code, const char* name, double value, double background, double norm)
{
    return {QLatin1String(code), QString::fromUtf8(name), value, background, norm};
}

TDegradationRow Degradation(const char* name, int priz, std::optional<double> value)
{
    TDegradationRow row;
    row.Name = QString::fromUtf8(name);
    row.Priz = priz;
    const double thresholds[] = {10, 20, 30, 40};
    for (int i = 0; i < 4; ++i)
        row.Thresholds[i] = priz == 0 ? thresholds[i] : thresholds[3 - i];
    row.Value = value;
    return row;
}

}   // namespace

TEST(ContaminationGrade, ZcCountsEveryRowAndTheGradeNamesTheWorstComponent)
{
    const auto inorganic = [](const QString&) { return TContaminantClass{0, 3}; };
    const tstepgryaz zc = ComputeContaminationGrade(
        {Indicator("2001", "Нефтепродукты", 3, 1, 100), Indicator("2002", "Фенол", 2, 1, 100), Indicator("2003", "Бензол", 1, 1, 100)},
        inorganic);
    EXPECT_EQ(zc.N, QStringLiteral("3"));
    EXPECT_EQ(zc.Zc, QStringLiteral("4,00"));
    EXPECT_EQ(zc.Grade, -1) << "codes from 2000 up are not graded";
    EXPECT_TRUE(zc.Text.isEmpty());

    const auto organicTwo = [](const QString&) { return TContaminantClass{1, 2}; };
    const tstepgryaz strong = ComputeContaminationGrade(
        {Indicator("1", "Свинец", 6, 0, 1), Indicator("2", "Цинк", 6, 0, 1)}, organicTwo);
    EXPECT_EQ(strong.Grade, 3);
    EXPECT_EQ(strong.Text, QStringLiteral("Сильная (Свинец)")) << "a tie keeps the earlier row";

    // a hazardous level read before a component raises its grade
    const tstepgryaz hazard = ComputeContaminationGrade(
        {Indicator("1", "Кадмий", 0.5, 1, 10), Indicator("3010", "Диоксины", 2, 0, 0), Indicator("5", "Медь", 0.5, 1, 10)},
        inorganic);
    EXPECT_EQ(hazard.Text, QStringLiteral("Сильная (Медь)"));
}

TEST(ContaminationGrade, OneComponentByKindAndClass)
{
    struct Case
    {
        TContaminantClass Component;
        double C, P, B;
        bool Hazard;
        int Grade;
    };
    const Case cases[] = {
        {{1, 2}, 6, 1, 0, false, 3},     {{1, 2}, 1, 1, 0, false, 0},  {{1, 3}, 1.5, 1, 0, false, 1},
        {{1, 0}, 1, 1, 0, false, 1},     {{1, 0}, 6, 1, 0, false, 4},  {{0, 3}, 1.5, 10, 1, false, 1},
        {{0, 3}, 5, 10, 1, false, 0},    {{0, 3}, 11, 10, 1, false, 2}, {{0, 2}, 11, 10, 1, false, 3},
        {{0, 0}, 11, 10, 1, false, 4},   {{0, 3}, 0.5, 10, 1, true, 3}, {{0, 2}, 0.5, 10, 1, true, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradeContaminant(c.Component, c.C, c.P, c.B, c.Hazard), c.Grade)
            << "organ " << c.Component.Organ << " class " << c.Component.KlOp << " C " << c.C;
}

TEST(ContaminationGrade, DegradationGradeByThresholds)
{
    const TDegradationGrade medium = ComputeDegradationGrade(
        {Degradation("Мощность", 0, 25), Degradation("Гумус", 1, std::nullopt), Degradation("Плотность", 0, 0)});
    EXPECT_EQ(medium.Grade, 2);
    EXPECT_EQ(medium.Text, QStringLiteral("среднедеградированные (Мощность)"));
    EXPECT_EQ(ComputeDegradationGrade({Degradation("Мощность", 0, 45)}).Grade, 4);
    const TDegradationGrade none = ComputeDegradationGrade({Degradation("Мощность", 0, 0)});
    EXPECT_EQ(none.Grade, 0);
    EXPECT_TRUE(none.Text.isEmpty());
    // falling indicators (thresholds 40 down to 10): 15 is below only the last one, so grade 3; the
    // text names the first row of the highest grade
    const TDegradationGrade falling =
        ComputeDegradationGrade({Degradation("Мощность", 0, 15), Degradation("Гумус", 1, 15), Degradation("Глина", 1, 12)});
    EXPECT_EQ(falling.Grade, 3);
    EXPECT_EQ(falling.Text, QStringLiteral("сильнодеградированные (Гумус)"));
}

TEST(ContaminationGrade, ExcessTexts)
{
    EXPECT_EQ(ExcessText(3, 2), QStringLiteral("1,5"));
    EXPECT_EQ(ExcessText(2, 2), QStringLiteral("нет"));
    EXPECT_TRUE(ExcessText(2, 0).isEmpty());
}
