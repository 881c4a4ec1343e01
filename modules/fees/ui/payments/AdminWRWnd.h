#pragma once
// "Справка администратора доходов" (task 5029): the revenue administrator certificates of the
// treasury loaded from a folder of .WR files into PAYMENT_WR, the lines of a period, narrowed by
// the payment selection, edited and printed as three certificates.

#include "modules/fees/core/payments/PersonalAccount.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class QProgressBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TAdminWRwnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TAdminWRwnd(QWidget* owner = nullptr);

    TkvIBDataSet* PaymentWR;
    TDataSource* WRSource;
    TKVGrid* Grid;
    QLabel* TitleLabel;
    QLabel* CountLabel;
    QLabel* LoadLabel;
    QProgressBar* Progress;
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* LoadAct;
    QAction* SelectionAct;
    QAction* SelectionOffAct;
    QAction* PeriodAct;
    QAction* ExitAct;

    QDate PeriodStart, PeriodEnd;
    bool SelectionActive = false;
    int LoadedLines = 0;

    // Reads the lines ordered by the column, with the title and the count.
    void ReadData(const QString& orderField = QStringLiteral("INN_ADB"));
    // Loads the folder's certificate files after the question about them; false when nothing of the
    // folder matched the mask.
    void LoadFromFolder(const QString& folder);
    void DeleteLine();
    // The three prints: 1 "Спарвка администратора дохода", 2 "Справка по МО", 4 "Справка о
    // перечислении поступлений в бюджеты".
    void Print(int number);

protected:
    // Enter moves on from an edit box and posts a pending edit in the grid.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString title() const;
    QString selectionOkato() const;
    void askPeriod();

    TAccountStatements statements_;
    QString orderField_;
    bool descending_ = false;
};

int ShowAdminWRWindow();

void RegisterAdminWRWindow(TOpenerTable& openers);

}   // namespace feecalc
