#pragma once
// The copy of an enterprise's land records of the latest earlier year into the current year: the
// maps with their explication and its links, the cadastral plots with their maps, boundary
// segments, holders and restrictions, the yearly rows of farm, forest and reclamation plots and the
// contamination plots with their maps, indicators and monitoring points. Each table (each plot for
// the yearly rows) copies from its own latest year below the current one and then replaces the
// current year's rows; a table without an earlier year is left as it is.

#include <QString>

namespace landuse {

class TDM;

struct TYearCopyScope
{
    QString Kodp, Reg;   // the enterprise alone and its region as they are
    int Year = 0;        // the year copied into
};

// Runs in the data module's transaction and commits retaining at the end; any failure rolls the
// whole copy back and is raised again.
void CopyPreviousYear(TDM& dm, const TYearCopyScope& scope);
// The same for the yearly rows of one kind of plots alone (the farm and forest windows' copy):
// each plot's first row of its latest earlier year replaces its rows of the year.
void CopyPlotYearsOfPreviousYear(TDM& dm, const TYearCopyScope& scope, const QString& plots, const QString& yearly);

}   // namespace landuse
