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
    TRedemptionWnd(QWidget* owner, const QString& code, const QString& okato, bool kppFlag);

    TkvIBDataSet* Schedule;
    TDataSource* ScheduleSource;
    TKVGrid* Grid;
    QPlainTextEdit* AppointmentMemo;
    QLabel* TitleLabel;
    QLabel* BeginCaption;
    QLabel* BeginAmount;
    QLabel* EndCaption;
    QLabel* EndAmount;
    QAction* AddAct;
    QAction* DeleteAct;
    QAction* HideActualAct;
    QAction* PeriodAct;
    QAction* BackAct;

    QDate PeriodStart, PeriodEnd;

    void ReadData();
    // A planned row dated by ScheduleEntryDate; refused without a region.
    void AddPlanned();
    void DeletePlanned();

private:
    bool isPlanned() const;
    void showBalance();
    void afterScroll();

    QString code_, okato_;
    bool kppFlag_;
    QString inn_, kpp_, name_;
};

// Shows the schedule of the payer modally.
void ShowRedemptionSchedule(const QString& code, const QString& okato, bool kppFlag);

}   // namespace feecalc
