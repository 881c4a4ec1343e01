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
    TkvIBDataSet* B303ZV;   // the unit's pollutants, for the second print
    TKVGrid* VrGrid;
    QAction* VubAct;
    TLookupList* CleaningTypes;
    QAction* PrintAct;    // "ПОД-3"
    QAction* Print2Act;   // the journal with the unit's pollutants

    // The variables of the second print: the unit's ID and a "_POLLn=" line for each pollutant.
    QString Print2Text() const;
    void PrintJournal(bool withPollutants);

    QWidget* VrHeader;   // the journal's two-level header

    // Places the header's texts over the journal's columns.
    void LayOutJournalHeader();
    // The data of another enterprise (the navigator opened it).
    void OpenEnterprise(const QString& code);
    // "Повтор": a journal line's hours and cause into a new line after it; a unit is not copied.
    void CopyJournalRow();

    // "Выбор": the type of cleaning of a unit, outside read-only mode.
    void UpdateJournalActions();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createJournalHeader();
    void journalOpened();
    void postPending();

    TDataSource* vrSource_;
};
