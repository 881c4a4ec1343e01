#pragma once
// "Характеристика источников выбросов на перспективу": the planned changes of the enterprise's
// sources (a changed, a new or a removed source, and the year it takes effect) with the planned
// pollutants, parameters, release sources and gas-cleaning units beside the project state.

#include "shared/forms/Templ.h"

class QComboBox;
class QTabWidget;
class QToolButton;
class TDBEdit;
class TKVGrid;
class TLookupList;
class TPlannedState;

class TB310Form final : public TKvForm
{
    Q_OBJECT

public:
    explicit TB310Form(QObject* caller = nullptr);
    ~TB310Form() override;

    TkvIBDataSet* RnDS;
    TkvIBDataSet* B3101;   // planned pollutants (B0304P)
    TPlannedState* Planned;
    QComboBox* RnBox;
    QTabWidget* Pages;
    TKVGrid* PollutantGrid;
    TDBEdit* NizmEdit;
    TLookupList* SourceList;   // project sources without a perspective row
    TLookupList* ChangeList;   // the types of change the source may take
    TLookupList* NameList;     // names of sources (KLIV)
    TLookupList* ShopList;     // the enterprise's workshops
    QAction *VubAct, *VuborIstAct, *VuborNzAct, *VuborIzmAct, *OblAct, *Print1Act, *Print2Act;

    void OpenEnterprise(const QString& code);
    void UpdatePerspectiveActions();
    void VubActExecute();
    // The type-of-change picker: 2 for a source without project data, 1 and 3 otherwise.
    void PickChangeType();
    // The change type of the planned row; 0 without one.
    int ChangeType() const;
    void ApplyChangeLayout();

private:
    void sourceScrolled();
    void pickPollutant();
    void plannedYearChanged();

    TDataSource* pollutantSource_;
};

// The window in the navigator frame (task 310); Owner: the window for the modal form of the card's
// transfer dialog ("Доп. инф.").
void ShowSourcesOnPerspective();
void ShowSourcesOnPerspectiveModally(QWidget* owner);
