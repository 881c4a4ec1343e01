#pragma once
// The evaporation intensity of an unheated liquid from its molar mass, its saturated vapour
// pressure and the coefficient η of the air over the spill.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TLocalCalc08Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc08Wnd();

    void Open(const QString& infoId, const QString& accidentId, int methodCode);
    void CalcActExecute();
    // η from the coefficient table picked in the classifier library.
    void SelActExecute();
    void CalcPExecute();
    void GetZVParams();

    QLineEdit* ResultEdit = nullptr;
    bool AccidentMadeHere = false;

protected:
    void OkExecute() override;
    // The close box cancels.
    void CloseBoxExecute() override { Result = -1; }
    void SubstanceInfoExecute() override;
    void ReferenceFillExecute() override { GetZVParams(); }

private:
    double intensity() const;
    void showResult();
};

}   // namespace heldra
