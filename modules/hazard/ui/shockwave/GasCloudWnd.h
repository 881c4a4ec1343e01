#pragma once
// "Параметры ВУВ при взрыве облаков ГВС (ТВС)": the detonating gas-air cloud and its shock wave by
// distance from the cloud's edge with the five damage probabilities, on the shock-wave frame.

#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

namespace heldra {

class TRGB05039Form03Wnd final : public TShockWaveWnd
{
    Q_OBJECT

public:
    TRGB05039Form03Wnd();

    // The share x from KLTVS01; the fuel's five values from KLTVS02.
    void Sel01ActExecute();
    void Sel02ActExecute();
    // The stoichiometric calculators: 0 the extended one, 1 the simpler one.
    void CCTXClick(int tag);
    // The adiabatic index of an earlier calculation of kind 1164 (tag 45) or 1165 (46); 0 when none.
    void AdiabadClick(int tag);

protected:
    void BuildPages() override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QList<TWaveChart> Charts() const override;
    QList<TWaveRow> ComputeRows(TMethodRow& row) override;
    void AfterCalculation() override;
    int DefaultZoneItem() const override { return 1; }
    QList<TMapZone> Zones(int item) const override;
    QImage DescriptorPicture() const override;
};

QString ShowGasCloudShockWaveMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

}   // namespace heldra
