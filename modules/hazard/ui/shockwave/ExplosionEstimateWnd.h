#pragma once
// "Предварительная оценка опасности взрыва": the excess pressure outside a gas cloud over the
// distances (mode 1), or the distance at which it falls to a given pressure (mode 2), on the
// shock-wave frame.

#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

namespace heldra {

class TRGB05039Form01Wnd final : public TShockWaveWnd
{
    Q_OBJECT

public:
    TRGB05039Form01Wnd();

    void CalcActExecute() override;
    // Shows the inputs of the row's mode (CL01).
    void ShowMethod() override;
    // The mode list changed: the mode is stored at once.
    void ComboBoxChange(int item);
    // q_m from the fuels' classifier.
    void Sel01ActExecute();

    QComboBox* ModeComboBox = nullptr;
    QWidget* RangeInputs = nullptr;
    QWidget* GivenInputs = nullptr;
    QLabel* NoteLabel = nullptr;

protected:
    void BuildPages() override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QList<TWaveChart> Charts() const override;
    QList<TWaveRow> ComputeRows(TMethodRow& row) override;
    QList<TMapZone> Zones(int item) const override;

private:
    int mode() const;
};

QString ShowExplosionHazardEstimate(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

}   // namespace heldra
