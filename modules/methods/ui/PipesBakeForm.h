#pragma once
// The smoke oven window: the PIPESBAKEPAR row (fuel flows, steam, hours, stack, weather), the shares
// of the gaseous and liquid fuel and the measured flue gas, the calculation and the report of the
// host.

#include "modules/methods/core/SmokeOvenCalc.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/ValueTable.h"

namespace methodbook {

class TPipesBakeForm final : public TMethodRowForm
{
public:
    TPipesBakeForm(TListRastForm* list, std::int64_t calculationId);

    TValueTable* Gas;        // mass shares of the gas components, %
    TValueTable* Liquid;     // shares of the liquid fuel's elements, %
    TValueTable* FlueGas;    // flue gas, % by volume

    void SetShare(int typeFuel, int kod, double value);

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return Row->Active(); }

private:
    void refill();
    double sum(const QString& select) const;
};

}   // namespace methodbook
