#pragma once
// "Выбор ОКАТО/ОКТМО": a territory code typed or picked in the classifier "klokato", preset with the
// OKATO of the module's region.

#include "shared/forms/VestraForm.h"

class QLineEdit;
class QToolButton;

namespace feecalc {

class TGetOKATOWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TGetOKATOWnd(QWidget* owner);

    QLineEdit* CodeEdit;
    QToolButton* PickButton;
    QString Result;   // the code once "Ok" is pressed
};

// The code typed or picked; empty on "Отмена" or when the dialog is closed.
QString AskOkatoCode();

}   // namespace feecalc
