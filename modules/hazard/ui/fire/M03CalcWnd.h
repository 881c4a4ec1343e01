#pragma once
// Burning rate of a liquid in any regime by the standard's method: the steps ν, Ga, r, M, d and β
// each compute and store one value of the row, the regime follows the Galileo number, and the
// burning rate comes from the dimensionless rate by one of three formula variants.

#include "modules/hazard/ui/fire/BurningRateWnd.h"

class QComboBox;
class QGridLayout;
class QToolButton;

namespace heldra {

class TM03CalcWnd final : public TBurningRateWnd
{
    Q_OBJECT

public:
    TM03CalcWnd();

    void CalcActExecute() override;
    // The step of the tag: 0 ν, 1 Ga, 2 M (after r), 3 r, 4 d.
    void LocalCalcExecute(int tag);
    // Step β: the stoichiometric calculator on this row.
    void Calc06ActExecute();
    void ComboBoxChange(int index);
    void setCalcMode();
    void SetFireModeLabel();
    // The missing inputs of the step, shown together; false when any.
    bool CheckParam(int tag);

    QComboBox* ComboBox = nullptr;
    TMathLabel* FireModeLabel = nullptr;
    TMathLabel* MFormulaLabel = nullptr;
    TMathLabel* ResultFormulaLabel = nullptr;
    TKVDBEdit* MuEdit = nullptr;
    TKVDBEdit* RhoEdit = nullptr;
    QToolButton* StepButtons[6] = {};

protected:
    void NewRowDefaults(TDataSet* data) override;
    void BeforeReferenceFill() override;
    void Prepare() override;

private:
    // The values the step computes; none (and the warning shown) when it cannot.
    std::optional<QList<std::pair<QString, double>>> StepValues(int tag);
    void AddStepButton(int tag);
    TMathLabel* AddLabel(const QString& objectName, const QString& text);
    void AddTitle(const QString& objectName, const QString& text);
    QGridLayout* column_ = nullptr;   // the column the constructor fills
};

}   // namespace heldra
