#pragma once
// The consolidated 2-TP (air): "Сводная форма", the sums of the forms of an enterprise and its
// subdivisions, and "Сводная форма по подразделениям", the sums of the forms picked in the list of
// subdivisions. Both show the entry window's pages read-only over consolidating queries, with the
// organisations summed on a page of their own; prints and the control report are the entry
// window's, applied to the consolidated figures.

#include "modules/air/ui/F2tpForm.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class TPrZVForm;
class TkvMemoryData;

class TSvodForm : public TF2tpForm
{
    Q_OBJECT

public:
    explicit TSvodForm(QObject* caller = nullptr) : TSvodForm(caller, true) {}
    ~TSvodForm() override;

    TkvIBDataSet* Query1;
    TkvIBDataSet* Query2;
    TkvIBDataSet* Query3;
    TkvIBDataSet* Query4;
    TkvIBDataSet* Query5;
    TkvIBDataSet* ListPrQuery;
    TkvMemoryData* Query2Stat;
    QLabel* CountLabel;   // "Количество организаций - N"
    QAction* PrZVAct = nullptr;   // "Организации по ЗВ"
    QPointer<TPrZVForm> PrZVForm;   // one at a time, not modal

    // Re-opens the consolidated queries for the module's year and region.
    virtual void RefreshConsolidated();
    void UseStatisticsSources() override;
    void ReloadSections() override { RefreshConsolidated(); }
    void UpdateActions() override;

protected:
    TSvodForm(QObject* caller, bool start);
    // The statements of the queries: "select * from <Procedure>N(...)".
    void setQueries(const QString& arguments, const QString& procedure, const QString& listSelect);

private:
    std::vector<std::unique_ptr<TkvIBDataSet>> queries_;
    std::unique_ptr<TkvMemoryData> query2Stat_;
    TDataSource* listSource_;
};

class TSum2tpForm final : public TSvodForm
{
    Q_OBJECT

public:
    // Codes: the picked enterprise codes, which the sums cover.
    TSum2tpForm(QObject* caller, const QStringList& codes);

    const QStringList Codes;

    void UpdateActions() override;
    // Prints the sum as it stands: no validation, no nitrogen-oxide step.
    void PrintActExecute(int kind) override { PrintForm(kind); }
};
