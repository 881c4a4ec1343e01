#pragma once
// "Расчет геометрических размеров пламени для сценариев группы С1 "Пожар в котловане"": the crater
// fire of a ruptured gas pipeline on the map calculation frame (codes 100 and 1100).

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QColor;

namespace heldra {

class TCraterFireMethod;

class TTorchlightPipeWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    TTorchlightPipeWnd();

    void CalcActExecute() override;
    // The values at X and the table (the button beside the range inputs).
    void Calc01ActExecute();
    // The colour of the flame's projection.
    QColor ProjectionColour = Qt::red;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void PipelineObjectDefaults(const QString& pipelineId) override;
    void FormatColumns() override;
    void StoreReferenceValue(double value) override;

private:
    const TCraterFireMethod& crater() const;
    // The values at X and the detail rows.
    void calcFq();
    // The menus beside the gas flow, the heat of combustion and the emissive power.
    void gCalcClick(int tag);
    void cCpClick(int tag);
    void efClick(int tag);
};

// The show entry: the wait window is freed; answers the accident id.
QString ShowTorchlightPipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId,
                                 const QString& declaredObjectId);
// The risk-field entry: 1 when the grid was computed, 0 when the inputs failed their check.
int CalcTorchlightPipeRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency);

}   // namespace heldra
