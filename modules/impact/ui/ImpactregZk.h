#pragma once
// The application for a complex environmental permit ("Заявка на получение комплексного
// экологического разрешения") of an object for the application year Y, docked in the enterprise
// navigator: the title page with the applicant, its address and head, the object's code and the
// authority; Section I with the products and their yearly output, the raw materials with their
// turnover and balances, the water, electricity and heat, accidents, incidents and the programme;
// Section II with the technologies applied at the object and their best available techniques, and
// the technological norms of physical impacts; Section III.I with the class I-II sources, their products, the site's meteorology, the main
// contributors, the measures and the adverse-weather regimes (sources taken through one selection
// mode); Section IV with the wastes, their calculations and disposal limits; Sections VI and VIII
// with the expertise conclusion, the contact person and the attachments; Section VII with the
// approved emission quotas. For
// an enterprise with units the pages show read-only sums over the units the user marked.

#include "modules/impact/core/PermitScope.h"
#include "modules/impact/ui/ImpactOpeners.h"

#include "shared/forms/VestraForm.h"

#include "modules/impact/core/TechnologicalNorms.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QStatusBar;
class QToolBar;
class QToolButton;
class TDataSet;
class TDataSource;
class TDBEdit;
class TKVDBMemo;
class TKVGrid;
class TRFormObj;
class TkvIBDataSet;
class TkvMemoryData;

namespace impactreg {

class TFImpactregZk : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFImpactregZk(QWidget* parent = nullptr);
    ~TFImpactregZk() override;

    // Runs the window docked in the navigator; task 111 (PageMode) is Section II alone.
    void ExecuteDocked(const TImpactTask& task);
    // The load sequence: saves, reads the navigator's enterprise, its application year and the
    // data sets of the active page.
    void RFOpenBase();
    // Posts what is being edited (the last with a commit) and closes every data set.
    void CloseAll();
    void OpenActivePage();
    // Task 111: the tool bar hidden, Section II active with its sub-pages' tabs.
    void ShowSectionTwoOnly();

protected:
    // Enter in the application year asks before moving the application to it.
    bool eventFilter(QObject* watched, QEvent* event) override;

public:

    TPermitScope Scope() const;

    QString ApplicantCode;
    bool IsLeaf = true;
    QStringList SelectedSources;

    TRFormObj* RF = nullptr;
    QMenu* PopupMenu1;   // "Сервис"
    QToolBar* ToolBar2;
    QToolButton *TitleButton, *SectionIButton, *SectionIIButton, *SectionVIButton, *SectionVIIIButton;
    QMenu* SectionIMenu;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *SectionI, *SectionII, *SectionIII, *SectionIV, *QuotasPage, *TabSheet9, *TabSheet10;
    QTabWidget* PageControl2;   // Section I
    QTabWidget* PageControl3;   // Section II
    QTabWidget* PageControl4;   // Section III.I
    QTabWidget* PageControl5;   // Section IV
    QMenu *SectionIIMenu, *SectionIIIMenu, *SectionIVMenu;

    // title page
    TDBEdit* KVDBEdit57;   // the application year
    QToolButton *SpeedButton1, *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton23;

    // Section I
    TKVGrid *KVGrid1, *KVGrid2;   // products, their years
    QToolButton *ProductAdd, *ProductDelete, *ProductPick, *ProductYearAdd, *ProductYearDelete;
    QCheckBox* ProsnBox;
    TKVGrid *KVGrid3, *KVGrid4;   // raw materials, their turnover
    QToolButton *RawAdd, *RawDelete, *RawPick, *RawYearAdd, *RawYearDelete, *BalanceEdit, *BalanceStore;
    QLabel *StartLabel, *EndLabel;
    QLineEdit *StartBalance, *EndBalance;
    TKVGrid *KVGrid5, *KVGrid6, *KVGrid7, *KVGrid8, *KVGrid9;   // water sources, water years, electricity years, heat, heat years
    QToolButton *WaterAdd, *WaterDelete, *WaterYearAdd, *WaterYearDelete, *PowerUnit, *PowerYearAdd, *PowerYearDelete,
        *HeatYearAdd, *HeatYearDelete;
    TKVGrid *KVGrid10, *KVGrid11, *KVGrid12;   // accidents, incidents, programme
    QToolButton *AccidentAdd, *AccidentDelete, *IncidentAdd, *IncidentDelete, *MeasureAdd, *MeasureDelete;

    // Section II: technologies (2.1) and physical impacts (2.4)
    QWidget *TabSheet28, *TabSheet18;
    TKVGrid *KVGrid41, *KVGrid16, *KVGrid17;
    TKVDBMemo* KVDBMemo26;
    QToolButton *ToolButton90, *ToolButton91, *ToolButton92, *ToolButton139, *ToolButton44, *ToolButton45, *ToolButton46,
        *ToolButton47;
    QMenu* BatMenu;             // "Классификатор" of 2.1
    QAction *ToolButton120, *N39;   // "НДТ выбросов", "НДТ сбросов"
    QAction* N215;              // "2.1. Сведения о применяемых на объекте технологиях" of the export menu
    TkvIBDataSet *DS25, *DS15, *DS15a;
    // "Классификатор" of 2.1: a technique (Mode 1 emissions into p10, 2 discharges into p11) or an
    // ITS alone (0) from the reference of best available techniques.
    void ChooseBatReference(int mode, const char* fieldName);
    // The rows of the list numbered 1, 2, 3 ... in their order (num and Field).
    void RenumberRows(TkvIBDataSet* data, const char* field);
    // The technologies list into a copy of the template kompz21.xlsx, opened by the desktop.
    void ExportTechnologiesToExcel();

    // Section II 2.2: the technological emission norms: the data page (the technologies, the
    // technique's indicators, the linked sources, their pollutants and the totals) and the results
    // (2.2.1 to 2.2.3) on the screen and the print form.
    QWidget *TabSheet29, *TabSheet32, *TabSheet16;
    TKVGrid *KVGrid44, *KVGrid45, *KVGrid46, *KVGrid47, *KVGrid48, *KVGrid49, *KVGrid58, *KVGrid59, *KVGrid60,
        *EmissionSummaryGrid, *KVGrid13, *KVGrid42;
    QToolButton *ToolButton124, *ToolButton128, *ToolButton129, *ToolButton125, *ToolButton130, *ToolButton104,
        *ToolButton147, *ToolButton105, *ToolButton106;
    QAction *MarkedSourcesItem, *AllSourcesItem;   // the drop-down of "Ввод": Tag 1 and the whole inventory
    TkvMemoryData *DS26, *DS26a, *DS26b, *DS26c, *DS26d;
    TkvIBDataSet *DS13, *DS13a, *ds13b, *DS13c, *DS13d;
    // The results pages' panel buttons: one panel fills the page (the first of each pair), the
    // others come back (the second).
    QToolButton *SpeedButton7, *SpeedButton10, *SpeedButton12, *SpeedButton11, *SpeedButton17, *SpeedButton18,
        *SpeedButton20, *SpeedButton19, *SpeedButton14, *SpeedButton13, *SpeedButton16, *SpeedButton15;
    // The window's status bar: a column's long caption or a result cell's text after a click.
    QStatusBar* StatusBar1;
    // Section II 2.3: the technological discharge norms: the data page (the technique's indicators,
    // the linked outlets with their volume and hours, their measurements and the totals) and the
    // results (2.3.1 to 2.3.3).
    QWidget *TabSheet30, *TabSheet17;
    TKVGrid *KVGrid50, *KVGrid51, *KVGrid52, *KVGrid53, *KVGrid54, *KVGrid55, *KVGrid14, *KVGrid15, *KVGrid43;
    QToolButton *ToolButton126, *OutletAdd, *ToolButton132, *ToolButton133, *ToolButton127, *ToolButton134,
        *ToolButton135, *ToolButton137, *ToolButton40, *ToolButton41, *ToolButton42, *ToolButton43, *ToolButton94,
        *ToolButton95, *ToolButton107, *ToolButton108, *ToolButton109;
    QAction *N40, *N42;   // "Ввод из инвентаризации сбросов", "Ручной ввод"
    TkvMemoryData *DS27, *DS27c, *DS27d;
    TkvIBDataSet *DS27a, *DS27b, *DS14, *DS14a, *DS14b;
    // "Сформировать" of 2.2 or 2.3: after the question, the medium's result tables written anew.
    void WriteNormTables(TNormMedium medium);
    // "Ввод" of the sources: the air inventory's picker without the sources linked to any
    // technology, MarkedOnly: those emitting the technique's pollutants.
    void LinkEmissionSources(bool markedOnly);
    // The print of the "Печать" item of that caption.
    void PrintSection(const QString& item);
    // "Ручной ввод" or "Ввод из инвентаризации сбросов" of the outlets.
    void AddOutletByHand();
    void LinkInventoryOutlets();
    // "Ввод" of the measurements: a pollutant of the technique, before treatment, or after it when
    // measured before only.
    void AddMeasurement();
    // "После очистки": the measurement moved to the other state when that one is free.
    void ToggleAfterTreatment();

    // The pages' "Печать" buttons: each prints what the "Печать" item of the service menu prints
    // (Section III's drops down its two prints, the quotas page's comes back to the quotas page).
    QToolButton *Button1, *ToolButton100, *ToolButton99, *ToolButton96, *ToolButton97, *ToolButton98, *ToolButton101,
        *ToolButton102, *ToolButton103, *ToolButton112, *ToolButton110, *ToolButton111, *ToolButton114, *ToolButton115,
        *ToolButton116, *ToolButton117, *BitBtn1, *ToolButton118, *BitBtn2, *ToolButton119, *BitBtn3, *BitBtn4,
        *ToolButton145;
    QAction *N31III3, *N32III3;

    // Section VII: approved quotas and their totals per pollutant
    TKVGrid *KVGrid57, *KVGrid56;
    QToolButton *ToolButton143, *ToolButton141;
    QMenu* QuotaAddMenu;
    TkvIBDataSet *DS28, *DS28a;
    // "Выбор из всех источников и веществ": the air inventory's sources with all their pollutants.
    void AddQuotasFromAllSources();

    // Section III.I: sources and their pollutants, the selection mode
    TKVGrid *KVGrid19, *KVGrid20;
    QToolButton *ToolButton56, *ToolButton51, *ToolButton52, *ToolButton53, *ToolButton57, *ToolButton58, *SourcesPrint,
        *ToolButton64, *ToolButton48, *ToolButton49, *ToolButton50;
    TDBEdit *SourceX1, *SourceY1, *SourceX2, *SourceY2;
    TKVDBMemo* SourcesWhere;
    int SelectionTarget = 0;       // 1 products, 2 quotas, 3 contributions, 4 measures, 5 regimes
    int SelectionTargetGrid = 0;   // the regime (1 to 3) of target 5
    // products and their sources
    TKVGrid *KVGrid21, *KVGrid22, *KVGrid23;
    QToolButton *ToolButton54, *ToolButton55;
    // meteorology, posts and background
    TKVGrid *KVGrid24, *KVGrid25;
    QToolButton *ToolButton62, *ToolButton63, *ToolButton59, *ToolButton60, *ToolButton61;
    // substances and contributors
    TKVGrid *KVGrid26, *KVGrid27;
    QToolButton *ToolButton65, *ToolButton66, *ToolButton68;
    // measures, financing, evaluation
    TKVGrid *KVGrid28, *KVGrid29, *KVGrid30;
    QToolButton *ToolButton67, *ToolButton69, *ToolButton70, *ToolButton71, *ToolButton73;
    // adverse-weather regimes
    QLabel* EnterpriseTotal;
    TKVGrid* RegimeGrid[3];
    QToolButton *RegimeAdd[3], *RegimeDelete[3];
    QLabel *RegimeEfficiency[3], *RegimeBefore[3], *RegimeAfter[3];

    // Section IV
    TKVGrid *KvGrid33, *KVGrid34, *KVGrid35, *KVGrid36, *KVGrid37, *KVGrid38;
    QToolButton *ToolButton85, *ToolButton80, *ToolButton79, *ToolButton81, *ToolButton82, *ToolButton83;
    QMenu* PopupMenu5;
    TKVDBMemo *KVDBMemo20, *KVDBMemo21, *KVDBMemo22, *KVDBMemo23;

    // Sections VI and VIII
    QToolButton *SpeedButton9, *ToolButton84, *ToolButton86, *ToolButton87;
    TKVGrid* KVGrid39;

    TkvIBDataSet *ker, *DS1, *DS2, *DS4, *DS5, *DS7;
    TkvIBDataSet *prod, *prody, *sr, *sry;
    TkvIBDataSet *DS3, *DS3a, *DS8, *DS8a, *DS9, *DS9a, *DS10, *DS11, *DS12;
    TkvIBDataSet *DS16, *DS16a, *DS16b, *DS16c, *DS17, *DS17a, *DS17b, *DS18, *DS18a, *DS19, *DS19a, *DS19b;
    TkvIBDataSet* RegimeData[3];   // DS20, DS20a, DS20b
    TkvIBDataSet *DS21, *DS21a, *DS21a1, *DS21b, *DS21b1, *DS22;
    TkvIBDataSet *DS23, *DS24;

    // "3.1.5." (and "3.5.", "3.6." of the prints): the air module's dispersion calculations;
    // "3.1.10." (and "3.10."): the Java form of the proposed emission norms, for year 0.
    void ShowDispersionCalculations();
    void ShowEmissionNormProposals();
    // "Раздел III.II", "Раздел III.III": the water library's norms of permissible discharges;
    // "Раздел V": the monitoring library's production-control programme.
    static void ShowDischargeNorms();
    static void ShowControlProgramme();

    // The selection mode for a target page: sub-page 0 with the selection buttons and no ticks.
    void EnterSelection(int target, int regime = 0);
    // "Выбор": the ticked sources (or the current one) go to the target page.
    void TakeSelectedSources();
    // "Назад": the ticks cleared, back to the target page.
    void LeaveSelection();
    int IndexOfSelectedSource() const;

private:
    TDataSource* source(TDataSet* data);
    TkvMemoryData* memoryData(std::initializer_list<std::pair<const char*, int>> fields);
    void buildEmissionNormsPages();
    void buildDischargeNormsPages();
    void connectNorms();
    void buildPrintMenu();
    void printSection(const QString& item);
    void openNormResults(TNormMedium medium);
    void loadEmissionPage();
    void loadEmissionSourcePollutants();
    void loadDischargePage();
    void loadOutletMeasurements();
    void chooseNormBat(int medium);
    void fillPollutants(TkvMemoryData* data, const QList<TNormPollutant>& pollutants, bool discharges);
    void emissionSummaryAfterScroll();
    void buildTitlePage();
    void buildProductsPage(QWidget* page);
    void buildRawPage(QWidget* page);
    void buildEnergyPage(QWidget* page);
    void buildAccidentsPage(QWidget* page);
    void buildProgrammePage(QWidget* page);
    void buildSectionII();
    void buildTechnologiesPage(QWidget* page);
    void buildPhysicalImpactsPage(QWidget* page);
    void connectSectionII();
    void openSectionII();
    void openTechnologies();
    void DS25AfterScroll();
    void addTechnology();
    void buildQuotasPage();
    void openQuotas();
    void requeryQuotaTotals();
    void fitQuotaGrids();
    void buildSectionIII();
    void buildSourcesPage(QWidget* page);
    void buildProductSourcesPage(QWidget* page);
    void buildMeteorologyPage(QWidget* page);
    void buildContributionsPage(QWidget* page);
    void buildMeasuresPage(QWidget* page);
    void buildRegimesPage(QWidget* page);
    void connectSectionIII();
    void buildSectionIV();
    void connectSectionIV();
    void buildSectionVI();
    void buildSectionVIII();
    void buildToolBar();
    void connectActions();
    void showPage(QWidget* page, QWidget* subPage = nullptr);

    void openTitle();
    void OpenProducts();
    void prodAfterScroll();
    void openRawMaterials();
    void srAfterScroll();
    void showBalances();
    void openEnergy();
    void DS3AfterScroll();
    void DS9AfterScroll();
    void openAccidents();
    void openOtherInformation();
    void openSectionIII();
    void openSources();
    void DS16AfterScroll();
    void productSources();
    void showEnterpriseTotal();
    void DS17aAfterScroll();
    void DS18aAfterScroll();
    void DS19AfterScroll();
    void regimeAfterScroll(int regime);
    void regimeEfficiency(int regime);
    void openWastes();
    void fitFacilityGrids();
    void DS21AfterScroll();
    void facilityAfterScroll(TkvIBDataSet* list, TkvIBDataSet* years);
    void yearlyAfterPost(TkvIBDataSet* list, TkvIBDataSet* years);
    void copyYearLeft(TKVGrid* grid, TkvIBDataSet* years);
    void calculateWaste(const QString& table, bool mark);
    void viewWasteCalculation();
    void addFacility(int nt, TkvIBDataSet* list, TkvIBDataSet* years);
    void addSource();
    void addSourcePollutants();
    void replaceSourcePollutant();
    void addBackground();
    void replaceBackground();
    void setEntry(std::initializer_list<QToolButton*> buttons, std::initializer_list<TKVGrid*> grids, bool shown);

    void addProduct();
    void deleteProduct();
    void pickColumn(TkvIBDataSet* data, TKVGrid* grid);
    void addDetailYear(TkvIBDataSet* master, TkvIBDataSet* years, const QString& table);
    void AddYearRow(TkvIBDataSet* data, TkvIBDataSet* parent, const std::optional<QString>& name, int nt);
    void AppendNumberedRow(TkvIBDataSet* data, int nt);
    void PickUnitOfMeasure(TkvIBDataSet* data);
    void addWaterYear();
    void editBalance(bool editing);
    void chooseApplicant();
    void changeYear();
    void addAttachment();
    void changeAttachment();
    QString pickDocument(const QString& rowId, const QString& initial);

    QList<TDataSource*> sources_;
    bool balanceEditing_ = false;
    bool technologyEditing_ = false;   // a technology row being given its technique: no figures
    bool choosingBat_ = false;
    std::vector<std::unique_ptr<TkvMemoryData>> memory_;
    TNormTechnology emissionNorms_, dischargeNorms_;   // of the current technology
    bool outletEditing_ = false;                       // KVGrid53's Tag: an outlet's setter at work
};

void RegisterPermitWindow();

// Opens the exported workbook with the desktop's program for it; true when it was started. Tests
// replace it.
extern std::function<bool(const QString& fileName)> OpenExportedWorkbook;

}   // namespace impactreg
