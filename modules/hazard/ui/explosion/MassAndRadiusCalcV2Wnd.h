#pragma once
// "Расчет участвующей во взрыве массы вещества и радиусов зон разрушений. Методика, учитывающая тип
// взрывного превращения при воспламенении ТВС" (kinds 107, 149, 151, 153, 190, each also 1000
// higher) on the map calculation frame: the inputs with their calculators and the formulas of the
// case, the distance grid and charts, and under the site picture the damage radii, the degrees of
// destruction of a building type and the overpressure areas or isolines.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class TMathLabel;

namespace heldra {

class TExplodingMassMethod;

// The report of the print item: 0 "Величины поражающих факторов", 1 the calculation by the regime
// (1 detonation, 2 deflagration) and the cloud (1 gas, 2 heterogeneous); empty for no regime.
QString MassAndRadiusV2Template(int tag, int kind, int regime, int cloud);
// The topic of the standards for the kind; empty for another kind.
QString MassAndRadiusV2StandardsTopic(int kind, int taskNumber);
// The topic of a help button by its tag and the kind; empty for none.
QString MassAndRadiusV2HelpTopic(int tag, int kind);

class TMassAndRadiusCalcV2Wnd final : public TMapCalcWnd
{
    Q_OBJECT

public:
    explicit TMassAndRadiusCalcV2Wnd(int kind);
    ~TMassAndRadiusCalcV2Wnd() override;

    // What is drawn around the accident point.
    enum TDrawType { DrawRadii = 0, DrawDestruction = 1, DrawOverpressure = 2 };

    // "Расчет": the check, the table, the radii, the degrees, the zones and the summary.
    void CalcActExecute() override;
    // E = m·q, posted.
    void Calc03ActExecute();
    // The combo of the tag: 1 the regime, 2 the cloud, 3 the fuel class; the class and the flame
    // speed follow.
    void ComboBoxChange(int tag, int item);
    // The territory class chooser; the class and the flame speed follow.
    void SelActExecute();
    // The formula page of the regime and the cloud.
    void ShowMethod();
    // The formula texts of the kind.
    void PrepareView();
    // The degrees of destruction of the chosen building type, then their circles.
    void GetBRezults();
    void PrepareCharts(int index);
    void PageControlChange();
    void BottomPageControlChange();
    // Draws the circles of the type; Reload redraws the picture first.
    void DrowZones(bool reload, TDrawType type);
    void DrowZones(bool redraw) override { DrowZones(redraw, drawType_); }
    // A swatch clicked: the colour dialog, the circles of the page and the stored colours.
    void ColorPanelClick(int swatch);
    void DrowCircle();
    // The mass of the item's calculator, or from the archive (tag -1).
    void MassItemClick(int tag);
    void N37Click();
    // The heat of combustion: 0 the calculator, 31 to 33 an earlier calculation, 3 the reference.
    void QClick(int tag);
    void GetFromSpr();
    void PrintItemClick(int tag);
    void HlpActExecute(int tag);
    // The combos from the row.
    void SyncCombos();

    // ---- controls ----
    QComboBox* CloudComboBox = nullptr;      // CL02
    QComboBox* RegimeComboBox = nullptr;     // CL01
    QComboBox* ClassComboBox = nullptr;      // KATM
    QComboBox* ComboBox4 = nullptr;          // building type
    QComboBox* ComboBox5 = nullptr;          // overpressure display
    QComboBox* ProbabilityComboBox = nullptr;
    QLabel* TerritoryMemo = nullptr;         // SPLACE_KIND
    QStackedWidget* PageControlCL = nullptr;
    TMathLabel* PressureFormula = nullptr;
    QWidget* CubicImpulsePanel = nullptr;
    QWidget* StandardImpulsePanel = nullptr;
    QTabWidget* BottomPageControl = nullptr;
    QWidget* ZonesPage = nullptr;
    QWidget* DestructionPage = nullptr;
    QWidget* OverpressurePage = nullptr;
    QWidget* ChartsPage = nullptr;
    QWidget* ProbabilityPage = nullptr;
    QWidget* ChartPanel = nullptr;
    TMathLabel* MathLabel14 = nullptr;
    TMathLabel* MathLabel15 = nullptr;
    std::array<QPushButton*, 9> Swatches{};   // ZP01 to ZP09
    QAction *PrintFactorsAct = nullptr, *PrintCalcAct = nullptr;

protected:
    void BuildPages() override;
    QList<TMapZone> Zones(int item) const override;
    // The overpressure areas: the distance table's discs from the farthest in.
    void DrawOverlay(QPainter& painter, const QPoint& point) const override;
    TChartItem ChartItem(int item) const override;
    void MethodRowDefaults() override;
    void PipelineObjectDefaults(const QString& pipelineId) override;
    void FormatColumns() override;
    void ResizeColumns() override;
    // The drawn map around the largest radius, 200 m when there is none.
    QImage DescriptorPicture() const override;

private:
    TExplodingMassMethod& method();
    const TExplodingMassMethod& method() const;
    void buildInputs(QWidget* page);
    void buildFormulaPages(QWidget* page);
    void buildBottomPages();
    void buildChartPages();
    QPushButton* addSwatch(QWidget* parent, int index, Qt::GlobalColor colour);
    void updateClass();
    // The distances and colours of the table, the farthest first.
    std::vector<std::pair<double, int>> tableRings() const;
    void storeValue(const QString& column, double value);

    int kind_;
    TDrawType drawType_ = DrawRadii;
};

// The show entry: an existing accident (AccidentId), a new one (both empty) or a copy of the fourth
// argument (no accident); a given accident's fourth argument is its declaration. Answers the
// accident id.
QString ShowMassAndRadiusCalcV2Window(QWidget* waitForm, int methodCode, const QString& accidentId,
                                      const QString& declarationOrCopyId);
// The hidden risk run: 1 when the grid was computed, 0 for no accident or a failed check.
int CalcMassAndRadiusV2RiskField(QWidget* waitForm, const QString& accidentId, const QString& objectId, double frequency);

}   // namespace heldra
