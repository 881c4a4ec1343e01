#pragma once
// The window of the washing of parts in baths (one of two kinds of work) and the window of the
// testing and repair of fuel equipment (three kinds of work switched by check boxes).

#include "modules/methods/core/MaintenanceCalc.h"
#include "modules/methods/ui/MaintenanceForm.h"

namespace methodbook {

class TMoykaForm final : public TMaintenanceForm
{
public:
    TMoykaForm(TListRastForm* list, std::int64_t calculationId);

    QComboBox* KindBox;

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
};

class TToplForm final : public TMaintenanceForm
{
public:
    TToplForm(TListRastForm* list, std::int64_t calculationId);

    TCalcOutput Result;   // MOS1 .. MOG3 of the last calculation in Print

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return AnyKindChecked(); }
};

}   // namespace methodbook
