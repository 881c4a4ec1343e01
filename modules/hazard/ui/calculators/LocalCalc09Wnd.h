#pragma once
// The heat of combustion of a combustible gas from its correction parameter β, on two columns of the
// caller's row chosen by a mode, in J/kg, kJ/kg or MJ/kg.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TLocalCalc09Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc09Wnd();

    void Open(TDataSource* source, int mode, int unit);
    void CalckActExecute();
    // β from parameter 350 of the accident's substance.
    void GetZVParams();

    QString ResultColumn, BetaColumn;
    int Mode = 0;
    int Unit = 0;

protected:
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetZVParams(); }

private:
    TKVDBEdit* resultEdit_ = nullptr;
    TKVDBEdit* betaEdit_ = nullptr;
    TMathLabel* formula_ = nullptr;
    TMathLabel* resultLabel_ = nullptr;
};

}   // namespace heldra
