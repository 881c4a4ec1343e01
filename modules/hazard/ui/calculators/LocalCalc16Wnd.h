#pragma once
// The mass of liquefied hydrocarbon gas evaporated from a spill on a solid surface, from the heat
// of the surface material and of the air stream.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TLocalCalc16Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc16Wnd();

    void Open(TDataSource* source, int methodCode);
    void CalcActExecute();
    // Re alone, from the spill area, the air speed and viscosity.
    void LocalCalc01Execute();
    void GetLispActExecute();
    void GetMatActExecute();
    void GetAirParExecute();
    void GetParamsActExecute();

    bool WriteResultLine = false;

protected:
    void OkExecute() override;
    void NewRowDefaults(TDataSet* data) override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetParamsActExecute(); }
};

}   // namespace heldra
