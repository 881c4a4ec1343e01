#pragma once
// The potential-risk window of a site: the scenario list (from the declarations of the oil-spill
// response plan or by hand), the sources of the current scenario tied to map objects, the source data
// page with the pipeline failure frequency, the site's map scheme with the calculation area, grid
// lines, points, installations, pipelines and source marks, and the grid results. The calculation
// over the grid or the points and the isolines come in through the hooks below; the window keeps the
// button, the stop flag, the error lists and the results' clearing.

#include "modules/hazard/core/riskfield/RiskMapBinding.h"
#include "modules/hazard/core/riskfield/RiskMapObjects.h"
#include "modules/hazard/core/riskfield/RiskScenarios.h"

#include "shared/forms/VestraForm.h"

#include <QMessageBox>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class QToolBar;
class TDataSource;
class TKVDBEdit;
class TKVDBMemo;
class TKVGrid;
class TkvIBDataSet;

namespace heldra {

class TRiskMapView;
class TRiskPlotPage;
class TRiskSourcePage;

class TRiskFieldsWnd final : public TVestraForm
{
    Q_OBJECT

public:
    // GivenMode as the entry takes it: 0 grid, 1 points, 2 points without showing, 3 grid tinted,
    // 4 pipeline scenarios.
    TRiskFieldsWnd(const TRiskFieldTarget& target, int givenMode, int scenarioNumber);
    ~TRiskFieldsWnd() override;

    // ---- what the calculations plug in ----
    // The grid (modes 0 and 4) and point (modes 1 and 2) calculations; true when they succeeded.
    static std::function<bool(TRiskFieldsWnd& window)> GridCalculation;
    static std::function<bool(TRiskFieldsWnd& window)> PointCalculation;
    // Sets up the levels of the stored grid results.
    static std::function<void(TRiskFieldsWnd& window)> SetLevels;
    // Draws the isolines of the stored grid results: Redraw redraws the map first, Save stores them.
    static std::function<void(TRiskFieldsWnd& window, bool redraw, bool save)> DrawIsolines;
    // Draws the isoline overlay again after the map was redrawn.
    static std::function<void(TRiskFieldsWnd& window)> RedrawOverlay;

    // ---- state ----
    TRiskFieldSite Site;
    const int Mode;                 // the working mode
    const bool TintScenarios;
    const int ScenarioNumberFilter;
    bool Busy = false;
    bool BlockGridInserts = true;
    TRiskMapBinding Binding;
    TCalcRect CalcRect;
    bool ShowNet = false;
    // The points of risk calculation drawn on the map.
    QList<TRiskPoint> LocalPoints;
    QStringList ErrorScenarioIds, ErrorSourceIds, ErrorTexts;

    // ---- data ----
    std::unique_ptr<TkvIBDataSet> HELDRA_FAILURE, HELDRA_INFO, HELDRA_ADDONS, FAILURE_FIELDS;
    std::unique_ptr<TDataSource> DataSourceF, DataSourceInfo, DataSourceADD, DataSourceFields;
    std::unique_ptr<TkvIBDataSet> POJRISK;   // P(a) at the chosen points, shown in the results grid
    std::unique_ptr<TDataSource> DataSourcePoints;

    // ---- controls ----
    QLabel* HeaderLabel = nullptr;
    TKVGrid* DBGrid = nullptr;     // scenarios
    TKVGrid* KVGrid = nullptr;     // sources
    TKVGrid* FGrid = nullptr;      // grid results
    TKVDBMemo* KVDBEdit23 = nullptr;
    QLabel* MethodLabel = nullptr;
    QTabWidget* PageControl = nullptr;
    TRiskMapView* Map = nullptr;
    TRiskSourcePage* SourcePage = nullptr;
    TRiskPlotPage* PlotPage = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* ViewComboBox = nullptr;
    QComboBox* ComboBoxPoints = nullptr;   // the grid nodes or the chosen points in the results grid
    QLabel* InstructionLabel = nullptr;
    TKVDBEdit* ScaleEdit = nullptr;   // VAR1, metres in one screen centimetre
    TKVDBEdit* StepEdit = nullptr;    // VAR3, the calculation step
    QProgressBar* ProgressBar = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QLabel* StatusPanel2 = nullptr;
    QMenu* ScenarioMenu = nullptr;
    QMenu* PlaceMenu = nullptr;
    QMenu* FactorMenu = nullptr;
    QAction *AddAct = nullptr, *DelAct = nullptr, *SelectPlaceAct = nullptr, *SelectAct = nullptr, *SelectBDAct = nullptr,
            *CheckAct = nullptr, *AdvSDataAct = nullptr, *CalcAct = nullptr, *CloseAct = nullptr, *SetAreaAct = nullptr,
            *ShowNetAct = nullptr, *ClearImageAct = nullptr, *Qj2Act = nullptr, *Qj3Act = nullptr, *FreeScenarioAct = nullptr,
            *DeclaredScenarioAct = nullptr, *CutMapAct = nullptr, *PrintAct = nullptr, *PrintLocalRiskAct = nullptr,
            *ControlAct = nullptr;
    QMenu* PrintPopupMenu = nullptr;
    QWidget* MapPanel = nullptr;

    // ---- operations ----
    void UpdateData();
    // Step 6 of the opening: draws the isolines of the stored nodes, asking first above 50,000.
    void DrawStoredFields();
    void LoadImage(bool showWait);
    // Removes the marks, reloads the map and draws the points, installations, pipelines and marks.
    void FullRedraw();
    void SetMarks();
    void CalcActExecute();
    void SetCalcButton(bool on);
    void ClearAllResult();
    void AppendError(const QString& text, const QString& sourceId, const QString& scenarioId);
    void SaveAll();
    QString CurrentScenarioId() const;
    QString CurrentSourceId() const;
    // Re-reads the source rows, staying on the current one (or on Id).
    void RereadSources(const QString& id = QString());
    void RereadScenarios(const QString& id = QString());

    void AddActExecute();
    void AddFreeScenario();
    void AddSign();
    void DelActExecute();
    void InsertFailurePosition();
    void PlaceItemClick(const QString& objectId);
    void SelectActExecute();
    void SelectItemClick(int pkind);
    void CheckActExecute();
    void SelectBDActExecute();
    void AdvSDataActExecute();
    void QSelectClick(int tag);
    void SelectPlaceActExecute();
    void Qj2Click();
    void Qj3Click();
    void SetAreaActExecute();
    void ShowNetActExecute();
    void ClearImageActExecute();
    void PageControlChange(int index);
    void AddInfoQJActExecute();
    void AddInfoActExecute();
    void GetPIActExecute();
    void SavePictureActExecute();
    void CuttingActExecute();
    void CutMapActExecute();
    void HelpActExecute(int tag);
    // Gives the stretching columns of a grid (0 sources, 1 results, 2 scenarios) the width left.
    void ResizeColumns(int which);
    // The results grid on the grid nodes (0) or on the chosen points (1) of ComboBoxPoints.
    void PrepareFGrid();
    // The full name of the focused grid's column, or the focused control's hint.
    void CountRecActUpdate();

    // ---- prints ----
    // The report of the print menu by its tag: 0 grid nodes, 2 points, 1 legend.
    void PrintItemClick(int tag);
    // The current source's calculation prints its risk by its method's template.
    bool PrintLocalRiskActUpdate();
    void PrintLocalRiskActExecute();
    // The protocol of the last check.
    void ControlActExecute();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A question (caption "Вопрос...") and a message over the window.
    int ask(const QString& text, QMessageBox::StandardButtons buttons);
    void tell(const QString& caption, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning);
    // The text of a column of the data set's current row; empty without one.
    static QString field(TkvIBDataSet& data, const char* name);
    void buildWindow();
    void buildPrintActions(QToolBar* tools);
    // The template's path in the module's folder; empty, and told, when it is not there.
    QString templatePath(const QString& name);
    // Prints the template at Path with the lines; the bridge's error is said.
    void printTemplate(const QString& path, const QStringList& lines);
    void buildData();
    void updateActions();
    void openSources();
    void openFields();
    void setGridFieldColumns();
    void rebuildPlaceMenu();
    bool imagePressed(QPoint pixel);
    void storeArea();
    bool sourceGridFocused() const;

    int areaState_ = 0;
    QPoint areaTopLeft_, areaBottomRight_;
};

// The entry: the object list "site[;owner][,declaration...]". Answers 0.
int ShowRiskFields(QWidget* waitForm, int mode, const QString& objectList, int scenarioNumber);
void RegisterRiskFieldEntries();

}   // namespace heldra
