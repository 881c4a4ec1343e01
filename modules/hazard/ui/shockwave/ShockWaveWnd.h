#pragma once
// The frame of the shock-wave windows on the map calculation frame: the site object's map without a
// compass or the site menus, an input panel beside the result pages, the table of the wave by
// distance whose rows are drawn as zones around the accident point, the charts of its quantities and,
// where the method has them, of its damage probabilities with their probit formulas, and the print
// menu of the method's reports. A member gives its settings, inputs, charts and calculation.

#include "modules/hazard/core/shockwave/WaveTable.h"
#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

#include "shared/grids/GridColumnSpecs.h"

class TMathLabel;

namespace heldra {

// A chart of the table: its title, left axis, column and, for a probability, the two probit formulas
// and a second title line.
struct TWaveChart
{
    QString Title;
    QString LeftAxis;
    QString Column;
    QString Formula1, Formula2;
    QString SecondTitle;
};

// A chart of a quantity of the table.
TWaveChart QuantityChart(const QString& title, const QString& leftAxis, const QString& column);

// The settings every shock-wave window shares; the member adds its own.
TMapWindowSettings ShockWaveSettings(const QString& name, const QString& caption);
// Those of the shock-wave methods' own windows, with their file menu and map errors.
TMapWindowSettings ShockWaveMethodSettings(const QString& name, const QString& caption);

// The five probability charts of the damage probabilities (chart kinds 4 to 8).
QList<TWaveChart> DamageCharts();
// The titles of the probability list.
QStringList DamageChartTitles();

class TShockWaveWnd : public TMapCalcWnd
{
    Q_OBJECT

public:
    TShockWaveWnd(const TMapWindowSettings& settings, std::unique_ptr<TMapMethod> method);
    ~TShockWaveWnd() override;

    // "Расчет": the member's calculation.
    void CalcActExecute() override;
    // The chart of a kind (0 to 2 the quantities, 4 to 8 the probabilities).
    void ChangeChart(int kind);
    // Shows the inputs the method row asks for (a member with modes shows the row's mode).
    virtual void ShowMethod() {}
    // The zone list on the member's first item and the zones drawn from the picture again.
    void ResetZones();
    // Prints a template with the accident, the method row and the method code.
    void PrintReport(const QString& templateName);
    // The variables a template of the window gets (the row must exist).
    QStringList PrintVariables(const QString& templateName) const;

    QTabWidget* InputPages = nullptr;
    QWidget* InputPanel = nullptr;
    QWidget* ChartsPage = nullptr;
    QWidget* ProbabilityPage = nullptr;
    QWidget* ChartPanel = nullptr;
    QComboBox* ProbabilityComboBox = nullptr;
    TMathLabel* ProbitLabel1 = nullptr;
    TMathLabel* ProbitLabel2 = nullptr;
    // The grid under the map of the windows whose map page shows the wave (DBGrid); null elsewhere.
    TKVGrid* MapGrid = nullptr;
    // The print menu's items besides "Печать".
    QList<QAction*> PrintItems;

protected:
    // The check runs before the stored rows go, so that a refused calculation keeps them.
    bool KeepRowsOnRefusal = false;
    // The templates get the method code as TTYPE (the analytic windows' templates take none).
    bool PrintsMethodCode = true;
    // The table stands under the map on the map page and under the chart on the other pages.
    bool GridUnderMap = false;
    // The chart kinds of the method (index = kind; an empty title marks an unused kind).
    virtual QList<TWaveChart> Charts() const = 0;
    // The rows of the table for the checked method row; the member may change the row's results.
    virtual QList<TWaveRow> ComputeRows(TMethodRow& row) = 0;
    // After the rows are written: the member's own steps (report lines and so on).
    virtual void AfterCalculation() {}
    // The zone item shown after opening and after a calculation.
    virtual int DefaultZoneItem() const { return 0; }
    // The variables a template gets besides the accident, the method row and the method code.
    virtual QStringList ExtraPrintVariables(const QString&) const { return {}; }

    // The input panel (a page of its own beside the result pages) with a form layout.
    QWidget* AddInputPanel(const QString& title = QStringLiteral("Исходные данные для расчета"));
    // A formula line of the input panel.
    TMathLabel* AddFormula(QWidget* page, const QString& formula, const QString& label = QString());
    // An edit of the input panel captioned by a formula label (a plain legend row above it when given).
    TKVDBEdit* AddFormulaEdit(QWidget* page, const QString& objectName, const QString& formula, const QString& column,
                              bool readOnly = false, const QString& legend = QString());
    // The chart page and, when asked, the probability page; the grid columns are the member's.
    void BuildResultPages(const QString& chartsTitle, bool probabilities, const QString& probitTopic = QString());
    // Print menu items by caption and template; "Печать" prints the first.
    void AddPrintItems(const QList<std::pair<QString, QString>>& items);
    // Puts the value into the column and posts.
    void StoreInput(const QString& column, double value);
    // A classifier pick (catlib ShowKl) of the table; the chosen row's columns go into the inputs.
    void PickReference(const QString& table, const QList<std::pair<QString, QString>>& columnsToInputs);

    // Display and edit formats of columns of a data set.
    static void FormatFields(TkvIBDataSet* data, const QStringList& columns, const QString& format);
    // The first grid column shows the row's colour; the others are the member's.
    void SetResultColumns(std::initializer_list<TGridColumnSpec> columns);
    // The columns of a wave with its damage probabilities: R, ΔP, I+, τ+ (its caption given) and the
    // five probabilities.
    void SetWaveColumns(const char* durationTitle);
    // The grid under the map with the colour, R, ΔP, τ+ and I+ of the table.
    void AddMapGrid();
    // The five probability columns after the member's own.
    void AddDamageColumns();
    // A shock-wave row takes nothing from the declared object: its inputs are the method's own.
    void DeclaredObjectDefaults(const QString&) override {}

    QList<TMapZone> Zones(int item) const override;
    TChartItem ChartItem(int item) const override;
    void ResizeColumns() override;

    // The zones of the table rows, largest first, filled or outlined.
    QList<TMapZone> RowZones(bool filled) const;

private:
    void pageChanged(int index);
    // Moves the table onto the page (under the map for the map page).
    void placeGrid(QWidget* page);
    int chartKind_ = 0;
};

}   // namespace heldra
