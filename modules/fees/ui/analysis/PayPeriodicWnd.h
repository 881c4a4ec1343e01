#pragma once
// "Анализ начислений и поступлений по периодам": each payer's balance at the start of a year, what
// was accrued and transferred in each quarter and the balance at its end, with the split of the
// chosen quarter or the year by medium; debtors and payers whose split misses its totals coloured.

#include "shared/forms/VestraForm.h"

#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class TDataSource;
class TDBEdit;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TPayPeriodicWnd : public TVestraForm
{
    Q_OBJECT

public:
    TPayPeriodicWnd();
    ~TPayPeriodicWnd() override;

    TkvIBDataSet* PAYMENT_PERIODS;
    TDataSource* RowsSource;
    TKVGrid* DBGrid;
    QLineEdit* OKATOEdit = nullptr;   // both watched by eventFilter, which sees OKATOEdit before YearEdit is made
    QLineEdit* YearEdit = nullptr;
    QLabel* PanelName;
    QList<QLabel*> HeaderLabels;   // L01 to L06
    QList<QWidget*> HeaderPanels;  // P01 to P06
    QComboBox* QuarterBox;
    QList<TDBEdit*> SplitEdits;    // the five accrual edits, then the five transfer edits
    QAction* GetAllAct;
    QAction* FactPaydatAct;
    QAction* Sel1Act;
    QAction* AddInfoAct;
    QAction* PersAccAct;
    QAction* FindAct;
    QAction* PrintAct;
    QAction* PrintSplitAct;
    QAction* CloseAct;

    int Mode() const;
    void UpdateData(bool showWait);
    void SetFields();
    void SelectOKATO(int kind);
    void ResizeColumns();
    void PrintAnalysis(const QString& templateName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void collect();
};

int ShowPayPeriodicWindow();
void RegisterPayPeriodicWindow(TOpenerTable& openers);

}   // namespace feecalc
