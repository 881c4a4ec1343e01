#pragma once
// The paint and varnish window: the working mode, painting method, cleaning and duct length of the
// site (LACKR row), the materials used with their consumption (LACKRKOMP), the calculation with
// its per-material shares and the print.

#include "modules/methods/core/PaintCalc.h"
#include "modules/methods/ui/DetailRows.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/RowLookup.h"

#include <memory>

namespace methodbook {

class TLacKrForm final : public TMethodRowForm
{
public:
    TLacKrForm(TListRastForm* list, std::int64_t calculationId);

    std::unique_ptr<TRowLookup> Method;      // SPOKR
    std::unique_ptr<TDetailRows> Materials;  // LACKRKOMP

    const TPaintResult& LastResult() const { return result_; }

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void ChoiceChanged(const QString& column) override;
    void done(int result) override;

private:
    std::vector<TPaintMaterial> materials() const;

    TPaintResult result_;
};

}   // namespace methodbook
