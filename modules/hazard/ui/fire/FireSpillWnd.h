#pragma once
// "Пожар разлития": the fire of a liquid spilled into a tray, an embankment or onto open ground on
// the map calculation frame (codes 180 and 1180): the spill and its flame, the view factors and
// heat flux at a distance, the distance table with the harm to people and equipment, and the flame
// and its zones drawn on the map along the compass bearing.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class TMathLabel;

namespace heldra {

class TSpillFireMethod;

class TFireSpillWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    TFireSpillWnd();

    QComboBox* ModeComboBox = nullptr;        // "- при известном r" / "- при известной площади разлива"
    QComboBox* EquipmentComboBox = nullptr;
    TMathLabel* DiameterFormula = nullptr;
    QWidget* RadiusEdit = nullptr;            // G2_2, mode 1 only
    QLabel* FireColourPanel = nullptr;
    QLineEdit* AngleToGroundEdit = nullptr;   // the flame's angle to the ground, from the tilt
    QWidget* ChartPage = nullptr;
    QAction* Calc01Act = nullptr;
    QColor FireColour = Qt::red;

    void CalcActExecute() override;
    // The view factors, the flux and the table without the flame.
    void Calc01ActExecute();
    // The diameter's mode from the list, stored in CL01.
    void ModeChange();
    void SetMode();
    // "Заполнить параметры для расчета": the densities of the accident's substance.
    void GetSubstanceDensities();
    void EfClick(int tag);
    void BurningRateClick(int tag);
    void VapourDensityClick(int tag);
    void PrintItemClick();
    // The HTML paragraph of the diameter's formula for the print.
    QString DiameterText() const;
    void DrowZones(bool redraw) override;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void MethodRowDefaults() override;
    void PipelineObjectDefaults(const QString& pipelineId) override;
    void FormatColumns() override;
    void ResizeColumns() override;
    QString PageHelpTopic(int tag) const override;
    // A click on the flame's colour panel asks for its colour.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSpillFireMethod& spillMethod();
    double angleToGround() const;
    void moveGrid(int page);
};

// The show entry: the wait window is freed; answers the accident id.
QString ShowFireSpill(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth);

}   // namespace heldra
