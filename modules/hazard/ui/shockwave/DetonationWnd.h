#pragma once
// "Параметры воздушной ударной волны при детонации взрывчатых веществ": the wave of a condensed
// explosive charge by distance with its five damage probabilities, on the shock-wave frame.

#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

namespace heldra {

class TRGB05039Form02Wnd final : public TShockWaveWnd
{
    Q_OBJECT

public:
    TRGB05039Form02Wnd();

    // The pickers of ε (its value), α (the explosives' classifier) and the mass (a calculator's
    // tag, −1 the archive).
    void EpsilonClick(double epsilon);
    void Sel02ActExecute();
    void MassClick(int tag);

protected:
    void BuildPages() override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QList<TWaveChart> Charts() const override;
    QList<TWaveRow> ComputeRows(TMethodRow& row) override;
};

// The entry on a new, existing or copied accident; answers the accident id.
QString ShowDetonationShockWaveMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);
// The headless risk run of the calculation saved under the method code: 1 when the grid was computed,
// 0 when the inputs were refused (the check is told unless the risk run hides message boxes).
int CalcDetonationShockWaveRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId,
                                     double frequency);

}   // namespace heldra
