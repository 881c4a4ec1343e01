#pragma once
// "Интенсивность теплового излучения. Пожар пролива": the pool fire on the map calculation frame
// (codes 9, 22, 23, 28, 72 and 220 and their project codes): the spill's diameter, the wind and the
// flame, the heat flux, harm to people and equipment at a distance, the distance table and the
// reference levels, drawn on the map as heat-flux zones, probability circles or level rings.

#include "modules/hazard/core/fire/FireTable.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QTabWidget;
class TMathLabel;

namespace heldra {

class TPoolFireMethod;

class THeatRadiationWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    THeatRadiationWnd();
    ~THeatRadiationWnd() override;

    // The reference levels of the calculation (HELDRA_ANIMATION, tag 15), NAME calculated.
    std::unique_ptr<TkvIBDataSet> HELDRA_ANIMATION;
    std::unique_ptr<TDataSource> DataSourceAnim;

    QTabWidget* ClcPageControl = nullptr;
    QTabWidget* PageControl1 = nullptr;   // the layer pages under the map
    QWidget* DegreePage = nullptr;        // "Степень поражения"
    QComboBox* ComboBox2 = nullptr;       // the equipment category
    QComboBox* ComboBox3 = nullptr;       // person or equipment probabilities
    QWidget* ChartLegend = nullptr;       // "Легенда: " with and without wind
    QAction *Local01Calc = nullptr, *Local02Calc = nullptr, *Local03Calc = nullptr, *CalcTAct = nullptr;
    QLabel *IntensityHeading = nullptr, *FlameHeading = nullptr, *BurningRateLabel = nullptr, *FlameResultLabel = nullptr,
           *DistanceLabel = nullptr;
    TMathLabel *FlameFormula = nullptr, *TauFormula = nullptr, *TtfFormula = nullptr;
    QList<TMathLabel*> ViewFactorFormulas;   // h or a, S or b, A, B
    int GridMode = 0;

    // What the method code switches, then the captions of the code.
    void SetMode();
    void SetLabels();
    // The flame formula of the wind codes by u*.
    void SetULabel();
    void CalcActExecute() override;
    // 0 d from the area, 1 the area from the tank depressurisation, 2 u* and θ.
    void LocalCalcExecute(int tag);
    void CalcTActExecute();
    // The air density from the reference (Sel05Act) and the vapour density calculator (Sel07Act).
    void SelActExecute(int tag);
    // The emissive-power menu by tag.
    void EfClick(int tag);
    // The burning-rate menu: -1 the reference, else the archive tag.
    void BurningRateClick(int tag);
    // The spill-area menu: 0 the tank depressurisation, 60 the archive.
    void SpillAreaClick(int tag);

    // The layers: heat-flux zones, probability circles and level rings.
    void DrowZones(bool redraw) override;
    void DrowDangers(bool reload);
    void DrowDegreeDefeat(bool reload);
    // 0 the distance table, 1 the reference levels.
    void PrepareKVGrid(int mode);
    void PreparePoolCharts();
    void PageControl1Change(int index);

    QString PrintTemplateName() const;
    // Hides the frame's: the template and variables of the code.
    void PrintItemClick();

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void MethodRowDefaults() override;
    // The declared object's amount is no input of the pool fire.
    void DeclaredObjectDefaults(const QString&) override {}
    void FormatColumns() override;
    void ResizeColumns() override;
    QImage DescriptorPicture() const override;
    QString PageHelpTopic(int tag) const override;

private:
    TPoolFireMethod& poolMethod();
    // Reloads the map for a layer; false when the layer draws nothing.
    bool prepareLayer(const TDataSet& source, bool reload);
    void openLevels();
    void showMessages(const QList<TFireMessage>& messages);
    void buildInputPages();
    void buildLayers();
    void paintCell(QPainter& painter, const QRect& rect, int column);

    QFormLayout* firePage_ = nullptr;
    QFormLayout* fluxPage_ = nullptr;
    QList<QWidget*> windFields_;    // ρv, w0, u* with its button
    QList<QWidget*> cdefFields_;    // C, D, E, F
    QWidget* thetaField_ = nullptr;
};

// The show entry: the wait window is freed; answers the accident id (with the archive suffix).
QString ShowHeatRadiationMap(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& fourth);

}   // namespace heldra
