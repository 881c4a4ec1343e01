#pragma once
// Which rows the land-use main window shows: the top-level rows of the navigator's enterprise and
// every enterprise below it, of one land-management project, or of the current data (of one region,
// or, for the enterprises ticked in the navigator's mark table, of the region's prefix), and
// whether an enterprise has land data of a year.

#include <QString>
#include <QVariantMap>
#include <optional>

class TDataSet;
class TkvIBDataSet;

namespace landuse {

class TDM;

// The navigator's mark table with its enterprise and user columns, and the user whose ticks count.
struct TMarkTable
{
    QString Table, CodeField, UserField, User;
};

struct TLandScope
{
    QString Kodp, Reg;
    int Year = 0;
    std::optional<qlonglong> Project;   // project mode: the project row's ID
    std::optional<TMarkTable> Marks;    // only the ticked enterprises and the chosen one
};

// A condition on the rows of alias "a" with its named parameters (KODP, REG, YEAR_, PROJECT,
// MARKUSER) and their values.
struct TBoundWhere
{
    QString Sql;
    QVariantMap Params;
};

// The top-level rows of the scope; WithYear also asks for the scope's year (not in project mode).
TBoundWhere TopLevelCondition(const TLandScope& scope, bool withYear);

// Whether the data set is open on a row.
bool HasRows(const TDataSet& dataSet);

// The select with the condition's parameters set, opened.
void OpenSelection(TkvIBDataSet& dataSet, const QString& select, const QVariantMap& params);

// The plot with the cadastral number among the scope's plots of the year (marks aside; in project
// mode the project's plots); none for an empty number or none found.
std::optional<qlonglong> FindPlot(TDM& dm, const TLandScope& scope, const QString& kadnum);

// The mark table when it and both columns are in the database's catalogue; none otherwise.
std::optional<TMarkTable> CheckedMarkTable(TDM& dm, const TMarkTable& marks);

// Whether enterprise Factory (or one below it) of the region has current land data of the year for
// the task: 1 sheets of either plan, plots, contamination plots or reclamation plots of any year;
// 3 plots; 4 construction sheets; 5 contamination plots; 6 reclamation plots of any year. None for
// a task that does not answer (the projects task 2).
std::optional<bool> LandHasData(TDM& dm, int task, const QString& region, const QString& factory, int year);

}   // namespace landuse
