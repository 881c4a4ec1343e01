#pragma once
// "Шаг разбиения": the height step or the number of intervals into which the dam-breach window
// divides the storage's depth.

#include "shared/forms/VestraForm.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace damrisk {

class TInputForm : public TVestraForm
{
    Q_OBJECT

public:
    TInputForm();

    QLabel* Label1 = nullptr;   // the question
    QLabel* UnitLabel = nullptr;
    QDoubleSpinBox* JvSpinEdit1 = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// Mode 0 asks for the height step in metres (two decimals), any other mode for the number of
// intervals; the value starts at Value and stays between the two limits. The value on OK, -1 when
// the dialog is cancelled.
double AskPartitionValue(int mode, double value, double limitB, double limitA);

}   // namespace damrisk
