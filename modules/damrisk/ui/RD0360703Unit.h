#pragma once
// The dam-breach window: the development of a hydrodynamic accident at a storage of liquid industrial
// waste (tasks 4300 and 4301, modes 0 and 1) on an accident of the hazard register. The inputs are
// stored per accident (the dam and storage row, the area-depth function, the valley sections); the
// three stages run on "Расчет" and their results live in the window: one page per stage beside the
// formulas, a page of charts and the printed forms.

#include "modules/damrisk/core/BreachRun.h"
#include "modules/damrisk/core/MethodRefinement.h"

#include "shared/forms/ModuleShell.h"
#include "shared/forms/VestraForm.h"

#include <QHash>
#include <memory>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabBar;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TDBChart;
class TDataSet;
class TDBEdit;
class TDataSource;
class TKVGrid;
class TMLabel;
class TkvIBDataSet;
class TkvMemoryData;

namespace damrisk {

class TRD0360703 : public TVestraForm
{
    Q_OBJECT

public:
    TRD0360703();
    ~TRD0360703() override;

    // Sets the method kind of the accident, makes its register row and variant, and opens the data.
    void SchemaSync() override;
    void CloseForm() override;
    void SetInit() override;

    // The command "Расчет": the window's checks, then the run.
    void actCalcExecute();
    // The input checks and the three stages; the result pages show what was computed.
    void RunCalculation();
    // The messages of the input checks, shown in one box; true when there are none.
    bool CheckInputs();
    // "Параметры расчета": the refinement dialog on d and F1 to F7.
    void actParamsExecute();
    // "По умолчанию": the initial conditions of the mode.
    void SetDefaultInitialConditions();

    // Page "Накопитель".
    void InsertDepth();
    void DeleteDepth();
    // Mode 0 by a height step, 1 into equal parts.
    void SplitDepths(int mode);
    void DrawAreaChart();
    // A click on the area chart at a position of the chart control.
    void AreaChartClick(const QPointF& position);
    // Page "Трасса растекания".
    void AddSection();
    void DeleteSection();

    // The result pages and the charts.
    void RefreshStage1();
    void RefreshStage2();
    void RefreshStage3();
    void RefreshChart();
    // Makes the chart of the list's position the current one and draws it.
    void SelectChart(int index);
    void SetLogarithmicScale(bool logarithmic);

    // "Печать": 0 brief, 1 extended, 2 table form, 3 charts.
    void Print(int form);

    // The edit of a column of the variant row.
    TDBEdit* Edit(const QString& column) const { return edits_.value(column); }
    // The result edit of a name on the result pages.
    QLineEdit* Result(const QString& name) const { return results_.value(name); }
    // Whether a result panel is shown on its page (by its object name).
    bool PanelShown(const QString& name) const;

    QString AccidentId;
    int Mode = 0;
    TBreachRun Run;
    TMethodRefinement Params;   // the block the refinement dialog edits
    bool Highlight = false;

    TkvIBDataSet* DAMRISK_VAR = nullptr;
    TkvIBDataSet* DAMRISK_FUN = nullptr;
    TkvIBDataSet* DAMRISK_Part = nullptr;

    QAction* actCalc = nullptr;
    QAction* actParams = nullptr;
    QAction* actPrintBrief = nullptr;
    QAction* actPrintFull = nullptr;
    QAction* actPrintTable = nullptr;
    QAction* actPrintGraphs = nullptr;
    QAction* actLayout1 = nullptr;
    QAction* actLayout2 = nullptr;
    QTabWidget* InputPages = nullptr;
    QTabWidget* ResultPages = nullptr;
    QComboBox* GtBox = nullptr;
    TKVGrid* KVGrid1 = nullptr;   // sections
    QWidget* SectionHeader = nullptr;   // the sections' titles under their group captions
    TKVGrid* KVGrid2 = nullptr;   // area-depth rows
    TKVGrid* KVGrid3 = nullptr;   // section results
    TDBChart* Chart1 = nullptr;   // area over depth
    QLabel* ChartPointLabel = nullptr;
    QPushButton* InsertDepthButton = nullptr;
    QPushButton* DeleteDepthButton = nullptr;
    QAction* actSplitByStep = nullptr;
    QAction* actSplitEqual = nullptr;
    QPushButton* AddSectionButton = nullptr;
    QPushButton* DeleteSectionButton = nullptr;
    QPushButton* DefaultsButton = nullptr;

    // Stage 1.
    QFrame* RadioGroup1 = nullptr;
    QRadioButton* StepChoice1 = nullptr;
    QRadioButton* FinalChoice1 = nullptr;
    QDoubleSpinBox* JvSpinEdit1 = nullptr;
    QScrollArea* Stage1Box = nullptr;
    QLabel* ReachedLabel = nullptr;
    QLabel* SoilLabel = nullptr;
    // Stage 2.
    QTabBar* TabControl1 = nullptr;
    QFrame* RadioGroup8 = nullptr;
    QRadioButton* StepChoice2 = nullptr;
    QRadioButton* FinalChoice2 = nullptr;
    QDoubleSpinBox* JvSpinEdit2 = nullptr;
    TMLabel* SearchLabel1 = nullptr;
    TMLabel* SearchLabel2 = nullptr;
    QLabel* TableLink = nullptr;
    // Stage 3.
    QScrollArea* Stage3Box = nullptr;
    // Charts.
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    TDBChart* Chart2 = nullptr;
    QAction* act3D = nullptr;
    QAction* actLinear = nullptr;
    QAction* actLogarithmic = nullptr;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    QWidget* BuildDamPage();
    QWidget* BuildStoragePage();
    QWidget* BuildRoutePage();
    QWidget* BuildInitialPage();
    QWidget* BuildStage1Page();
    QWidget* BuildStage2Page();
    QWidget* BuildStage3Page();
    QWidget* BuildChartPage();
    void OpenDataSets();
    // A labelled edit of a column of the variant row.
    TDBEdit* AddColumnEdit(QGridLayout* grid, const QString& column, const QString& symbol, const QString& caption);
    // A result panel: a framed box of rows, named, with a title.
    QFrame* AddPanel(QVBoxLayout* into, const QString& name, const QString& title);
    static QVBoxLayout* Rows(QFrame* panel);
    // A row of a panel: a formula, the value's edit under its name and the formula's number.
    QLineEdit* AddResult(QFrame* panel, const QString& name, const QString& formula,
                         const QString& number = QString());
    void AddFormula(QFrame* panel, const QString& formula);
    void ShowResult(const QString& name, double value, int precision = 8, int decimals = 3);
    void ShowPanel(const QString& name, bool shown);
    void Colour(const QString& name, const QColor& colour);
    void RepaintRequired();
    TBreachRow ReadRow() const;
    TBreachParams ReadParams(bool& allEmpty) const;
    void PostVariant();
    // The selector's items after a run: "Шаг расчета (0..last)" and "Итоговый", chosen.
    void FillStepSelector(QRadioButton* step, QRadioButton* final, int last);
    int ChosenIndex(QRadioButton* final, QDoubleSpinBox* spin, int last);
    void ShowSectionCells(TDataSet* dataSet);
    void ApplySectionEditRule();
    void PutInputLeft(bool left);

    QHash<QString, TDBEdit*> edits_;
    QHash<QString, QLineEdit*> results_;
    QHash<QString, TMLabel*> formulas_;   // the formula beside each result
    QHash<QString, QFrame*> panels_;
    TDataSource* varSource_ = nullptr;
    TDataSource* funSource_ = nullptr;
    TDataSource* partSource_ = nullptr;
    std::unique_ptr<TkvMemoryData> steps_, search1_, search2_, sections_;
    QWidget* inputPart_ = nullptr;
    QWidget* resultPart_ = nullptr;
    QWidget* body_ = nullptr;
    bool closed_ = false;
};

// Opens the window modally on the accident in mode 0 or 1.
void ShowDamBreachWindow(const QString& accidentId, int mode);
void RegisterDamBreachWindow(TShellOpeners& openers);

}   // namespace damrisk
