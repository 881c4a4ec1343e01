#pragma once
// "Расчет суммы авансовых платежей": for one nature user and year the method of each fee kind's
// advance payment, the base amount the one-quarter methods start from, the calculation behind each
// quarter and the advances of quarters 1 to 3 the user keeps.

#include "shared/forms/VestraForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDataSource;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TAdvancePaymentCalcWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TAdvancePaymentCalcWnd(QWidget* owner);
    ~TAdvancePaymentCalcWnd() override;

    TkvIBDataSet* Advance;
    QLineEdit* YearEdit;
    QLabel* CaptionLabel;
    QList<QComboBox*> MethodBoxes;        // air, APG, water, production waste, TKO
    QList<QList<QLineEdit*>> BaseEdits;   // per kind the three quarters' base amount
    QList<QToolButton*> CalcButtons;      // tag 10 x kind + quarter

    void UpdateData();
    void SetReperValue(int kind);
    void ComboBoxChange(int kind, int item);
    // The "Расчет" button of the tag.
    void GetAdvancePaymentClick(int tag);
    void SaveAll();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TDataSource* source_;
    bool reading_ = false;
};

int ShowAdvancePaymentCalcWindow();
void RegisterAdvancePaymentCalcWindow(TOpenerTable& openers);

}   // namespace feecalc
