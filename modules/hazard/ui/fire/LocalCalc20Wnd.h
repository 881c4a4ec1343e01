#pragma once
// The coefficient η of radiation into the surroundings for the burning of free spreading jets, by
// the outflow velocity: a value goes in, a value comes out; Cancel answers −1.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

class QLineEdit;

namespace heldra {

class TLocalCalc20Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc20Wnd();

    void Open(double velocity, double currentValue);
    void CalcActExecute();

    QLineEdit* VelocityEdit = nullptr;
    QLineEdit* ResultEdit = nullptr;

private:
    void ShowResult();
};

}   // namespace heldra
