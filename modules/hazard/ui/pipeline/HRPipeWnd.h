#pragma once
// "Тепловой поток с поверхности пламени": the heat flux of a gas-pipeline fire over a range of
// distances by one of five emitter models, with the probits and probabilities of harm to a person and
// to equipment, the charts and one ring per distance on the map (codes 104 and 1104).

#include "modules/hazard/core/kernels/FlameRadiation.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QLabel;
class QStackedWidget;

namespace heldra {

class THeatFluxMethod;

class THRPipeWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    THRPipeWnd();

    void CalcActExecute() override;
    // The model (Tag 0) or a variant (Tags 1 to 3) chosen as Item; a new model over a computed table
    // asks before the table goes.
    void QComboBoxChange(int tag, int item);
    // The model's page, texts and the legend.
    void ShowMethod();
    // η: 0 from the calculator of free jets, 1 a crater fire, 2 a jet flame.
    void EtaClick(int tag);
    // D_эф and Q_ф of an earlier flame calculation: 40 a crater fire, 41 jet flames.
    void FireParamsClick(int tag);
    void MItemClick(int tag);
    void PrintItemClick();
    TEquipmentKind Equipment() const;

    QComboBox* ModelComboBox = nullptr;         // "QComboBox": the emitter model
    QComboBox* ComboBox1 = nullptr;             // rays of the half-cylinders
    QComboBox* ComboBox2 = nullptr;             // direction of the inclined cylinder
    QComboBox* ComboBox3 = nullptr;             // position of the cone
    QComboBox* ComboBox5 = nullptr;             // equipment category
    QStackedWidget* PageControlQXY = nullptr;   // one page per model, the first for none
    QLabel* HalfCylinderText = nullptr;
    QLabel* CylinderText = nullptr;
    QLabel* ConeHeightsText = nullptr;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    QString PageHelpTopic(int tag) const override;
    void PipelineObjectDefaults(const QString& pipelineId) override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    void ResizeColumns() override;
    QImage DescriptorPicture() const override;

private:
    const THeatFluxMethod& heat() const;
    void buildParametersPage();
    void buildModelPage();
    void buildProbabilityPage();
    void deleteDetailRows();
};

// The show entry: the wait window is freed; answers the accident id.
QString ShowHRPipeWindow(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& declaredObjectId);
// The risk-field entry: 1 when the grid was computed, 0 when the inputs failed their check.
int CalcHRPipeRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency);

}   // namespace heldra
