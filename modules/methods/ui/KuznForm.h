#pragma once
// The forge window: the forge's KUZN row (the hearth's furnace and fuel, the heat treatment of
// parts in oil baths), the calculation and the print.

#include "modules/methods/core/ForgeCalc.h"
#include "modules/methods/ui/MethodRowForm.h"

#include <QVariantMap>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace methodbook {

class TKuznForm final : public TMethodRowForm
{
public:
    TKuznForm(TListRastForm* list, std::int64_t calculationId);

    QComboBox* BoilerBox;     // "Тип топки:"
    QComboBox* TipToplBox;    // the fuel kind
    QComboBox* ToplBox;       // the grade of the kind
    QLabel* UnitLabel;        // "т/год" or "тыс.м3/год"
    QWidget* CollectorPanel;  // NZOL, ISMOKRZ, STOT

    int FuelClass() const { return fuelClass_; }
    const TForgeResult& LastResult() const { return result_; }

    void TipToplChosen();
    void ToplChosen();

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;

private:
    void fillGrades();
    void classify();
    const QVariantMap* grade() const;

    std::vector<QVariantMap> boilers_, kinds_, grades_;
    int fuelClass_ = 0;
    TForgeResult result_;
};

}   // namespace methodbook
