#pragma once
// The yearly balance of a disturbed plot under reclamation: the disturbed, worked-out and reclaimed
// area at the start and end of a year, and the topsoil stock at the start and end of the year, from
// the plot's inventory and its yearly rows.

#include <QList>
#include <optional>

namespace landuse {

// The plot's inventory: year and area disturbed (of it worked out), year and volume of topsoil stored
// then; a year 0 means no inventory.
struct TReclamationPlot
{
    int Yearnar = 0;
    double Plosh = 0, Ploshot = 0;
    int Yearsklad = 0;
    double Sklad = 0;
};

// A yearly row of a plot (empty values as 0): disturbed, worked out and reclaimed area, topsoil
// removed (area and volume), used for reclamation, for low-productive land and for other ends, and
// the low-productive land improved.
struct TReclamationYear
{
    int Year = 0;
    double Ploshnar = 0, Ploshot = 0, Plosh = 0;
    double Snats = 0, Snatv = 0, Recv = 0, Plodv = 0, Drv = 0, Uluch = 0;
};

// The computed figures of a yearly row; a figure the plot's inventory does not allow stays empty.
struct TReclamationFigures
{
    std::optional<double> Recnach, Ostnach, Reckon, Narnach, Otnach, Narkon, Otkon;
    std::optional<double> Ostn, Ostk;
    std::optional<double> Ispps;
};

// The figures of row Row of the plot, with Rows all the plot's yearly rows. In the current data the
// row is that of the window's year (Year); in project mode its own year counts and the figures of
// the current data alone (disturbed and worked out at the start and end) stay empty.
TReclamationFigures ReclamationFigures(const TReclamationPlot& plot, const QList<TReclamationYear>& rows,
                                       const TReclamationYear& row, int year, bool projectMode);

// The year of a new yearly row of a project plot: one after the latest of Years, or the inventory
// year when there is none.
int NextYearlyRowYear(const QList<int>& years, int inventoryYear);

}   // namespace landuse
