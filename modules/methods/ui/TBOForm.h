#pragma once
// The household-waste burning window: the installation (TBO row), the components of the waste
// (TBOKOMP) with their sum kept within 100 %, the additional fuel, the sulphur-capture and
// vanadium helpers, the calculation and the print.

#include "modules/methods/core/HouseholdWasteCalc.h"
#include "modules/methods/ui/DetailRows.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/RowLookup.h"

#include <memory>

class QLabel;
class QPushButton;

namespace methodbook {

class TTBOForm final : public TMethodRowForm
{
public:
    TTBOForm(TListRastForm* list, std::int64_t calculationId);

    std::unique_ptr<TRowLookup> Fuel;         // TOPL
    std::unique_ptr<TDetailRows> Components;  // TBOKOMP
    QLabel* SumLabel;                         // "Всего"
    QWidget* N2Panel;
    QPushButton* SeraButton;
    QAction* VanAct;

    double ShareSum() const { return sum_; }
    const THouseholdWasteResult& LastResult() const { return result_; }
    // Whether the additional fuel takes part in the burning.
    bool FuelCounts() const;
    TWasteMix CalcComposition() const;
    void SetVanadium();

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void ChoiceChanged(const QString& column) override;
    void done(int result) override;

private:
    void componentPosted();
    void showSum();
    void showFuelInputs();

    double sum_ = 0;
    THouseholdWasteResult result_;
};

}   // namespace methodbook
