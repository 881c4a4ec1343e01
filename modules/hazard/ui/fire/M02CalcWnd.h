#pragma once
// Burning rate of a liquid by the empirical formula m = C·ρ·Q / L, an expert estimate.

#include "modules/hazard/ui/fire/BurningRateWnd.h"

namespace heldra {

class TM02CalcWnd final : public TBurningRateWnd
{
    Q_OBJECT

public:
    TM02CalcWnd();

    void CalcActExecute() override;
};

}   // namespace heldra
