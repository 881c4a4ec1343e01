#pragma once
// The gas-cleaning units of one emission source and, for each unit, its cleaning degree per
// pollutant.

#include "shared/forms/Templ.h"

class TKVGrid;
class TLookupList;

class TB303Form final : public TKvForm
{
    Q_OBJECT

public:
    // EmissionSource: the caller's current emission source (its NIZ and NKIZ).
    TB303Form(QObject* caller, TDataSet* emissionSource);
    ~TB303Form() override;

    TkvIBDataSet* ZVDataSet;
    TKVGrid* ZVGrid;
    QAction* VubAct;
    TLookupList* UnitList;
    TLookupList* PollutantList;

    void UpdateUnitActions();
    void VubActExecute();

private:
    void unitsOpened();

    TDataSource* emissionSource_;
    TDataSource* zvSource_;
    QVariant niz_;
};

// The card for the caller's emission source, modally.
void ShowGasCleaningUnits(QObject* caller, TDataSet* emissionSource);
