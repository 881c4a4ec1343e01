#pragma once
// The reclamation records of a land-use window: the disturbed plots (ZEMUCHREC) of its scope, the
// yearly rows of the current plot (the row of the window's year in the current data, every row in
// project mode) with their computed balance, and the plot's land-improvement measures. The main
// window's reclamation page and the 2-TP window both work on it; it tells them when the current plot
// is about to change, has changed and when its figures were stored.

#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/ReclamationBalance.h"

#include "platform/data/DataSource.h"

#include <QObject>
#include <memory>

class TkvIBDataSet;

namespace landuse {

class TReclamationData : public QObject
{
    Q_OBJECT

public:
    // Project mode when the scope names a project; ReadOnly forbids every change.
    TReclamationData(const TLandScope& scope, bool readOnly, QObject* parent = nullptr);
    ~TReclamationData() override;

    std::unique_ptr<TkvIBDataSet> uchri, tuchi, meri;
    TDataSource Duchri, Dtuchi, Dmeri;

    bool ProjectMode() const { return scope_.Project.has_value(); }
    // The rows shown from the next opening on.
    void SetScope(const TLandScope& scope) { scope_ = scope; }
    const TLandScope& Scope() const { return scope_; }
    // Whether new plots may be entered (the enterprise allows entry); the row of the year is then
    // added to a plot that lacks it.
    bool EntryEnabled = false;
    QString ProjectNumber;   // the prefix of the project's plot names

    bool IsOpen() const;
    void Open();
    void Close();
    // Every pending edit posted and committed.
    void Post();

    bool HasPlot() const;
    // Whether the current plot has its yearly row of the window's year (current data).
    bool HasYearRow() const;

    // A new plot named after the highest plot name, with its row of the year outside project mode.
    void AddPlot();
    // The current plot deleted (its rows and measures with it), without asking.
    void DeletePlot();
    // Project mode: a new yearly row after the latest one (the reclamation grid needs a year of
    // disturbance, the topsoil grid a topsoil inventory); nothing without it.
    void AddYearlyRow(bool topsoil);
    // A new measure numbered after the highest number of the list.
    void AddMeasure();
    // The plot's purpose stored at once.
    void SetPurpose(int celi);

    // The inventory and yearly rows of the current plot as the figures read them.
    TReclamationPlot CurrentInventory() const;
    QList<TReclamationYear> CurrentYearlyRows() const;

signals:
    void PlotMoving();
    void PlotMoved();
    // A plot or yearly row was posted.
    void FiguresStored();
    // A plot was entered or deleted (the window's has-data mark follows).
    void PlotsChanged();

private:
    void plotScrolled();
    void openDetails();
    void calcYearly(TDataSet* row);

    TLandScope scope_;
    bool readOnly_;
};

// A yearly row of a data set or query row read as the figures need it (empty values as 0).
TReclamationYear ReclamationYearOf(TDataSet& row);

}   // namespace landuse
