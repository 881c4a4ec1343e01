#pragma once
// The evaporation intensity of a liquefied gas boiling on a solid surface: the heat drawn from the
// surface material and the convective heat of the air.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TLocalCalc17Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc17Wnd();

    void Open(const QString& infoId, const QString& accidentId, int methodCode);
    void CalcActExecute();
    void GetMatActExecute();
    void GetAirParExecute();
    void GetLispActExecute();

    bool AccidentMadeHere = false;

protected:
    void OkExecute() override;
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override;
};

}   // namespace heldra
