#pragma once
// The dispersion candle window: the DISPCANDLE row (volume of gas, hours, density), the shares of
// the gas components, the calculation and the report of the host.

#include "modules/methods/core/CandleCalc.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/ValueTable.h"

namespace methodbook {

class TDispCandleForm final : public TMethodRowForm
{
public:
    TDispCandleForm(TListRastForm* list, std::int64_t calculationId);

    TValueTable* Components;   // "Вещество", "Доля,%"

    void SetShare(int kod, double share);

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;

private:
    std::vector<QVariantMap> componentRows() const;
};

}   // namespace methodbook
