#pragma once
// The small dialogs of the notices on unidentified payments: the rules of filling a notice from
// accruals, the selection of notices by status and the rules of moving notices into the payment
// administration. Each function shows its dialog modally and hands back the new value.

#include "modules/fees/core/FeeState.h"

#include "shared/forms/VestraForm.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace feecalc {

class TSetUpFillWnd : public TVestraForm
{
    Q_OBJECT

public:
    TSetUpFillWnd(QWidget* owner, const TSetRes& settings);

    QCheckBox* KppBox;     // "Проверять соответствие КПП"
    QCheckBox* OkatoBox;   // "Проверять соответствие ОКАТО/ОКТМО"
    QCheckBox* TotalBox;   // "Проверять соответствие итоговой суммы"
    QLineEdit* KbkEdit;
    QPushButton* KbkButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    // Cancelled, all checks off and no KBK until "Ok".
    TSetRes Result;
};

// "Настройка заполнения уведомления из начислений"
TSetRes EditNoticeFillSettings(const TSetRes& settings);

class TStSelectorWnd : public TVestraForm
{
    Q_OBJECT

public:
    TStSelectorWnd(QWidget* owner, int tag);

    // The status boxes by tag; the first is shown but never selectable.
    std::vector<QCheckBox*> StatusBoxes;
    QPushButton* ClearButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    int Answer = -1;

private:
    void choose(int tag);
};

// "Отбор по статусу": the chosen tag, -1 for none or "Отмена".
int SelectByStatus(int tag);

class TAutoCreateSetWnd : public TVestraForm
{
    Q_OBJECT

public:
    TAutoCreateSetWnd(QWidget* owner, int flags);

    // The boxes of the bits 1, 2 and 4 (the last hidden and disabled).
    std::vector<QCheckBox*> FlagBoxes;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    int Result = -1;
};

// "Правила переноса уведомлений в Администрирование платежей": the ticked bits, -1 when cancelled.
int EditAutoCreateSettings(int flags);

}   // namespace feecalc
