#pragma once
// "Методика расчета формы и излучающей способности поверхности пламени пожара разлития": the flame
// shape of a spill fire on the map calculation frame (codes 182 and 1182): the equivalent diameter,
// the flame's length and tilt, the emissive power of its surface, the irradiation of one of five
// emitter shapes over a table of distances, and the zones drawn on the map along the compass bearing.

#include "modules/hazard/core/fire/FlameShape.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class TMathLabel;

namespace heldra {

class TFlameShapeMethod;

class TFireSpillGostWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    TFireSpillGostWnd();

    QComboBox* QComboBox_ = nullptr;    // the emitter shape (CL01)
    QComboBox* ComboBox1 = nullptr;     // the half-cylinders' rays (CL02)
    QComboBox* ComboBox2 = nullptr;     // the inclined cylinder's orientation (CL03)
    QComboBox* ComboBox3 = nullptr;     // the cone's case (CL04)
    QComboBox* ComboBox5 = nullptr;     // the diameter's mode (CL05)
    QComboBox* ComboBox6 = nullptr;     // the flame length's mode (CL06)
    QStackedWidget* PageControlQXY = nullptr;
    QWidget* ChartPage = nullptr;
    QWidget* ResiltPanel = nullptr;     // the grid, on the chart or the map page
    TMathLabel *MathLabel44 = nullptr, *MathLabel34 = nullptr, *MathLabel46 = nullptr, *MathLabel49 = nullptr;
    QWidget* UStarEdit = nullptr;
    QLabel *Label33 = nullptr, *Label36 = nullptr, *Label44 = nullptr, *Label45 = nullptr;
    QLineEdit* AngleToGroundEdit = nullptr;   // the flame's angle to the ground, from the tilt K16
    QAction *Calc01Act = nullptr, *Calc02Act = nullptr, *Calc03Act = nullptr, *Calc04Act = nullptr, *Calc05Act = nullptr,
            *Calc06Act = nullptr;

    void CalcActExecute() override;
    void CalcDekv();
    void CalcLF();
    void CalcRStar();
    // η: 0 the emissivity calculator, 1 a pit fire, 2 a jet flame.
    void EtaClick(int tag);
    // The burning rate m: 1 unheated liquids' evaporation, 2 evaporation from a free surface.
    void MItemClick(int tag);
    // Tag 0 the shape (asking before the table goes), 1 to 3 the variants.
    void QComboBoxChange(int tag);
    void ShowMethod();
    void ComboBox5Change();
    void ComboBox6Change();
    void SetDCalc();
    void SetClcMethod();
    void SetAngleOfFire();
    // The selectors from the stored CL01 to CL04.
    void SyncSelectors();
    void PageControlChange(int page);
    QString PrintTemplateName() const;
    void PrintItemClick();
    void DrowZones(bool redraw) override;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void MethodRowDefaults() override;
    void PipelineObjectDefaults(const QString& pipelineId) override;
    void FormatColumns() override;
    void ResizeColumns() override;
    QImage DescriptorPicture() const override;
    QString PageHelpTopic(int tag) const override;

private:
    TFlameShapeMethod& shapeMethod();
    void buildParameters(QWidget* page);
    void buildShapes(QWidget* page);
    void runStep(void (TFlameShape::*step)(TMethodRow&) const);
    double angleToGround() const;
};

// The show entry: the wait window is freed; answers the accident id.
QString ShowFireSpillGost(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth);

}   // namespace heldra
