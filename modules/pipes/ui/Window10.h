#pragma once
// "Методика опр. ущерба окр. прир. среде при авариях на магистр. нефтепроводах 1996 г.": the damage
// an oil spill of a trunk pipeline accident does to land, water and air, over one accident card
// (B3002), its damage row (B3001, same ID), its water and soil protocols (B3004, PT 99 and 98) and
// its destroyed timber (B3020). A page bar leads through the steps; each computed value has its
// "Расчет" button whose menu performs, shows or explains the step. Task 1024 keeps a parameter row
// of the accident (PKIND 1115), stamps the accident and writes its descriptor at closing.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QGridLayout;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
class TColumnTitlePanels;
class TDataSource;
class TKVDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace pipes {

class TDamageSteps;

inline constexpr int DamageMethodCode = 1115;
// Set while the combined printout runs: the steps' printouts append to its report.
inline bool CombinedPrint = false;

class TWindow10 : public QDialog
{
    Q_OBJECT

public:
    TWindow10(bool docked, QWidget* parent = nullptr);
    ~TWindow10() override;

    // Task 1024 over the accident RecordId (method 1115, the accident's stamp and descriptor at
    // closing), or the read-only viewer of a card; the close button of the one tool bar or the other.
    void ConfigureTask(const QString& recordId, const QString& paramRowId);
    void ConfigureViewer(const QString& cardId, const QString& paramRowId);
    // Mode 1 the task's accident record and parameter row, 0 the card alone (viewer and docked).
    void OpenTable(int mode);
    void ChangePage(int page);
    // The enabling rules of the pages, the evaporation note and its picker.
    void UpdateRules();
    // A step's "Расчет" button: the step becomes current and its menu shows under the button.
    void MethodActExecute(int step, QWidget* button);
    void PerformStep();   // "Выполнить"
    void ViewStep();      // "Просмотр": the printout of the current step
    // The printout of a step: alone in its report window, or appended to the combined printout
    // while CombinedPrint is set. A step without a printout does nothing.
    void BitBtnClick(int step);
    // "Печать полного расчета ущерба ОПС": the head and every step's block in one report.
    void TotalPrintActExecute();
    // Page 7 shows its tab "Вода" (step 14 works only there).
    bool WaterTabShown() const;
    void ShowStepMethod();   // "Методика"
    // "Протоколы": the card's water and soil protocols of chemical analyses, on the one the page
    // reads; typing into a protocol the card has not got creates it, closing posts it.
    void ShowProtocols();
    // Closes after the question of task 1024; false when the user cancelled.
    bool CloseActExecute();
    void AddDescriptor();
    // The steps over the card, the damage row and the protocols as they stand, by the method box.
    TDamageSteps Steps() const;
    // A tick of a water column box stores it and clears the box's mass when unticked.
    void CheckBoxClick(bool reservoir);

    QString RecordId, ParamRowId;
    int MethodCode = 0;
    bool Docked = false;
    bool ReadOnly = false;
    int CurrentStep = 0;
    // The steps' formulas, by step; a step without one does nothing.
    std::map<int, std::function<void()>> StepFormulas;

    std::unique_ptr<TkvIBDataSet> kvIBDataB3002, kvIBDataSet3001, kvIBDataSet3004, kvIBDataSet3004Gr, kvIBDataSet3020,
        HELDRA_FAILURE, HELDRA_INFO;
    std::unique_ptr<TDataSource> DataSource, DataSource3001, DataSource3004, DataSource3004Gr, DataSource3020, DataSourceTF,
        DataSourceTI;
    QToolBar *ToolBar1 = nullptr, *ToolBar2 = nullptr, *PageBar = nullptr;
    QAction *CloseAct = nullptr, *ShowMetAct = nullptr, *AddInfoAct = nullptr, *ProtAct = nullptr, *HelpAct = nullptr,
            *Sel01Act = nullptr, *Sel02Act = nullptr, *AddAct = nullptr, *DelAct = nullptr, *CalcMassAct = nullptr,
            *TotalPrintAct = nullptr;
    QAction *ToolBar1Close = nullptr, *ToolBar2Close = nullptr;
    std::vector<QAction*> PageActions;
    QStackedWidget* Pages = nullptr;
    QWidget* DockP = nullptr;
    QMenu* MethodPopup = nullptr;
    QAction *PerformItem = nullptr, *ViewItem = nullptr, *MethodItem = nullptr;
    QComboBox* MethodBox = nullptr;
    QTabWidget* AtmTabs = nullptr;   // page 7: "Вода" (steps 14-17), "Нефти" (18-20)
    QWidget* WaterTab = nullptr;
    QCheckBox *ReservoirBox = nullptr, *WatercourseBox = nullptr;
    QLabel* EvaporationNote = nullptr;
    QLabel* PipeTypeLabel = nullptr;
    TKVGrid* TimberGrid = nullptr;
    TColumnTitlePanels* TimberTitles = nullptr;   // the timber grid's titles
    std::vector<QWidget*> Pickers;

    static inline double LastDamagePayment = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Enter and Down in an edit move to the next control, Up to the previous one (grids and buttons
    // keep their keys: only the edits are watched).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void letDateBeTyped();
    void buildFrame();
    void buildPages();
    QWidget* page(const QString& title, const std::function<void(QWidget*, QGridLayout*)>& fill);
    // A tab of Tabs with its grid of captioned fields.
    std::pair<QWidget*, QGridLayout*> addTab(QTabWidget* tabs, const QString& caption);
    TKVDBEdit* field(QWidget* parent, QGridLayout* grid, TDataSource* source, const char* column, const QString& caption,
                     bool readOnly, int step = 0, const char* picker = nullptr);
    TKVDBEdit* dataEdit(QWidget* parent, TDataSource* source, const char* column, bool readOnly);
    // A moment of the accident card on one line: its date, hour and minute.
    void moment(QWidget* parent, QGridLayout* grid, const QString& caption, const char* date, const char* hour, const char* minute);
    void openData(TkvIBDataSet* data, const QString& select, const QString& refresh);
    void postPending();
    void pick(const QString& picker);
    void installSteps();
    void buildPrintMenu(QMenu* menu);
    void insertForestryPicture(int row);
    void performStep(int step);
    void syncCheckBoxes();

    bool closing_ = false;
};

// Task 1024: the window over the accident RecordId; its id is the answer.
QString ShowDamageAssessment(QPointer<QWidget>& waitForm, const QString& recordId, const QString& paramRowId);
// The card read-only (the caller sets the task variant 2): the card's FPAY_4 when it closes.
double ViewDamageAssessment(const QString& cardId, const QString& paramRowId);
void RegisterWindow10Entry();

}   // namespace pipes
