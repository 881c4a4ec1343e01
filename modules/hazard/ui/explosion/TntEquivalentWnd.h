#pragma once
// "Тротиловый эквивалент": the TNT equivalent C = M·Q_вв/Q_трот of a charge of explosive of mass M
// (CP, kg) and heat of explosion Q_вв (K5, kJ/kg) on a calculation row, handed back in kilograms.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TLocalCalc29Wnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TLocalCalc29Wnd();

    // Binds the row (made with the accident and the kind when missing) and shows its Q0.
    void Open(const QString& rowId, const QString& accidentId, int methodKind);
    void CalcActExecute();
    // Ctrl+P.
    void PrintActExecute();

    QLineEdit* ResultEdit = nullptr;

protected:
    // Ok keeps the mass and heat typed in.
    void OkExecute() override;
    void SubstanceInfoExecute() override;
    // The heat of explosion of the accident's substance from the substance list into K5.
    void ReferenceFillExecute() override;
};

// The calculator on the row: C in kilograms on Ok or the close box (Q0 of the row when nothing was
// computed), -1 on Cancel.
double ShowTntEquivalentCalc(const QString& rowId, const QString& accidentId, int methodKind);

}   // namespace heldra
