#pragma once
// Spill fires of stable and unstable hydrocarbon liquids: the specific mass burning rate by the heat
// balance, then the mean surface emissive power of the flame from the stored burning rate; both
// calculations rewrite the accident's two result lines.

#include "modules/hazard/ui/fire/BurningRateWnd.h"

namespace heldra {

class TM05CalcWnd final : public TBurningRateWnd
{
    Q_OBJECT

public:
    TM05CalcWnd();

    void CalcActExecute() override { CalcHeatBalanceRate(); }
    void CalcEfActExecute();
    // The share of radiated heat of the item (0 to 4) into K4.
    void GetFsClick(int tag);
    void AddDescriptor() override;

    QMenu* FsPopupMenu = nullptr;
    QPushButton* CalcEfButton = nullptr;
};

}   // namespace heldra
