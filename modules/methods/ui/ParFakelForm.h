#pragma once
// The flare window: the flare's PARFAKEL row (installation, air, gas flow), the composition of the
// burnt gas, the calculation, the print and the detailed report.

#include "modules/methods/core/FlareCalc.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/ValueTable.h"

#include <vector>

class QComboBox;

namespace methodbook {

class TParFakelForm final : public TMethodRowForm
{
public:
    TParFakelForm(TListRastForm* list, std::int64_t calculationId);

    TValueTable* Composition;   // the components with their shares, % by volume
    QComboBox* CalcMode;         // "Расчет": the hydrocarbon mode
    QAction* DetailAct;          // "Подробно"

    const TFlareResult& LastResult() const { return result_; }
    // Stores a component's share, as typed into its cell.
    void SetShare(int kod, double share);
    // The calculation, then the results without carbon dioxide sent to the caller.
    void Transfer();

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void ChoiceChanged(const QString& column) override;

private:
    std::vector<TFlareComponent> components() const;
    void fillComposition();
    void flowEntered(const QString& column);

    TFlareResult result_;
};

}   // namespace methodbook
