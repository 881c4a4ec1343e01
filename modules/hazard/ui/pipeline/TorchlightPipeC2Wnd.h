#pragma once
// "Расчет геометрических размеров пламени для сценариев группы С2 "струевые пламена"": the two jet
// flames of a gas pipeline torn across, on the map calculation frame (codes 102 and 1102), with the
// heat flux, the dose of an escaping person, the equipment probit, the distance table, its charts
// and the flame's projection or rings on the map.

#include "modules/hazard/core/kernels/FlameRadiation.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QColor;
class QLabel;

namespace heldra {

class TJetFlamesMethod;

class TTorchlightPipeC2Wnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    TTorchlightPipeC2Wnd();

    void CalcActExecute() override;
    // The values at X and the table of the chosen jet (the angular-coefficient page's button).
    void CalcFq();
    // Binds the pages to the chosen jet (CL01).
    void SetCountParams();
    TEquipmentKind Equipment() const;

    QComboBox* JetComboBox = nullptr;         // "Расчет для:"
    QComboBox* PipeComboBox = nullptr;        // the pipe of the map legend
    QComboBox* EquipmentComboBox = nullptr;   // "Категория оборудования:"
    TKVDBEdit* DiameterEdit = nullptr;        // d of the chosen jet
    TKVDBEdit* LengthEdit = nullptr;          // H of the chosen jet
    TKVDBEdit* LegendLengthEdit = nullptr;    // L_ф of the legend's pipe
    QLabel* ChartLabel = nullptr;
    QColor ProjectionColour = Qt::red;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    QString PageHelpTopic(int tag) const override;
    void PipelineObjectDefaults(const QString& pipelineId) override;
    void FormatColumns() override;
    void StoreReferenceValue(double value) override;
    void ResizeColumns() override;
    QImage DescriptorPicture() const override;

private:
    const TJetFlamesMethod& jets() const;
    void buildInputPage();
    void buildResultPage();
    void buildViewFactorPage();
    void buildProbabilityPage();
    void buildLegend();
    void qntClick(int tag);
    void adiabadClick(int tag);
    void selectAirDensity();
    void efClick(int tag);
};

// The show entry: the wait window is freed; answers the accident id.
QString ShowTorchlightPipeC2Window(QWidget* waitForm, int methodCode, const QString& accidentId,
                                   const QString& declaredObjectId);
// The risk-field entry: 1 when the grid was computed, 0 when the inputs failed their check.
int CalcTorchlightPipeC2RiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency);

}   // namespace heldra
