#include "modules/water/ui/GroupedGridHeader.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

namespace hydrouse {

QWidget* NewGroupedHeaderOver(TKVGrid* grid, const std::vector<THeaderGroup>& groups, int stretched, int minWidth)
{
    QStringList titles;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        titles << grid->Columns()[i]->Title();
    grid->SetOptions(grid->Options() & ~TGridOptions(dgTitles));
    QWidget* header = NewGroupedHeader(grid->parentWidget(), titles, groups);
    header->setObjectName(grid->objectName() + QStringLiteral("Header"));
    RefitOnResize(grid, [grid, header, stretched, minWidth] {
        if (stretched >= 0)
            FitColumnToGrid(grid, stretched, minWidth);
        LayOutGroupedHeader(header, grid);
    });
    return header;
}

}   // namespace hydrouse
