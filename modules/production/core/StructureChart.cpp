#include "modules/production/core/StructureChart.h"

#include "platform/gfx/TextMetrics.h"

#include <algorithm>
#include <functional>

namespace prodref {

namespace {

constexpr int KindCaptionOffset = 5;   // pixels from a box's bottom to its kind's caption

}   // namespace

QStringList ChartLevelNames()
{
    return {QStringLiteral("промплощадка"), QStringLiteral("производство"), QStringLiteral("объект"),
            QStringLiteral("цех"),          QStringLiteral("участок"),      QStringLiteral("техпроцесс"),
            QStringLiteral("техоперация"),  QStringLiteral("не ограничен")};
}

int ChartRank(int kind)
{
    switch (kind) {
    case nkOperation: return 6;
    case nkEquipment: return 7;
    default: return kind;
    }
}

TChartLevelChoice ChartLevelChoice(int kind)
{
    if (kind == nkRoot)
        return {0, 4, true};
    if (kind == nkOperation)
        return {0, 7, false};
    return {std::clamp(kind, 0, 7), 7, true};
}

TStructureChart LayOutStructureChart(const TStructureTree& tree, int start, int levelLimit, const ITextMetrics& metrics)
{
    TStructureChart chart;
    if (start < 0 || start >= tree.Count())
        return chart;
    // The children are drawn when the first is within the limit; a sibling beyond it is not.
    const auto drawnChildren = [&](int item) {
        QList<int> children = tree.Children(item);
        if (children.isEmpty() || ChartRank(tree.Items[children.front()].Kind) > levelLimit)
            return QList<int>();
        children.removeIf([&](int child) { return ChartRank(tree.Items[child].Kind) > levelLimit; });
        return children;
    };

    chart.ColumnWidth = std::max(70, metrics.TextWidth(QStringLiteral("(Оборудование)")));
    int deepest = tree.Items[start].Level;
    const std::function<void(int)> measure = [&](int item) {
        chart.ColumnWidth = std::max(chart.ColumnWidth, WidestWordWidth(metrics, tree.Items[item].Text));
        deepest = std::max(deepest, tree.Items[item].Level);
        for (int child : drawnChildren(item))
            measure(child);
    };
    measure(start);
    const int depth = deepest - tree.Items[start].Level;
    if (depth == 0)
        return chart;
    // below a leaf's box its kind's caption, and a little air before the next box
    chart.Gap = KindCaptionOffset + metrics.LineHeight() + 3;
    const int textWidth = chart.ColumnWidth - 4;

    // Answers the extent of the item's branch laid out from the top a.
    const std::function<int(int, int)> layOut = [&](int item, int a) {
        TStructureChart::TBox& box = chart.Boxes[item];
        box.Height = std::max(20, WrappedTextHeight(metrics, tree.Items[item].Text, textWidth)) + 2;
        const QList<int> children = drawnChildren(item);
        int total = 0;
        if (children.isEmpty()) {
            box.Top = a;
        } else {
            for (int child : children)
                total += layOut(child, a + total);
            const auto bottom = [&](int child) { return chart.Boxes[child].Top + chart.Boxes[child].Height; };
            TStructureChart::TBox& own = chart.Boxes[item];   // the children's boxes moved the hash
            own.Top = (bottom(children.front()) + bottom(children.back())) / 2 - own.Height;
        }
        return std::max(total, chart.Boxes[item].Height + chart.Gap);
    };
    const int extent = layOut(start, 0);
    chart.Picture.Size = QSize((chart.ColumnWidth + 10) * (depth + 1) + 10, extent + chart.Gap);

    const std::function<void(int)> paint = [&](int item) {
        const TStructureItem& node = tree.Items[item];
        const TStructureChart::TBox box = chart.Boxes.value(item);
        const int x = (node.Level - tree.Items[start].Level) * chart.ColumnWidth;
        chart.Picture.Text(x + 2, box.Top, x + chart.ColumnWidth - 2, WrapWords(metrics, node.Text, textWidth), false);
        if (node.Kind != nkRoot)
            chart.Picture.Text(x + 2, box.Top + box.Height + KindCaptionOffset, x + chart.ColumnWidth - 2,
                               {QLatin1Char('(') + NodeKindName(node.Kind) + QLatin1Char(')')}, false);
        const int line = box.Top + box.Height + 2;
        chart.Picture.Line(x, line, x + chart.ColumnWidth, line);
        const QList<int> children = drawnChildren(item);
        if (children.isEmpty())
            return;
        for (int child : children)
            paint(child);
        const auto lineOf = [&](int child) { return chart.Boxes[child].Top + chart.Boxes[child].Height + 2; };
        chart.Picture.Line(x + chart.ColumnWidth, lineOf(children.front()), x + chart.ColumnWidth, lineOf(children.back()));
    };
    paint(start);
    return chart;
}

}   // namespace prodref
