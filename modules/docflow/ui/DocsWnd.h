#pragma once
// The document card («Документооборот»): the cases of an enterprise (with its subdivisions when
// docked in the main window, or of the whole region by subject) restricted to a section, and for the
// current case its incoming, outgoing and other materials kept in the document store. Standalone,
// docked into the main window by enterprise, or as a picker of a case.

#include "modules/docflow/core/CardFilters.h"
#include "modules/docflow/ui/AttachedFiles.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QPair>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace paperflow {

class TDocsWnd : public TVestraForm
{
    Q_OBJECT

public:
    // SectionValue 100 or more opens a picker of the section less 100. Master: the main window's
    // enterprise list when docked, whose row selects the cases.
    TDocsWnd(int sectionValue, const QString& locateId, TkvIBDataSet* master = nullptr);
    ~TDocsWnd() override;

    int Section = 0;        // 0 all sections
    int Mode = 0;           // 0 by enterprise, 1 by the subject of the federation
    bool Picker = false;
    QDate PeriodFirst, PeriodLast;
    int PeriodItem = -1;    // the checked item of the period menu; -1 none
    QString SortColumn;     // read from CONST 1246 at creation
    TFilterList CaseFilters, MaterialFilters;
    QString LocateId, ChosenId;
    QList<QPair<QString, QImage>> StatusPictures;   // DOCS_ACTIONS: ID and picture

    TkvIBDataSet* Master = nullptr;
    std::unique_ptr<TkvIBDataSet> Cases;   // DOCS_MAIN
    std::unique_ptr<TDataSource> CasesSource;
    std::unique_ptr<TkvIBDataSet> Materials;   // DOCS_STORAGE of the document store
    std::unique_ptr<TDataSource> MaterialsSource;
    std::unique_ptr<TAttachedFiles> Files;   // the materials' attached files
    std::unique_ptr<TkvIBDataSet> Measures;   // DOCS_OPERATIONS of the current case
    std::unique_ptr<TDataSource> MeasuresSource;
    std::unique_ptr<TkvIBDataSet> Enterprise;   // b0002 of the current case
    std::unique_ptr<TDataSource> EnterpriseSource;

    QToolBar *SmallBar, *MainBar;
    QLabel* TitlePanel;
    TKVGrid* KVGrid;    // the cases
    TKVGrid* DBGrid;    // the materials
    TKVGrid* MeasuresGrid;   // the measures on the hidden page «Рассмотрение»
    QWidget* ActiveGrid = nullptr;   // the grid the user worked in last
    QComboBox* ModeComboBox;
    QTabWidget* PageControl;
    QLabel* StatusPanel;
    QWidget* StatusBar;
    QMenu *PeriodMenu, *FileMenu;
    QList<QAction*> PeriodItems;
    QToolButton *FilterButton, *StateButton;
    QAction *OpenTreeAct, *SelectAct, *InsertAct, *ClassifierAct, *DeleteAct, *DeleteButtonAct, *FilterOnAct,
        *FilterOffAct, *FindAct, *PrintJournalAct, *InfoAct, *HistoryAct, *LegendAct, *TemplatesAct, *SwitchAct,
        *HelpAct, *ExitAct;
    QAction *DocsAct = nullptr, *OpenAct = nullptr, *ClearFileAct = nullptr;   // the materials' file bar
    std::function<void()> OnShowTree;   // the main window shows its tree again

    // Reloads the cases in the section, mode, filters and period, ordered by Column.
    void UpdateData(bool showWait, const QString& column);
    // Reloads the current case's materials of the kind selector's kind.
    void ConnectStorage(bool showWait, const QString& order = QStringLiteral("NPP"));
    // The main window's reload: mode, section, and the cases again.
    void ChangeSelMode(int mode, int section);
    void ResizeColumns();
    // Posts pending edits of cases, materials and measures.
    void SaveAll();

    // «Ввод» in the grid worked in: a case (refused without an enterprise) or a material.
    void InsertRow();
    void DeleteRow();
    // Period menu item 0 to 3; a cancelled dialog leaves no item checked.
    void ChoosePeriod(int item);
    // Title clicks: column of the case grid (1 to 8), of the materials grid.
    void SortCases(int column);
    void SortMaterials(int column);
    // The section DOCS_KINDS.ID of the current case.
    void SetCaseSection(int section);
    // «Выбор»: the current case's ID (and the card's section on it), then the card closes.
    void Pick();
    // «Классификатор» on the grid worked in and its column.
    void RunClassifier();
    bool ClassifierEnabled() const;
    // «Отбор» and «Отключить отбор».
    void FilterOn();
    void FilterOff();
    void SetFilter(TCardFilter filter);
    void OpenLegend();
    void ShowHistory();
    // «Журнал документов».
    void PrintJornal();
    // DOCS_ACTIONS' pictures by ID.
    void FillIcons();
    // «Настройка шаблонов документов»: the section's templates, then the attach menu anew.
    void SetUpTemplates();
    // The file bar of the materials for the current material and the hand-over.
    void UpdateFileActions();
    // The enterprise's short name, the region and the period, for the title.
    QString GetNameCaption();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpData();
    void buildActions();
    void buildWindow();
    QWidget* buildGeneralPage();
    QWidget* buildMaterialsPage();
    QWidget* buildMeasuresPage();
    void setCaption();
    void updateActions();
    void caseMoved();
    void caseCalc(TDataSet* d);
    void materialCalc(TDataSet* d);
    bool hasEnterprise() const;
    QString caseKodp() const;
    QString caseField(const char* name) const;
    QString materialField(const char* name) const;
    bool docked() const { return Master != nullptr; }
    int currentColumn(TKVGrid* grid) const;
};

// The card standalone for the module's enterprise in the section; 0.
int ShowDocumentCard(QPointer<QWidget>& wait, int section);
// The card as a picker from CurrentId: the chosen case's ID, empty when closed otherwise.
QString PickDocumentCase(QPointer<QWidget>& wait, int section, const QString& currentId);

}   // namespace paperflow
