#pragma once
// The coefficient Z of participation of suspended dust in combustion, Z = 0.5·F, kept in a row of
// its own under the caller's owner.

#include "modules/hazard/ui/calculators/CalculatorWnd.h"

namespace heldra {

class TZClcDustWnd final : public TCalculatorWnd
{
    Q_OBJECT

public:
    TZClcDustWnd();

    void Open(TDataSource* source);
    void CalcActExecute();

protected:
    void OkExecute() override;
    void CancelExecute() override;
};

}   // namespace heldra
