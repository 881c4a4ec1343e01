#pragma once
// The plots of the farm and forest windows with their yearly rows: which plots the navigator's
// choice shows (a project's, or the current ones of the enterprise and those below it, of the ticked
// enterprises or of all, by region prefix), the yearly rows of the year (in the projects grids of
// every year), the row of the year a plot gets on becoming current, new plots and new project
// years.

#include "modules/landuse/core/LandSelections.h"

#include "platform/data/DataSource.h"

#include <QObject>
#include <memory>

class TkvIBDataSet;

namespace landuse {

class TPlotYearData : public QObject
{
    Q_OBJECT

public:
    TPlotYearData(const QString& plotsTable, const QString& yearlyTable, bool readOnly, QObject* parent = nullptr);
    ~TPlotYearData() override;

    const QString PlotsTable, YearlyTable;
    std::unique_ptr<TkvIBDataSet> Plots, Yearly;
    TDataSource PlotsSource, YearlySource;

    // The choice: Kodp empty for none; Marks for a parent with a mark table; Project in the projects mode.
    TLandScope Scope;
    bool AllYears = false;       // the projects grids: every year of the plot
    bool EntryEnabled = false;   // "Ввод" of the plots allowed (the automatic row follows it)

    void Open();
    void Close();
    // Pending edits posted and committed.
    void Post();
    bool HasPlot() const;

    // "Ввод": a plot of the enterprise and region (the project's), outside the projects mode with
    // its row of the year.
    void AddPlot();
    // "Ввод" of the projects grids: the year after the plot's latest row (the module's year
    // without one), a copy of the current row.
    void AddProjectYear();

signals:
    void PlotMoving();
    void PlotMoved();

private:
    void openYearly();
    void plotScrolled();
    const bool readOnly_;
};

}   // namespace landuse
