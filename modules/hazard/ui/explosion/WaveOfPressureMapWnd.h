#pragma once
// The pressure wave of a tank burst in a fire and of a gas and vapour cloud burning in the open
// (kinds 7, 20, 21, 30, 197, 219, each also 1000 higher) on the map calculation frame: the inputs
// with their calculators, the distance table and charts, and the map pages of the overpressure
// rings, the probability of harm and the damage levels.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

#include <array>

class QLabel;
class QTabBar;
class TMathLabel;

namespace heldra {

class TPressureWaveMethod;

// The legend panel (0 "DP0" to 10 "DP100") of a probability of harm in percent: 0 for 0, then one
// panel per started ten, 10 for anything above 90.
int DangerPanelOf(double percent);
// The colour of a legend panel.
QColor DangerPanelColour(int panel);
// The colour of a damage level of kinds 30 and 1030 (within 0.1 Pa); black for other values.
QColor DamageLevelColour(double pressure);
// The ruler's distance in metres of a pixel offset from the accident point on a picture of MapStep
// km per cm at PixelsPerCm.
double RulerMetres(int dx, int dy, double mapStep, int pixelsPerCm);
// The report template of the kind's "Расчет масштаба поражения".
QString PressureWaveTemplate(int kind);

class TWaveOfPressureMapWnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    explicit TWaveOfPressureMapWnd(int kind);
    ~TWaveOfPressureMapWnd() override;

    // The map pages.
    enum TMapPage { PressurePage = 0, DangerPage = 1, DegreePage = 2 };

    // "Расчет": the method, its message, the redrawn rings and charts and the summary.
    void CalcActExecute() override;
    // The map page shown: the rings of that page redrawn, the grid on the levels for the damage page.
    void PageControl1Change(int page);
    // The grid over the distance table (0) or the damage levels (1).
    void PrepareKVGrid(int mode);
    // The chart of an item: 0 and 1 the wave's, 2 to 7 the probabilities with their probit.
    void PrepareCharts(int index);
    // A chart page shown takes the chart panel; "Диаграммы ВУВ, ВУС" draws the pressure.
    void PageControlChange();
    // "Расчет масштаба поражения", "Изолинии заданного избыточного давления" and "Величины
    // поражающих факторов".
    void PrintItemClick();
    void IsolinesActExecute();
    void ProbhitClick();
    // The buttons beside T or Z, the mass, the flash fraction and the evaporation intensity.
    void LocalCalc01ActExecute();
    void MassItemClick(int tag);
    void CPCalcClick(int tag);
    void LocalCalc03ActExecute();
    void LocalCalc04ActExecute();
    // The header pickers: 0 the declaration scenario, 1 the substance; then the header's names and
    // the substance's values.
    void SelActExecute(int tag);
    // Enables and shows both header pickers, or disables and hides them.
    void SetHeaderPickers(bool on);
    // Tb and Cp of the accident's substance for the tank-burst captions.
    void GetZVParams();
    // "Линейка": while checked, the mouse over the map selects the table's row of its distance.
    void ImageMapMouseMove(const QPoint& picturePixel);
    // Z from the classifier library's table of the coefficient.
    void N29Click();
    // A mass of an earlier calculation of the accident chosen in the register.
    void N37Click();

    // ---- controls ----
    QTabWidget* PageControlCLC = nullptr;
    QWidget* TabSheet9 = nullptr;   // "п. И.2 - испарение"
    QTabBar* PageControl1 = nullptr;
    QWidget* RangePanel = nullptr;
    QWidget* DPPanel = nullptr;
    QWidget* DangerLegend = nullptr;
    QLabel* DegreeNote = nullptr;   // the text of the page "Степень поражения"
    QWidget* ChartsPage = nullptr;
    QWidget* ProbabilityPage = nullptr;
    QWidget* ChartPanel = nullptr;
    QComboBox* ProbabilityComboBox = nullptr;
    TKVGrid* DPGrid = nullptr;
    std::array<QLabel*, 11> DangerPanels{};
    TMathLabel* ProbitFormula = nullptr;
    QPushButton* ProbitHelpButton = nullptr;   // the shown probit's standard
    // The topic of the probit shown for the probability chart (0 the harm to people, 1 the walls, ...).
    QString ProbitHelpTopic(int sheet) const;
    TMathLabel* ProbitTerms = nullptr;
    QAction *IsolinesAct = nullptr, *ProbhitAct = nullptr;
    QAction *Sel01Act = nullptr, *Sel02Act = nullptr;
    QAction* GetInfoFromMapAct = nullptr;
    std::unique_ptr<TkvIBDataSet> HELDRA_ADDITION;
    std::unique_ptr<TkvIBDataSet> HELDRA_ANIMATION;
    std::unique_ptr<TDataSource> DataSourceAddition;
    std::unique_ptr<TDataSource> DataSourceAnim;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void ResizeColumns() override;
    void MethodRowDefaults() override;
    void FormatColumns() override;
    // The summary's picture is the pressure chart.
    QImage DescriptorPicture() const override;

private:
    const TPressureWaveMethod& wave() const;
    QWidget* addInputPage(const QString& title);
    void buildInputs(QWidget* page);
    void buildMapPanels();
    void displayModeChanged();
    // The probit formula under a probability chart; hidden for the pressure and the impulse.
    void showProbitFormula(int index);
    int probitSheet_ = 0;
    void openDetails();
    void printTemplate(const QString& name, const QStringList& variables);
    void storeValue(const QString& column, double value);
    // Posts the row a calculator left in edit.
    void postPending();

    int kind_;
    static constexpr int GridLegendHeight = 230;
};

// The show entry: opens the accident (a declaration id as the fourth argument), a new accident
// (both empty) or a copy of the fourth argument (no accident); answers the accident id, with
// ";kind;2" (";1002" above 1000) when "Архив" was checked.
QString ShowWaveOfPressureMapWindow(QWidget* waitForm, int methodCode, const QString& accidentId,
                                    const QString& declarationOrCopyId);
// The risk-field entry: 1 when the grid was computed, 0 when the range of the calculation is
// incomplete.
int CalcWaveOfPressureRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId,
                                double frequency);

}   // namespace heldra
