#pragma once
// Specific mass burning rate of one-component liquids, m' = 0.001·H / (L + Cp·(Tb − Ta)); the codes
// 195 and 1195 (stable and unstable hydrocarbon liquids) state the heats in MJ.

#include "modules/hazard/ui/fire/BurningRateWnd.h"

class TMathLabel;

namespace heldra {

class TM01CalcWnd final : public TBurningRateWnd
{
    Q_OBJECT

public:
    TM01CalcWnd();

    void CalcActExecute() override { CalcHeatBalanceRate(); }

    TMathLabel* Numerator = nullptr;
    TMathLabel* Denominator = nullptr;

protected:
    void SetFormulaLabels() override;
};

}   // namespace heldra
