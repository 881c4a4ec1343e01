#pragma once
// "Расчет  воздушной волны сжатия при разрыве магистрального газопровода, трубопровода или емкости под
// давлением" on the shock-wave frame: the gas of the ruptured section, its TNT equivalent and the wave
// by distance with the five damage probabilities, drawn as overpressure areas or isolines.

#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

namespace heldra {

class TDeltaPPipeWnd final : public TShockWaveWnd
{
    Q_OBJECT

public:
    TDeltaPPipeWnd();

    // The rupture length of the nominal diameter picked in STO_LD, starting at the row of D.
    void SelActExecute();
    // η: 0.65 (tag 0) or 0.8 (tag 1).
    void EtaClick(int tag);
    // k of an archived calculation of kind 1164 (tag 45) or 1165 (tag 46); 0 when none was chosen.
    void KCalcClick(int tag);

protected:
    void BuildPages() override;
    // Tag 0 beside the energy of the gas, tag 1 beside the overpressure.
    QString PageHelpTopic(int tag) const override;
    void PipelineObjectDefaults(const QString& pipelineId) override;
    // The declared object's amount goes into K3 as on the frame; the calculation overwrites it.
    void DeclaredObjectDefaults(const QString& declaredObjectId) override { TMapCalcWnd::DeclaredObjectDefaults(declaredObjectId); }
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QList<TWaveChart> Charts() const override;
    QList<TWaveRow> ComputeRows(TMethodRow& row) override;
    void AfterCalculation() override { AddDescriptor(); }
    QImage DescriptorPicture() const override;
};

QString ShowDeltaPPipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& declaredObjectId);
// The headless risk run of the calculation of the accident's kind (1098 without one).
int CalcDeltaPPipeRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency);

}   // namespace heldra
