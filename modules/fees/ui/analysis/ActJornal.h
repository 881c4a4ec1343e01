#pragma once
// "Журнал регистрации выданных актов сверки взаимных расчетов": the reconciliation acts the
// personal accounts issued in the region within a date range, each with its payer; dates and
// times are corrected in place, rows deleted, the journal printed. Opened by task 5014.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QAction;
class QLabel;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TActJornalWnd : public TVestraForm
{
    Q_OBJECT

public:
    TActJornalWnd();
    ~TActJornalWnd() override;

    TkvIBDataSet* Jornal;
    TDataSource* JornalSource;
    TKVGrid* Grid;
    QLabel* HeadingLabel;
    QLabel* CountLabel;
    QAction* PeriodAct;
    QAction* FindAct;
    QAction* PrintAct;
    QAction* DelAct;
    QAction* HelpAct;
    QAction* CloseAct;

    QDate RangeStart, RangeEnd;   // the end includes its whole last day

    void UpdateData(bool showWait = true);
    void UpdateCnt();
    void ResizeColumns();
    void PeriodActExecute();
    void PrintActExecute();
    void DelActExecute();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString regionName() const;
};

int ShowActJornalWindow();
void RegisterActJornalWindow(TOpenerTable& openers);

}   // namespace feecalc
