#pragma once
// The window of the running-in and tests of engines after repair: the numbers of stands working at
// the same time, the stands with their type and the engine models run on each with their number a
// year; the calculation and the print.

#include "modules/methods/core/EngineTestCalc.h"
#include "modules/methods/ui/MaintenanceForm.h"

namespace methodbook {

class TIspDizForm final : public TMaintenanceForm
{
public:
    TIspDizForm(TListRastForm* list, std::int64_t calculationId);

    std::unique_ptr<TDetailList> Stands, Engines;
    QAction *AddStandAct, *DelStandAct, *ChooseStandAct, *AddEngineAct, *DelEngineAct, *ChooseEngineAct;
    TEngineTestResult Result;

    void AddStand();
    void AddEngine();
    // The engine models a stand of the type runs.
    static QString ModelSelect(int standType);

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void UpdateActions() override;

private:
    void openEngines();
};

}   // namespace methodbook
