#pragma once
// Two small dialogs of the personal account: "Расчет пени", the fine of a debt over a period, and
// "Отбор", the purpose, status, KBK and KPP its payment list is filtered by.

#include "shared/forms/VestraForm.h"

#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace feecalc {

class TCalcFineWnd : public TVestraForm
{
    Q_OBJECT

public:
    TCalcFineWnd(QWidget* owner, double debt);

    QDateEdit* StartEdit;   // "Расчетный период, с:"
    QDateEdit* EndEdit;     // "по"
    QLineEdit* DebtEdit;
    QLineEdit* RateEdit;
    QLineEdit* FineEdit;
    QPushButton* CalcButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    double Result = 0;
    bool Cancelled = false;   // left with "Отмена"

    // Refuses a period that ends before it starts; else shows the fine and keeps it as the result.
    void Calculate();
};

// The fine confirmed with "Ok"; 0 after "Отмена"; the last calculated fine when closed otherwise.
double ShowFineCalculator(double debt);
// The same, with none after "Отмена", so that a cancel is told from a fine of 0.
std::optional<double> AskFineAmount(double debt);

struct TPaymentFilter
{
    int Purpose = 0;
    int Status = 0;
    QString Kbk;
    QString Kpp;
};

class TSuperSelectWnd : public TVestraForm
{
    Q_OBJECT

public:
    TSuperSelectWnd(QWidget* owner, const TPaymentFilter& filter);

    QComboBox* PurposeBox;
    QComboBox* StatusBox;
    QLineEdit* KbkEdit;
    QToolButton* KbkButton;
    QLineEdit* KppEdit;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

    TPaymentFilter Values() const;
    void PickKbk();
};

// True after "Ok", the filter then holding the dialog's values; false and unchanged otherwise.
bool ShowPaymentFilter(TPaymentFilter& filter);

}   // namespace feecalc
