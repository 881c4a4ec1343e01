#pragma once
// "Сальдо за период": every payer's balance of fee, penalties and fines at the start and the end of a
// period, or the debt left at each year's end (with or without the incoming balance), filtered by
// territory, payment kind and payer category; its prints, the turnover and balance sheet and the
// export of accruals and arrivals to a workbook.

#include "modules/fees/core/analysis/PeriodBalance.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TkvMemoryData;
class TOpenerTable;

namespace feecalc {

class TDebetListWnd : public TVestraForm
{
    Q_OBJECT

public:
    TDebetListWnd();
    ~TDebetListWnd() override;

    TkvIBDataSet* PAYMENT_ARRIVAL;          // the rows of PAYMENT_IOBALANCE
    std::unique_ptr<TkvMemoryData> WorkMD;  // the debt by years
    TDataSource* BalanceSource;
    TDataSource* WorkSource;
    TKVGrid* Grid;
    QLineEdit* OKATOEdit;
    QLabel* PanelName;
    QWidget* HeaderPanel;
    QLabel* StartCaption;
    QLabel* EndCaption;
    QWidget* BottomPanel;
    QWidget* LegendPanel;
    QWidget* AddressPanel;
    QLineEdit* NameEdit;
    QLineEdit* AddressEdit;
    QProgressBar* Progress;
    QLabel* CountLabel;
    QAction* TypeMenuAct;   // the tool bar's "Тип платежа" button
    QAction* InfoO1;
    QAction* InfoO2;
    QAction* InfoO3;
    QAction* Type1Item;
    QAction* Type2Item;
    QAction* Type3Item;
    QAction* CloseAct;
    QAction* FindAct;
    QAction* HelpAct;
    QAction* AddInfoAct;
    QAction* PersAccAct;
    QAction* Sel01Act;
    QAction* PeriodAct;
    QAction* PrintAct;
    QAction* OSV_Act;
    QAction* KPPAct;
    QAction* ShowKindAct;
    QAction* ExportToExcelAct;

    int InfoMode = BalanceInfo;
    QDate BeginDate, EndDate;
    QString CategoryFilter;
    int KppFlag = 0;

    void SetInfoMode(int mode);
    void UpdateData(bool showWait);
    void PrepareView();
    QString GetFieldSStr() const;
    void UpdateCnt();
    void ResizeColumns();
    void OKATOSelector(int kind);
    void ToggleKpp();
    void EditCategories();
    void AskPeriod();
    void Print();
    void PrintTurnoverSheet();
    // The view's balance rows into the workbook; false (and the reason told) when it cannot be written.
    bool DownloadToExcel(const QString& fileName);
    void ExportToExcel();
    // INN and SNAME of the current row of the mode.
    QString CurrentInn() const;
    QString CurrentName() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDebts();
    TPaymentKinds kinds() const;
};

int ShowDebetListWindow();
void RegisterDebetListWindow(TOpenerTable& openers);

}   // namespace feecalc
