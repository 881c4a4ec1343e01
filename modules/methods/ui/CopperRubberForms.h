#pragma once
// The copper-works window (three kinds of soldering and tinning with the materials they use) and
// the window of the repair of rubber goods (three kinds of work with fixed specific emissions).

#include "modules/methods/core/MaintenanceCalc.h"
#include "modules/methods/ui/MaintenanceForm.h"

namespace methodbook {

class TMednForm final : public TMaintenanceForm
{
public:
    TMednForm(TListRastForm* list, std::int64_t calculationId);

    std::array<QComboBox*, 3> MaterialBoxes{};
    TKindsResult Result;

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return AnyKindChecked(); }
    void ChoiceChanged(const QString& column) override;

private:
    // The materials of a kind (ID, NAME), read when its box is checked.
    std::array<std::vector<QVariantMap>, 3> materials_;
    void loadMaterials(int kind);
};

class TRezinaForm final : public TMaintenanceForm
{
public:
    TRezinaForm(TListRastForm* list, std::int64_t calculationId);

    TKindsResult Result;

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override { return AnyKindChecked(); }
};

}   // namespace methodbook
