#pragma once
// "Отбор" of the distribution of payments between budgets: up to three conditions on payment
// records, the type of operation, the type of budget and the budget classification code.

#include "modules/fees/core/payments/OperationSelection.h"

#include "shared/forms/VestraForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace feecalc {

class TSetSelWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSetSelWnd(QWidget* owner = nullptr);

    QCheckBox* OperationBox;   // "Тип операции:"
    QComboBox* OperationList;
    QCheckBox* BudgetBox;      // "Тип бюджета:"
    QComboBox* BudgetList;
    QCheckBox* KbkBox;         // "Код бюджетной классификации:"
    QLineEdit* KbkEdit;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // Empty until "Ок"; "Отмена" empties it.
    TOperationSelection Selection;

    // Tag 1 "Ок": the ticked boxes' values; tag 2 "Отмена".
    void OkActExecute(int tag);
    // Each input is enabled exactly while its box is ticked.
    void OkActUpdate();
};

// The conditions chosen; none after "Отмена" or the window's close box.
TOperationSelection ShowSetSelWindow();

}   // namespace feecalc
