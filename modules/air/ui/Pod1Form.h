#pragma once
// "ПОД-1 ": the emission sources of the enterprise in a region and the work year, the samples taken
// at each and, per sample and pollutant, the concentrations before and after cleaning with the
// emissions worked out from them.

#include "shared/forms/Templ.h"

class QComboBox;
class QTabWidget;
class TKVGrid;
class TLookupList;

class TPod1Form final : public TKvForm
{
    Q_OBJECT

public:
    explicit TPod1Form(QObject* caller = nullptr);
    ~TPod1Form() override;

    TkvIBDataSet* RnDS;
    QComboBox* RnBox;
    TkvIBDataSet* ProbDS;
    TDataSource* ProbSource;
    TkvIBDataSet* ZVDS;
    TDataSource* ZVSource;
    TKVGrid* ProtGrid;
    QTabWidget* PageControl1;
    TKVGrid* KXAGrid;
    TKVGrid* ZVGrid;
    TLookupList* MethodList;
    QAction* VubAct;
    QAction* PrintAct;

    // The sources of the region of the box's row; the module's region follows it.
    void ChooseRegion(int index);
    // The enterprise of the window changed: everything opens again.
    void ReopenAll();
    void UpdatePod1Actions();
    void VubActExecute();
    void PrintActExecute();

private:
    void samplesOpened();
    void fillRegions();
};

// The window docked into the subdivisions window, following its list (a holding, or no enterprise).
void ShowPod1Browser();
