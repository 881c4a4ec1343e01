#pragma once
// Specific burning rate of hydrocarbon liquids, m = C·ρ·Q / (Qи + (tк − tо)·cр).

#include "modules/hazard/ui/fire/BurningRateWnd.h"

namespace heldra {

class TM04CalcWnd final : public TBurningRateWnd
{
    Q_OBJECT

public:
    TM04CalcWnd();

    void CalcActExecute() override;
    // The reference fill behind the wait window.
    void GetParamsActExecute() override;

protected:
    // Fishtine's correction coefficient comes with the reference values.
    void AfterReferenceFill() override { StoreValue(QStringLiteral("N"), 1.06); }
};

}   // namespace heldra
