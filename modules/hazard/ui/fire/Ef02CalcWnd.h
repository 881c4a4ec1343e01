#pragma once
// The mean surface emissive power of the flame of one-component liquids, Ef = 0.4·m'·Hсг / (1 + 4·L/d):
// the burning rate from its calculator or the flame reference, the heat of combustion from its
// calculators, the archive or the substance classifier.

#include "modules/hazard/ui/fire/EfCalcWnd.h"

class QMenu;

namespace heldra {

class TEf02CalcWnd final : public TEfCalcWnd
{
    Q_OBJECT

public:
    TEf02CalcWnd();

    void CalcActExecute() override;
    // The burning rate: 0 its calculator, 1 the flame reference.
    void BurningRateClick(int item);
    // The heat of combustion by the item's tag: 0 the gas calculator, 31 to 33 the archive, 3 the
    // substance classifier.
    void CombustionHeatClick(int tag);
    void FillFromReference();

    QMenu* Sel01Menu = nullptr;
    QMenu* Sel02Menu = nullptr;

protected:
    void TakeInputs(TDataSet* data, const TEfInputs& inputs) override;
    void ReferenceFillExecute() override { FillFromReference(); }
    QString DescriptorName() const override;
    QString TemplateName() const override { return QStringLiteral("heldra_ef02.jdbr"); }
    QString HelpTopic() const override { return QStringLiteral("p649.htm#b007"); }
};

}   // namespace heldra
