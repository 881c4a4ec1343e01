#pragma once
// The planned state of a project source beside its project state, as the plan of measures and the
// sources on perspective show it: the page of the source's parameters ("Стало" from B0302P with its
// planned release sources, "Было" from the project data and its release sources) and the page of
// its gas-cleaning units (planned units and their cleaning degrees beside the project ones).

#include "modules/air/core/SourceCardRules.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QTabWidget;
class TKvForm;
class TLookupList;
class QLabel;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TVestraForm;

class TPlannedState : public QObject
{
    Q_OBJECT

public:
    // Owner gives the data sets their connection; the two pages are made for Parent. RowsCaption
    // names the release-source row ("Кол-во ист. выделения" or "Источники выделения").
    TPlannedState(TVestraForm* owner, QWidget* parent, const QString& releaseRowCaption);
    ~TPlannedState() override;

    TkvIBDataSet* B302p;     // planned row (B0302P)
    TkvIBDataSet* B3102;     // planned release sources (B0301P)
    TkvIBDataSet* Units;     // planned gas-cleaning units (B0303P)
    TkvIBDataSet* B303PZV;   // their cleaning degrees
    TkvIBDataSet* Old302;    // the project row (B0302 of year 0)
    TkvIBDataSet* Old101;    // the project release sources (old101)
    TkvIBDataSet* OldGou;    // the project units
    TkvIBDataSet* B3031;     // their cleaning degrees
    TDataSource* PlannedSource;

    QWidget* SourcePage;   // "Характеристики источника"
    QWidget* GouPage;      // "ГОУ"
    QComboBox* VidBox;     // the planned kind
    QToolButton* TizButton;   // "Выбор типа источника"
    QToolButton* KobButton;   // "Выбор источника выделения"
    QLabel* WasCaption;       // "Было"
    QLabel* BecomesCaption;   // "Стало"
    TKVGrid* UnitGrid;
    TKVGrid* UnitPollutantGrid;

    // Runs before a planned row is posted, after the keys are filled: the window's own fields.
    std::function<void(TDataSet* planned)> BeforePlannedPost;
    // Runs after a planned pick changed the release sources (the window refreshes its list).
    std::function<void()> ReleaseSourcesChanged;

    // Opens every list for the source NIZ of the enterprise; closes them for an empty NIZ.
    void Open(const QString& kodp, const QVariant& niz);
    void Close();
    // The perspective's layout by the type of change: "Было" for 1 and 3, "Стало" for 1 and 2.
    void ShowChangeType(int changeType);
    void ApplyReadOnly(bool readOnly);

    void PickType();
    void PickReleaseSource();
    void PickUnit();
    void PickUnitPollutant();
    // Whether Focus is one of the pages' grids with a picker; PickFor runs it (false for others).
    bool HasPickerFor(const QWidget* focus) const;
    bool PickFor(const QWidget* focus);

private:
    void buildSourcePage(const QString& releaseRowCaption);
    void buildGouPage();
    void plannedOpened();

    TVestraForm* owner_;
    QString kodp_;
    QVariant niz_;
    std::vector<QWidget*> wasWidgets_;
    std::vector<QWidget*> becomesWidgets_;
    TSourceParameterRules rules_{false};
    std::vector<TDataSource*> sources_;
};

// The window's list on the left and, beside it, the header over the pages, in place of the base
// window's grid.
void PlaceListBesidePages(TKvForm* form, QWidget* header, QTabWidget* pages);
// The picker of the window's list: the project sources of the enterprise and region without a row
// of MarkTable (B0309 or B0310), opened anew for the window's enterprise and region on each use.
TLookupList* MakeUnmarkedSourceList(TKvForm* form, const QString& markTable);
