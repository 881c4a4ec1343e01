#pragma once
// The specific heat of evaporation of a liquid from the Antoine constants and its molar mass, kept
// in a row of its own under the owner and the caller's method code.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TLocalCalc25Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc25Wnd();

    void Open(const QString& ownerId, int methodCode, const QString& substanceName);
    void CalcActExecute();
    QStringList CheckAll() const;
    void GetParamsActExecute();

protected:
    void OkExecute() override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetParamsActExecute(); }

private:
    void GetMActExecute();
};

}   // namespace heldra
