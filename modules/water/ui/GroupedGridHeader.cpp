#include "modules/water/ui/GroupedGridHeader.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/ControlTag.h"

#include <QLabel>

#include <algorithm>

namespace hydrouse {

namespace {

constexpr const char* ColumnProperty = "headerColumn";
constexpr int LeftOutTag = -1;   // a title the layout passes by, and a group's caption

// The titles of the columns [From, To) in Into, Height high from Top: a column of a group goes into
// the group's panel under its caption, a group of the outer list holds the inner groups.
void AddHeaderRange(QWidget* into, const QStringList& titles, int from, int to, int top, int height, int rowHeight,
                    const std::vector<THeaderGroup>& groups, const std::vector<THeaderGroup>& outer, int& groupTag)
{
    for (int i = from; i < to;) {
        const auto startsAt = [i](const std::vector<THeaderGroup>& list) {
            return std::find_if(list.begin(), list.end(), [i](const THeaderGroup& g) { return g.First == i; });
        };
        const bool isOuter = startsAt(outer) != outer.end();
        const auto group = isOuter ? startsAt(outer) : startsAt(groups);
        if (group == (isOuter ? outer.end() : groups.end())) {
            NewHeaderLabel(into, titles.value(i), i)->setGeometry(0, top, 10, height);
            ++i;
            continue;
        }
        auto* box = new QWidget(into);
        SetControlTag(box, groupTag--);
        box->setGeometry(0, top, 20, height);
        NewHeaderLabel(box, group->Caption, LeftOutTag)->setGeometry(0, 0, 20, rowHeight);
        const int end = qMin(group->First + group->Count, int(titles.size()));
        // an outer group holds the inner groups, an inner group its columns' titles only
        AddHeaderRange(box, titles, group->First, end, rowHeight, height - rowHeight, rowHeight,
                       isOuter ? groups : std::vector<THeaderGroup>{}, {}, groupTag);
        i = qMax(end, i + 1);
    }
}

// The panels over the grid's columns, every group's caption across its columns.
void LayOutHeader(QWidget* header, TKVGrid* grid)
{
    AlignHeaderPanels(header, grid);
    for (QWidget* box : header->findChildren<QWidget*>())
        if (!qobject_cast<QLabel*>(box))
            for (QLabel* caption : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (caption->y() == 0 && ControlTag(caption) == LeftOutTag)
                    caption->resize(box->width(), caption->height());
}

}   // namespace

QWidget* NewGroupedHeaderOver(TKVGrid* grid, const std::vector<THeaderGroup>& groups, int stretched, int minWidth,
                              int rowHeight, const std::vector<THeaderGroup>& outer)
{
    QStringList titles;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        titles << grid->Columns()[i]->Title();
    grid->SetOptions(grid->Options() & ~TGridOptions(dgTitles));
    auto* header = new QWidget(grid->parentWidget());
    const int levels = !outer.empty() ? 4 : groups.empty() ? 2 : 3;
    header->setFixedHeight(levels * rowHeight);
    NewHeaderLabel(header, QString(), LeftOutTag)->setGeometry(0, 0, 10, levels * rowHeight);
    int groupTag = -2;
    AddHeaderRange(header, titles, 0, int(titles.size()), 0, levels * rowHeight, rowHeight, groups, outer, groupTag);
    header->setObjectName(grid->objectName() + QStringLiteral("Header"));
    // the column each title stands for, kept while a hidden column's title leaves the layout
    for (QLabel* title : header->findChildren<QLabel*>())
        if (ControlTag(title) >= 0)
            title->setProperty(ColumnProperty, ControlTag(title));
    RefitOnResize(grid, [grid, header, stretched, minWidth] {
        if (stretched >= 0)
            FitColumnToGrid(grid, stretched, minWidth);
        LayOutHeader(header, grid);
    });
    return header;
}

void RefreshHeaderColumns(QWidget* header, TKVGrid* grid)
{
    for (QLabel* title : header->findChildren<QLabel*>()) {
        const QVariant column = title->property(ColumnProperty);
        if (!column.isValid() || column.toInt() >= grid->Columns().Count())
            continue;
        const TColumn* shown = grid->Columns()[column.toInt()];
        title->setText(shown->Title());
        title->setVisible(shown->Visible());
        SetControlTag(title, shown->Visible() ? column.toInt() : LeftOutTag);
    }
    for (QWidget* group : header->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(group))
            continue;
        bool any = false;
        for (const QLabel* title : group->findChildren<QLabel*>())
            any = any || (title->property(ColumnProperty).isValid() && !title->isHidden());
        group->setVisible(any);
    }
    LayOutHeader(header, grid);
}

}   // namespace hydrouse
