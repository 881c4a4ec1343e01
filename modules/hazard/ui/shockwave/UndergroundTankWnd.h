#pragma once
// "Параметры ВУВ при взрыве ГВС (ТВС) в подземном резервуаре": the excess pressure of a mixture
// exploding in a tank under soil, by distance from the soil thickness up, on the shock-wave frame.

#include "modules/hazard/ui/shockwave/ShockWaveWnd.h"

namespace heldra {

class TRGB05039Form05Wnd final : public TShockWaveWnd
{
    Q_OBJECT

public:
    TRGB05039Form05Wnd();

    // Tag 0 the density of the stoichiometric mixture from the fuels' classifier, 2 from the gas
    // density calculator.
    void SelActExecute(int tag);

protected:
    void BuildPages() override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    QList<TWaveChart> Charts() const override;
    QList<TWaveRow> ComputeRows(TMethodRow& row) override;
    void AfterCalculation() override;
    QImage DescriptorPicture() const override;
};

QString ShowUndergroundTankShockWave(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& copyFromId);

}   // namespace heldra
