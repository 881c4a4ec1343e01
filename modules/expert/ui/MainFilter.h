#pragma once
// The selection rules of the register ("Правила отбора"): conclusion, completeness, materials,
// payment and OKATO, kept in CurrentFilter. A positive conclusion forces and locks the other three.

#include "shared/forms/VestraForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace expert {

class TFilterWnd : public TVestraForm
{
    Q_OBJECT

public:
    TFilterWnd();

    QComboBox* ConclusionBox;
    QComboBox* CompletenessBox;
    QComboBox* MaterialsBox;
    QComboBox* PaymentBox;
    QLineEdit* OkatoEdit;
    QList<QPushButton*> ClearButtons;   // by tag: conclusion, completeness, payment, materials, OKATO
    int Result = 0;

    // The conclusion rule: positive forces completeness "Да", payment in full, materials accepted.
    void ConclusionChanged();
    void ClearRule(int tag);
    void PickOkato();
    // Stores the lists into CurrentFilter; 1 for «Ok», 0 for «Отмена».
    void Finish(int result);
};

// 1 when the dialog was left with «Ok», else 0; either button stores the choices.
int ShowFilterWindow(int mode);

}   // namespace expert
