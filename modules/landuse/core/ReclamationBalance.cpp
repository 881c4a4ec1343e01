#include "modules/landuse/core/ReclamationBalance.h"

#include <algorithm>

namespace landuse {

namespace {

struct TSums
{
    long double Plosh = 0, Ploshnar = 0, Ploshot = 0;
};

TSums SumsBetween(const QList<TReclamationYear>& rows, int from, int before)
{
    TSums sums;
    for (const TReclamationYear& row : rows)
        if (row.Year >= from && row.Year < before) {
            sums.Plosh += row.Plosh;
            sums.Ploshnar += row.Ploshnar;
            sums.Ploshot += row.Ploshot;
        }
    return sums;
}

long double TopsoilChange(const TReclamationYear& row)
{
    return static_cast<long double>(row.Snatv) - row.Recv - row.Plodv - row.Drv;
}

long double TopsoilChangeBetween(const QList<TReclamationYear>& rows, int from, int before)
{
    long double change = 0;
    for (const TReclamationYear& row : rows)
        if (row.Year >= from && row.Year < before)
            change += TopsoilChange(row);
    return change;
}

}   // namespace

TReclamationFigures ReclamationFigures(const TReclamationPlot& plot, const QList<TReclamationYear>& rows,
                                       const TReclamationYear& row, int year, bool projectMode)
{
    TReclamationFigures figures;
    const int t = projectMode ? row.Year : year;
    if (plot.Yearnar != 0 && (!projectMode || row.Year != 0)) {
        const TSums before = SumsBetween(rows, plot.Yearnar, t);
        const long double workedOut = before.Ploshot + plot.Ploshot;
        figures.Recnach = double(before.Plosh);
        figures.Ostnach = plot.Yearnar == t ? plot.Ploshot : double(workedOut - before.Plosh);
        figures.Reckon = double(workedOut + row.Ploshot - before.Plosh - row.Plosh);
        if (!projectMode) {
            const long double disturbed = before.Ploshnar + plot.Plosh - before.Plosh;
            const long double worked = workedOut - before.Plosh;
            figures.Narnach = double(disturbed);
            figures.Otnach = double(worked);
            figures.Narkon = double(disturbed + row.Ploshnar - row.Plosh);
            figures.Otkon = double(worked + row.Ploshot - row.Plosh);
        }
    }
    if (plot.Yearsklad != 0 && (!projectMode || row.Year != 0)) {
        const long double start = plot.Sklad + TopsoilChangeBetween(rows, plot.Yearsklad, t);
        figures.Ostn = double(start);
        if (projectMode)
            figures.Ostk = double(start + TopsoilChange(row));
        else
            figures.Ostk = double(start + TopsoilChangeBetween(rows, year, year + 1));
    }
    if (!projectMode || row.Year != 0 || plot.Yearsklad == 0)
        figures.Ispps = double(static_cast<long double>(row.Recv) + row.Plodv + row.Drv);
    return figures;
}

int NextYearlyRowYear(const QList<int>& years, int inventoryYear)
{
    if (years.isEmpty())
        return inventoryYear;
    return *std::max_element(years.cbegin(), years.cend()) + 1;
}

}   // namespace landuse
