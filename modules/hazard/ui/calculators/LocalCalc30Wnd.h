#pragma once
// The density of air at the initial temperature of the caller's row; the caller stores the result.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TLocalCalc30Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc30Wnd();

    void Open(const QString& infoId, const QString& ownerId, int methodCode);
    void CalcActExecute();

    QLineEdit* ResultEdit = nullptr;

protected:
    void OkExecute() override;
};

}   // namespace heldra
