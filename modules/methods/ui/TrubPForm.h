#pragma once
// The tube furnace window: the furnace's TRUBP row, its burner and fuels, the calculation and the
// print with the table of pollutants per hour.

#include "modules/methods/core/TubeFurnaceCalc.h"
#include "modules/methods/ui/MethodRowForm.h"

#include "shared/data/kvMemoryData.h"

#include <QVariantMap>
#include <vector>

class QComboBox;
class QRadioButton;
class QWidget;

namespace methodbook {

class TTrubPForm final : public TMethodRowForm
{
public:
    TTrubPForm(TListRastForm* list, std::int64_t calculationId);

    QComboBox* BurnerBox;   // "Тип горелки"
    QComboBox* GasBox;      // "Вид газообразного топлива"
    QComboBox* LiquidBox;   // "Вид жидкого топлива"
    QRadioButton* GasRadio;
    QRadioButton* GasLiquidRadio;
    QWidget* LiquidPanel;
    // KDZV, P (kg/h), C (mg/m3), NZV of the last calculation.
    TkvMemoryData ZVData;

    const TTubeFurnaceResult& LastResult() const { return result_; }

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;

private:
    const QVariantMap* chosen(const std::vector<QVariantMap>& rows, const QString& key, const QString& column) const;

    std::vector<QVariantMap> burners_, gases_, liquids_;
    TTubeFurnaceResult result_;
    bool typing_ = false;
};

}   // namespace methodbook
