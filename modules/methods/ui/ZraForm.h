#pragma once
// The valve and flange window: the ZRA row (medium, units, hours), the connection types with their
// counts, the pollutants of the medium, the calculation per type and the print.

#include "modules/methods/core/LeakCalc.h"
#include "modules/methods/ui/LeakContents.h"
#include "modules/methods/ui/MethodRowForm.h"

#include <memory>

class QComboBox;

namespace methodbook {

class TZraForm final : public TMethodRowForm
{
public:
    TZraForm(TListRastForm* list, std::int64_t calculationId);

    TValueTable* Types;      // "Тип соединений", "Кол-во"
    QComboBox* TypeChoice;   // the connection types of the reference list, to add one
    std::unique_ptr<TLeakContents> Pollutants;

    void AddType(int tip);

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;

private:
    void refillTypes();
    std::vector<QVariantMap> types_;
};

}   // namespace methodbook
