/*
 * Keeps a single table of numbered grids for the whole program, so that a stored cell reference
 * holds a number to look up and not a pointer.
 */
#include "report/expr/GridReferences.h"

#include "platform/text/Format.h"

#include <QHash>

namespace {

struct TGridNumbers
{
    QHash<int, IReportGrid*> Grids;
    int LastNumber = 0;
};

TGridNumbers& GridNumbers()
{
    static TGridNumbers numbers;
    return numbers;
}

} // namespace

int GridReference(IReportGrid* grid)
{
    if (!grid)
        return 0;
    auto& numbers = GridNumbers();
    // The search by pointer gives a grid the same number on later requests.
    for (auto it = numbers.Grids.cbegin(); it != numbers.Grids.cend(); ++it)
        if (it.value() == grid)
            return it.key();
    // The counter only grows, so "3,2,7" finds nothing once grid 3 is dropped, even after new
    // grids arrive.
    numbers.Grids.insert(++numbers.LastNumber, grid);
    return numbers.LastNumber;
}

void DropGridReference(IReportGrid* grid)
{
    auto& grids = GridNumbers().Grids;
    for (auto it = grids.begin(); it != grids.end();)
        it = it.value() == grid ? grids.erase(it) : std::next(it);
}

IReportGrid* FindReportGrid(int reference)
{
    return GridNumbers().Grids.value(reference, nullptr);
}

QString CellReference(IReportGrid* grid, int col, int row)
{
    return Format(QStringLiteral("%d,%d,%d"), {GridReference(grid), col, row});
}
