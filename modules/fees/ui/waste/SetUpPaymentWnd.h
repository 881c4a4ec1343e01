#pragma once
// "Настройка параметров расчета платы": how the waste fee of multi-level enterprises is calculated,
// kept as CONST row 9001 (present with VAL 1: for every level separately).

#include "shared/forms/VestraForm.h"

class QRadioButton;

namespace feecalc {

class TSetUpPaymentWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSetUpPaymentWnd(QWidget* owner);

    QRadioButton* SubdivisionsOnly;   // "плата расчитывается только на уровне подразделений"
    QRadioButton* EveryLevel;         // "плата расчитывается для любого уровня отдельно"
    bool Confirmed = false;

    // "Ok": the row deleted, and written again for the second item.
    void Apply();
};

// True when the user confirmed with "Ok".
bool ShowPaymentSetupWindow();

}   // namespace feecalc
