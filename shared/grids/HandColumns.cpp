#include "shared/grids/HandColumns.h"

#include "platform/ui/DBGrid.h"

#include <QList>

void ShowHandOverColumns(TDBGrid* grid, std::initializer_list<int> columns)
{
    grid->viewport()->setMouseTracking(true);
    grid->OnMouseMove = [grid, hand = QList<int>(columns)](QObject*, Qt::KeyboardModifiers, int x, int) {
        grid->viewport()->setCursor(hand.contains(grid->DataColumnAt(x)) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
}
