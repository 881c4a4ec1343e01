#pragma once
// "Установка срока исковой давности": the fee accruals at least N years old that no arrival covers;
// the marked ones receive the sign "Истек срок исковой давности", which the window can take back from
// the accruals it set while it is open; the list and the accruals that received the sign print.

#include "shared/forms/VestraForm.h"

#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TOldTimerWnd : public TVestraForm
{
    Q_OBJECT

public:
    TOldTimerWnd();
    ~TOldTimerWnd() override;

    TkvIBDataSet* PAYMENT_ARRIVAL;
    TkvIBDataSet* WorkDS;
    TDataSource* RowsSource;
    TKVGrid* Grid;
    QLineEdit* YearEdit;
    QLineEdit* OKATOEdit;
    QLabel* PanelName;
    QLabel* CountLabel;
    QProgressBar* Progress;
    QAction* Sel01Act;
    QAction* CheckQY;
    QAction* CheckAct;
    QAction* CheckAllAct;
    QAction* ProcessAct;
    QAction* CanselAct;
    QAction* AddInfoAct;
    QAction* PersAccAct;
    QAction* PrintListAct;
    QAction* PrintProcessedAct;
    QAction* FindAct;
    QAction* HelpAct;
    QAction* CloseAct;

    int Years = 3;
    QStringList Marks;       // in the order of marking
    QStringList Processed;   // the accruals that received the sign here

    void UpdateData(bool showWait);
    void UpdateCnt();
    void SelectOKATO(int kind);
    void ResizeColumns();
    void ToggleMark();
    void CheckAll();
    void Process();
    void Cancel();
    void PrintList();
    void PrintProcessed();
    // The edit's number of years: empty or 0 gives 3, shown in the edit.
    void TakeYears();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool markAll_ = true;
};

int ShowOldTimerWindow();
void RegisterOldTimerWindow(TOpenerTable& openers);

}   // namespace feecalc
