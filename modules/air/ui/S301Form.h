#pragma once
// The summary of like release sources: the release sources of an emission source grouped by kind,
// object, type and mark, and method; a group gets one way of obtaining its emissions and one set
// of pollutant totals, which the group save shares equally among its release sources.

#include "shared/forms/Templ.h"

class TDBMemo;
class TKVGrid;
class TkvMemoryData;

class TS301Form final : public TKvForm
{
    Q_OBJECT

public:
    // ReleaseSources: the release card's list (NIZ of its current row); EmissionSource and
    // RegionSource: the card's emission source and the source's region name.
    TS301Form(QObject* caller, TDataSet* releaseSources, TDataSet* emissionSource, TDataSource* regionSource, int period);
    ~TS301Form() override;

    TkvMemoryData* ZVDataSet;   // the group's pollutants, kept here until the group is saved
    TkvIBDataSet* SumDataSet;   // S03011: the group's sums as stored
    TKVGrid* ZVGrid;
    TDBMemo* MetodMemo;
    QAction* VubZVAct;
    QAction* AddZVAct;
    QAction* DelZVAct;
    QAction* InstrZamAct;
    QAction* VubMetAct;
    QAction* MetAct;
    QAction* RastetAct;
    QAction* DelZadezAct;

    // Whether the group's pollutants were changed since they were read or saved.
    bool PollutantsChanged() const { return changed_; }
    // Stores the group's pollutants when they were changed (UPDATES301) and commits.
    void SaveGroup();
    void TransferResult(const QByteArray& packet);
    void UpdateSummaryActions();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadPollutants();
    void setMethod(int kod, int kodr, const QVariant& calculation);
    void startCalculation(qint64 calculation);
    void openEntryWindow();

    TDataSet* emissionSourceData_;
    TDataSource* emissionSource_;
    TDataSource* zvSource_;
    int kv_;
    QVariant niz_;
    bool changed_ = false;
    bool loading_ = false;
};
