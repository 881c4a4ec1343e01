#pragma once
// The windows whose inputs are lists of vehicles by kind and engine type: the maintenance and
// repair zone (dead-end posts, flow lines and road machines on three pages) and the exhaust checks.

#include "modules/methods/core/ExhaustCheckCalc.h"
#include "modules/methods/core/MaintenanceZoneCalc.h"
#include "modules/methods/ui/MaintenanceForm.h"

class QTabWidget;

namespace methodbook {

class TToTrForm final : public TMaintenanceForm
{
public:
    TToTrForm(TListRastForm* list, std::int64_t calculationId);

    std::unique_ptr<TDetailList> Posts, Lines, Machines;
    QAction *AddAct, *DelAct, *ChooseAct;
    TZoneResult PostResult, LineResult, MachineResult;

    // The list of the page shown.
    TDetailList& CurrentList() const;

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return true; }
    void UpdateActions() override;
};

class TToksForm final : public TMaintenanceForm
{
public:
    TToksForm(TListRastForm* list, std::int64_t calculationId);

    std::unique_ptr<TDetailList> Vehicles;
    QAction *AddAct, *DelAct, *ChooseAct;
    TExhaustCheckResult Result;

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return true; }
    void UpdateActions() override;
};

// The vehicles of a list table of the calculation (CAT, TIPDV, POWER, NTIPDV and the count column
// as Visits).
std::vector<TListedVehicle> ListedVehicles(const QString& table, const char* countColumn, std::int64_t calculationId);

}   // namespace methodbook
