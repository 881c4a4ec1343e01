#pragma once
// The vapour mass of a liquid released into a room hotter than the design temperature but not above
// its boiling point.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TLocalCalc15Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc15Wnd();

    void Open(TDataSource* source, int methodCode);
    void CalcActExecute();
    void GetLispActExecute();
    void GepPHActExecute();
    void GetParamsActExecute();

    bool WriteResultLine = false;
    int PrintCode = 0;

protected:
    void OkExecute() override;
    void NewRowDefaults(TDataSet* data) override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetParamsActExecute(); }
};

}   // namespace heldra
