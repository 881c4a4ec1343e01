#pragma once
// "График погашения реструктурированной задолженности": the planned repayments (RETREC 10) of a
// payer's restructured debt, with the actual repayments (RETREC 7) when asked, and the restructured
// balance at both ends of the period. Only planned rows are entered, edited and deleted here.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QAction;
class QLabel;
class QPlainTextEdit;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace feecalc {

// The date of a new planned row: today within the period, else the period's end.
QDate ScheduleEntryDate(const QDate& today, const QDate& start, const QDate& end);

class TRedemptionWnd : public TVestraForm
{
    Q_OBJECT

public:
    // PlannedStatus: the RETREC of the planned rows (10, as the personal account passes it).
    TRedemptionWnd(QWidget* owner, const QString& code, const QString& okato, bool kppFlag, int plannedStatus);

    TkvIBDataSet* Schedule;
    TDataSource* ScheduleSource;
    TKVGrid* Grid;
    QPlainTextEdit* AppointmentMemo;
    QLabel* TitleLabel;
    QLabel* BeginCaption;
    QLabel* BeginAmount;
    QLabel* EndCaption;
    QLabel* EndAmount;
    QLabel* LegendLabel;      // the blue and red markers with their texts
    QAction* AddAct;
    QAction* ActualAct;       // "Фактические дата и сумма погашения задолженности", enabled with "Ввод"
    QAction* FindAct;
    QAction* DeleteAct;
    QAction* HideActualAct;
    QAction* PeriodAct;
    QAction* BackAct;

    QDate PeriodStart, PeriodEnd;

    // Reads the title, the rows and the balance, under the wait window when asked.
    void ReadData(bool wait = false);
    // A planned row dated by ScheduleEntryDate, left in insert for the user to type; refused
    // without a region.
    void AddPlanned();
    void DeletePlanned();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isPlanned() const;
    void showBalance();
    void afterScroll();

    QString code_, okato_;
    bool kppFlag_;
    int plannedStatus_;
    QString inn_, kpp_, name_;
};

// Shows the schedule of the payer modally.
void ShowRedemptionSchedule(const QString& code, const QString& okato, bool kppFlag, int plannedStatus);

}   // namespace feecalc
