#pragma once
// "Оценка последствий аварийных взрывов топливно-воздушных смесей" for a condensed explosive given
// by its TNT equivalent (kind 1185) on the map calculation frame: the inputs with the TNT equivalent
// calculator, the distance table of the overpressure, the impulse and five probabilities, the six
// destruction zones, the zones or pressure rings on the map, the charts and the wave parameters.
// It opens an existing accident only and has no risk-field entry.

#include "modules/hazard/ui/explosion/ZoneRows.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class QCheckBox;
class QLabel;
class TMathLabel;

namespace heldra {

class TCondensedMethod;
enum class TCondensedZoneMode;

class TCondensedExplosiveWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    TCondensedExplosiveWnd();
    ~TCondensedExplosiveWnd() override;

    // The legend box's items.
    enum TLegend { ZoneLegend = 0, PressureAreas = 1, PressureIsolines = 2 };

    // "Расчет": the check, the table, the zones, the map, the charts and the summary; the wave
    // parameters of the chosen parameter when the wave page is shown.
    void CalcActExecute() override;
    // The zone mode of the box; the radii again from the table there is.
    void ComboBox2Change();
    // The unit of the charge: labels, titles and the table shown in it.
    void UnitComboBoxChange();
    void SetScaleLabel();
    // The TNT equivalent calculator; its kilograms go into K1 in the chosen unit.
    void GetKPRActExecute();
    // The η menu: 0 medium soils (0.6), 1 dense loams and clay (0.8).
    void MassItemClick(int tag);
    // The charts: 0 the overpressure, 1 the impulse, 2 to 6 the probabilities.
    void ChangeChart(int code);
    // The wave page's parameter: its formula, grid, rows and chart, then "Расчет".
    void ParamComboBoxChange();
    void UpdateParamsData();
    // "Величины поражающих факторов при удалении от эпицентра"; the frame's print is "Расчет
    // масштаба поражения".
    void PrintFactorsClick();
    // Shows the radii of the method row in the zone texts.
    void ShowZoneTexts();
    // The zone boxes, the ground box and the unit box from the method row.
    void SyncInputs();

    // ---- controls ----
    QComboBox* UnitComboBox = nullptr;
    QComboBox* ComboBox2 = nullptr;          // the zone mode
    QComboBox* ProbabilityComboBox = nullptr;
    QComboBox* WaveTypeComboBox = nullptr;
    QComboBox* ParamComboBox = nullptr;
    QCheckBox* GroundCheckBox = nullptr;
    QLabel* UnitLabel = nullptr;
    QLabel* WaveUnitLabel = nullptr;
    TMathLabel* ProbitFormula = nullptr;
    TMathLabel* ProbitTerms = nullptr;
    TMathLabel* WaveFormula = nullptr;
    QList<TZoneRow> ZoneRows;
    QWidget* ZonePanel = nullptr;
    QWidget* ChartsPage = nullptr;
    QWidget* ProbabilityPage = nullptr;
    QWidget* WavePage = nullptr;
    TKVGrid* WaveGrid = nullptr;
    TDBChart* WaveChart = nullptr;
    std::unique_ptr<TkvIBDataSet> HELDRA_ADDITION;
    std::unique_ptr<TDataSource> DataSourceAddition;
    QAction *PrintFactorsAct = nullptr, *PrintWaveAct = nullptr, *SaveWaveChartAct = nullptr;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    void ResizeColumns() override;

private:
    TCondensedMethod& condensed();
    const TCondensedMethod& condensed() const;
    int unit() const;
    TCondensedZoneMode zoneMode() const;
    void buildInputs(QWidget* page);
    void buildZonePanel();
    void buildChartPages();
    void buildWavePage();
    void legendChanged();
    void drowCircle();
    void pageChanged();
    void calcWaveParams();
    void storeRadii(bool warn);
};

// The show entry of the register's task: an empty accident frees the wait window and does nothing;
// in the print mode the calculation report is printed instead of showing the window.
void ShowCondensedExplosiveWindow(QWidget* waitForm, const QString& accidentId, int methodKind);

}   // namespace heldra
