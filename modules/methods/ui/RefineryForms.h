#pragma once
// The windows of the smokestacks of fired installations and of the vacuum systems of crude
// distillation units: one input row each, the calculation and the print.

#include "modules/methods/core/SmokestackCalc.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/RowLookup.h"

#include <memory>

class QComboBox;

namespace methodbook {

class TSmokestackForm final : public TMethodRowForm
{
public:
    TSmokestackForm(TListRastForm* list, std::int64_t calculationId);

    std::unique_ptr<TRowLookup> Installation;   // UST
    std::unique_ptr<TRowLookup> GasFuel;        // VIDG
    std::unique_ptr<TRowLookup> LiquidFuel;     // VIDJ
    QComboBox* KFVanBox;                        // KFOSVAN

    const TSmokestackResult& LastResult() const { return result_; }

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void ChoiceChanged(const QString& column) override;

private:
    void showVanadiumInputs();

    TSmokestackResult result_;
};

class TVakuumForm final : public TMethodRowForm
{
public:
    TVakuumForm(TListRastForm* list, std::int64_t calculationId);

    const TCalcOutput& LastResult() const { return result_; }
    // The group the last calculation used.
    int Group() const { return group_; }

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;

private:
    std::vector<QVariantMap> groups_;
    TCalcOutput result_;
    int group_ = 0;
    double qi_ = 0, ks_ = 0;
};

}   // namespace methodbook
