#pragma once
// The valve and flange window: the ZRA row (medium, units, hours), the connection types with their
// counts, the pollutants of the medium, the calculation per type and the print.

#include "modules/methods/core/LeakCalc.h"
#include "modules/methods/ui/LeakContents.h"
#include "modules/methods/ui/MethodRowForm.h"

#include <memory>

namespace methodbook {

class TZraForm final : public TMethodRowForm
{
public:
    TZraForm(TListRastForm* list, std::int64_t calculationId);

    std::unique_ptr<TDetailRows> Types;   // "Тип соединений", "Кол-во"
    std::unique_ptr<TLeakContents> Pollutants;

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void done(int result) override;
};

}   // namespace methodbook
