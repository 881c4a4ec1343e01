#pragma once
// "Справка по выбросам ЗВ в атмосферу": the plan and actual emission of every month of the year of
// an enterprise in a region, with the totals from the start of the year, and its print for the
// chosen month. The summed window shows the figures of the enterprise with all its subdivisions
// and prints them per subdivision.

#include "modules/air/core/MonthlyStatement.h"

#include "shared/forms/VestraForm.h"

class QLabel;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

class TSpravkaZVForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSpravkaZVForm(QObject* caller = nullptr);
    ~TSpravkaZVForm() override;

    QToolBar* ToolBar2;
    QLabel* YearLabel;
    QLabel* RegionLabel;    // "Субъект РФ"
    QLabel* HeadLabel;      // "Руководитель"
    TKVGrid* MonthGrid;
    TkvIBDataSet* HeaderDS;   // SPRAVKAVBR
    TkvIBDataSet* MonthsDS;   // SPRAVKAVBR_ZV
    TkvMemoryData* MonthData; // the twelve months with their running totals
    QAction *PrintAct, *SumAct, *HelpAct, *NormDocAct, *CloseAct;

    // The header and month rows of the module's enterprise, region and year, and the month table.
    void OpenStatement();
    // The navigator opened the enterprise.
    void OpenEnterprise(const QString& code);
    // A plan or actual figure typed for the month table's current month.
    void StoreMonth();
    void PrintActExecute();
    void SumActExecute();

protected:
    TSpravkaZVForm(QObject* caller, bool summed);
    void closeEvent(QCloseEvent* event) override;
    void DockedModeChanged(bool docked) override;
    // The print for the month table's current month.
    virtual void print();
    void postHeader();
    void printWith(const QString& templateName, TDataSet* rows);

private:
    void buildMonthTable();
    std::map<int, TMonthFigures> storedMonths();
    void writeTotals(const std::vector<TMonthRow>& table, int from);

    TDataSource *headerSource_, *monthSource_;
    bool filling_ = false;
};

class TSumSpravkaZVForm final : public TSpravkaZVForm
{
    Q_OBJECT

public:
    explicit TSumSpravkaZVForm(QObject* caller = nullptr);
    ~TSumSpravkaZVForm() override;

    TkvMemoryData* PrintData;   // a row per subdivision for the chosen month

    // Fills PrintData for the month and answers the template it prints with.
    QString FillPrintData(int month);

protected:
    void print() override;

private:
    void addSubdivision(const QString& code, const QString& owner, int month);
};

// The statement docked in the enterprise navigator (task 322).
void ShowEmissionStatementWindow();
