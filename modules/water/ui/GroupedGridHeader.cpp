#include "modules/water/ui/GroupedGridHeader.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/ControlTag.h"

#include <QLabel>

namespace hydrouse {

namespace {

constexpr const char* ColumnProperty = "headerColumn";
constexpr int LeftOutTag = -1;   // a title the layout passes by

}   // namespace

QWidget* NewGroupedHeaderOver(TKVGrid* grid, const std::vector<THeaderGroup>& groups, int stretched, int minWidth,
                              int rowHeight)
{
    QStringList titles;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        titles << grid->Columns()[i]->Title();
    grid->SetOptions(grid->Options() & ~TGridOptions(dgTitles));
    QWidget* header = NewGroupedHeader(grid->parentWidget(), titles, groups, rowHeight);
    header->setObjectName(grid->objectName() + QStringLiteral("Header"));
    // the column each title stands for, kept while a hidden column's title leaves the layout
    for (QLabel* title : header->findChildren<QLabel*>())
        if (ControlTag(title) >= 0)
            title->setProperty(ColumnProperty, ControlTag(title));
    RefitOnResize(grid, [grid, header, stretched, minWidth] {
        if (stretched >= 0)
            FitColumnToGrid(grid, stretched, minWidth);
        LayOutGroupedHeader(header, grid);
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
    for (QWidget* group : header->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(group))
            continue;
        bool any = false;
        for (const QLabel* title : group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            any = any || (title->property(ColumnProperty).isValid() && !title->isHidden());
        group->setVisible(any);
    }
    LayOutGroupedHeader(header, grid);
}

}   // namespace hydrouse
