#pragma once
// The bakery window: the output of products by flour and the storage of the flour (BREAD row), the
// calculation with its per-kind table and the print.

#include "modules/methods/core/BakeryCalc.h"
#include "modules/methods/ui/MethodRowForm.h"

namespace methodbook {

class TBreadForm final : public TMethodRowForm
{
public:
    TBreadForm(TListRastForm* list, std::int64_t calculationId);

    const TBakeryResult& LastResult() const { return result_; }

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;

private:
    TBakeryResult result_;
};

}   // namespace methodbook
