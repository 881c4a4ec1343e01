// The structure chart laid out with a font of fixed pitch (6 pixels a character, lines of 13).

#include "modules/production/core/StructureChart.h"

#include "platform/gfx/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

using namespace prodref;

namespace {

class StructureChartTest : public ::testing::Test
{
protected:
    const TFixedTextMetrics Metrics{6, 13};
    TStructureTree Tree;
    int Workshop = 0, Section1 = 0, Section2 = 0, Process = 0, Operation = 0, Unit = 0;

    void SetUp() override
    {
        Tree.Items << TStructureItem{QString(), nkRoot, QString(), QStringLiteral("Завод"), -1, 0};
        Workshop = Add(0, nkWorkshop, "Цех 1");
        Section1 = Add(Workshop, nkSection, "Участок 1");
        Section2 = Add(Workshop, nkSection, "Участок 2");
        Process = Add(Section2, nkProcess, "Синтез");
        Operation = Add(Process, nkOperation, "Нагрев");
        Unit = Add(Operation, nkEquipment, "Печь");
    }
    int Add(int parent, int kind, const char* text)
    {
        TStructureItem item;
        item.Id = QString::number(Tree.Count());
        item.Kind = kind;
        item.Text = QString::fromUtf8(text);
        return Tree.InsertLastChild(parent, item);
    }
    TStructureChart Chart(int start, int level) { return LayOutStructureChart(Tree, start, level, Metrics); }
};

}   // namespace

TEST_F(StructureChartTest, TheLevelListFollowsTheStartNode)
{
    EXPECT_EQ(ChartLevelNames().value(ChartLevelChoice(nkRoot).Chosen), QStringLiteral("участок"));
    EXPECT_EQ(ChartLevelChoice(nkProcess).First, 5);
    EXPECT_EQ(ChartLevelChoice(nkProcess).Chosen, 7);
    EXPECT_FALSE(ChartLevelChoice(nkOperation).Enabled);
    EXPECT_EQ(ChartLevelNames().value(ChartLevelChoice(nkOperation).Chosen), QStringLiteral("не ограничен"));
}

TEST_F(StructureChartTest, TheDepthLimitCutsTheBranch)
{
    EXPECT_TRUE(Chart(Section1, 7).Picture.Size.isEmpty());   // a node without children
    EXPECT_TRUE(Chart(Section1, 7).Picture.Shapes.isEmpty());
    const auto drawn = [&](int level) {
        QList<int> items = Chart(0, level).Boxes.keys();
        std::sort(items.begin(), items.end());
        return items;
    };
    EXPECT_EQ(drawn(ChartLevelChoice(nkRoot).Chosen), (QList<int>{0, Workshop, Section1, Section2}));
    EXPECT_EQ(drawn(6), (QList<int>{0, Workshop, Section1, Section2, Process, Operation}));
    EXPECT_EQ(drawn(7), (QList<int>{0, Workshop, Section1, Section2, Process, Operation, Unit}));
    // a process beside the sections waits for its own level
    const int cleaning = Add(Workshop, nkProcess, "Очистка");
    EXPECT_FALSE(Chart(0, 4).Boxes.contains(cleaning));
    EXPECT_TRUE(Chart(0, 5).Boxes.contains(cleaning));
}

TEST_F(StructureChartTest, AParentStandsHalfwayBetweenItsChildren)
{
    const TStructureChart chart = Chart(0, 4);
    EXPECT_EQ(chart.ColumnWidth, 84);   // "(Оборудование)" is wider than 70
    EXPECT_EQ(chart.Gap, 5 + 13 + 3);   // the kind's line below a box stays clear of the next box
    EXPECT_EQ(chart.Picture.Size, QSize(94 * 3 + 10, 86 + 21));
    EXPECT_EQ(chart.Boxes[Section1].Top, 0);
    EXPECT_EQ(chart.Boxes[Section1].Height, 22);
    EXPECT_EQ(chart.Boxes[Section2].Top, 43);
    EXPECT_EQ(chart.Boxes[Workshop].Top, (22 + 65) / 2 - 22);
    EXPECT_EQ(chart.Boxes[0].Top, chart.Boxes[Workshop].Top);
    // the workshop's column: its name, its kind, its line, and the line joining its sections
    const auto has = [&](TPictureShape::TKind kind, int left, int top, int right, int bottom) {
        return std::any_of(chart.Picture.Shapes.begin(), chart.Picture.Shapes.end(), [&](const TPictureShape& shape) {
            return shape.Kind == kind && shape.Left == left && shape.Top == top &&
                   (kind == TPictureShape::skText || (shape.Right == right && shape.Bottom == bottom));
        });
    };
    EXPECT_TRUE(has(TPictureShape::skText, 86, 21, 0, 0));
    EXPECT_TRUE(has(TPictureShape::skText, 86, 21 + 22 + 5, 0, 0));
    EXPECT_TRUE(has(TPictureShape::skLine, 84, 45, 168, 45));
    EXPECT_TRUE(has(TPictureShape::skLine, 168, 24, 168, 67));
    const int rootCaptions = static_cast<int>(std::count_if(
        chart.Picture.Shapes.begin(), chart.Picture.Shapes.end(),
        [](const TPictureShape& shape) { return shape.Kind == TPictureShape::skText && shape.Left == 2; }));
    EXPECT_EQ(rootCaptions, 1);   // the root has no kind below its name
}

TEST_F(StructureChartTest, OneLongWordWidensEveryColumn)
{
    const QString word = QStringLiteral("сверхдлинноназванный");
    Tree.Items[Section2].Text = QStringLiteral("Участок ") + word;
    const TStructureChart chart = Chart(0, 4);
    const int column = 6 * static_cast<int>(word.size());
    EXPECT_EQ(chart.ColumnWidth, column);
    EXPECT_EQ(chart.Picture.Size.width(), (column + 10) * 3 + 10);
    EXPECT_EQ(chart.Boxes[Section2].Height, 2 * 13 + 2);
}
