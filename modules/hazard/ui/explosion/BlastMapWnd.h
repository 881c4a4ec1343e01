#pragma once
// "Оценка последствий аварийных взрывов топливно-воздушных смесей": the fuel-air explosion (kinds 1,
// 85, 150, 218, 220) and the cloud combustion (5, 35), each also 1000 higher, on the map calculation
// frame. The inputs stand on their own pages beside the frame's result pages; the map page shows the
// six damage zones, the overpressure areas and isolines, and the isolines of the overpressures the
// user lists.

#include "modules/hazard/core/explosion/WaveParams.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TMathLabel;

namespace heldra {

class TFuelAirMethod;

// The texts the window shows for the territory class (CL03), the regime (T) and the flame speed.
QString TerritoryClassText(int territoryClass);
QString ExplosionTypeText(int regime);
QString FlameSpeedText(int regime, double flameSpeed);
// The energy formula of the kind group, for a ground cloud and a cloud richer than stoichiometric.
QString EnergyFormulaText(int kind, bool ground, bool rich);

class TBlastMapWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    // RiskRun: the hidden risk-field window, whose cloud-combustion caption names the order.
    explicit TBlastMapWnd(int kind, bool riskRun = false);
    ~TBlastMapWnd() override;

    // "Расчет": the full calculation, the point calculation and the redrawn zones.
    void CalcActExecute() override;
    // The point calculation at X into G1 and G2; the check message when Show.
    void LocalCalc(bool show = true);
    // Redraws the zones after the zone estimate changed.
    void ComboBox2Change();
    // The meteorological monitoring row: pressure in mm Hg and Pa, then the calculation.
    void GetMeteoActExecute();
    bool ApplyMeteoRow(const QString& monitoringId);
    // The territory class chooser of the button beside the class.
    void SelectTerritory();
    // Fills the aggregate state, ground flag, class and estimate controls from the method row.
    void SyncInputs();

    // ---- the wave parameters (page "Волна давления") ----
    TWaveType WaveType() const;
    TWaveParam WaveParameter() const;
    TWaveFormMode WaveFormMode() const;
    // Rewrites the table of the chosen parameter and wave type; warns of a missing time range.
    void CalcWaveParams();
    void UpdateParamsData();
    void ChangeParamsKVGrid();
    void ChangeWaveChart();
    void ParamComboBoxChange();
    void DPTypeComboBoxChange();
    void RadioButtonClick();
    void ClcPageControlChange();
    // The distance chart: 0 the overpressure, 1 the impulse, 2 to 6 the probabilities.
    void ChangeChart(int k);
    void PageControlChange();
    void SaveChartActExecute();
    void SaveWaveCargeActExecute();
    // "Расчет масштаба поражения" (0) and "Величины поражающих факторов" (1).
    void PrintItemClick(int tag);
    void PrintWaveParamClick();

    // ---- controls ----
    QTabWidget* ClcPageControl = nullptr;
    QComboBox* ComboBox1 = nullptr;   // aggregate state
    QComboBox* ComboBox2 = nullptr;   // zone estimate
    QComboBox* ComboBox3 = nullptr;   // fuel class
    QCheckBox* GroundCheckBox = nullptr;
    TMathLabel* MathLabel9 = nullptr;
    QLabel* TerritoryLabel = nullptr;
    QLabel* ExplosiveTypeLabel = nullptr;
    QLabel* FlameSpeedLabel = nullptr;
    std::array<QCheckBox*, 6> ZoneChecks{};
    std::array<QPushButton*, 6> ZonePanels{};
    std::array<QLabel*, 6> ZoneTexts{};
    QWidget* ZonePanel = nullptr;
    QWidget* IsolinePanel = nullptr;
    TKVGrid* DPGrid = nullptr;
    std::unique_ptr<TkvIBDataSet> HELDRA_ANIMATION;
    std::unique_ptr<TDataSource> DataSourceAnim;
    QAction *PrintScaleAct = nullptr, *PrintFactorsAct = nullptr, *PrintWaveAct = nullptr;
    QAction* SaveWaveCargeAct = nullptr;
    QWidget* ChartsPage = nullptr;
    QWidget* ProbabilityPage = nullptr;
    QWidget* ChartPanel = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QWidget* FormulaPanel = nullptr;
    TMathLabel* MathLabel14 = nullptr;
    TMathLabel* MathLabel15 = nullptr;
    QWidget* WavePage = nullptr;
    QWidget* WavePanel = nullptr;
    QComboBox* DPTypeComboBox = nullptr;
    QComboBox* ParamComboBox = nullptr;
    TMathLabel* MathLabel11 = nullptr;
    QRadioButton* RadioButton1 = nullptr;   // "момента времени t"
    QRadioButton* RadioButton2 = nullptr;   // "точки на расстоянии"
    QList<TKVDBEdit*> MomentEdits;          // TMO
    QList<TKVDBEdit*> PointEdits;           // ZI, TVE, TME, TVO
    TKVGrid* ParamsKVGrid = nullptr;
    TDBChart* WaveDBChart = nullptr;
    std::unique_ptr<TkvIBDataSet> HELDRA_ADDITION;
    std::unique_ptr<TDataSource> DataSourceAddition;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    void ResizeColumns() override;
    // Wide windows give the third and fourth zone boxes their long captions.
    void resizeEvent(QResizeEvent* event) override;

private:
    TFuelAirMethod& fuelAir();
    const TFuelAirMethod& fuelAir() const;
    QWidget* addInputPage(const QString& title);
    QWidget* buildZonePanel();
    QWidget* buildIsolinePanel();
    void buildMenus(QWidget* energyPage);
    void buildChartPages();
    void buildWavePage();
    void buildWaveInputs(QWidget* page);
    void showZoneTexts();
    void displayModeChanged();
    void drowCircle();
    void colorPanelClick(int zone);
    void openAnimation();
    // The menus beside the concentration, the heat of combustion and the mass.
    void concentrationClick(int tag);
    void heatClick(int tag);
    void massClick(int tag);
    void stoichiometricClick(int tag);
    void storeValue(const QString& column, double value);

    int kind_;
};

// The show entry: opens the window on the accident's calculation of the kind; an empty accident
// frees the wait window and does nothing.
void ShowBlastMapWindow(QWidget* waitForm, const QString& accidentId, int methodKind);
// The risk-field entry: the kind from the accident (1085 when none), 1 when the grid was computed,
// 0 when the inputs failed their check or the energy is zero.
int CalcBlastMapRiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency);

}   // namespace heldra
