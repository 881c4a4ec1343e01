#pragma once
// The smoke oven window: the PIPESBAKEPAR row (fuel flows, steam, hours, stack, weather), the shares
// of the gaseous and liquid fuel and the measured flue gas, the calculation and the report of the
// host.

#include "modules/methods/core/SmokeOvenCalc.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/ValueTable.h"

class QLabel;

namespace methodbook {

class TPipesBakeForm final : public TMethodRowForm
{
public:
    TPipesBakeForm(TListRastForm* list, std::int64_t calculationId);

    TValueTable* Gas;        // shares of the gas components, %, with their kind (by mass or volume)
    TValueTable* Liquid;     // shares of the liquid fuel's elements, %
    TValueTable* FlueGas;    // flue gas, % by volume and (some components) by mass
    QLabel* MassSumLabel;    // "Сумма массовых долей, %" of the gas

    void SetShare(int typeFuel, int kod, double value);
    // 0 "массовая", 1 "объемная"
    void SetShareKind(int kod, int kind);
    void SetFlueGas(int kod, const QString& column, double value);

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return Row->Active(); }

private:
    void refill();
    void showMassSum();
    double sum(const QString& select) const;
};

}   // namespace methodbook
