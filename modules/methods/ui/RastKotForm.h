#pragma once
// The boiler window: the boiler's PARKOT row with its fuel and boiler reference data, the
// calculation of its emissions, the dialogs of the sulphur-oxide capture and of the dry flue gas
// volume, and the print.

#include "modules/methods/core/BoilerCalc.h"
#include "modules/methods/ui/MethodRowForm.h"

#include <QVariantMap>
#include <vector>

class QComboBox;
class QPushButton;
class QWidget;

namespace methodbook {

class TRastKotForm final : public TMethodRowForm
{
public:
    TRastKotForm(TListRastForm* list, std::int64_t calculationId);

    QComboBox* BoilerBox;      // "Тип топки:"
    QComboBox* FuelTypeBox;    // the fuel type
    QComboBox* FuelBox;        // "Топливо:", the brands of the type
    QComboBox* BurnerBox;      // "Тип горелки"
    QPushButton* N2Button;     // the capture nomogram
    QPushButton* VsgButton;    // the flue gas volume from the composition
    QWidget* SolidsPage;
    QWidget* O2Panel;
    QWidget* KfaPanel;
    QWidget* RazrPanel;
    QWidget* MeasuredPanel;
    QWidget* CalculatedPanel;
    QWidget* N2Panel;
    QWidget* GorunPanel;
    QWidget* AshPanel;

    int FuelClass() const { return fuelClass_; }
    const TBoilerResult& LastResult() const { return result_; }

    void FuelTypeChosen();
    void FuelChosen();
    void BoilerChosen();
    void OpenSulphurCapture();
    void OpenFlueGasVolume();
    // Refuses a total capture of solid particles outside 65 to 85 % without co-firing.
    void CheckCapture();

protected:
    void Calculate() override;
    void PrintResults() override;
    bool CanCalculate() const override;
    void ChoiceChanged(const QString& column) override;

private:
    void buildPages();
    void readReferences();
    void fillFuels();
    void loadCoefficients();
    void applyDisplayRules();
    void updateHeatStress();
    TBoilerReference reference() const;
    const QVariantMap* brand() const;

    std::vector<QVariantMap> boilers_, fuelTypes_, fuels_, burners_;
    int fuelClass_ = 0;
    double q3_ = 0, q4_ = 0;
    int tyDecimals_ = 4;
    TBoilerResult result_;
    bool loading_ = true;
};

}   // namespace methodbook
