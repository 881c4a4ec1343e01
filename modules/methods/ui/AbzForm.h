#pragma once
// The asphalt plant window: one operation of the plant a calculation, the page of its inputs with
// the reference lists it needs, the calculation and the print of the operation.

#include "modules/methods/core/AsphaltCalc.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/RowLookup.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace methodbook {

class TAbzForm final : public TMethodRowForm
{
public:
    TAbzForm(TListRastForm* list, std::int64_t calculationId);

    std::unique_ptr<TRowLookup> Operation;        // TEHOP
    std::unique_ptr<TRowLookup> MixingPlant;      // TIPOB
    std::unique_ptr<TRowLookup> Materials[2];     // MAT on the conveying and loading pages
    std::unique_ptr<TRowLookup> Storage;          // VIDHR
    std::unique_ptr<TRowLookup> Moisture[2];      // VL on the loading and excavation pages
    std::unique_ptr<TRowLookup> Conditions[2];    // MUSL on the loading and excavation pages
    std::unique_ptr<TRowLookup> Dusts[5];         // KDZV on the pages of conveying, loading, excavation, drilling, crushing
    std::unique_ptr<TRowLookup> FuelType;         // TYPETOPL
    std::unique_ptr<TRowLookup> Fuel;             // TOPL
    std::unique_ptr<TRowLookup> Boiler;           // NOC
    std::unique_ptr<TRowLookup> Wind;             // P2
    std::unique_ptr<TRowLookup> Crusher;          // DROBOB
    QComboBox* Kno2Box;     // "25", "50", "100"
    QComboBox* PulBox;      // the cleaning of the drilling rigs
    QLabel* UnitLabel;      // "т/год" or "тыс.м3/год"
    QWidget* N2Panel;
    QPushButton* SeraButton;

    const TAsphaltResult& LastResult() const { return result_; }
    // Opens the lists of the row's operation and brings its page to the front.
    void ShowOperation();
    void ChooseMaterial(int index, int page);
    void UpdateFuelControls();

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void ChoiceChanged(const QString& column) override;

private:
    TAsphaltReference reference() const;
    void showDusts();

    TAsphaltResult result_;
};

}   // namespace methodbook
