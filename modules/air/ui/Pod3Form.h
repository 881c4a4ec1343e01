#pragma once
// "ПОД-3": the gas-cleaning units of the enterprise in the work year and, for each, the journal of
// its operation day by day.

#include "shared/forms/Templ.h"

class TKVGrid;
class TLookupList;

class TPod3Form final : public TKvForm
{
    Q_OBJECT

public:
    explicit TPod3Form(QObject* caller = nullptr);
    ~TPod3Form() override;

    TkvIBDataSet* kvDataSetVR;
    TKVGrid* VrGrid;
    QAction* VubAct;
    TLookupList* CleaningTypes;

    // "Выбор": the type of cleaning of a unit, outside read-only mode.
    void UpdateJournalActions();

private:
    void journalOpened();

    TDataSource* vrSource_;
};
