#pragma once
// The pump window: the NASOS row (pumps, seal type, seals a pump, medium, hours), the pollutants of
// the pumped medium with their contents, the calculation and the print.

#include "modules/methods/core/LeakCalc.h"
#include "modules/methods/ui/LeakContents.h"
#include "modules/methods/ui/MethodRowForm.h"

#include <memory>

class QComboBox;

namespace methodbook {

class TNasosForm final : public TMethodRowForm
{
public:
    TNasosForm(TListRastForm* list, std::int64_t calculationId);

    QComboBox* SealBox;     // "Тип уплотнения"
    QComboBox* MediumBox;   // "Тип среды"
    std::unique_ptr<TLeakContents> Pollutants;

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return true; }
    void done(int result) override;

private:
    void showNumbers();
};

}   // namespace methodbook
